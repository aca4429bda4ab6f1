#pragma once

#include "common/fields/CallerKeys.h"
#include "common/lists/TfrmElenco.h"

// The lists and the search of the deadline window, on its open year's archive: one line
// per deadline (reason, date, time, client, service code, cost), and a chosen line shown
// with its position in the deadline window.

// The deadline line: the one layout of the fill, the search and the reload of a line.
const ResultColumns &DeadlineResultColumns();

// The window a chosen deadline goes to registers here under the key the deadline
// window gives the search, "Scadenzario"; the lists deliver under the same key.
CallerKeys<FoundRecord> &DeadlineKeys();
inline const QString DeadlineWindowKey = QStringLiteral("Scadenzario");

// The appointments awaiting confirmation.
class TfrmDaConfermare : public TfrmElenco
{
    Q_OBJECT
public:
    TfrmDaConfermare(QWidget *owner, const QString &archivePath);
    ~TfrmDaConfermare() override;
};

// The payments still to make.
class TfrmConfermati : public TfrmElenco
{
    Q_OBJECT
public:
    TfrmConfermati(QWidget *owner, const QString &archivePath);
    ~TfrmConfermati() override;
};

// The payments made.
class TfrmNonConfermati : public TfrmElenco
{
    Q_OBJECT
public:
    TfrmNonConfermati(QWidget *owner, const QString &archivePath);
    ~TfrmNonConfermati() override;
};

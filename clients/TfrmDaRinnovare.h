#pragma once

#include "common/lists/TfrmElenco.h"

#include <QDate>

#include <optional>

// The clients whose next instalment is due or overdue: due date less the days of
// notice not after today. A double click shows the client in the client window.
class TfrmDaRinnovare : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget *owner);
    ~TfrmDaRinnovare() override;
};

// A client's line: name, preferred contact, due date, instalment and what it pays for.
const ResultColumns &DaRinnovareColumns();

// Whether an instalment due on scadenza (day/month/year) with preavviso days of notice
// is listed today; nothing when the date or the number of days cannot be read.
std::optional<bool> RataDaRinnovare(const QString &scadenza, const QString &preavviso, QDate today);

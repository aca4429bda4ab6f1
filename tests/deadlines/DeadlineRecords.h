#pragma once

// Deadline records written straight into a year's archive, as the deadline window
// saves them: the date in its three fields and as a date text, the time in its two
// fields and as "hh:mm".

#include "common/records/ArchiveFile.h"
#include "common/records/ValueTexts.h"
#include "deadlines/SchedaScadenza.h"

#include <QDate>
#include <QList>
#include <QTest>

#include <utility>

namespace deadlines {

using FieldTexts = QList<std::pair<SchedaScadenza::Field, QString>>;

// A deadline on date at time ("hh:mm"), with the given fields written over the defaults.
inline Record Deadline(QDate date, const QString &time, const FieldTexts &fields = {})
{
    using namespace SchedaScadenza;
    Record record(Layout());
    record.setText(Giorno, date.toString(QStringLiteral("dd")));
    record.setText(Mese, ItalianMonthNames().at(date.month() - 1));
    record.setText(Anno, date.toString(QStringLiteral("yyyy")));
    record.setText(Data, DateText(date));
    record.setText(OreApp, time.left(2));
    record.setText(MinutiApp, time.mid(3, 2));
    record.setText(Ora, time);
    record.setText(Avviso, QStringLiteral("0"));
    record.setText(Cliente, QStringLiteral("Rossi Mario"));
    record.setText(Dettagli, QStringLiteral("Udienza"));
    record.setText(Costo, EmptyMoneyText);
    record.setText(DaConfermare, NoText);
    record.setText(Effettuata, NoText);
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    return record;
}

inline void Append(const QString &path, const QList<Record> &records)
{
    const ArchiveFile archive(path, SchedaScadenza::Layout());
    for (const Record &record : records)
        QVERIFY(archive.append(record).has_value());
}

} // namespace deadlines

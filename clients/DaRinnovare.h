#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class RecordView;

// The list of instalments due or overdue: the clients whose next due date, less the
// days of notice, is not after today.

// A client's line: name, preferred contact, due date, instalment and what it pays for.
QString DaRinnovareLine(const RecordView &client);

// Whether an instalment due on scadenza (day/month/year) with preavviso days of notice
// is to be listed today; nothing when the date or the number of days cannot be read.
std::optional<bool> RataDaRinnovare(const QString &scadenza, const QString &preavviso, QDate today);

// The lines of the clients due, in file order. A client whose dates cannot be read is
// left out and the others still listed; a failure to read the archive ends the list
// with the lines found before it.
QStringList DaRinnovareLines(const QString &archivePath, QDate today);

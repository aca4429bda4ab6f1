#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Every value of the program is a text; these are the formats that several windows
// share.

// "dd/mm/yyyy" with leading zeros. Reading a date back: ReadDateText in TextRoutines.
QString DateText(const QDate &date);

// Amounts: decimal comma, no thousands separator, two to four decimals.
inline const QString EmptyMoneyText = QStringLiteral("0,00");
// What a money field shows when it is left: "0,00" for an empty text or one that is
// not digits with at most one comma; otherwise rounded half up to four decimals (on
// the decimal digits themselves, with carry) and written with two to four decimals.
QString NormalizeMoneyText(QStringView text);

// Yes/no flags are the exact texts "Sì" and "No"; any other text is neither.
inline const QString SiText = QStringLiteral("Sì");
inline const QString NoText = QStringLiteral("No");
QString SiNoFlag(bool yes);
std::optional<bool> ReadSiNoFlag(QStringView text);

// "Gennaio" to "Dicembre", for month numbers 1 to 12 at indices 0 to 11.
const QStringList &ItalianMonthNames();

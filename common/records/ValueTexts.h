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
// A money text read as a number: trimmed, ASCII digits with at most one comma and at
// least one digit, kept as its digits so that nothing is lost to binary fractions.
// Nothing for any other text, the empty text and a lone comma included.
struct MoneyDigits {
    QString whole;    // may be empty (",5")
    QString fraction; // may be empty ("5," or "5")
};
std::optional<MoneyDigits> ReadMoneyDigits(QStringView text);
// What a money field shows when it is left: "0,00" for a text that ReadMoneyDigits does
// not read; otherwise rounded half up to four decimals (on the decimal digits
// themselves, with carry) and written with two to four decimals.
QString NormalizeMoneyText(QStringView text);

// Yes/no flags are the exact texts "Sì" and "No"; any other text is neither.
inline const QString SiText = QStringLiteral("Sì");
inline const QString NoText = QStringLiteral("No");
QString SiNoFlag(bool yes);
std::optional<bool> ReadSiNoFlag(QStringView text);

// "Gennaio" to "Dicembre", for month numbers 1 to 12 at indices 0 to 11.
const QStringList &ItalianMonthNames();
// The numbers from to to written with two digits ("01" to "31"): the pick lists of days,
// hours and minutes.
QStringList TwoDigitNumbers(int from, int to);
// The number (1 to 12) of a month name compared trimmed and A to Z lower-cased
// ("  marzo" is 3); nothing for a text that names no month.
std::optional<int> ItalianMonthNumber(const QString &text);

#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// Trimming removes leading and trailing characters whose code is 32 or less; upper-
// and lower-casing touch only the letters A to Z. QString's own trimmed(), toUpper()
// and case-insensitive comparison treat accented letters and other blanks differently.
QString TrimText(const QString &text);
QStringView TrimmedView(QStringView text); // the part of the text that trimming keeps
// The same for text in the archives' code page, whose bytes 0 to 32 are the only ones
// that decode to codes 0 to 32.
inline QByteArrayView TrimmedBytes(QByteArrayView text)
{
    while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && static_cast<unsigned char>(text.back()) <= 32)
        text.chop(1);
    return text;
}
QString UpperAZ(const QString &text);
QString LowerAZ(const QString &text);

// A digit is one of the ASCII digits 0 to 9, nothing else.
bool IsAsciiDigit(QChar c);

// Counts and positions are unsigned 16-bit, as the callers pass them; positions are
// 1-based and start 0 counts as 1.
QString LeftStr(const QString &text, quint16 count);
QString RightStr(const QString &text, quint16 count);
QString MidStr(const QString &text, quint16 start, quint16 count);

// True when every character is an ASCII digit; true for the empty text.
bool IsStrANumber(QStringView text);

// A date read in day, month, year order with "/" between: day and month of one or two
// digits, a four-digit year from 0001, Gregorian leap years; blanks around the whole
// are ignored. Anything else is not a date.
std::optional<QDate> ReadDateText(QStringView text);
bool IsDate(const QString &text);

// Int(value x 10^decimals + 0.5) / 10^decimals, with Int dropping the fraction towards
// zero (so -2.5 gives -2); decimals of 0 or less round to a whole number.
double Rounder(double value, int decimals);


/*
 * Text helpers that follow the archives' rules rather than Qt's: ASCII-only trimming and casing,
 * 1-based substring picks, a strict day/month/year date reader, and a round-half-up that drops the
 * fraction.
 */
#include "common/records/TextRoutines.h"

#include <algorithm>
#include <cmath>

QStringView TrimmedView(QStringView text)
{
    // Any code of 32 or below counts as blank, so tabs, line ends and control characters are
    // trimmed as well.
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

QString TrimText(const QString &text)
{
    // Cut out of the text itself, which mid() shares when nothing is trimmed.
    const QStringView kept = TrimmedView(text);
    return text.mid(kept.data() - QStringView(text).data(), kept.size());
}

QString UpperAZ(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return result;
}

QString LowerAZ(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return result;
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString LeftStr(const QString &text, quint16 count)
{
    return text.left(count);
}

QString RightStr(const QString &text, quint16 count)
{
    return text.right(count);
}

QString MidStr(const QString &text, quint16 start, quint16 count)
{
    // Example: MidStr("abcdef", 3, 2) starts at index 2 and gives "cd". A start past the end gives
    // the empty text.
    const qsizetype from = start == 0 ? 0 : start - 1;
    return from >= text.size() ? QString() : text.mid(from, count);
}

bool IsStrANumber(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), IsAsciiDigit);
}

namespace {

// The number made of one to maxDigits ASCII digits, or -1.
int ReadDigits(QStringView digits, int maxDigits)
{
    if (digits.isEmpty() || digits.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        if (!IsAsciiDigit(c))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<QDate> ReadDateText(QStringView text)
{
    // Three parts between the slashes, found without a list of them: every due check
    // and summary reads a date of each record.
    const QStringView trimmed = TrimmedView(text);
    const qsizetype first = trimmed.indexOf(QLatin1Char('/'));
    const qsizetype second = first < 0 ? -1 : trimmed.indexOf(QLatin1Char('/'), first + 1);
    // The text needs exactly two slashes and exactly four characters after the second one, so a
    // two-digit year or a fourth part is not a date.
    if (second < 0 || trimmed.indexOf(QLatin1Char('/'), second + 1) >= 0 || trimmed.size() - second - 1 != 4)
        return std::nullopt;
    const int day = ReadDigits(trimmed.first(first), 2);
    const int month = ReadDigits(trimmed.sliced(first + 1, second - first - 1), 2);
    const int year = ReadDigits(trimmed.sliced(second + 1), 4);
    // ReadDigits gives -1 for a bad part. The year test rejects that and 0000, and QDate::isValid
    // rejects a bad day or month, or a day the month does not have.
    if (year < 1 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

bool IsDate(const QString &text)
{
    return ReadDateText(text).has_value();
}

double Rounder(double value, int decimals)
{
    const double factor = decimals >= 1 ? std::pow(10.0, decimals) : 1.0;
    // Example: 1.25 with one decimal gives 12.5 + 0.5 = 13, so 1.3; -1.25 gives -12.5 + 0.5 = -12,
    // so -1.2.
    return std::trunc(value * factor + 0.5) / factor;
}

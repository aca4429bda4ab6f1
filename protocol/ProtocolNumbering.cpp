/*
 * Parses the numbering's start text and derives the number New proposes. NormalisedStartText
 * rounds on the digit string itself, so a start of any length is rounded without converting it to
 * an integer. StartNumber converts the text to qint64 with an overflow check.
 * ProposedProtocolNumber adds the archive's record count to that number and may append the year.
 * The anonymous helpers strip the sign, test and scan digits and add one with carry, for the first
 * two functions.
 */
#include "protocol/ProtocolNumbering.h"

#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"

#include <limits>

namespace {

// Returned for every text that cannot stand as a start.
const QString one = QStringLiteral("1");

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
    }
    return true;
}

bool anyNonZero(QStringView digits)
{
    for (QChar c : digits) {
        if (c != QLatin1Char('0'))
            return true;
    }
    return false;
}

// Takes an optional "+" or "-" off the front; true for "-".
bool takeSign(QStringView &number)
{
    // An empty view, or one without a leading sign, is left untouched and counts as positive.
    if (number.isEmpty() || (number.front() != QLatin1Char('+') && number.front() != QLatin1Char('-')))
        return false;
    const bool negative = number.front() == QLatin1Char('-');
    number = number.mid(1);
    return negative;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    return digits;
}

// Adds one to a run of decimal digits, carrying as far as needed ("999" gives "1000").
QString plusOne(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != QLatin1Char('9')) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    // Every digit was 9 and is now 0, so a leading 1 is prepended: "99" becomes "00", then "100".
    return QLatin1Char('1') + digits;
}

} // namespace

QString NormalisedStartText(const QString &text)
{
    QStringView number = TrimmedView(text);
    if (number.isEmpty())
        return one;
    const bool negative = takeSign(number);
    // Only a comma separates the decimals: in "1.5" the dot stays in whole, fails allDigits and
    // gives "1".
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    const QStringView whole = comma < 0 ? number : number.left(comma);
    const QStringView fraction = comma < 0 ? QStringView() : number.mid(comma + 1);
    // "+" or "," alone leaves both parts empty and gives "1". ",5" has an empty whole, which
    // passes allDigits and is read as 0 with half, giving "1".
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction))
        return one;
    // "-0" and "-0,0" are zero and go on to give "0". "-0,4" has a non-zero digit and gives "1",
    // instead of rounding to 0.
    if (negative && (anyNonZero(whole) || anyNonZero(fraction)))
        return one;
    // Rounded on the digits themselves, so that no length of number loses precision.
    const QString rounded = withoutLeadingZeros(whole.isEmpty() ? QStringView(u"0") : whole).toString();
    // Only the first fraction digit decides: "12,5" gives "13" and "12,49" gives "12".
    const bool halfOrMore = !fraction.isEmpty() && fraction.front() >= QLatin1Char('5');
    return halfOrMore ? plusOne(rounded) : rounded;
}

std::optional<qint64> StartNumber(const QString &startText)
{
    QStringView number = TrimmedView(startText);
    if (number.isEmpty())
        return 1;
    const bool negative = takeSign(number);
    if (number.isEmpty() || !allDigits(number))
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : number) {
        const int digit = c.unicode() - '0';
        // The test comes before the multiplication, so value*10+digit can never pass the qint64
        // maximum.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    // "-0" is accepted as 0; any other negative number gives nothing.
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

std::optional<QString> ProposedProtocolNumber(const QString &startText, const QString &yearFlag, qint64 recordCount,
                                              const QString &currentYear)
{
    const std::optional<qint64> start = StartNumber(startText);
    // The upper bound keeps start plus recordCount within qint64 before they are added.
    if (!start || recordCount < 0 || recordCount > std::numeric_limits<qint64>::max() - *start)
        return std::nullopt;
    QString text = QString::number(*start + recordCount);
    // The flag is compared after trimming. With start "1" and 14 records the text is "15", then
    // "/" and currentYear when the flag matches.
    if (TrimText(yearFlag) == SiText)
        text += QLatin1Char('/') + currentYear;
    return text;
}

/*
 * Formats and reads the text forms of dates, money amounts, yes/no flags and month names that
 * several windows share. Amounts are kept as digit strings, so rounding works on the decimal
 * digits themselves.
 */
#include "common/records/ValueTexts.h"

#include "common/records/TextRoutines.h"

#include <algorithm>

QString DateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<MoneyDigits> ReadMoneyDigits(QStringView text)
{
    const QStringView trimmed = TrimmedView(text);
    const qsizetype comma = trimmed.indexOf(QLatin1Char(','));
    const QStringView whole = comma < 0 ? trimmed : trimmed.left(comma);
    const QStringView fraction = comma < 0 ? QStringView() : trimmed.mid(comma + 1);
    const auto allDigits = [](QStringView part) { return std::all_of(part.cbegin(), part.cend(), IsAsciiDigit); };
    // Splitting at the first comma leaves any second comma in the fraction, where the digit test
    // rejects it.
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    return MoneyDigits{whole.toString(), fraction.toString()};
}

QString NormalizeMoneyText(QStringView text)
{
    std::optional<MoneyDigits> number = ReadMoneyDigits(text);
    if (!number)
        return EmptyMoneyText;
    QString &whole = number->whole;
    QString &fraction = number->fraction;

    // Round half up at the fourth decimal, carrying through the digits as on paper.
    if (fraction.size() > 4) {
        const bool up = fraction.at(4) >= QLatin1Char('5');
        fraction.truncate(4);
        QString digits = whole + fraction;
        // Example: 9,99995 rounds up. The digits 99999 all turn to 0 and a 1 is put in front,
        // which gives whole 10 and fraction 0000, and finally 10,00.
        for (qsizetype i = digits.size() - 1; up && i >= -1; --i) {
            if (i < 0) {
                digits.prepend(QLatin1Char('1'));
                break;
            }
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        // The last four digits are always the fraction, so a carry past the comma lands in the
        // whole part.
        whole = digits.left(digits.size() - 4);
        fraction = digits.right(4);
    }

    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    qsizetype leading = 0;
    // The last digit is never removed, so 000 becomes 0. An empty whole, as from ,5, is made 0
    // just below, giving 0,50.
    while (leading < whole.size() - 1 && whole.at(leading) == QLatin1Char('0'))
        ++leading;
    whole = whole.mid(leading);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.size() < 2)
        fraction.append(QLatin1Char('0'));
    return whole + QLatin1Char(',') + fraction;
}

QString SiNoFlag(bool yes)
{
    return yes ? SiText : NoText;
}

std::optional<bool> ReadSiNoFlag(QStringView text)
{
    // The texts are compared exactly, without trimming or case folding, so "si" or " Sì" is
    // neither.
    if (text == SiText)
        return true;
    if (text == NoText)
        return false;
    return std::nullopt;
}

const QStringList &ItalianMonthNames()
{
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"), QStringLiteral("Maggio"), QStringLiteral("Giugno"),
        QStringLiteral("Luglio"), QStringLiteral("Agosto"), QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return names;
}

QStringList TwoDigitNumbers(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return numbers;
}

std::optional<int> ItalianMonthNumber(const QString &text)
{
    const QString wanted = LowerAZ(TrimText(text));
    const QStringList &names = ItalianMonthNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Both sides are lower-cased on A to Z only, which is enough because the month names are
        // plain ASCII letters.
        if (LowerAZ(names.at(i)) == wanted)
            return int(i) + 1;
    }
    return std::nullopt;
}

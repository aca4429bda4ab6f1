/*
 * Builds the fee summary of a services archive and sums its fees exactly in decimal.
 * BuildFeeSummary makes one scan of the archive. It applies the filters, then the request-date
 * period, and gives each listed fee to a MoneySum. After the scan it sorts the lines and takes the
 * total's text. MoneySum keeps one decimal digit per element, so no binary rounding enters the
 * total.
 */
#include "services/FeeSummary.h"

#include "common/lists/ResultLines.h"
#include "common/records/ArchiveFile.h"
#include "common/records/RecordCondition.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "services/SchedaServizio.h"
#include "services/ServiceLines.h"

using namespace SchedaServizio;

// Example: holding 12,5 (whole [2,1], fraction [5]) and adding 7,75. The fraction widens to [5,0],
// and from the right 0+5 gives 5, then 5+7 gives 2 with carry 1. In the whole part, 2+7+1 gives 0
// with carry 1, then 1+0+1 gives 2, so the sum is 20,25.
bool MoneySum::add(QStringView money)
{
    const std::optional<MoneyDigits> number = ReadMoneyDigits(money);
    if (!number)
        return false;
    const auto digit = [](QChar c) { return quint8(c.unicode() - u'0'); };
    if (fraction.size() < number->fraction.size())
        fraction.resize(number->fraction.size(), 0);
    int carry = 0;
    for (qsizetype i = fraction.size() - 1; i >= 0; --i) {
        const int added = fraction.at(i) + (i < number->fraction.size() ? digit(number->fraction.at(i)) : 0) + carry;
        fraction[i] = quint8(added % 10);
        carry = added / 10;
    }
    const qsizetype wholeDigits = number->whole.size();
    // The loop runs on while a carry remains, adding a new top digit, as in 95+5 giving 100.
    for (qsizetype i = 0; i < wholeDigits || carry; ++i) {
        if (i == whole.size())
            whole.append(0);
        const int added = whole.at(i) + (i < wholeDigits ? digit(number->whole.at(wholeDigits - 1 - i)) : 0) + carry;
        whole[i] = quint8(added % 10);
        carry = added / 10;
    }
    return true;
}

// The leading "0" means no digits yield "0,", and whole [0,2] with fraction [2,5] yields "020,25".
QString MoneySum::digits() const
{
    QString digits = QStringLiteral("0");
    for (qsizetype i = whole.size() - 1; i >= 0; --i)
        digits.append(QChar(u'0' + whole.at(i)));
    digits.append(QLatin1Char(','));
    for (quint8 d : fraction)
        digits.append(QChar(u'0' + d));
    return digits;
}

QString MoneySum::text() const
{
    return NormalizeMoneyText(digits());
}

std::optional<FeeSummary> BuildFeeSummary(const FeeSummaryQuery &query)
{
    // Only the filters that are not blank are kept, so with both blank every service passes.
    const QList<FieldFilter> inUse = FiltersInUse({{CodFisc, query.fiscalCode}, {Tipologia, query.type}});
    // One service that cannot be summed (its request date no date, its fee no amount)
    // refuses the whole summary.
    FeeSummary summary;
    MoneySum total;
    bool refused = false;
    // Stop ends the scan at the first service that cannot be summed; scan's result is false when
    // the archive cannot be read.
    const bool readWhole = ArchiveFile(query.archivePath, Layout()).scan([&](int, const RecordView &service) {
        if (!PassesFilters(service, inUse))
            return ArchiveFile::Step::Next;
        const std::optional<QDate> requested = ReadDateText(service.text(DataRic));
        if (!requested) {
            refused = true;
            return ArchiveFile::Step::Stop;
        }
        if (!query.period.contains(*requested))
            return ArchiveFile::Step::Next;
        if (!total.add(service.text(Tariffa))) {
            refused = true;
            return ArchiveFile::Step::Stop;
        }
        // Lines are appended in file order and put in result-list order only after the scan.
        summary.lines.append(ServiceResultColumns(), service);
        return ArchiveFile::Step::Next;
    });
    if (!readWhole || refused)
        return std::nullopt;
    summary.lines.sort();
    summary.total = total.text();
    return summary;
}

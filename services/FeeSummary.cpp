#include "services/FeeSummary.h"

#include "common/lists/ResultLines.h"
#include "common/records/ArchiveFile.h"
#include "common/records/RecordCondition.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "services/SchedaServizio.h"
#include "services/ServiceLines.h"

using namespace SchedaServizio;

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
    for (qsizetype i = 0; i < wholeDigits || carry; ++i) {
        if (i == whole.size())
            whole.append(0);
        const int added = whole.at(i) + (i < wholeDigits ? digit(number->whole.at(wholeDigits - 1 - i)) : 0) + carry;
        whole[i] = quint8(added % 10);
        carry = added / 10;
    }
    return true;
}

void MoneySum::add(const MoneySum &other)
{
    add(other.digits());
}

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
    const QList<FieldFilter> inUse = FiltersInUse({{CodFisc, query.fiscalCode}, {Tipologia, query.type}});
    // Each part of a large archive sums its own services; one service that cannot be
    // summed (its request date no date, its fee no amount) refuses the whole summary.
    struct Part {
        LineList lines;
        MoneySum total;
        bool refused = false;
    };
    PartResults<Part> parts = ScanMatchingInParts<Part>(
        ArchiveFile(query.archivePath, Layout()), {}, [&](Part &part, int, const RecordView &service) {
            if (part.refused || !PassesFilters(service, inUse))
                return;
            const std::optional<QDate> requested = ReadDateText(service.text(DataRic));
            if (!requested) {
                part.refused = true;
                return;
            }
            if (!query.period.contains(*requested))
                return;
            if (!part.total.add(service.text(Tariffa))) {
                part.refused = true;
                return;
            }
            part.lines.append(ServiceResultColumns(), service);
        });
    if (!parts.readWhole)
        return std::nullopt;
    MoneySum total;
    std::vector<LineList> lines;
    for (Part &part : parts.parts) {
        if (part.refused)
            return std::nullopt;
        total.add(part.total);
        lines.push_back(std::move(part.lines));
    }
    FeeSummary summary;
    summary.lines = LineList::joined(std::move(lines));
    summary.lines.sort();
    summary.total = total.text();
    return summary;
}

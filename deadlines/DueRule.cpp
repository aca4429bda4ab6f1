#include "deadlines/DueRule.h"

#include "common/records/TextRoutines.h"
#include "deadlines/SchedaScadenza.h"

std::optional<bool> IsDeadlineDue(const QString &data, const QString &avviso, QDate today)
{
    const std::optional<QDate> due = ReadDateText(data);
    const QStringView days = TrimmedView(avviso);
    if (!due || days.isEmpty() || !IsStrANumber(days))
        return std::nullopt;
    if (today > *due)
        return false;
    // A stored count is at most three digits; a longer one, however large, reaches back
    // past any today.
    return days.size() > 6 || due->addDays(-days.toLongLong()) <= today;
}

RecordCondition DueDeadlineCondition(QDate today)
{
    return [today](const RecordView &record) {
        return MatchOf(IsDeadlineDue(record.text(SchedaScadenza::Data), record.text(SchedaScadenza::Avviso), today));
    };
}

/*
 * Checks an interval typed as two date texts and builds a record filter on a date field.
 * `CheckDateInterval` trims both texts and tests them in a fixed order: start empty, end empty,
 * start unreadable, end unreadable, then end before start. The first failure gives its fault and
 * an Italian message, and only a passing check carries the two dates. `DateFieldBetween` turns
 * such dates into a condition that reads the field of each record it is given.
 */
#include "common/records/DateInterval.h"

#include "common/records/TextRoutines.h"

namespace {

// This is the blank line between a message's two sentences, written as two newline and
// carriage-return pairs.
const QString Paragraph = QStringLiteral("\n\r\n\r");

// Only the fault and message are set; the start and end dates keep their defaults.
IntervalCheck Fault(IntervalFault fault, QString message)
{
    IntervalCheck check;
    check.fault = fault;
    check.message = std::move(message);
    return check;
}

QString NotADate(const QString &date, const QString &which)
{
    return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" di ") + which
        + QStringLiteral(" intervallo non esiste.") + Paragraph
        + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
}

} // namespace

IntervalCheck CheckDateInterval(const QString &startText, const QString &endText)
{
    const QString start = TrimText(startText);
    const QString end = TrimText(endText);
    // Both emptiness checks come before any parsing, so an empty start with an unreadable end
    // reports the empty start.
    if (start.isEmpty())
        return Fault(IntervalFault::StartEmpty,
                     QStringLiteral("Attenzione: per visualizzare il riepilogo è necessario indicare la data di "
                                    "inizio intervallo."));
    if (end.isEmpty())
        return Fault(IntervalFault::EndEmpty,
                     QStringLiteral("Attenzione: per visualizzare il riepilogo è necessario indicare la data di "
                                    "fine intervallo."));
    const std::optional<QDate> from = ReadDateText(start);
    if (!from)
        return Fault(IntervalFault::StartNotADate, NotADate(start, QStringLiteral("inizio")));
    const std::optional<QDate> to = ReadDateText(end);
    if (!to)
        return Fault(IntervalFault::EndNotADate, NotADate(end, QStringLiteral("fine")));
    // Equal dates pass, giving a one-day interval. The message quotes the trimmed texts, not the
    // parsed dates.
    if (*from > *to)
        return Fault(IntervalFault::EndBeforeStart,
                     QStringLiteral("Attenzione: la data di fine intervallo (") + end
                         + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + start
                         + QStringLiteral(").") + Paragraph
                         + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un intervallo "
                                          "di tempo valido."));
    // Only this path fills in the start and end dates.
    IntervalCheck check;
    check.start = *from;
    check.end = *to;
    return check;
}

RecordCondition DateFieldBetween(int field, QDate start, QDate end)
{
    return [field, start, end](const RecordView &record) {
        // The field's text is read and parsed on every call, once for each record the condition is
        // tested on.
        const std::optional<QDate> date = ReadDateText(record.text(field));
        if (!date)
            return RecordMatch::Unreadable;
        // Both bounds are inclusive: with the start and end both on one date, a record on that
        // date matches.
        return MatchIf(start <= *date && *date <= end);
    };
}

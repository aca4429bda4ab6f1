/*
 * Checks a summary period given as two date texts. CheckDateInterval reports only the first fault,
 * in the order start, end, then order, together with its message. CheckedDateInterval shows that
 * message and moves the focus to the field at fault.
 */
#include "common/fields/DateInterval.h"

#include "common/fields/FieldFilters.h"
#include "common/platform/Messages.h"
#include "common/records/TextRoutines.h"

#include <QWidget>

namespace {

const QString lineBreak = QStringLiteral("\n\r\n\r");

// which is the word for start or end of the interval, and date is quoted as already trimmed.
QString NoSuchDate(const QString &date, const QString &which)
{
    return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" di ") + which
        + QStringLiteral(" intervallo non esiste.") + lineBreak
        + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
}

} // namespace

IntervalCheck CheckDateInterval(const QString &start, const QString &end)
{
    const QString startText = TrimText(start);
    const QString endText = TrimText(end);
    const std::optional<QDate> from = ReadDateText(startText);
    if (!from)
        return {IntervalFault::Start, NoSuchDate(startText, QStringLiteral("inizio")), std::nullopt};
    // The end is read only after the start has passed, so when both dates are bad only the start
    // is reported.
    const std::optional<QDate> to = ReadDateText(endText);
    if (!to)
        return {IntervalFault::End, NoSuchDate(endText, QStringLiteral("fine")), std::nullopt};
    // Only an end strictly before the start fails: a start and an end on the same day make a
    // one-day interval.
    if (*to < *from) {
        return {IntervalFault::Order,
                QStringLiteral("Attenzione: la data di fine intervallo (") + endText
                    + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + startText
                    + QStringLiteral(").") + lineBreak
                    + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo "
                                     "valido."),
                std::nullopt};
    }
    return {IntervalFault::None, QString(), DateInterval{*from, *to}};
}

std::optional<DateInterval> CheckedDateInterval(const QString &start, const QString &end, QWidget *startField,
                                                QWidget *endField)
{
    IntervalCheck check = CheckDateInterval(start, end);
    if (check.fault == IntervalFault::None)
        return check.interval;
    ShowPlain(check.message);
    // An Order fault names neither field, so field stays null and the focus is left where it was.
    QWidget *field = check.fault == IntervalFault::Start ? startField : check.fault == IntervalFault::End ? endField : nullptr;
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        // The window may not be active again yet after the message: the highlight moves now.
        ShowHighlightOf(field);
    }
    return std::nullopt;
}

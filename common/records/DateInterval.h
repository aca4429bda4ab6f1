#pragma once

#include "common/records/RecordCondition.h"

#include <QDate>
#include <QString>

// The checks of a period typed as two dates, in the order the user hears of them: both
// dates given, then each a date of the calendar, then the start not after the end. The
// first that fails gives the message the user reads; a summary asks nothing further.
enum class IntervalFault { None, StartEmpty, EndEmpty, StartNotADate, EndNotADate, EndBeforeStart };

struct IntervalCheck {
    IntervalFault fault = IntervalFault::None;
    QString message; // empty when the period is good
    QDate start;
    QDate end;

    bool ok() const { return fault == IntervalFault::None; }
    // A date left out is a warning; a date that does not exist, or a period the wrong
    // way round, is reported in a plain box.
    bool missingDate() const { return fault == IntervalFault::StartEmpty || fault == IntervalFault::EndEmpty; }
    // The field the focus goes back to; neither for a period the wrong way round.
    bool blamesStart() const { return fault == IntervalFault::StartEmpty || fault == IntervalFault::StartNotADate; }
    bool blamesEnd() const { return fault == IntervalFault::EndEmpty || fault == IntervalFault::EndNotADate; }
};

// The texts are trimmed before they are judged and quoted trimmed; a period of one day
// is a period.
IntervalCheck CheckDateInterval(const QString &startText, const QString &endText);

// A record whose date field lies in the period, both ends included, compared as days of
// the calendar; a record whose field is not a date cannot be judged.
RecordCondition DateFieldBetween(int field, QDate start, QDate end);

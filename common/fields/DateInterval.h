#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

// The period of a summary: two dates typed or built as day, month and year, the end not
// before the start (a one-day period is a period). The fee summary and the protocol's
// period summary check their dates the same way and say the same.

struct DateInterval {
    QDate start;
    QDate end;

    // Both ends included.
    bool contains(const QDate &date) const { return start <= date && date <= end; }
};

// What is wrong with two date texts, first fault first: the start is no date, the end is
// no date, or the end comes before the start.
enum class IntervalFault { None, Start, End, Order };

struct IntervalCheck {
    IntervalFault fault = IntervalFault::None;
    QString message;                  // the text of the plain message box; empty when none
    std::optional<DateInterval> interval; // when there is no fault
};

// Reads the trimmed texts in day, month, year order and quotes them, trimmed, in the
// messages.
IntervalCheck CheckDateInterval(const QString &start, const QString &end);

// The same check with its message shown in a plain box; the focus goes to the field of
// the end at fault, and stays where it is for an end before the start.
std::optional<DateInterval> CheckedDateInterval(const QString &start, const QString &end, QWidget *startField,
                                                QWidget *endField);

/*
 * Today, now and the year come from the fixed moment once a test sets one, and from the system
 * clock otherwise.
 */
#include "common/platform/Clock.h"

namespace {
QDateTime fixedMoment;
}

QDateTime Now()
{
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

int CurrentYear()
{
    return Today().year();
}

void FixClock(const QDateTime &moment)
{
    fixedMoment = moment;
}

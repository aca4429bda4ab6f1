#pragma once

#include <QDate>
#include <QDateTime>

// Today and now, as the program sees them. Tests fix the clock.
QDate Today();
QDateTime Now();
int CurrentYear();
void FixClock(const QDateTime &moment); // an invalid moment lets the clock run again

#pragma once

#include <QString>

// Trimming removes leading and trailing characters whose code is 32 or less; upper-
// and lower-casing touch only the letters A to Z. QString's own trimmed(), toUpper()
// and case-insensitive comparison treat accented letters and other blanks differently.
QString TrimText(const QString &text);
QString UpperAZ(const QString &text);
QString LowerAZ(const QString &text);

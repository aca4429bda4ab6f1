#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// The year of a yearly archive, as the year choosers, the deadline window's start panel
// and the fee summary query take it.

// A year is four ASCII digits, exactly as typed: no blank, no sign, no other script's
// digits. A pasted " 202" or "../x" is no year, so it can never name a file outside the
// program folder or an archive of another name.
bool IsYearText(const QString &text);

// The current year as four digits.
QString CurrentYearText();

// The archive of a year: the program folder, the year and the archive's extension.
QString YearlyArchivePath(const QString &year, const QString &extension);

// Makes field a year field: at most four characters; digits, Backspace, Delete, Left and
// Right pass, every other key is swallowed, and so is a paste that is not all digits;
// Enter runs the field's own step (moving to its open button, or along a chain).
void InstallYearField(QLineEdit *field, std::function<void()> onEnter);

// The year field's text when it is a year; otherwise the warning, the focus back in the
// field and nothing.
std::optional<QString> CheckedYear(QLineEdit *field);

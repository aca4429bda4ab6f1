/*
 * Helpers for the year that picks a yearly archive: a test that a text is exactly four ASCII
 * digits, the current year as four digits, the archive path made from folder, year and extension,
 * and the setup and check of a year field. CheckedYear applies the same test as IsYearText, so any
 * year it returns is four digits before it reaches YearlyArchivePath.
 */
#include "common/fields/YearField.h"

#include "common/fields/KeyFilters.h"
#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"

#include <QLineEdit>

bool IsYearText(const QString &text)
{
    // IsStrANumber takes "0" to "9" only, and an empty text, which has no four characters.
    return text.size() == 4 && IsStrANumber(text);
}

QString CurrentYearText()
{
    // A shorter year gets leading zeros (999 gives "0999"); rightJustified does not cut a longer
    // one.
    return QString::number(CurrentYear()).rightJustified(4, QLatin1Char('0'));
}

QString YearlyArchivePath(const QString &year, const QString &extension)
{
    // Joined as plain text, with no separator added between folder, year and extension.
    return ProgramFolder() + year + extension;
}

void InstallYearField(QLineEdit *field, std::function<void()> onEnter)
{
    // Any text already longer than four characters is cut at once.
    field->setMaxLength(4);
    InstallDigitKeyFilter(field, [onEnter = std::move(onEnter)](QWidget *) {
        // The callback may be empty, and Enter then does nothing more.
        if (onEnter)
            onEnter();
    });
}

std::optional<QString> CheckedYear(QLineEdit *field)
{
    const QString text = field->text();
    if (IsYearText(text))
        return text;
    // The field keeps its text so the user can correct it where it stands.
    ShowWarning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    field->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

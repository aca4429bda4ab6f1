/*
 * Wires a window's path edit and three buttons into one attached file. The path is read-only and
 * changes only through Browse, Clear or, with WithKeys, the read-only key rules. Each change
 * reruns pathChanged, which enables Open just while the trimmed path is not empty; the constructor
 * runs it once so the starting text sets Open's state.
 */
#include "common/fields/FileField.h"

#include "common/widgets/ClickableLabel.h"
#include "common/platform/FileDialog.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/fields/ReadOnlyFieldKeys.h"
#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr qsizetype storedPathBytes = 250;
} // namespace

bool IsStorablePath(const QString &path)
{
    // Both tests must pass: only Windows-1252 characters, encoding to at most 250 bytes; a path
    // encoding to 251 bytes is refused.
    return IsWindows1252(path) && EncodeWindows1252(path).size() <= storedPathBytes;
}

FileField::FileField(QLineEdit *pathEdit, QPushButton *browse, QPushButton *openButton, ClickableLabel *clear,
                     KeyRules rules)
    : QObject(pathEdit), path(pathEdit), open(openButton)
{
    path->setReadOnly(true);
    open->setEnabled(false);
    connect(path, &QLineEdit::textChanged, this, &FileField::pathChanged);
    connect(browse, &QPushButton::clicked, this, &FileField::Browse);
    connect(open, &QPushButton::clicked, this, &FileField::OpenFile);
    connect(clear, &ClickableLabel::clicked, this, &FileField::Clear);
    if (rules == KeyRules::WithKeys)
        new ReadOnlyFieldKeys(path, [this] { Browse(); });
    pathChanged();
}

void FileField::Browse()
{
    const QString chosen = ChooseFileToOpen(path->window(), QStringLiteral("Selezionare il file da allegare:"),
                                            QStringLiteral("Tutti i file (*)"));
    if (chosen.isEmpty())
        return;
    // A refused path leaves the field as it was, after the warning.
    if (!IsStorablePath(chosen)) {
        ShowWarning(QStringLiteral(
            "Attenzione: il percorso del file selezionato è troppo lungo o contiene caratteri non ammessi."));
        return;
    }
    path->setText(chosen);
}

void FileField::OpenFile()
{
    TMisc::Open(TrimText(path->text()));
}

void FileField::Clear()
{
    path->clear();
}

void FileField::pathChanged()
{
    open->setEnabled(!TrimText(path->text()).isEmpty());
}

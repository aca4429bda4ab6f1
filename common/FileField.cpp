/*
 * Ties a read-only path edit to three controls: a browse button that picks a file, an open button
 * that hands the path to the system opener, and a clear label. The text of the edit is the only
 * state; every change to it, and the constructor once, enables the open button only for a
 * non-blank path. With KeyRules::WithKeys the edit also gets keys that start browsing.
 */
#include "common/FileField.h"

#include "common/ClickableLabel.h"
#include "common/FileDialog.h"
#include "common/Messages.h"
#include "common/Misc.h"
#include "common/ReadOnlyFieldKeys.h"
#include "common/TextRoutines.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr qsizetype storedPathBytes = 250;

// Windows-1252 holds ASCII, Latin-1's upper half and these 27 characters in 0x80-0x9F.
bool fitsWindows1252(const QString &text)
{
    static const QString extras = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    for (QChar c : text) {
        const char16_t code = c.unicode();
        // Example: é (0xE9) passes by range, the euro sign passes through the list, and a C1
        // control such as 0x85 or a letter outside Latin-1 fails.
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            continue;
        if (!extras.contains(c))
            return false;
    }
    return true;
}
} // namespace

bool IsStorablePath(const QString &path)
{
    // One byte per character in Windows-1252.
    return path.size() <= storedPathBytes && fitsWindows1252(path);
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
    // Sets the open button for any text already in the edit, as nothing emits textChanged at
    // construction.
    pathChanged();
}

void FileField::Browse()
{
    const QString chosen = ChooseFileToOpen(path->window(), QStringLiteral("Selezionare il file da allegare:"),
                                            QStringLiteral("Tutti i file (*)"));
    if (chosen.isEmpty())
        return;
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

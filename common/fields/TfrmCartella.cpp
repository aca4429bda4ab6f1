/*
 * Shows a dialog for a per-record document folder kept in the program folder, named by a prefix
 * and the record's position. The client and case dialogs differ only in their DocumentFolderKind,
 * each built once on first use. runFor refuses an empty position with the kind's warning;
 * otherwise it shows the dialog with the trimmed position in lblMemory. "Apri cartella" builds the
 * path from the prefix and that position, creates the folder when it is missing and hands it to
 * TMisc::Open.
 */
#include "common/fields/TfrmCartella.h"

#include "common/fields/CallerKeys.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor royalBlue(0x41, 0x69, 0xE1);

// Its two sentences are joined by two "\n\r" pairs, which leave a blank line between them.
const QString FolderFailure = QStringLiteral("Attenzione: il sistema non permette di creare la cartella abbinata alla "
                                             "scheda corrente.")
    + QStringLiteral("\n\r\n\r")
    + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
} // namespace

// Built on first call and shared by every client folder dialog; position "12" gives a folder named
// Cliente_12 in the program folder.
const DocumentFolderKind &TfrmCartella::Kind()
{
    static const DocumentFolderKind kind{
        QStringLiteral("Cliente_"),
        QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi file"),
        QStringLiteral("riferito al Cliente."),
        QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto dopo che la scheda "
                       "è stata inserita in archivio."),
    };
    return kind;
}

// The case counterpart of TfrmCartella::Kind: position "7" gives a folder named Pratica_7.
const DocumentFolderKind &TfrmCartellaPratiche::Kind()
{
    static const DocumentFolderKind kind{
        QStringLiteral("Pratica_"),
        QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi"),
        QStringLiteral("documento riferito alla pratica."),
        QStringLiteral("Attenzione: l'abbinamento di una cartella ad una pratica può avvenire soltanto dopo che la "
                       "scheda è stata inserita in archivio."),
    };
    return kind;
}

DocumentFolderDialog::DocumentFolderDialog(QWidget *owner, const DocumentFolderKind &kind)
    : FixedDialog(owner, QStringLiteral(" Gestione cartella abbinata alla scheda corrente"), QSize(671, 545)),
      prefix(kind.prefix)
{
    setObjectName(QStringLiteral("frmCartella"));
    SetVerticalGradient(this, Qt::black, Qt::white);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(7, 15, 656, 474);
    MakeRectangle(panel, QStringLiteral("shpSfondo"), {0, 0, 656, 462}, Qt::white);

    MakeRectangle(panel, QStringLiteral("shpTitolo"), {8, 8, 640, 36}, royalBlue);
    MakeLabel(panel, QStringLiteral("lblTitolo"), QStringLiteral("Gestione cartella abbinata alla scheda corrente"),
              {20, 16}, PixelFont(QStringLiteral("Verdana"), 16, true), Qt::white);

    const QFont verdana = PixelFont(QStringLiteral("Verdana"), 12);
    MakeLabel(panel, QStringLiteral("lblRigo01"), kind.firstLine, {20, 64}, verdana);
    MakeLabel(panel, QStringLiteral("lblRigo02"), kind.secondLine, {20, 82}, verdana);
    MakeLabel(panel, QStringLiteral("lblRigo03"),
              QStringLiteral("Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda."),
              {20, 116}, verdana);
    MakeRectangle(panel, QStringLiteral("shpBarra01"), {8, 148, 640, 3}, royalBlue);

    MakePicture(panel, QStringLiteral("icoCartella"), QStringLiteral(":/pictures/folder.svg"), {286, 176, 84, 84});

    btnApriCartella = MakeButton(panel, QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"),
                                 {224, 296, 205, 34});
    MakeRectangle(panel, QStringLiteral("shpBarra02"), {8, 352, 640, 3}, royalBlue);
    MakeLabel(panel, QStringLiteral("lblRigo04"),
              QStringLiteral("La cartella è posizionata nella stessa directory in cui è installato il software."),
              {20, 370}, verdana);
    MakeRectangle(panel, QStringLiteral("shpBarra03"), {8, 402, 640, 3}, royalBlue);
    MakeLabel(panel, QStringLiteral("lblRigo05"),
              QStringLiteral("Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la "
                             "cartella di"),
              {20, 420}, verdana);
    MakeLabel(panel, QStringLiteral("lblRigo06"),
              QStringLiteral("installazione e incollarla su un hard disk esterno o su una chiavetta USB."), {20, 438},
              verdana);

    // Chiudi is a child of the dialog, not the panel, and sits at the dialog's foot.
    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {248, 484, 161, 33});
    // Carries the trimmed position that showWithPosition writes before the dialog is shown.
    lblMemory = MakeKeyLabel(panel);

    connect(btnApriCartella, &QPushButton::clicked, this, &DocumentFolderDialog::btnApriCartellaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &DocumentFolderDialog::btnChiudiClick);
}

QString DocumentFolderDialog::FolderPath() const
{
    // The position is trimmed once more, so blanks in lblMemory never reach the folder name. With
    // program folder P and position "12", the client path is P + "Cliente_12".
    return ProgramFolder() + prefix + TrimText(lblMemory->text());
}

QString DocumentFolderDialog::refuseUnsaved(const QString &position, const DocumentFolderKind &kind)
{
    // Blanks alone count as empty: "   " trims to "" and is refused with the kind's warning. A
    // non-empty result is returned so that the dialog can be shown with it.
    const QString trimmed = TrimText(position);
    if (trimmed.isEmpty())
        ShowWarning(kind.unsavedWarning);
    return trimmed;
}

void DocumentFolderDialog::showWithPosition(DocumentFolderDialog &dialog, const QString &position)
{
    dialog.lblMemory->setText(position);
    ExecModal(dialog);
}

void DocumentFolderDialog::btnApriCartellaClick()
{
    // An existing folder and its files are left as they are. A folder that cannot be
    // made is not handed over: the desktop's opener says nothing about a missing path,
    // and the dialog would close as if the folder had opened. The user is told, and the
    // dialog stays for another try or for Chiudi.
    const QString folder = FolderPath();
    // mkpath also returns true when the folder already exists, so an existing folder goes straight
    // on to TMisc::Open.
    if (!QDir().mkpath(folder)) {
        ShowWarning(FolderFailure);
        return;
    }
    TMisc::Open(folder);
    closeByButton(QDialog::Accepted);
}

// Closes without creating or opening any folder.
void DocumentFolderDialog::btnChiudiClick()
{
    closeByButton();
}

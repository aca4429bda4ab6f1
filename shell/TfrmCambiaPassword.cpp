/*
 * Implements the change-password window: three masked fields for the old password, the new one and
 * its confirmation, then a save through the password file routines. OK stays disabled until all
 * three fields hold non-blank text. The checks run in order: file read, old password,
 * confirmation, storable characters, file write. The first failure stops with a message. Every
 * close hands control back to the login window given by setLoginWindow.
 */
#include "shell/TfrmCambiaPassword.h"

#include "common/fields/FieldFilters.h"
#include "common/platform/Messages.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"
#include "shell/PasswordFile.h"
#include "shell/PasswordLook.h"
#include "shell/TfrmPassword.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown both when the stored password cannot be read or decrypted and when the write fails.
const QString ChangeFailed = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                            "password. Si consiglia di reinstallare il software.");

struct FieldRow {
    const char *field;
    const char *highlight;
    const char *labelName;
    const char *caption;
};
// Row order fixes each field's index in the constructor: 0 is the old password, 1 the new one, 2
// the confirmation.
const FieldRow Rows[] = {
    {"txtPasswordOld", "effPasswordOld", "lblPasswordOld", "Vecchia PW:"},
    {"txtPasswordNew", "effPasswordNew", "lblPasswordNew", "Nuova PW:"},
    {"txtConferma", "effConferma", "lblConferma", "Conferma nuova PW:"},
};

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    MakeFixedWindow(this, 434, 371);

    QWidget *rectangle = BuildPasswordFrame(this, QSize(418, 307),
                                            QStringLiteral("Per cambiare la password, compilare i campi"),
                                            QStringLiteral("sottostanti e premere il pulsante OK."));

    QLineEdit *fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The rows are 54 pixels apart, at y = 136, 190 and 244, and each label sits 9 pixels
        // below its field's top.
        const int y = 136 + i * 54;
        MakeLabel(rectangle, QString::fromLatin1(Rows[i].labelName), QString::fromLatin1(Rows[i].caption),
                  QPoint(10, y + 9), PixelFont(QStringLiteral("Verdana"), 12));
        fields[i] = MakePasswordField(rectangle, QString::fromLatin1(Rows[i].field), QString::fromLatin1(Rows[i].highlight),
                                      QRect(160, y, 160, 34));
        connect(fields[i], &QLineEdit::textChanged, this, &TfrmCambiaPassword::fieldChange);
    }
    txtPasswordOld = fields[0];
    txtPasswordNew = fields[1];
    txtConferma = fields[2];
    // Enter never submits here: it only moves along the chain, back to the first field.
    for (int i = 0; i < 3; ++i) {
        // The Enter chain wraps with modulo 3: field 0 goes to 1, 1 to 2, and 2 back to 0.
        QLineEdit *next = fields[(i + 1) % 3];
        InstallEnterAction(fields[i], [next] { next->setFocus(); });
    }

    QWidget *keyBox = MakeRectangle(rectangle, QStringLiteral("shpChiave"), QRect(336, 128, 74, 162), Qt::white);
    MakePicture(keyBox, QStringLiteral("imgChiave"), QStringLiteral(":/pictures/chiave.svg"), QRect(5, 49, 64, 64));

    cmdEsci = MakeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(8, 323, 150, 40));
    cmdOK = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(276, 323, 150, 40));
    // Starts disabled because all fields are empty; fieldChange enables it once none of the three
    // is blank.
    cmdOK->setEnabled(false);
    lblMemory = MakeMemoryLabel(this);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::setLoginWindow(TfrmPassword *window)
{
    login = window;
}

void TfrmCambiaPassword::setVisible(bool visible)
{
    // The window counts as opening only on a hidden-to-visible change, so calling show on an
    // already visible window does not clear what was typed.
    const bool opening = visible && isHidden();
    QWidget::setVisible(visible);
    if (opening)
        FormShow();
}

void TfrmCambiaPassword::FormShow()
{
    CentreOnScreen(this);
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    activateWindow();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::fieldChange()
{
    cmdOK->setEnabled(!TrimText(txtPasswordOld->text()).isEmpty() && !TrimText(txtPasswordNew->text()).isEmpty()
                      && !TrimText(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    const auto stored = ReadStoredPassword();
    if (!stored) {
        ShowPlain(ChangeFailed);
        return;
    }
    lblMemory->setText(*stored);
    // Both sides are upper-cased and trimmed, so a stored "ABC" matches a typed " abc ".
    if (*stored != PasswordCandidate(txtPasswordOld->text())) {
        ShowPlain(QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // The confirmation is compared before upper-casing, so "abc" against "ABC" is rejected even
    // though both would be stored as "ABC".
    if (TrimText(txtPasswordNew->text()) != TrimText(txtConferma->text())) {
        ShowPlain(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                 "E' necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    const QString candidate = PasswordCandidate(txtPasswordNew->text());
    // The cipher keeps only the low 8 bits of a character: such a password would be
    // stored as another text and lock the office out.
    if (!PasswordStorable(candidate)) {
        ShowPlain(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // If the write fails, the window stays open with the typed values, so the user can try again.
    if (!WriteStoredPassword(candidate)) {
        ShowPlain(ChangeFailed);
        return;
    }
    ShowPlain(QStringLiteral("Modifica della password completata con successo."));
    // Closing goes through closeEvent, which returns the user to the login.
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

// Runs however the window closes: after Chiudi, after a successful OK, or from the title bar. The
// login's field and memory label are cleared so that it asks for the password again.
void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Without a login window set, the window simply closes and nothing else is shown.
    if (!login)
        return;
    login->txtPassword->clear();
    login->lblMemory->clear();
    login->show();
    login->activateWindow();
    login->txtPassword->setFocus();
}

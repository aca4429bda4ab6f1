/*
 * Builds the login window and checks the typed password against the stored one. OK stays disabled
 * until the field holds something other than spaces, and Enter runs the same check only under that
 * condition. On a match, the launcher source is asked for a window, which is shown while this one
 * is hidden; the change-password button does the same with its own source. Closing this window, by
 * the title bar or by Esci, quits the application.
 */
#include "shell/TfrmPassword.h"

#include "common/fields/FieldFilters.h"
#include "common/platform/Messages.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"
#include "shell/PasswordFile.h"
#include "shell/PasswordLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString Verdana = QStringLiteral("Verdana");
const QColor Crimson = QColor::fromRgb(0xDC, 0x14, 0x3C);
} // namespace

TfrmPassword::TfrmPassword(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Causaria - Accesso al programma"));
    MakeFixedWindow(this, 434, 419);

    QWidget *rectangle = BuildPasswordFrame(this, QSize(418, 355),
                                            QStringLiteral("E' possibile proteggere l'accesso al programma"),
                                            QStringLiteral("con una password di propria scelta."));

    QWidget *notice = MakeRectangle(rectangle, QStringLiteral("shpAvviso"), QRect(8, 128, 402, 52), Qt::white);
    MakeLabel(notice, QStringLiteral("lblRigo03"), QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
              QPoint(8, 7), PixelFont(Verdana, 12), Crimson);
    MakeLabel(notice, QStringLiteral("lblRigo04"), QStringLiteral("usare la password \"girasolebianco\" (senza le virgolette)."),
              QPoint(8, 27), PixelFont(Verdana, 12), Crimson);

    MakeLabel(rectangle, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK."), QPoint(16, 212),
              PixelFont(Verdana, 12));
    MakePicture(rectangle, QStringLiteral("imgPadlock"), QStringLiteral(":/pictures/lucchetto.svg"), QRect(16, 252, 40, 46));
    txtPassword = MakePasswordField(rectangle, QStringLiteral("txtPassword"), QStringLiteral("effPassword"),
                                    QRect(72, 258, 228, 34));
    cmdOK = MakeButton(rectangle, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(316, 256, 86, 38));
    // Starts disabled because the field starts empty; from then on txtPasswordChange sets it on
    // every edit.
    cmdOK->setEnabled(false);

    cmdEsci = MakeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(8, 371, 150, 40));
    btnCambiaPassword = MakeButton(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"),
                                   QRect(276, 371, 150, 40));
    lblMemory = MakeMemoryLabel(this);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // Mirrors OK's enabled rule, so Enter on a blank or all-space field does nothing instead of
    // reporting a wrong password.
    InstallEnterAction(txtPassword, [this] {
        if (!TrimText(txtPassword->text()).isEmpty())
            cmdOKClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    txtPassword->setFocus();
}

void TfrmPassword::setLauncher(WindowSource window)
{
    // Kept rather than called: a window is requested from the source only when a correct password
    // is entered.
    launcher = std::move(window);
}

void TfrmPassword::setChangeWindow(WindowSource window)
{
    changeWindow = std::move(window);
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    // Runs on every show, so the window is re-centred and focused again when it returns after
    // being hidden by cmdOKClick or btnCambiaPasswordClick.
    CentreOnScreen(this);
    txtPassword->setFocus();
    QWidget::showEvent(event);
}

// The main window: closing it, however it happens, ends the program rather than leaving
// it running without a window.
void TfrmPassword::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!TrimText(txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    const auto stored = ReadStoredPassword();
    // No value means the read itself failed, which is different from an empty stored password; the
    // window stays as it is, with the typed text kept.
    if (!stored) {
        ShowPlain(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                                 "Si consiglia di reinstallare il software."));
        return;
    }
    lblMemory->setText(*stored);
    // An empty stored password (file or key missing) matches nothing.
    if (!stored->isEmpty() && *stored == PasswordCandidate(txtPassword->text())) {
        // The switch happens only when a launcher source is set and yields a window; otherwise the
        // method returns with no message and the field left as typed.
        if (QWidget *window = launcher ? launcher() : nullptr) {
            window->show();
            hide();
        }
        return;
    }
    // Any mismatch, including any attempt against an empty stored password, lands here. Clearing
    // the field fires textChanged, which disables OK again before the focus returns for another
    // try.
    ShowWarning(QStringLiteral("Attenzione: password errata."));
    txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick()
{
    close();
    QApplication::quit();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // Requested anew on each click. If the source is unset or yields no window, the login stays
    // shown.
    QWidget *window = changeWindow ? changeWindow() : nullptr;
    if (!window)
        return;
    window->show();
    hide();
}

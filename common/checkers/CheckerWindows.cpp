/*
 * Runs the four code checkers (fiscal code, VAT number, IBAN and credit card) as one
 * TCheckerWindow, each set up from its own CheckerLayout table. A layout gives the window's sizes
 * and positions, the edit's name and length limit, two input flags and the check function. From it
 * the window builds a gradient frame, a logo, an instruction, an input band and two buttons.
 * Controlla runs the check, whose CheckerOutcome carries a format-error flag, a validity flag and
 * the message: a format error keeps the window open on the edit, and any other outcome closes it
 * as accepted. The Open functions trim the caller's field text, preset it and run the checker
 * modally.
 */
#include "common/checkers/CheckerWindows.h"

#include "common/widgets/ClickableLabel.h"
#include "common/checkers/CodeChecks.h"
#include "common/fields/KeyFilters.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QString crlf2 = QStringLiteral("\r\n\r\n");

// A format error is never valid, and it keeps the window open.
CheckerOutcome formatError(const QString &warning)
{
    return {true, false, warning};
}

// Outcome of a completed check: valid chooses between the two messages, and the window closes
// either way.
CheckerOutcome result(bool valid, const QString &validText, const QString &wrongText)
{
    return {false, valid, valid ? validText : wrongText};
}

CheckerOutcome controllaCodFisc(const QString &text)
{
    // Only a to z are upper-cased and nothing is trimmed here, so a leading blank counts towards
    // the 16 characters.
    const QString code = UpperAZ(text);
    if (code.size() != 16)
        return formatError(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    return result(CheckCF(code), QStringLiteral("Il codice fiscale digitato è VALIDO."),
                  QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

CheckerOutcome controllaPartitaIva(const QString &text)
{
    const QString number = UpperAZ(text);
    if (number.size() != 11)
        return formatError(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    // The raw text's characters at indexes 7 to 9 go to UfficioIVA; UpperAZ keeps the length, so
    // they are the same positions as in number.
    return result(CheckPIVA(number),
                  QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + crlf2
                      + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ")
                      + UfficioIVA(text.mid(7, 3)) + QLatin1Char('.'),
                  QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + crlf2
                      + QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."));
}

CheckerOutcome controllaIban(const QString &text)
{
    // Trimmed but not upper-cased here, so the 27 characters are counted after trimming.
    const QString iban = TrimText(text);
    if (iban.size() != 27)
        return formatError(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    return result(CheckIBAN(iban), QStringLiteral("L'IBAN digitato è VALIDO."),
                  QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

CheckerOutcome controllaCarta(const QString &text)
{
    const QString number = TrimText(text);
    if (number.isEmpty())
        return formatError(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
    // A number that passes the check but matches no card type is reported as wrong,
    // like one that fails it: the user always gets an answer.
    const QString type = CardType(Vc(text), number);
    // Vc receives the untrimmed text, while CardType receives the trimmed number.
    return result(!type.isEmpty(),
                  QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.") + crlf2
                      + QStringLiteral("La carta di credito è del tipo ") + type + QLatin1Char('.'),
                  QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + crlf2
                      + QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
}

const CheckerLayout codFiscLayout = {
    "frmCodFisc", " Controllo codice fiscale", {478, 254}, {453, 222}, {421, 73}, 118,
    "txtCodFisc", 233, 16, {268, 128}, {170, 184},
    "Immettere il codice fiscale e premere il pulsante di controllo.", false, true, controllaCodFisc};
const CheckerLayout partitaIvaLayout = {
    "frmPartitaIva", " Controllo partita IVA", {480, 254}, {453, 222}, {421, 73}, 118,
    "txtPartitaIva", 233, 11, {268, 128}, {170, 184},
    "Immettere il numero di partita IVA e premere il pulsante di controllo.", true, false, controllaPartitaIva};
const CheckerLayout cartaLayout = {
    "frmCarta", " Controllo carta di credito", {519, 254}, {490, 222}, {457, 73}, 118,
    "txtNumero", 271, 30, {304, 128}, {186, 184},
    "Immettere il numero di carta di credito e premere il pulsante di controllo.", true, true, controllaCarta};
const CheckerLayout ibanLayout = {
    "frmIban", " Controllo IBAN", {608, 270}, {577, 238}, {545, 85}, 134,
    "txtIban", 359, 27, {392, 144}, {232, 200},
    "Immettere l'IBAN e premere il pulsante di controllo.", false, true, controllaIban};

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    QPushButton *button = MakeButton(parent, QLatin1String(name), text, geometry);
    // Enter on a focused button presses it; Enter in the edit is handled by the filter.
    button->setAutoDefault(true);
    return button;
}

template <typename Checker>
void runChecker(QWidget *owner, const QString &fieldText)
{
    // The checker lives on the stack for the modal run, and its text is trimmed again here.
    Checker checker(owner);
    checker.setPreset(TrimText(fieldText));
    ExecModal(checker);
}

} // namespace

TCheckerWindow::TCheckerWindow(const CheckerLayout &checkerLayout, QWidget *owner)
    : FixedDialog(owner, QString::fromUtf8(checkerLayout.caption), checkerLayout.clientArea), setup(checkerLayout)
{
    setObjectName(QLatin1String(setup.windowName));
    const QColor midnightBlue(0x19, 0x19, 0x70);
    SetVerticalGradient(this, midnightBlue, Qt::white);

    const QSize area = setup.clientArea;
    const QSize panelSize = setup.panel;
    auto *panel = new QWidget(this);
    // The panel is centred in the client area: a 453x222 panel in a 478x254 area sits at
    // ((478-453)/2, (254-222)/2) = (12, 16).
    panel->setGeometry((area.width() - panelSize.width()) / 2, (area.height() - panelSize.height()) / 2,
                       panelSize.width(), panelSize.height());

    auto *shape = new QFrame(panel);
    // This leaves an 8-pixel margin of the panel around the light shape.
    shape->setGeometry(8, 8, panelSize.width() - 16, panelSize.height() - 16);
    shape->setStyleSheet(QStringLiteral("background-color: #F3F1F1;"));

    auto *imgLogo = new QLabel(panel);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(QRect(QPoint(16, 16), setup.logo));
    SetPicture(imgLogo, QStringLiteral(":/pictures/logo.svg"));
    // The logo keeps its proportions inside the checker's logo area.
    imgLogo->setScaledContents(false);
    imgLogo->setAlignment(Qt::AlignCenter);

    auto *lblTitolo = new QLabel(QString::fromUtf8(setup.instruction), panel);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(PixelFont(QStringLiteral("Arial"), 12));
    // The instruction fills the gap between the logo and the band, with 4 pixels on each side: a
    // 73-pixel logo and a band at 118 give y 93 and a height of 118 - 16 - 73 - 8 = 21.
    lblTitolo->setGeometry(16, 16 + setup.logo.height() + 4, setup.logo.width(),
                           setup.bandTop - 16 - setup.logo.height() - 8);
    lblTitolo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *band = new QFrame(panel);
    // The 50-pixel band holds the 28-pixel edit, placed 10 pixels below the band's top.
    band->setGeometry(16, setup.bandTop, panelSize.width() - 32, 50);
    SetVerticalGradient(band, midnightBlue, Qt::white);

    input = new QLineEdit(panel);
    input->setObjectName(QLatin1String(setup.editName));
    input->setGeometry(26, setup.bandTop + 10, setup.editWidth, 28);
    input->setFont(PixelFont(QStringLiteral("Courier New"), 20, true));
    input->setMaxLength(setup.maxLength);
    input->setStyleSheet(QStringLiteral("QLineEdit:focus { background-color: yellow; }"));
    input->installEventFilter(this);
    // The digit filter is given a callback that moves the focus to Controlla.
    if (setup.digitsOnly)
        InstallDigitKeyFilter(input, [this](QWidget *) { focusControlla(); });
    // A longer preset lifted the limit; once the text fits again the limit holds.
    connect(input, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (input->maxLength() > setup.maxLength && text.size() <= setup.maxLength)
            input->setMaxLength(setup.maxLength);
    });

    btnControlla = makeButton(panel, "btnControlla", QStringLiteral("Controlla"),
                              QRect(setup.controllaAt, QSize(160, 28)));
    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    QPushButton *btnChiudi = makeButton(panel, "btnChiudi", QStringLiteral("Chiudi"),
                                        QRect(setup.chiudiAt, QSize(116, 28)));
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });

    setTabOrder(input, btnControlla);
    setTabOrder(btnControlla, btnChiudi);
}

void TCheckerWindow::setPreset(const QString &text)
{
    // QLineEdit cuts text to its limit, so the limit is first raised to the preset's length: a
    // 20-character preset in a 16-character field gets a limit of 20 until the text shrinks back.
    input->setMaxLength(std::max<int>(setup.maxLength, static_cast<int>(text.size())));
    input->setText(text);
}

void TCheckerWindow::btnControllaClick()
{
    // The check receives the edit's text as it is; any trimming or upper-casing is done by the
    // check function.
    const CheckerOutcome outcome = setup.check(input->text());
    if (outcome.valid)
        ShowInformation(outcome.message);
    else
        ShowWarning(outcome.message);
    // A format error returns the focus to the edit for another try, while a valid or wrong result
    // closes the window as accepted.
    if (outcome.formatError)
        input->setFocus();
    else
        closeByButton(QDialog::Accepted);
}

void TCheckerWindow::btnChiudiClick()
{
    closeByButton();
}

// Trimmed and upper-cased (a to z only) as the user types, the cursor kept in place.
void TCheckerWindow::normaliseInput()
{
    const QString text = input->text();
    const QString normal = UpperAZ(TrimText(text));
    if (normal == text)
        return;
    qsizetype lead = 0;
    // lead counts the blanks that TrimText removes at the front, using the same code-32 rule.
    while (lead < text.size() && text.at(lead).unicode() <= 32)
        ++lead;
    // The cursor moves left by lead and is clamped to the new length to allow for trailing blanks:
    // "  abc" with the cursor at 5 becomes "ABC" with the cursor at 3.
    const qsizetype cursor = std::clamp<qsizetype>(input->cursorPosition() - lead, 0, normal.size());
    input->setText(normal);
    input->setCursorPosition(static_cast<int>(cursor));
}

// Enter only moves to "Controlla"; the user presses it.
void TCheckerWindow::focusControlla()
{
    btnControlla->setFocus(Qt::TabFocusReason);
}

bool TCheckerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != input)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (IsEnterKey(key->key())) {
            focusControlla();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease && setup.upperCase) {
        normaliseInput();
    }
    // Returning false lets the edit handle every other event normally.
    return false;
}

void TCheckerWindow::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Focus is set after the base show so that the edit gets it on each showing.
    input->setFocus(Qt::OtherFocusReason);
}

TfrmCodFisc::TfrmCodFisc(QWidget *owner) : TCheckerWindow(codFiscLayout, owner) {}
TfrmPartitaIva::TfrmPartitaIva(QWidget *owner) : TCheckerWindow(partitaIvaLayout, owner) {}
TfrmIban::TfrmIban(QWidget *owner) : TCheckerWindow(ibanLayout, owner) {}
TfrmCarta::TfrmCarta(QWidget *owner) : TCheckerWindow(cartaLayout, owner) {}

void OpenFiscalCodeChecker(QWidget *owner, const QString &fieldText)
{
    const QString text = TrimText(fieldText);
    // Non-empty text that IsStrANumber accepts opens the VAT checker; empty or other text opens
    // the fiscal code checker.
    if (!text.isEmpty() && IsStrANumber(text))
        runChecker<TfrmPartitaIva>(owner, text);
    else
        runChecker<TfrmCodFisc>(owner, text);
}

void OpenVatChecker(QWidget *owner, const QString &fieldText)
{
    runChecker<TfrmPartitaIva>(owner, fieldText);
}

void OpenIbanChecker(QWidget *owner, const QString &fieldText)
{
    runChecker<TfrmIban>(owner, fieldText);
}

void OpenCardChecker(QWidget *owner, const QString &fieldText)
{
    runChecker<TfrmCarta>(owner, fieldText);
}

/*
 * Builds the about window as a fixed-size dialog with a black-to-white gradient. Inside sit a
 * panel with a white strip for the logo, a white box with the program's title, a short description
 * and a mail picture with the maker's contact address beside it, and a close button. The address
 * text is made together with the mail picture and a call to lnkWebClick, which passes MailLink to
 * the system opener. Chiudi closes the dialog through closeByButton.
 */
#include "shell/TfrmInfo.h"

#include "common/widgets/ClickableLabel.h"
#include "common/platform/Misc.h"
#include "common/widgets/WindowLook.h"
#include "shell/Maker.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString Verdana = QStringLiteral("Verdana");
const QColor LogoBlue = QColor::fromRgb(0x1F, 0x4E, 0x79);
} // namespace

TfrmInfo::TfrmInfo(QWidget *owner)
    : FixedDialog(owner, QStringLiteral(" Informazioni su Causaria"), QSize(473, 579))
{
    setObjectName(QStringLiteral("frmInfo"));
    SetVerticalGradient(this, Qt::black, Qt::white);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(12, 12, 449, 555);

    QWidget *strip = MakeRectangle(panel, QStringLiteral("shpSfondo"), QRect(0, 0, 449, 78), Qt::white);
    MakePicture(strip, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"), QRect(28, 12, 392, 54));

    QWidget *box = MakeRectangle(panel, QStringLiteral("shpTesto"), QRect(0, 120, 449, 240), Qt::white);
    MakeLabel(box, QStringLiteral("lblTitolo"), QStringLiteral("Causaria"), QPoint(16, 14),
              PixelFont(QStringLiteral("Arial"), 22, true), LogoBlue);
    // The empty string becomes a blank line once the list is joined with newlines, setting the
    // contact prompt apart from the description above it.
    const QStringList lines = {
        QStringLiteral("Gestione dello studio legale:"),
        QStringLiteral("anagrafica clienti, tariffario dei servizi,"),
        QStringLiteral("pratiche, scadenze e appuntamenti,"),
        QStringLiteral("registro dei servizi e protocollo documenti."),
        QString(),
        QStringLiteral("Per informazioni e assistenza:"),
    };
    MakeLabel(box, QStringLiteral("lblTesto"), lines.join(QLatin1Char('\n')), QPoint(16, 54), PixelFont(Verdana, 13));

    imgEmail = MakeClickablePicture(box, QStringLiteral("imgEmail"), QStringLiteral(":/pictures/email.svg"),
                                    QRect(16, 180, 23, 16));
    lnkWeb = MakeLinkText(box, MakerContactAddress(), QPoint(46, 178), imgEmail, [this] { lnkWebClick(); });

    btnChiudi = MakeButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(144, 420, 161, 41));
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

// Rebuilt on every call from MakerContactAddress and fixed subject and body texts, so the link
// always carries the current address.
QString TfrmInfo::MailLink()
{
    // Joined as it is, without encoding: the mail program reads it so.
    return QStringLiteral("mailto:") + MakerContactAddress() + QStringLiteral("?subject=") + QStringLiteral("Software Causaria")
           + QStringLiteral("&body=")
           + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

void TfrmInfo::lnkWebClick()
{
    TMisc::Open(MailLink());
}

void TfrmInfo::btnChiudiClick()
{
    closeByButton();
}

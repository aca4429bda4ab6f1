#include "shell/TfrmInfo.h"

#include "shell/Maker.h"

#include <QLabel>

namespace {
const QString Verdana = QStringLiteral("Verdana");
const QColor Crimson = QColor::fromRgb(0xDC, 0x14, 0x3C);
} // namespace

TfrmInfo::TfrmInfo(QWidget *owner)
    : TLinkDialog(owner, 473, 579)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Causaria"));

    QWidget *panel = makePanel(Qt::black, Qt::white, QRect(12, 12, 449, 555));

    QWidget *strip = MakeRectangle(panel, QStringLiteral("shpSfondo"), QRect(0, 0, 449, 78), Qt::white);
    MakePicture(strip, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"), QRect(28, 12, 392, 54));

    QWidget *box = MakeRectangle(panel, QStringLiteral("shpTesto"), QRect(0, 120, 449, 240), Qt::white);
    MakeLabel(box, QStringLiteral("lblTitolo"), QStringLiteral("Causaria"), QPoint(16, 14),
              PixelFont(QStringLiteral("Arial"), 22, true), Crimson);
    const QStringList lines = {
        QStringLiteral("Gestione dello studio legale:"),
        QStringLiteral("anagrafica clienti, tariffario dei servizi,"),
        QStringLiteral("pratiche, scadenze e appuntamenti,"),
        QStringLiteral("registro dei servizi e protocollo documenti."),
        QString(),
        QStringLiteral("Per informazioni e assistenza:"),
    };
    auto *text = MakeLabel(box, QStringLiteral("lblTesto"), lines.join(QLatin1Char('\n')), QPoint(16, 54),
                           PixelFont(Verdana, 13));
    text->setMinimumWidth(417);

    imgEmail = MakePicture(box, QStringLiteral("imgEmail"), QStringLiteral(":/pictures/email.svg"), QRect(16, 180, 23, 16));
    addLink(box, imgEmail, MakerContactAddress(), QPoint(46, 178), MailLink());

    addCloseButton(panel, QRect(144, 420, 161, 41));
}

QString TfrmInfo::MailLink()
{
    // Joined as it is, without encoding: the mail program reads it so.
    return QStringLiteral("mailto:") + MakerContactAddress() + QStringLiteral("?subject=") + QStringLiteral("Software Causaria")
           + QStringLiteral("&body=")
           + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

void TfrmInfo::showEvent(QShowEvent *event)
{
    CentreOnScreen(this);
    TLinkDialog::showEvent(event);
}

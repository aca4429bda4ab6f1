#include "shell/TfrmSplash.h"

#include "shell/Maker.h"

#include <QLabel>

TfrmSplash::TfrmSplash(QWidget *owner)
    : TLinkDialog(owner, 661, 467)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Causaria - ") + MakerNotice());

    QWidget *panel = makePanel(Qt::white, QColor::fromRgba(0xFF352525), QRect(9, 9, 642, 448));

    MakePicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/splash.svg"), QRect(8, 8, 625, 380));
    imgWeb = MakePicture(panel, QStringLiteral("imgWeb"), QStringLiteral(":/pictures/web.svg"), QRect(8, 400, 39, 36));
    addLink(panel, imgWeb, MakerWebAddress(), QPoint(54, 409), MakerWebAddress());

    addCloseButton(panel, QRect(408, 400, 225, 36));
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    CentreOver(this, parentWidget());
    TLinkDialog::showEvent(event);
}

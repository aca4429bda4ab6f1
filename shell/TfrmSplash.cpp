/*
 * Builds the logo window as a fixed dialog centred on its owner, with a title ending in
 * MakerNotice and a white-to-dark gradient. It holds a large logo picture, a web picture with the
 * maker's web address beside it, and a close button. The address text is made together with the
 * web picture and a call to lnkWebClick, which passes MakerWebAddress to the system opener. Chiudi
 * closes through closeByButton.
 */
#include "shell/TfrmSplash.h"

#include "common/widgets/ClickableLabel.h"
#include "common/platform/Misc.h"
#include "common/widgets/WindowLook.h"
#include "shell/Maker.h"

#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget *owner)
    : FixedDialog(owner, QStringLiteral(" Causaria - ") + MakerNotice(), QSize(661, 467), Placement::CentredOnOwner)
{
    setObjectName(QStringLiteral("frmSplash"));
    SetVerticalGradient(this, Qt::white, QColor::fromRgba(0xFF352525));

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(9, 9, 642, 448);

    MakePicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/splash.svg"), QRect(8, 8, 625, 380));
    imgWeb = MakeClickablePicture(panel, QStringLiteral("imgWeb"), QStringLiteral(":/pictures/web.svg"),
                                  QRect(8, 400, 39, 36));
    lnkWeb = MakeLinkText(panel, MakerWebAddress(), QPoint(54, 409), imgWeb, [this] { lnkWebClick(); });

    btnChiudi = MakeButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(408, 400, 225, 36));
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

void TfrmSplash::lnkWebClick()
{
    TMisc::Open(MakerWebAddress());
}

void TfrmSplash::btnChiudiClick()
{
    closeByButton();
}

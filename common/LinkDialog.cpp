/*
 * Base of the small link windows: a subclass builds its content with makePanel, addLink and
 * addCloseButton, and the two slots open the stored target or close the window.
 */
#include "common/LinkDialog.h"

#include "common/LinkLabel.h"
#include "common/Misc.h"

#include <QLabel>
#include <QPushButton>

TLinkDialog::TLinkDialog(QWidget *owner, int clientWidth, int clientHeight)
    : TFixedDialog(owner, clientWidth, clientHeight)
{
}

QWidget *TLinkDialog::makePanel(const QColor &top, const QColor &bottom, const QRect &geometry)
{
    auto *background = new TGradientPanel(top, bottom, this);
    // Sized to the dialog's rect at the time of the call, so the background does not follow later
    // size changes.
    background->setGeometry(rect());
    auto *panel = new QWidget(background);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(geometry);
    return panel;
}

void TLinkDialog::addLink(QWidget *parent, QWidget *picture, const QString &text, QPoint position, const QString &target)
{
    // One target per dialog: a second addLink replaces the target and the lnkWeb and link
    // pointers.
    linkTarget = target;
    lnkWeb = MakeLabel(parent, QStringLiteral("lnkWeb"), text, position, font());
    link = new TLinkLabel(lnkWeb, picture);
    connect(link, &TLinkLabel::clicked, this, &TLinkDialog::lnkWebClick);
}

void TLinkDialog::addCloseButton(QWidget *parent, const QRect &geometry)
{
    btnChiudi = MakeButton(parent, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), geometry);
    connect(btnChiudi, &QPushButton::clicked, this, &TLinkDialog::btnChiudiClick);
}

void TLinkDialog::lnkWebClick()
{
    link->setRestColour();
    TMisc::Open(linkTarget);
}

void TLinkDialog::btnChiudiClick()
{
    close();
}

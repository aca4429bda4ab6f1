#pragma once

#include "common/WindowLook.h"

class QLabel;
class QPushButton;
class TLinkLabel;

// A small fixed window with one link (a text and the picture beside it) that hands its
// target to the system opener, and a "Chiudi" button: the about, logo and help windows.
class TLinkDialog : public TFixedDialog
{
    Q_OBJECT
public:
    QLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;
    TLinkLabel *link = nullptr;

public slots:
    void lnkWebClick();
    void btnChiudiClick();

protected:
    TLinkDialog(QWidget *owner, int clientWidth, int clientHeight);

    // The window's gradient background and the panel "panContainer" on it, which
    // carries the content.
    QWidget *makePanel(const QColor &top, const QColor &bottom, const QRect &geometry);
    // The link text at the given place, acting together with its picture.
    void addLink(QWidget *parent, QWidget *picture, const QString &text, QPoint position, const QString &target);
    void addCloseButton(QWidget *parent, const QRect &geometry);

private:
    QString linkTarget;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class ClickableLabel;
class QLabel;
class QPushButton;
class QWidget;

// The look shared by the program's windows, beside FixedDialog and the pictures and
// gradients of ClickableLabel.h: long-lived fixed windows, fonts sized in pixels as the
// layouts are, and the small controls the layouts are made of.

// A long-lived window with a fixed client area and a title bar without buttons.
void MakeFixedWindow(QWidget *window, int clientWidth, int clientHeight);
void CentreOnScreen(QWidget *window);
// A long-lived window that fills the screen: maximised and, for a platform without a
// window manager to maximise it, placed over the screen's free area.
void MakeFullScreenWindow(QWidget *window);
// A white card with rounded corners, "shpSfondo", behind what a full-screen window shows.
QWidget *MakeWhiteCard(QWidget *parent, const QRect &geometry);
// The panel of fixed size of a full-screen window ("panContainer"), on its white card with
// the program's logo at the top; the window keeps it centred with CentreInWindow.
QWidget *MakeCardPanel(QWidget *window, QSize size);
// Keeps a full-screen window's panel of fixed size in the middle of the window; on a
// screen smaller than the panel, its top left corner stays visible.
void CentreInWindow(QWidget *panel);
// Shows a long-lived window that another one hands control to, and gives it the
// keyboard. A window hidden while minimised (closed from the task bar) would come back
// minimised, leaving the user with no window on screen: it comes back in its other state.
void ShowLongLivedWindow(QWidget *window);
// A window that another one shows and that need not exist until then: asked for each
// time it is to be shown (a long-lived window is made at its first showing).
using WindowSource = std::function<QWidget *()>;
// The source of a window that exists already; it gives nullptr once the window is gone.
WindowSource ExistingWindow(QWidget *window);

// Layout sizes are pixels, so font sizes are too.
QFont PixelFont(const QString &family, int pixels, bool bold = false);

// The blue edge of the archive windows' toolbar, card and boxes.
QColor PanelEdgeColour();
// A box that groups controls: its fill, a one-pixel edge and rounded corners of the radius.
QWidget *MakeRoundedBox(QWidget *parent, const QString &name, const QRect &place, const QColor &fill,
                        const QColor &edge, int radius);
// A text that wraps within its place, in Verdana of the given pixels, dark blue.
QLabel *MakeText(QWidget *parent, const QString &name, const QString &text, const QRect &place, int pixels = 13,
                 bool bold = false, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A label showing a picture from the resources (e.g. ":/pictures/logo.svg").
QLabel *MakePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry);
// A picture that acts on a click, and the link text "lnkWeb" beside it: both run the
// action and colour the link as links do (MakeLink).
ClickableLabel *MakeClickablePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry);
ClickableLabel *MakeLinkText(QWidget *parent, const QString &text, QPoint position, ClickableLabel *picture,
                             std::function<void()> action);
// A plain label at the given place, sized to its text.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, QPoint position, const QFont &font,
                  const QColor &colour = Qt::black);
// A plain filled rectangle (the white boxes behind pictures and texts, the yellow
// highlight behind a focused field).
QWidget *MakeRectangle(QWidget *parent, const QString &name, const QRect &geometry, const QColor &colour);
// A button in Verdana 12 that Enter does not press: Enter is each window's own.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);

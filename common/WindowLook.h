#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The look shared by the program's windows: fixed windows without title-bar buttons,
// their placement, gradient backgrounds, fonts sized in pixels as the layouts are, and
// pictures drawn from the program's resources.

// A window with a fixed client area and a title bar without buttons; it closes only
// through its own buttons.
void MakeFixedWindow(QWidget *window, int clientWidth, int clientHeight);
void CentreOnScreen(QWidget *window);
void CentreOver(QWidget *window, const QWidget *owner);

// Layout sizes are pixels, so font sizes are too.
QFont PixelFont(const QString &family, int pixels, bool bold = false);

// A picture from the resources (e.g. ":/pictures/logo.svg") drawn at the given size.
QPixmap RenderPicture(const QString &resource, QSize size);
// A label showing such a picture at the given place.
QLabel *MakePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry);
// A plain label at the given place, sized to its text.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, QPoint position, const QFont &font,
                  const QColor &colour = Qt::black);

// A button in Verdana 12 that Enter does not press: Enter is each window's own.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);

// A panel painted with a vertical gradient.
class TGradientPanel : public QWidget
{
    Q_OBJECT
public:
    TGradientPanel(const QColor &top, const QColor &bottom, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor topColour;
    QColor bottomColour;
};

// A plain filled rectangle (the white boxes behind pictures and texts, the yellow
// highlight behind a focused field).
QWidget *MakeRectangle(QWidget *parent, const QString &name, const QRect &geometry, const QColor &colour);

#include <QDialog>

// An on-demand window with a fixed client area and no title-bar buttons, closed only
// through its own buttons: Esc does not close it.
class TFixedDialog : public QDialog
{
    Q_OBJECT
public:
    TFixedDialog(QWidget *owner, int clientWidth, int clientHeight);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

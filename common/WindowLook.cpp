/*
 * Helpers that build and configure widgets for a shared window look. The helpers cover window
 * flags and sizes, centring on the screen or over an owner, pixel-sized fonts, SVG resources
 * rendered to pixmaps, coloured labels and rectangles, a panel repainted with a vertical gradient,
 * and TFixedDialog, which swallows Esc.
 */
#include "common/WindowLook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

void MakeFixedWindow(QWidget *window, int clientWidth, int clientHeight)
{
    const Qt::WindowType kind = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    // CustomizeWindowHint combined with WindowTitleHint alone turns off the minimize, maximize and
    // close buttons; a Dialog keeps its type so it stays a dialog to its owner.
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientWidth, clientHeight);
}

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // frameGeometry includes the title bar, and move() places the frame's corner, so the whole
    // window is centred in the screen's available area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void CentreOver(QWidget *window, const QWidget *owner)
{
    if (!owner) {
        CentreOnScreen(window);
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

QFont PixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPixmap RenderPicture(const QString &resource, QSize size)
{
    QPixmap pixmap(size);
    // The pixmap is filled transparent first, so an unreadable resource still gives a blank pixmap
    // of the requested size; a valid resource is rendered across the whole pixmap.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QLabel *MakePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(RenderPicture(resource, geometry.size()));
    return label;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, QPoint position, const QFont &font,
                  const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(position);
    label->adjustSize();
    return label;
}

TGradientPanel::TGradientPanel(const QColor &top, const QColor &bottom, QWidget *parent)
    : QWidget(parent)
    , topColour(top)
    , bottomColour(bottom)
{
}

void TGradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient spans 0 to height() and is rebuilt on each paint, so it follows a resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, topColour);
    gradient.setColorAt(1, bottomColour);
    painter.fillRect(rect(), gradient);
}

QWidget *MakeRectangle(QWidget *parent, const QString &name, const QRect &geometry, const QColor &colour)
{
    auto *rectangle = new QWidget(parent);
    rectangle->setObjectName(name);
    rectangle->setGeometry(geometry);
    // Without autoFillBackground a plain QWidget would not paint its Window colour.
    rectangle->setAutoFillBackground(true);
    QPalette palette = rectangle->palette();
    palette.setColor(QPalette::Window, colour);
    rectangle->setPalette(palette);
    return rectangle;
}

TFixedDialog::TFixedDialog(QWidget *owner, int clientWidth, int clientHeight)
    : QDialog(owner)
{
    MakeFixedWindow(this, clientWidth, clientHeight);
}

void TFixedDialog::keyPressEvent(QKeyEvent *event)
{
    // Esc is accepted and dropped, so QDialog never rejects the dialog through it; every other key
    // goes on to QDialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(PixelFont(QStringLiteral("Verdana"), 12));
    // Not auto-default, so focusing the button does not make it the one Enter presses.
    button->setAutoDefault(false);
    return button;
}

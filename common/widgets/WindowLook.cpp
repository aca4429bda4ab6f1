/*
 * Creates and places the program's windows and the small controls their fixed layouts are made of.
 * The window helpers set flags, sizes and positions against the window's own screen, or the
 * primary one when it has none. Each control helper creates a child of the given parent, names it,
 * places it and returns it for the caller to wire up. Styled boxes select themselves by object
 * name in their stylesheet, and MakeCardPanel is built from MakeWhiteCard and MakePicture.
 */
#include "common/widgets/WindowLook.h"

#include "common/widgets/ClickableLabel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

void MakeFixedWindow(QWidget *window, int clientWidth, int clientHeight)
{
    // CustomizeWindowHint drops the default title-bar buttons and WindowTitleHint keeps the
    // caption; setting window flags re-parents and hides a widget in Qt, so this must run before
    // the window is shown.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Minimum and maximum size become equal, so the user cannot resize the window.
    window->setFixedSize(clientWidth, clientHeight);
}

void CentreOnScreen(QWidget *window)
{
    // A window not yet on a screen falls back to the primary one; with no screen at all the window
    // stays where it is.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame geometry includes the title bar, so the whole visible window is centred on the
    // screen's free area, which leaves out task bars.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void MakeFullScreenWindow(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Same screen choice as CentreOnScreen, with a fixed rectangle when there is no screen at all.
    window->setGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 740));
    // After placing it: placing a maximised window takes it out of that state.
    window->setWindowState(Qt::WindowMaximized);
}

// The rule selects by object name, so the rounded white background stays on the card;
// WA_StyledBackground is what makes a plain QWidget paint a stylesheet background.
QWidget *MakeWhiteCard(QWidget *parent, const QRect &geometry)
{
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("shpSfondo"));
    card->setGeometry(geometry);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#shpSfondo { background: white; border-radius: 10px; }"));
    return card;
}

QWidget *MakeCardPanel(QWidget *window, QSize size)
{
    auto *panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->resize(size);
    // Inset 4 pixels on every side: an 800 by 600 panel gets its card at (4, 4), sized 792 by 592.
    MakeWhiteCard(panel, QRect(QPoint(4, 4), size - QSize(8, 8)));
    // Centred across the panel: for a width of 800 the logo's left edge is (800 - 587) / 2 = 106.
    MakePicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"),
                QRect((size.width() - 587) / 2, 28, 587, 69));
    return panel;
}

void CentreInWindow(QWidget *panel)
{
    // The panel must have a parent widget, and it is placed in that parent's coordinates.
    const QWidget *window = panel->parentWidget();
    // Negative offsets are clamped to 0: a window 700 pixels wide with an 800-pixel panel gives
    // -50, so the panel sits at x = 0.
    panel->move(qMax(0, (window->width() - panel->width()) / 2), qMax(0, (window->height() - panel->height()) / 2));
}

void ShowLongLivedWindow(QWidget *window)
{
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->activateWindow();
}

WindowSource ExistingWindow(QWidget *window)
{
    // QPointer resets itself when the widget is destroyed, so the source returns nullptr, never a
    // dangling pointer.
    return [existing = QPointer<QWidget>(window)]() -> QWidget * { return existing; };
}

QFont PixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    // A pixel size replaces any point size the family default carried.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor PanelEdgeColour()
{
    return QColor(0x9D, 0xB9, 0xD5);
}

QWidget *MakeRoundedBox(QWidget *parent, const QString &name, const QRect &place, const QColor &fill,
                        const QColor &edge, int radius)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAttribute(Qt::WA_StyledBackground);
    // QColor::name gives the #rrggbb form, so any alpha in fill or edge is dropped.
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                           .arg(name, fill.name(), edge.name(), QString::number(radius)));
    return box;
}

QLabel *MakeText(QWidget *parent, const QString &name, const QString &text, const QRect &place, int pixels, bool bold,
                 Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setFont(PixelFont(QStringLiteral("Verdana"), pixels, bold));
    // The transparent background lets the parent's fill show through the label.
    label->setStyleSheet(QStringLiteral("color: #1F3A5A; background: transparent;"));
    return label;
}

namespace {
// One placing step for both picture kinds, returning the derived type so MakeClickablePicture
// needs no cast.
template <typename Label>
Label *placePicture(Label *label, const QString &name, const QString &resource, const QRect &geometry)
{
    label->setObjectName(name);
    label->setGeometry(geometry);
    SetPicture(label, resource);
    return label;
}
} // namespace

QLabel *MakePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry)
{
    return placePicture(new QLabel(parent), name, resource, geometry);
}

ClickableLabel *MakeClickablePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry)
{
    return placePicture(new ClickableLabel(parent), name, resource, geometry);
}

ClickableLabel *MakeLinkText(QWidget *parent, const QString &text, QPoint position, ClickableLabel *picture,
                             std::function<void()> action)
{
    auto *link = new ClickableLabel(parent);
    link->setObjectName(QStringLiteral("lnkWeb"));
    link->setText(text);
    link->move(position);
    MakeLink(link, picture, std::move(action));
    // Sized last, once the text is set and MakeLink has done its setup.
    link->adjustSize();
    return link;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, QPoint position, const QFont &font,
                  const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    // The colour goes into a copy of the label's own palette, so its other roles keep their
    // values.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(position);
    label->adjustSize();
    return label;
}

QWidget *MakeRectangle(QWidget *parent, const QString &name, const QRect &geometry, const QColor &colour)
{
    auto *rectangle = new QWidget(parent);
    rectangle->setObjectName(name);
    rectangle->setGeometry(geometry);
    // A plain QWidget paints its palette's Window colour only when autoFillBackground is on.
    rectangle->setAutoFillBackground(true);
    QPalette palette = rectangle->palette();
    palette.setColor(QPalette::Window, colour);
    rectangle->setPalette(palette);
    return rectangle;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(PixelFont(QStringLiteral("Verdana"), 12));
    // In a QDialog an auto-default button becomes the default when it has focus, so Enter would
    // press it.
    button->setAutoDefault(false);
    return button;
}

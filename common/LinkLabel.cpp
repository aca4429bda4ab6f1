/*
 * Makes a label and a picture act as one link by filtering their mouse events; the text's colour
 * is kept in its palette's WindowText role, which colour() reads back and setColour() replaces.
 */
#include "common/LinkLabel.h"

#include "common/WindowLook.h"

#include <QLabel>
#include <QMouseEvent>

const QColor TLinkLabel::RestColour = QColor::fromRgba(0xFF00008B);
const QColor TLinkLabel::PressedColour = QColor::fromRgba(0xFFFFA500);

TLinkLabel::TLinkLabel(QLabel *linkText, QWidget *picture)
    : QObject(linkText)
    , text(linkText)
{
    StyleLinkText(text);
    // The cast gives the braced list one element type, QWidget*.
    for (QWidget *widget : {static_cast<QWidget *>(text), picture}) {
        widget->setCursor(Qt::PointingHandCursor);
        widget->installEventFilter(this);
    }
    setRestColour();
}

void StyleLinkText(QLabel *text)
{
    QFont font = PixelFont(QStringLiteral("Tahoma"), 14);
    font.setUnderline(true);
    text->setFont(font);
    text->adjustSize();
}

void TLinkLabel::setRestColour()
{
    setColour(RestColour);
}

QColor TLinkLabel::colour() const
{
    return text->palette().color(QPalette::WindowText);
}

void TLinkLabel::setColour(const QColor &colour)
{
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, colour);
    text->setPalette(palette);
}

bool TLinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        setColour(PressedColour);
        // Left presses and releases are consumed, so neither control handles them itself.
        return true;
    }
    setRestColour();
    auto *widget = static_cast<QWidget *>(watched);
    // The position is relative to the widget that got the release; a release after dragging off it
    // restores the colour without a click.
    if (widget->rect().contains(mouse->position().toPoint()))
        emit clicked();
    return true;
}

/*
 * Supplies the clickable label and small look helpers for widgets. ClickableLabel turns
 * left-button presses and releases into pressed, released and clicked signals. MakeLink wires a
 * text, and optionally a picture, to those signals so that either one recolours the text and runs
 * a single action.
 */
#include "common/widgets/ClickableLabel.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPalette>

namespace {
const QColor linkAtRest(0x00, 0x00, 0x8B);
const QColor linkPressed(0xFF, 0xA5, 0x00);

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
} // namespace

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit released();
        // clicked fires only when the release falls inside the label, so dragging off before
        // releasing cancels the click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void MakeLink(ClickableLabel *text, ClickableLabel *picture, std::function<void()> action)
{
    setTextColour(text, linkAtRest);
    text->setFont(LinkFont());
    for (ClickableLabel *part : {text, picture}) {
        // The picture may be null; the text is always wired.
        if (!part)
            continue;
        // The text is the context object, so these connections end when the text is destroyed.
        QObject::connect(part, &ClickableLabel::pressed, text, [text] { setTextColour(text, linkPressed); });
        QObject::connect(part, &ClickableLabel::released, text, [text] { setTextColour(text, linkAtRest); });
        QObject::connect(part, &ClickableLabel::clicked, text, [text, action] {
            setTextColour(text, linkAtRest);
            action();
        });
    }
}

QFont LinkFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(14);
    font.setUnderline(true);
    return font;
}

void SetVerticalGradient(QWidget *window, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(0, 0, 0, 1);
    // Object mode maps 0 to 1 onto the widget's height, so the gradient fits any window size.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(gradient));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void SetPicture(QLabel *label, const QString &resource)
{
    // Rendered at the label's current size and pixel ratio, so the geometry must be set first, as
    // makeButton does.
    label->setPixmap(QIcon(resource).pixmap(label->size(), label->devicePixelRatioF()));
    label->setScaledContents(true);
}

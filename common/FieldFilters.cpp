/*
 * Adds small behaviours to input fields through EventHook, a QObject that is a child of the field,
 * installs itself as the field's event filter and passes every event to a function; being a child,
 * it is deleted with the field.
 */
#include "common/FieldFilters.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class EventHook : public QObject
{
public:
    using Handler = std::function<bool(QEvent *)>;
    EventHook(QWidget *field, Handler handlerFunction)
        : QObject(field)
        , handler(std::move(handlerFunction))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return handler(event); }

private:
    Handler handler;
};

} // namespace

void InstallHighlight(QWidget *field, QWidget *highlight)
{
    highlight->hide();
    new EventHook(field, [highlight](QEvent *event) {
        if (event->type() == QEvent::FocusIn) {
            highlight->show();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus taken by another window or a popup leaves the highlight shown, since the field
            // gets focus back when that ends.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                highlight->hide();
        }
        return false;
    });
}

void InstallEnterAction(QWidget *field, std::function<void()> action)
{
    new EventHook(field, [action = std::move(action)](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        action();
        // Consumed, so the field does not also handle the key.
        return true;
    });
}

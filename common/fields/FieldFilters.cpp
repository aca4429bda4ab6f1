#include "common/fields/FieldFilters.h"

#include "common/fields/KeyFilters.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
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

// Shows highlight and hides the one shown before it in the same window. The focus can move
// while its window is inactive (hidden, or behind a message box) without a focus-out for
// the field it leaves, so that field's highlight is put out here instead.
// A null highlight puts out the one shown (the focus went to a control without one).
const char shownHighlight[] = "causariaShownHighlight";

void showOnly(QWidget *window, QWidget *highlight)
{
    const auto previous = qvariant_cast<QPointer<QWidget>>(window->property(shownHighlight));
    if (previous && previous != highlight)
        previous->hide();
    window->setProperty(shownHighlight, QVariant::fromValue(QPointer<QWidget>(highlight)));
    if (highlight)
        highlight->show();
}

const char highlightOfField[] = "causariaHighlight";

} // namespace

bool IsLeavingField(const QFocusEvent &event)
{
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void InstallHighlight(QWidget *field, QWidget *highlight)
{
    highlight->hide();
    field->setProperty(highlightOfField, QVariant::fromValue(QPointer<QWidget>(highlight)));
    // A window deletes its children in creation order: a highlight made before its field
    // is gone when the field, still focused, gets its last focus-out while being deleted.
    new EventHook(field, [highlight = QPointer<QWidget>(highlight)](QEvent *event) {
        if (!highlight)
            return false;
        if (event->type() == QEvent::FocusIn) {
            showOnly(highlight->window(), highlight);
        } else if (event->type() == QEvent::FocusOut) {
            if (IsLeavingField(*static_cast<QFocusEvent *>(event)))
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
        if (!IsEnterKey(static_cast<QKeyEvent *>(event)->key()))
            return false;
        action();
        return true;
    });
}

void ShowHighlightOf(QWidget *field)
{
    showOnly(field->window(), qvariant_cast<QPointer<QWidget>>(field->property(highlightOfField)));
}

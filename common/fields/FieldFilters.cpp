#include "common/fields/FieldFilters.h"

#include "common/fields/KeyFilters.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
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

const char highlightOfField[] = "causariaHighlight";
const char litHighlight[] = "causariaLitHighlight";

// A field's highlight, lit while the field has the focus. The window remembers the one it
// lit last: the focus can move while its window is inactive (hidden, or behind a message
// box) without a focus-out for the field it leaves, so that field's highlight is put out
// when the next one is lit.
class Highlighter : public QObject
{
public:
    explicit Highlighter(QWidget *fieldWidget) : QObject(fieldWidget), field(fieldWidget)
    {
        field->setProperty(highlightOfField, QVariant::fromValue(QPointer<QObject>(this)));
        field->installEventFilter(this);
    }

    // Lights this highlight and puts out the window's other one.
    void lightAlone()
    {
        QWidget *window = field->window();
        const auto previous = qvariant_cast<QPointer<QObject>>(window->property(litHighlight));
        if (previous && previous != this)
            static_cast<Highlighter *>(previous.data())->light(false);
        window->setProperty(litHighlight, QVariant::fromValue(QPointer<QObject>(this)));
        light(true);
    }

    // Puts out the window's lit highlight, if any.
    static void putOutLit(QWidget *window)
    {
        const auto previous = qvariant_cast<QPointer<QObject>>(window->property(litHighlight));
        if (previous)
            static_cast<Highlighter *>(previous.data())->light(false);
        window->setProperty(litHighlight, QVariant());
    }

protected:
    virtual void light(bool on) = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            lightAlone();
        else if (event->type() == QEvent::FocusOut && IsLeavingField(*static_cast<QFocusEvent *>(event)))
            light(false);
        return false;
    }

    QWidget *field;
};

// A rectangle behind the field, shown while lit.
class RectangleHighlighter : public Highlighter
{
public:
    RectangleHighlighter(QWidget *fieldWidget, QWidget *rectangle) : Highlighter(fieldWidget), highlight(rectangle)
    {
        rectangle->hide();
    }

protected:
    // A window deletes its children in creation order: a highlight made before its field
    // is gone when the field, still focused, gets its last focus-out while being deleted.
    void light(bool on) override
    {
        if (highlight)
            highlight->setVisible(on);
    }

private:
    QPointer<QWidget> highlight;
};

// The field's own ground, recoloured by one style sheet of the field's: no widget is made
// or shown, only the field's state changes.
class GroundHighlighter : public Highlighter
{
public:
    GroundHighlighter(QWidget *fieldWidget, const QColor &resting) : Highlighter(fieldWidget)
    {
        const QString name = QStringLiteral("QWidget#") + field->objectName();
        field->setStyleSheet(QStringLiteral("%1 { background: %2; border: 1px solid #87CEEB; }"
                                            " %1[causariaLit=\"true\"] { background: #FFFF00; }")
                                 .arg(name, resting.name()));
    }

protected:
    void light(bool on) override
    {
        // A field being deleted (no longer a line edit or a combo) gets a last focus-out.
        if (!qobject_cast<QLineEdit *>(field) && !qobject_cast<QComboBox *>(field))
            return;
        if (field->property("causariaLit").toBool() == on)
            return;
        field->setProperty("causariaLit", on);
        field->style()->unpolish(field);
        field->style()->polish(field);
        field->update();
    }
};

// A click gives the focus before the press reaches the field, and the press then puts the
// caret where it was and drops the selection: a focus given by the mouse selects again
// when the button is released, unless the press dragged over a part of the text.
class SelectAllOnFocus : public QObject
{
public:
    SelectAllOnFocus(QLineEdit *field, const QString &text) : QObject(field), edit(field), whole(text)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            afterClick = false;
            if (edit->text() == whole) {
                edit->selectAll();
                afterClick = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (afterClick && edit->text() == whole && !edit->hasSelectedText())
                edit->selectAll();
            afterClick = false;
            break;
        case QEvent::FocusOut:
            afterClick = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *edit;
    QString whole;
    bool afterClick = false;
};

} // namespace

void InstallSelectAllWhenFocusedOn(QLineEdit *field, const QString &text)
{
    new SelectAllOnFocus(field, text);
}

bool IsLeavingField(const QFocusEvent &event)
{
    const Qt::FocusReason reason = event.reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void InstallHighlight(QWidget *field, QWidget *highlight)
{
    new RectangleHighlighter(field, highlight);
}

void InstallGroundHighlight(QWidget *field, const QColor &resting)
{
    new GroundHighlighter(field, resting);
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
    if (const auto highlighter = qvariant_cast<QPointer<QObject>>(field->property(highlightOfField)))
        static_cast<Highlighter *>(highlighter.data())->lightAlone();
    else
        Highlighter::putOutLit(field->window()); // the focus went to a field without one
}

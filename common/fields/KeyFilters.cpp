/*
 * Key rules for numeric fields. NumericKeyFilter is an event filter that turns Enter into the
 * field's move-on action and refuses any key press that would type something other than a digit,
 * or a comma for money, while editing keys always pass. InstallDigitKeyFilter also puts a
 * digits-only validator on a line edit or editable combo; InstallMoneyKeyFilter installs the
 * filter alone.
 */
#include "common/fields/KeyFilters.h"

#include "common/records/TextRoutines.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

NumericKeyFilter *Install(QWidget *field, NumericKeyFilter::Accepts accepts,
                          NumericKeyFilter::EnterAction onEnter)
{
    // The filter is a child of the field, so it is deleted with it.
    auto *filter = new NumericKeyFilter(accepts, std::move(onEnter), field);
    field->installEventFilter(filter);
    return filter;
}

} // namespace

NumericKeyFilter::NumericKeyFilter(Accepts accepts, EnterAction onEnter, QObject *parent)
    : QObject(parent), m_accepts(accepts), m_onEnter(std::move(onEnter))
{
}

bool IsEditingKey(int key)
{
    // Besides the bare modifier keys, only Backspace, Delete, Left and Right count; Home, End, Up
    // and Down do not, so a pick list swallows them.
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool NumericKeyFilter::Passes(const QKeyEvent &event, Accepts accepts)
{
    // E.g. '5' passes, ',' passes only with DigitsAndComma, Ctrl+5 is refused, and a key whose
    // text is empty or longer than one character is refused.
    if (IsEditingKey(event.key()))
        return true;
    // A shortcut (Ctrl+V, Ctrl+Z, ...) types nothing, whatever its text says.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event.text();
    if (typed.size() != 1)
        return false;
    const QChar c = typed.at(0);
    return IsAsciiDigit(c) || (accepts == Accepts::DigitsAndComma && c == QLatin1Char(','));
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter is eaten even without an action, or when the watched object is not a widget, so it
    // never reaches a default button.
    if (IsEnterKey(key->key())) {
        if (m_onEnter && watched->isWidgetType())
            m_onEnter(static_cast<QWidget *>(watched));
        return true;
    }
    return !Passes(*key, m_accepts);
}

NumericKeyFilter *InstallDigitKeyFilter(QWidget *field, NumericKeyFilter::EnterAction onEnter)
{
    // The validator also stops non-digits arriving by paste, which the key filter never sees as
    // key presses.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
    else if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->isEditable())
        combo->setValidator(new QRegularExpressionValidator(digits, combo));
    return Install(field, NumericKeyFilter::Accepts::Digits, std::move(onEnter));
}

NumericKeyFilter *InstallMoneyKeyFilter(QWidget *field, NumericKeyFilter::EnterAction onEnter)
{
    return Install(field, NumericKeyFilter::Accepts::DigitsAndComma, std::move(onEnter));
}

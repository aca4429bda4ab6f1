/*
 * Makes a line edit into a read-only field whose value comes from a dialog. The constructor sets
 * the field read-only and installs this object as its event filter. Each key press then does one
 * of three things: Tab, modifier and lock keys pass; Backspace or Delete empty the field; any
 * other key runs the dialog callback and is consumed.
 */
#include "common/fields/ReadOnlyFieldKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
bool passesThrough(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    // A key code of 0 or Key_unknown names no key Qt knows, so the press passes instead of opening
    // the dialog.
    case 0:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}
} // namespace

ReadOnlyFieldKeys::ReadOnlyFieldKeys(QLineEdit *edit, std::function<void()> run)
    : QObject(edit), field(edit), runDialog(std::move(run))
{
    field->setReadOnly(true);
    field->installEventFilter(this);
}

bool ReadOnlyFieldKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != field)
        return false;
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (passesThrough(key->key()))
        return false;
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        field->clear();
    else
        runDialog();
    return true;
}

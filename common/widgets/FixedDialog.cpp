/*
 * Gives dialogs a fixed size and a title bar without window buttons, and centres them on each show
 * over the owner's window or the screen. Enter and Esc never reach QDialog's defaults. reject
 * works only inside closeByButton, so a dialog closes only through its own buttons.
 */
#include "common/widgets/FixedDialog.h"

#include <QKeyEvent>
#include <QScreen>

FixedDialog::FixedDialog(QWidget *owner, const QString &caption, QSize clientSize, Placement where)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), placement(where)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QRect area;
    // With no owner, or for screen placement, the screen's available area is used.
    if (placement == Placement::CentredOnOwner && parentWidget())
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen *screen = this->screen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

bool TakeEnterAndEscape(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    event->accept();
    return true;
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc are the dialog's own business (key filters), never QDialog's defaults.
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

void FixedDialog::reject()
{
    // Any reject from outside closeByButton, such as a close request from the window system, is
    // ignored.
    if (closingByButton)
        QDialog::reject();
}

void FixedDialog::closeByButton(int result)
{
    // The flag is set only for this done call, so a later reject is refused again.
    closingByButton = true;
    done(result);
    closingByButton = false;
}

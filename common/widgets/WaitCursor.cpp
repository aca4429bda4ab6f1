/*
 * Qt stacks override cursors, so shown makes each object pop its single push at most once.
 */
#include "common/widgets/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (shown)
        QGuiApplication::restoreOverrideCursor();
    shown = false;
}

#pragma once

#include <QGuiApplication>

// While it lives, the mouse shows the wait cursor: a fill or an export of a large
// archive takes long enough for a user to wonder whether the click was taken. End it
// before any message is shown.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

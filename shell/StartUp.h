#pragma once

class QString;
class QWidget;

// Makes and shows the login window, and adds every other long-lived window to the
// program's list of them, wired together: they are made once the login has been
// painted, one per turn of the event loop, or sooner when first asked for, and all of
// them before the launcher shows. Called once, after the application object exists.
void createLongLivedWindows();

// A long-lived window by its object name, made now if it was not made yet; nullptr for
// a name the start-up does not know.
QWidget *LongLivedWindow(const QString &objectName);
// Makes every long-lived window not made yet, now.
void MakeEveryLongLivedWindow();

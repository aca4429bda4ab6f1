#pragma once

#include <functional>

class QWidget;

// How a long-lived window gives control back to the launcher. The shell sets, at
// start-up, the function that shows the launcher; a window's close handler calls
// ReturnToLauncher(this), which shows the launcher first and then hides the window.
void SetLauncher(std::function<void()> showLauncher);
void ReturnToLauncher(QWidget *window);

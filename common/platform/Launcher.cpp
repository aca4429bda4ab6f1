#include "common/platform/Launcher.h"

#include <QWidget>

namespace {
std::function<void()> launcher;
}

void SetLauncher(std::function<void()> showLauncher)
{
    launcher = std::move(showLauncher);
}

void ReturnToLauncher(QWidget *window)
{
    // The launcher comes up before the window goes, so the user never sees the
    // program without a window.
    if (launcher)
        launcher();
    if (window)
        window->hide();
}

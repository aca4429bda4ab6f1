/*
 * Passes the text to xdg-open as a detached process or, while a test opener is set, to that opener
 * instead.
 */
#include "common/platform/Misc.h"

#include <QProcess>

namespace {
std::function<void(const QString &)> testOpener;
}

void TMisc::Open(const QString &text)
{
    if (testOpener) {
        testOpener(text);
        return;
    }
    QProcess::startDetached(QStringLiteral("xdg-open"), {text});
}

void TMisc::SetOpenerForTests(std::function<void(const QString &)> opener)
{
    testOpener = std::move(opener);
}

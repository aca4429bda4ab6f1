/*
 * Opens a file through the platform dialog, unless a test has installed a chooser, which then
 * answers from the title and filter alone.
 */
#include "common/platform/FileDialog.h"

#include <QFileDialog>

namespace {
// The chooser is empty at start, so the real dialog is used.
std::function<QString(const QString &, const QString &)> testChooser;
}

QString ChooseFileToOpen(QWidget *owner, const QString &title, const QString &filter)
{
    if (testChooser)
        return testChooser(title, filter);
    return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

void SetFileChooserForTests(std::function<QString(const QString &, const QString &)> chooser)
{
    testChooser = std::move(chooser);
}

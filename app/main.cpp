/*
 * Makes writes past the file size limit fail, creates the long-lived windows, then runs the Qt
 * event loop.
 */
#include <QApplication>

#include "common/records/ArchiveFile.h"
#include "shell/StartUp.h"

int main(int argc, char *argv[])
{
    LetWritesPastTheFileSizeLimitFail();
    QApplication app(argc, argv);
    createLongLivedWindows();
    return app.exec();
}

#include <QApplication>

#include "shell/StartUp.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    createLongLivedWindows();
    return app.exec();
}

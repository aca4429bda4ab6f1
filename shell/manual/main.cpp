// Writes the manual Guida.pdf from the program's own help topics, so that the manual
// the help window opens says what the program says.
#include "shell/Manual.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Guida.pdf>\n", argv[0]);
        return 2;
    }
    if (!WriteManual(QString::fromLocal8Bit(argv[1]), ManualTopics())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

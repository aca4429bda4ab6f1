#include "shell/StartUp.h"

#include <QApplication>
#include <QLabel>

void createLongLivedWindows()
{
    // Stand-in until the login window exists.
    auto *window = new QLabel(QStringLiteral(" Causaria"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

/*
 * A plain top-level window with a centred label; closing it ends the event loop.
 */
#include "shell/LauncherPlaceholder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

LauncherPlaceholder::LauncherPlaceholder(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Causaria"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Causaria"), this), 0, Qt::AlignCenter);
    resize(640, 480);
}

void LauncherPlaceholder::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Quitting here ends the program even while other top-level windows are still open.
    QApplication::quit();
}

// A start-up seen from outside, one per process: "login" runs the program's start-up,
// "bare" shows a bare window with the login window's flags and size instead. Either way
// the process ends as soon as that window has been painted for the first time, so that
// the time from starting it to its end is the time to the painted window. "all" is the
// program's start-up with every long-lived window made before the login is painted.
#include "shell/StartUp.h"

#include "common/widgets/WindowLook.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// Ends the process, without tearing anything down, once the window of the given name
// has been painted: right after the paint, when the painted pixels have been flushed.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QString &window) : name(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == name && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    QString name;
    bool seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("login");
    QApplication app(argc, argv);
    PaintWatch watch(mode == "bare" ? QStringLiteral("bare") : QStringLiteral("frmPassword"));
    app.installEventFilter(&watch);
    if (mode == "bare") {
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("bare"));
        MakeFixedWindow(window, 434, 419);
        window->show();
        window->activateWindow();
    } else {
        createLongLivedWindows();
        if (mode == "all")
            MakeEveryLongLivedWindow();
    }
    return app.exec();
}

#include "common/widgets/StatusHints.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

StatusHints::StatusHints(QLabel *statusLine) : QObject(statusLine), status(statusLine)
{
}

void StatusHints::add(QWidget *widget, const QString &hint)
{
    hints.insert(widget, hint);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) { hints.remove(gone); });
}

bool StatusHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move the widget ignores goes on to its parent: only the widget under the
        // mouse speaks, or the background behind a command would clear its hint.
        const auto hint = hints.constFind(watched);
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *window = widget->window();
        const QPointF global = static_cast<QMouseEvent *>(event)->globalPosition();
        QWidget *under = window->childAt(window->mapFromGlobal(global.toPoint()));
        if (hint != hints.constEnd() && (under ? under : window) == widget)
            status->setText(*hint);
    }
    return QObject::eventFilter(watched, event);
}

#include "shell/LongLivedWindows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

LongLivedWindows::~LongLivedWindows()
{
    deleteAll();
}

void LongLivedWindows::add(const QString &objectName, Maker maker)
{
    entries.push_back({objectName, std::move(maker), nullptr, false});
}

LongLivedWindows::Entry *LongLivedWindows::find(const QString &objectName)
{
    for (Entry &entry : entries) {
        if (entry.name == objectName)
            return &entry;
    }
    return nullptr;
}

QWidget *LongLivedWindows::window(const QString &objectName)
{
    Entry *entry = find(objectName);
    if (!entry)
        return nullptr;
    // Made once: a window the user closed for good is not made again behind their back.
    if (!entry->madeOnce) {
        entry->madeOnce = true;
        QWidget *made = entry->maker();
        // The maker may have added entries: look the entry up again.
        entry = find(objectName);
        entry->window = made;
        order.append(made);
    }
    return entry->window;
}

void LongLivedWindows::makeAll()
{
    for (size_t i = 0; i < entries.size(); ++i)
        window(entries[i].name);
}

void LongLivedWindows::makeAfterFirstPaintOf(QWidget *first)
{
    watched = first;
    first->installEventFilter(this);
}

bool LongLivedWindows::eventFilter(QObject *object, QEvent *event)
{
    if (object == watched && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        watched = nullptr;
        // After the paint has reached the screen, not inside it.
        QTimer::singleShot(0, this, &LongLivedWindows::makeNext);
    }
    return false;
}

void LongLivedWindows::makeNext()
{
    for (const Entry &entry : entries) {
        if (!entry.madeOnce) {
            window(entry.name);
            // One window a turn, so that keys typed meanwhile are not held up by all of them.
            QTimer::singleShot(0, this, &LongLivedWindows::makeNext);
            return;
        }
    }
}

void LongLivedWindows::deleteAll()
{
    while (!order.isEmpty())
        delete order.takeLast().data();
}

QList<QWidget *> LongLivedWindows::made() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : order) {
        if (window)
            windows.append(window);
    }
    return windows;
}

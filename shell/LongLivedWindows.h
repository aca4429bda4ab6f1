#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The program's long-lived windows in one list, filled as they are made and deleting
// them, the last made first, when it goes. Each is added with its object name and its
// maker; none is made when added. A window is made when it is first asked for by name,
// or else, once the first window shown has been painted, one per turn of the event loop:
// so a window added here adds nothing to the wait for that first window.
class LongLivedWindows : public QObject
{
public:
    using Maker = std::function<QWidget *()>;

    LongLivedWindows() = default;
    ~LongLivedWindows() override;
    LongLivedWindows(const LongLivedWindows &) = delete;
    LongLivedWindows &operator=(const LongLivedWindows &) = delete;

    // A maker may ask this list for the windows it is wired to.
    void add(const QString &objectName, Maker maker);
    // The window of that name, made now if it was not yet; nullptr for a name not added.
    QWidget *window(const QString &objectName);
    // Makes every window not made yet, in the order they were added.
    void makeAll();
    // Makes the others, one per turn of the event loop, once first has been painted.
    void makeAfterFirstPaintOf(QWidget *first);
    // Deletes the windows made so far, the last made first, and forgets them.
    void deleteAll();

    // The windows made so far, in the order they were made (deleted ones left out).
    QList<QWidget *> made() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QString name;
        Maker maker;
        QPointer<QWidget> window;
        bool madeOnce = false;
    };
    Entry *find(const QString &objectName);
    void makeNext();

    std::vector<Entry> entries;
    QList<QPointer<QWidget>> order; // as made
    QPointer<QWidget> watched;
};

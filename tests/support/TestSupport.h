#pragma once

#include "common/platform/Messages.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One per test case: a fresh, empty program folder, every message recorded instead of
// shown, every path handed to the opener recorded instead of opened. A window that opens
// modally on its own loop (no driver was set for it: the test did not expect it) fails
// the test at once, naming the window, and is closed, so the test goes on instead of
// waiting for the time-out. Restores all on destruction.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString folder() const; // ends with '/'
    QString path(const QString &name) const { return folder() + name; }
    QByteArray readFile(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;

    MessageRecorder messages;
    QStringList opened;
    // The file-open dialog answers with these paths in turn (empty: cancelled, also when
    // none is left) and records the title and filter it was shown with.
    QStringList chosenFiles;
    QStringList fileDialogs; // "title|filter"

private:
    QTemporaryDir dir;
    std::unique_ptr<QObject> unexpectedWindows;
};

// While it lives, no file of this process can grow beyond the given size: a write fails
// although the file and its folder stay readable and writable (the user is root, who
// ignores file permissions).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    long long previous;
};

// Puts a socket at path: a file that exists and cannot be opened for reading, even by
// root (who ignores permissions), yet that a rename could replace. For the handlers that
// must never write back what they could not read. False when it cannot be made.
bool MakeUnreadableFile(const QString &path);
// Whether path still holds that socket.
bool IsUnreadableFile(const QString &path);

// The lines of a search dialog's or list window's lstRecords, in the order shown.
QStringList ListedLines(QWidget *dialog);

// Finds a child by objectName and fails the test when it is missing.
template <typename T>
T *child(QObject *parent, const QString &name);

#include <QObject>
#include <QTest>

template <typename T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no child named %s", qPrintable(name));
    return found;
}

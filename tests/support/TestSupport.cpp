/*
 * Sets up and tears down each test's surroundings. The constructor installs an application-wide
 * guard against unexpected modal windows. It also points the program folder at a fresh temporary
 * directory and sends the opener and the file chooser into lists the test reads. The destructor
 * clears every hook and the fixed clock, so the next test starts from defaults. Free helpers limit
 * file growth through the process resource limit, plant a socket where a test needs a file that
 * cannot be read, and read back the lines of a dialog's lstRecords list.
 */
#include "tests/support/TestSupport.h"

#include "common/platform/Clock.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/FileDialog.h"
#include "common/platform/Misc.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTest>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Every window the program opens on demand goes through ExecModal, and every message
// through the recorder: under a test, a window shown modally is one no driver was set for.
// Its own loop would wait for a user until the time-out; it fails the test instead and is
// closed once its loop runs.
class UnexpectedWindowGuard : public QObject
{
protected:
    // Sees every event of every object in the application, because it is installed on the
    // application object itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            // Only top-level modal widgets count, and every Show event is checked, so a window
            // shown twice is reported twice.
            if (window->isWindow() && window->isModal()) {
                const QString name = QStringLiteral("%1 \"%2\" (\"%3\")")
                                         .arg(QString::fromLatin1(window->metaObject()->className()),
                                              window->objectName(), window->windowTitle());
                QTest::qFail(qPrintable(QStringLiteral("an unexpected window opened: ") + name), __FILE__, __LINE__);
                // Queued, so the close runs from the event loop the window starts, not inside its
                // own Show handling.
                QMetaObject::invokeMethod(
                    window,
                    [window] {
                        // Not reject(): a dialog that closes only by its own buttons ignores it.
                        if (auto *dialog = qobject_cast<QDialog *>(window))
                            dialog->done(QDialog::Rejected);
                        else
                            window->close();
                    },
                    Qt::QueuedConnection);
            }
        }
        // The event always goes on, so the window still appears and its loop starts before the
        // queued close ends it.
        return false;
    }
};

} // namespace

TestEnvironment::TestEnvironment()
{
    // With no application object there is no guard, and unexpected windows are not caught.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        unexpectedWindows = std::make_unique<UnexpectedWindowGuard>();
        app->installEventFilter(unexpectedWindows.get());
    }
    SetProgramFolder(dir.path());
    // The opener and the chooser capture this object, so the destructor must clear them before the
    // lists go away.
    TMisc::SetOpenerForTests([this](const QString &text) { opened.append(text); });
    SetFileChooserForTests([this](const QString &title, const QString &filter) {
        fileDialogs.append(title + QLatin1Char('|') + filter);
        // Each call takes the next queued answer. With two paths queued, the third call gets an
        // empty string, which the program reads as a cancelled dialog.
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    });
}

TestEnvironment::~TestEnvironment()
{
    // Resets every hook a test may have set, including the clock and the modal driver, so nothing
    // leaks into the next test.
    SetProgramFolder(QString());
    TMisc::SetOpenerForTests({});
    SetModalDriverForTests({});
    SetFileChooserForTests({});
    FixClock(QDateTime());
    SetArchiveSyncForTests({});
}

QString TestEnvironment::folder() const
{
    return dir.path() + QLatin1Char('/');
}

QByteArray TestEnvironment::readFile(const QString &name) const
{
    QFile file(path(name));
    // A missing or unopenable file reads as empty bytes, with no failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestEnvironment::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    // When the file cannot be opened, nothing is written and no error is raised.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // A write past the limit then fails with an error, as in the program.
    LetWritesPastTheFileSizeLimitFail();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed, and its old value is kept so the destructor can restore it;
    // the hard limit stays as it was.
    previous = static_cast<long long>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previous);
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool MakeUnreadableFile(const QString &path)
{
    // A Unix-domain socket bound to a path leaves a socket file on disk after the descriptor is
    // closed.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    bool bound = false;
    // The path plus its terminating zero must fit in sun_path; a longer path is not bound, and the
    // call returns false.
    if (name.size() < qsizetype(sizeof address.sun_path)) {
        qstrcpy(address.sun_path, name.constData());
        bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ::close(fd);
    return bound;
}

bool IsUnreadableFile(const QString &path)
{
    struct stat info{};
    // lstat does not follow a symlink, so only a socket at the path itself counts.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

QStringList ListedLines(QWidget *dialog)
{
    QStringList lines;
    // A dialog without lstRecords yields an empty list rather than a failure.
    if (auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("lstRecords"))) {
        const QAbstractItemModel *model = list->model();
        // Reads column 0 of each model row, so other columns are ignored.
        for (int i = 0; i < model->rowCount(); ++i)
            lines.append(model->index(i, 0).data().toString());
    }
    return lines;
}

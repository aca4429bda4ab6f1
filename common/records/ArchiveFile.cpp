#include "common/records/ArchiveFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Scans read this much at a time, whatever the record size: small enough to stay in the
// processor's cache while its records are visited.
constexpr qint64 ScanBlockBytes = qint64(256) << 10;

// How long an operation waits for another copy of the program to let go of the file.
constexpr int LockWaitMs = 3000;

enum class Access { Read, Write };

// The program folder may be shared by several copies of the program: two appends at the
// same moment would take the same position and one record would be lost. Each operation
// therefore holds the file while it works, shared to read and alone to write; the lock
// goes with the close. A holder that does not let go in time makes the operation fail
// (the user sees the archive message and can try again) rather than freeze the window.
// Where the file system has no locks, the operation goes on as it always did.
bool LockArchive(QFile &file, Access access)
{
    const int operation = (access == Access::Write ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const QDeadlineTimer deadline(LockWaitMs);
    for (;;) {
        if (::flock(file.handle(), operation) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

bool OpenArchive(QFile &file, Access access)
{
    // ReadWrite creates a missing file and leaves an existing one as it is. A write goes
    // straight to the file, so that write() counts what reached it: a buffered one
    // reports every byte and loses the rest at the flush.
    const QIODevice::OpenMode mode = access == Access::Write ? QIODevice::ReadWrite | QIODevice::Unbuffered
                                                             : QIODevice::ReadWrite;
    return file.open(mode) && LockArchive(file, access);
}

std::function<bool(const QString &)> &SyncReplacement()
{
    static std::function<bool(const QString &)> replacement;
    return replacement;
}

// A write the system still holds in its cache is lost in a power cut: it is synchronised
// before the lock goes and before the user is told it is saved. A file system that cannot
// synchronise (EINVAL) lets the write go on as it always did.
bool SyncHandle(int handle)
{
    for (;;) {
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
        const int result = ::fdatasync(handle);
#else
        const int result = ::fsync(handle);
#endif
        if (result == 0 || errno == EINVAL)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool SyncArchive(QFile &file)
{
    if (SyncReplacement())
        return SyncReplacement()(file.fileName());
    return SyncHandle(file.handle());
}

// A file's first record: the folder holds its name, which must survive with it.
bool SyncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (SyncReplacement())
        return SyncReplacement()(folder);
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = SyncHandle(handle);
    ::close(handle);
    return synced;
}

// Ends a successful operation: what is still buffered must reach the file.
bool CloseArchive(QFile &file)
{
    const bool flushed = file.flush();
    file.close();
    return flushed && file.error() == QFileDevice::NoError;
}

// Reads up to size bytes at offset, however many calls that takes; gives how many were
// read before the end of the file or an error.
qint64 ReadAt(int handle, char *into, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(handle, into + done, size_t(size - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

// Copies the first count records out of the file a block at a time and visits each
// whole record read, until visit answers Stop. True when every record was read or the
// stop reached; false on a short or failed read, after visiting the whole records it
// read: the one way every scan reads an archive.
bool CopyRecords(int handle, const RecordLayout &layout, qint64 count,
                 const std::function<ArchiveFile::Step(int, const RecordView &)> &visit)
{
    const int size = layout.size();
    const qint64 perBlock = std::max<qint64>(1, ScanBlockBytes / size);
    QByteArray block(std::min(count, perBlock) * size, Qt::Uninitialized);
    for (qint64 at = 0; at < count;) {
        const qint64 wanted = std::min(perBlock, count - at) * size;
        const qint64 got = ReadAt(handle, block.data(), wanted, at * size);
        const qint64 whole = got / size;
        for (qint64 i = 0; i < whole; ++i) {
            const RecordView record(layout, QByteArrayView(block).sliced(i * size, size));
            if (visit(int(at + i + 1), record) == ArchiveFile::Step::Stop)
                return true;
        }
        at += whole;
        if (got != wanted)
            return false;
    }
    return true;
}

qint64 OffsetOf(int position, int recordSize)
{
    return qint64(position - 1) * recordSize;
}

// True only when every byte reached the file and is synchronised.
bool WriteSynced(QFile &file, qint64 offset, const QByteArray &bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size() && SyncArchive(file);
}

} // namespace

ArchiveFile::ArchiveFile(const QString &path, const RecordLayout &layout)
    : m_path(path), m_layout(&layout)
{
}

std::optional<int> ArchiveFile::count() const
{
    QFile file(m_path);
    if (!OpenArchive(file, Access::Read))
        return std::nullopt;
    const qint64 size = file.size();
    if (!CloseArchive(file))
        return std::nullopt;
    return int(size / m_layout->size());
}

std::optional<Record> ArchiveFile::read(int position) const
{
    QFile file(m_path);
    if (!OpenArchive(file, Access::Read))
        return std::nullopt;
    const int size = m_layout->size();
    if (position < 1 || position > file.size() / size || !file.seek(OffsetOf(position, size)))
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    if (file.read(bytes.data(), size) != size || !CloseArchive(file))
        return std::nullopt;
    return Record::fromBytes(*m_layout, bytes);
}

bool ArchiveFile::overwrite(int position, const Record &record) const
{
    const int size = m_layout->size();
    if (record.bytes().size() != size)
        return false;
    QFile file(m_path);
    if (!OpenArchive(file, Access::Write))
        return false;
    if (position < 1 || position > file.size() / size)
        return false;
    // The old bytes, read under the same lock, go back when the new ones cannot all be
    // written and synchronised (a full disk on a file system that needs new space to
    // rewrite a block), so the record is never left half new, half old. Should that
    // fail too, the failure is reported all the same and nothing outside the record
    // has been touched.
    const qint64 offset = OffsetOf(position, size);
    QByteArray old(size, Qt::Uninitialized);
    if (!file.seek(offset) || file.read(old.data(), size) != size)
        return false;
    if (WriteSynced(file, offset, record.bytes()))
        return CloseArchive(file);
    WriteSynced(file, offset, old);
    return false;
}

std::optional<int> ArchiveFile::append(const Record &record) const
{
    const int size = m_layout->size();
    if (record.bytes().size() != size)
        return std::nullopt;
    QFile file(m_path);
    if (!OpenArchive(file, Access::Write))
        return std::nullopt;
    const auto position = int(file.size() / size) + 1;
    const qint64 offset = OffsetOf(position, size);
    if (WriteSynced(file, offset, record.bytes()) && (offset > 0 || SyncFolderOf(m_path)))
        return CloseArchive(file) ? std::optional<int>(position) : std::nullopt;
    // The user is told the record was not saved: a whole record that may not be on the
    // disk is not left to be counted. Should the cut fail, a partial tail is neither
    // counted nor read, and the next append writes over it.
    file.resize(offset);
    return std::nullopt;
}

bool ArchiveFile::scan(const std::function<Step(int, const RecordView &)> &visit) const
{
    QFile file(m_path);
    if (!OpenArchive(file, Access::Read))
        return false;
    const qint64 total = file.size() / m_layout->size();
    return CopyRecords(file.handle(), *m_layout, total, visit) && CloseArchive(file);
}

void SetArchiveSyncForTests(std::function<bool(const QString &)> sync)
{
    SyncReplacement() = std::move(sync);
}

void LetWritesPastTheFileSizeLimitFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QString ArchiveFailureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")
        + QStringLiteral("\n\r\n\r")
        + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

#pragma once

#include "common/records/RecordLayout.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// An archive: a file of fixed-size records, without header, addressed by 1-based
// position. Every call opens the file for reading and writing (creating it empty when
// it is missing, never truncating it), does its work and closes it again, so nothing
// is held open between two user actions. A trailing partial record is neither counted
// nor read. While a call works it holds the file, shared to read and alone to write,
// so that copies of the program sharing the folder never write over each other.
// A write reports success only once its bytes are synchronised to the disk.
// Failures (the file cannot be opened, a position outside the archive, a short read or
// write, a failed flush or synchronisation, another copy holding the file too long) are
// returned to the caller; nothing is shown or logged here.
class ArchiveFile
{
public:
    ArchiveFile(const QString &path, const RecordLayout &layout);

    const QString &path() const { return m_path; }
    const RecordLayout &layout() const { return *m_layout; }

    std::optional<int> count() const;
    std::optional<Record> read(int position) const;
    // Only positions 1 to count: the file never grows through an overwrite. All or
    // nothing: when the new bytes cannot all be written and synchronised, the old ones
    // are written back, so the record is never left half new, half old.
    bool overwrite(int position, const Record &record) const;
    // Writes after the last whole record, over a partial tail; gives the new position.
    // A failed append cuts the file back to where the record began.
    std::optional<int> append(const Record &record) const;
    // Every whole record in file order, read in large blocks, until the visitor answers
    // Stop. The view is valid only during the call. True when the file was read to its
    // end or to the stop; false on a failure, after visiting what was read before it.
    enum class Step { Next, Stop };
    bool scan(const std::function<Step(int position, const RecordView &record)> &visit) const;
    // Every whole record, read in parts at once, each part (a run of records) on a thread
    // of its own: a single thread copies a large archive out of the system's cache at a
    // fraction of the speed the machine can. begin(parts) is called first, once; then
    // visit(part, position, record) for the records of each part, in file order, always
    // from that part's thread, so the caller keeps a result per part and joins them in
    // part order. visit is called from several threads at once: it may touch only its
    // own part's result and what no thread changes. Gives whether each part was read
    // whole, in file order, or nothing when the file could not be opened; what a scan in
    // one go visits before a failure is every part before the first one not read whole,
    // and what that one visited. A small archive is one part, read on the caller's thread.
    // InPlace visits the records where they lie in the file mapped into memory, so a scan
    // that looks at a few fields of each record touches only those (a search, a list);
    // where the system cannot map the file, or Copied is asked, the records are copied
    // out in blocks (a grid, which holds whole rows of every record anyway, and whose
    // memory then holds no more of the file than a block a part).
    enum class PartReading { InPlace, Copied };
    std::optional<std::vector<bool>> scanInParts(const std::function<void(int parts)> &begin,
                                                 const std::function<void(int part, int position, const RecordView &record)> &visit,
                                                 PartReading reading = PartReading::InPlace) const;

private:
    QString m_path;
    const RecordLayout *m_layout;
};

// Replaces the synchronisation that ends every write: the function is given the path
// synchronised (the archive, or its folder after a file's first record) and answers
// whether it succeeded. Tests watch it or make it fail, the benchmark times a write
// without it; an empty function restores the system's.
void SetArchiveSyncForTests(std::function<bool(const QString &path)> sync);

// How many bytes of archive make one part of scanInParts at the least (the parts are
// as many as the machine's threads, at most). Tests make the parts a few records long,
// so that small archives are read in parts too; zero restores the program's.
void SetScanPartBytesForTests(qint64 bytes);

// The message the archive windows show when an archive operation fails.
QString ArchiveFailureMessage();

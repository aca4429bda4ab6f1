#pragma once

#include "common/records/RecordLayout.h"

#include <QString>

#include <functional>
#include <optional>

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
    // Every whole record in file order, copied out of the file a block at a time, until
    // the visitor answers Stop. The view is valid only during the call. True when the
    // file was read to its end or to the stop; false on a failure (the file cannot be
    // opened, or a read comes short or fails), after visiting the whole records read
    // before it.
    enum class Step { Next, Stop };
    bool scan(const std::function<Step(int position, const RecordView &record)> &visit) const;

private:
    QString m_path;
    const RecordLayout *m_layout;
};

// Replaces the synchronisation that ends every write: the function is given the path
// synchronised (the archive, or its folder after a file's first record) and answers
// whether it succeeded. Tests watch it or make it fail, the benchmark times a write
// without it; an empty function restores the system's.
void SetArchiveSyncForTests(std::function<bool(const QString &path)> sync);

// Called once at the program's start, before any window: a write past the file-size
// limit (a quota, "ulimit -f") then fails with an error, as on a full disk, so that
// the write's own failure path puts the old record back; left at the default, the
// signal for it ends the program halfway through the write.
void LetWritesPastTheFileSizeLimitFail();

// The message the archive windows show when an archive operation fails.
QString ArchiveFailureMessage();

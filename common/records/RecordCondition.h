#pragma once

#include "common/records/ArchiveFile.h"

#include <functional>
#include <optional>

// What a condition says of one record: listed, left out, or unreadable (a field it needs
// cannot be read, such as a due date that is not a date). An unreadable record is
// skipped and the scan goes on: that is not a failure to read the file.
enum class RecordMatch { Accepted, Rejected, Unreadable };
using RecordCondition = std::function<RecordMatch(const RecordView &)>;

inline RecordMatch MatchIf(bool accepted)
{
    return accepted ? RecordMatch::Accepted : RecordMatch::Rejected;
}

// A yes or no, or nothing when the record cannot be judged.
inline RecordMatch MatchOf(std::optional<bool> accepted)
{
    return accepted ? MatchIf(*accepted) : RecordMatch::Unreadable;
}

// What ScanMatching found of the archive as a whole.
struct MatchScan {
    bool readWhole = false; // the file was read to its end
    int unreadable = 0;     // records skipped as unreadable
};

// Scans the archive in file order and hands each record the condition accepts (every
// record, without a condition) to accepted(position, record). Unreadable records are
// skipped and counted. On a failure, what was handed before it stays handed: whole
// records only, up to the read that failed.
template <typename Accepted>
MatchScan ScanMatching(const ArchiveFile &archive, const RecordCondition &condition, const Accepted &accepted)
{
    MatchScan result;
    result.readWhole = archive.scan([&](int position, const RecordView &record) {
        switch (condition ? condition(record) : RecordMatch::Accepted) {
        case RecordMatch::Accepted:
            accepted(position, record);
            break;
        case RecordMatch::Unreadable:
            ++result.unreadable;
            break;
        case RecordMatch::Rejected:
            break;
        }
        return ArchiveFile::Step::Next;
    });
    return result;
}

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

struct MatchedScan {
    bool readWhole = false; // the file was read to its end, or to a stop asked for
    int unreadable = 0;     // records skipped as unreadable
};

// Hands each record the condition accepts (every record, without a condition) to
// accepted, in file order, until accepted answers Stop; unreadable records are skipped
// and counted. A member whose rule refuses a summary holding an unreadable record stops
// there itself, or checks the count.
MatchedScan ScanMatching(const ArchiveFile &archive, const RecordCondition &condition,
                         const std::function<ArchiveFile::Step(int position, const RecordView &)> &accepted);

#pragma once

#include "common/records/ArchiveFile.h"

#include <functional>
#include <optional>
#include <vector>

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

// What a scan in parts (ArchiveFile::scanInParts) gathered, one result per part in file
// order: up to the first part not read whole, which keeps what it gathered before the
// failure, so that the results joined are what a scan in one go gathers.
template <typename Part>
struct PartResults {
    std::vector<Part> parts;
    bool readWhole = false; // every part was read whole
    int unreadable = 0;     // records skipped as unreadable in the parts kept
};

// Reads the archive in parts at once (ArchiveFile::scanInParts; reading says how) and
// hands each record the condition accepts (every record, without a condition) to
// accepted(result of its part, position, record) on its part's thread, in file order
// within the part; each part's result starts as a copy of empty. Unreadable records are
// skipped and counted; a member whose rule refuses a summary holding an unreadable
// record marks its part so itself (the fee summary).
// The condition and accepted are called from several threads at once: the condition
// must be a plain test of the record (every member's is).
template <typename Part, typename Accepted>
PartResults<Part> ScanMatchingInParts(const ArchiveFile &archive, const RecordCondition &condition,
                                      const Accepted &accepted, const Part &empty = Part(),
                                      ArchiveFile::PartReading reading = ArchiveFile::PartReading::InPlace)
{
    std::vector<Part> parts;
    std::vector<int> unreadable;
    const std::optional<std::vector<bool>> whole = archive.scanInParts(
        [&](int count) {
            parts.assign(size_t(count), empty);
            unreadable.assign(size_t(count), 0);
        },
        [&](int part, int position, const RecordView &record) {
            switch (condition ? condition(record) : RecordMatch::Accepted) {
            case RecordMatch::Accepted:
                accepted(parts[size_t(part)], position, record);
                break;
            case RecordMatch::Unreadable:
                ++unreadable[size_t(part)];
                break;
            case RecordMatch::Rejected:
                break;
            }
        },
        reading);
    PartResults<Part> results;
    if (!whole)
        return results;
    size_t kept = 0;
    results.readWhole = true;
    while (kept < whole->size() && results.readWhole) {
        results.unreadable += unreadable[kept];
        results.readWhole = (*whole)[kept];
        ++kept;
    }
    parts.erase(parts.begin() + std::ptrdiff_t(kept), parts.end());
    results.parts = std::move(parts);
    return results;
}

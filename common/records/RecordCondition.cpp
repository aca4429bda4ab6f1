/*
 * Scans an archive through a condition and counts the records it cannot judge. The receiver of
 * each accepted record decides whether the scan goes on.
 */
#include "common/records/RecordCondition.h"

MatchedScan ScanMatching(const ArchiveFile &archive, const RecordCondition &condition,
                         const std::function<ArchiveFile::Step(int, const RecordView &)> &accepted)
{
    MatchedScan scan;
    scan.readWhole = archive.scan([&](int position, const RecordView &record) {
        switch (condition ? condition(record) : RecordMatch::Accepted) {
        case RecordMatch::Accepted:
            // Only the receiver of an accepted record can end the scan early; a rejected or
            // unreadable record always moves on to the next.
            return accepted(position, record);
        case RecordMatch::Unreadable:
            ++scan.unreadable;
            break;
        case RecordMatch::Rejected:
            break;
        }
        return ArchiveFile::Step::Next;
    });
    return scan;
}

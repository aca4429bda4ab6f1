#pragma once

// Times the due-deadline check that every show of the deadline window runs, on a year's
// archive of that many deadlines, beside a raw read of the same file; false when the
// archive cannot be written or the check does not see what was written.
bool TimeDueCheck(int records);

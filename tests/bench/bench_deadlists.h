#pragma once

// Times the deadline search, the "Da effettuare" list, the imminent view with every
// deadline due (filled, sorted, shown), a month view, the year grid and its export, on a
// year's archive of that many deadlines, each beside a raw read of the same file; false
// when the archive cannot be written or a list does not see what was written.
bool TimeDeadlineLists(int records);

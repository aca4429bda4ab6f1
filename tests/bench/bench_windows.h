#pragma once

// Times the client windows' actions on a generated archive of that many clients and
// prints one line per action; false when the archive cannot be written.
bool TimeClientWindows(int records);

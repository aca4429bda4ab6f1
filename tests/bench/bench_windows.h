#pragma once

class QTemporaryDir;

// Times the client windows' actions on a generated archive of that many clients and
// prints one line per action; false when the archive cannot be written.
bool TimeClientWindows(int records);

// Makes the folder the program folder, with a client archive of that many clients in
// it (every exported field filled, one in eight with an instalment due); false, said on
// the error output, when it cannot be written.
bool MakeClientProgramFolder(const QTemporaryDir &dir, int records);

#pragma once

// Times one Save of the client window on an archive of that many clients, over a saved
// card (overwrite) and a new one (append), each synchronised to the disk beside the same
// Save without the synchronisation; false when the archive cannot be written.
bool TimeSave(int records);

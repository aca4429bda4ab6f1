#pragma once

// Times the case window on an archive of that many cases: its construction (the start-up
// builds it) beside the client window's, a show from the launcher (a blank card in 378
// fields), Last, and Save over the card and as a new one, beside a raw read and write of
// one record's bytes; false when the archive cannot be written or a Save fails.
bool TimeCaseWindow(int records);

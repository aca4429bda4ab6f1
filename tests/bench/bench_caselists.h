#pragma once

// Times the case search, the open cases, a reload and the case export on a generated
// archive of that many cases and prints each beside a raw read of the file; false when
// the archive cannot be written or an action did not do its work.
bool TimeCaseLists(int records);

#pragma once

// Times the protocol search, the period summary and the whole-year export on a generated
// year of that many entries, each beside a raw read of the year's file; false when the
// archive cannot be written or an action did not do its work.
bool TimeProtocolLists(int entries);

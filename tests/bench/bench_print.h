#pragma once

// Times the list print of every client to a PDF on archives of 10 000 and 100 000
// clients, whole and split into its layout and its painting; false when the archive
// cannot be written.
bool TimeListPrint();

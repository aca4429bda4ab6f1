/*
 * Gives the case record's layout, built once from Table on first use, and the full path of the
 * case archive in the program folder.
 */
#include "cases/SchedaPratica.h"

#include "common/platform/ProgramFolder.h"

// The function-local static is built on the first call and shared afterwards, so every caller gets
// the same RecordLayout object.
const RecordLayout &SchedaPratica::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

QString SchedaPratica::ArchivePath()
{
    return ProgramFolder() + QString::fromLatin1(FileName);
}

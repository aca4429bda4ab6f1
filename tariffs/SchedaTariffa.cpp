/*
 * Gives the tariff record its layout, built from Table on first use and then reused, and the
 * archive's full path inside the program folder.
 */
#include "tariffs/SchedaTariffa.h"

#include "common/platform/ProgramFolder.h"

const RecordLayout &SchedaTariffa::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

QString SchedaTariffa::ArchivePath()
{
    return ProgramFolder() + QString::fromLatin1(FileName);
}

/*
 * Builds the client layout once from Table and places Clienti.pro in the program folder.
 */
#include "clients/SchedaCliente.h"

#include "common/platform/ProgramFolder.h"

const RecordLayout &SchedaCliente::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

QString SchedaCliente::ArchivePath()
{
    return ProgramFolder() + QString::fromLatin1(FileName);
}

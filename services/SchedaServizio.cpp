/*
 * Builds the services layout once from Table and returns that same instance on every call.
 */
#include "services/SchedaServizio.h"

const RecordLayout &SchedaServizio::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

#include "tariffs/SchedaTariffa.h"

const RecordLayout &SchedaTariffa::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

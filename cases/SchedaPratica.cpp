#include "cases/SchedaPratica.h"

const RecordLayout &SchedaPratica::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

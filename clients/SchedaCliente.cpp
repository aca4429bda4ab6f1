#include "clients/SchedaCliente.h"

const RecordLayout &SchedaCliente::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

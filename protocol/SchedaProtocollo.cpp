/*
 * Gives the protocol record layout, built once from Table on first call.
 */
#include "protocol/SchedaProtocollo.h"

const RecordLayout &SchedaProtocollo::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

/*
 * Builds the deadline record layout once, on first call, and returns that same one to every
 * caller.
 */
#include "deadlines/SchedaScadenza.h"

const RecordLayout &SchedaScadenza::Layout()
{
    static const RecordLayout layout(Table);
    return layout;
}

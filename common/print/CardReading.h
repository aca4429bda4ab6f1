#pragma once

#include "common/fields/FieldSet.h"
#include "common/records/TextRoutines.h"

// Every print of a card reads it the same way: through the archive window's own field
// reading (FieldSet::reader, so a check box prints "Sì" or "No" and never its caption),
// each value trimmed. A member adds only the fixed texts around its values and the
// rows it computes from them.
inline QString CardValue(const FieldReader &read, const QString &control)
{
    return TrimText(read(control));
}

/*
 * Converts between stored text fields and strings, using Windows-1252 text after a length byte.
 */
#include "common/records/ShortText.h"

#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <algorithm>
#include <cstring>

QString ReadShortText(QByteArrayView field, int width)
{
    return DecodeWindows1252(ShortTextBytes(field, width));
}

void WriteShortText(char *field, int width, QStringView text)
{
    const QByteArray bytes = EncodeWindows1252(TrimText(text.toString()));
    // The cut counts encoded bytes, one per character, so a text longer than the width loses its
    // tail.
    const auto length = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    field[0] = static_cast<char>(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
}

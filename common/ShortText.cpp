/*
 * Reads and writes fixed-size text fields whose first byte holds the length of the Windows-1252
 * text after it, at most width bytes.
 */
#include "common/ShortText.h"

#include "common/TextRoutines.h"
#include "common/Windows1252.h"

#include <algorithm>
#include <cstring>

QString ReadShortText(QByteArrayView field, int width)
{
    if (field.isEmpty())
        return {};
    // A length byte above the width (a damaged or foreign file) never reads past it.
    const qsizetype length = std::min<qsizetype>({static_cast<unsigned char>(field.at(0)),
                                                  width, field.size() - 1});
    return TrimText(DecodeWindows1252(field.sliced(1, length)));
}

void WriteShortText(char *field, int width, QStringView text)
{
    const QByteArray bytes = EncodeWindows1252(TrimText(text.toString()));
    // Text longer than the field is cut: width 30 and 35 encoded bytes store 30 bytes and length
    // 30; the caller provides width+1 bytes.
    const auto length = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    field[0] = static_cast<char>(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
}

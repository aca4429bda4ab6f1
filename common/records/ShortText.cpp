#include "common/records/ShortText.h"

#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <algorithm>
#include <cstring>

QString ReadShortText(QByteArrayView field, int width)
{
    if (field.isEmpty())
        return {};
    // A length byte above the width (a damaged or foreign file) never reads past it.
    const qsizetype length = std::min<qsizetype>({static_cast<unsigned char>(field.at(0)),
                                                  width, field.size() - 1});
    // Trimmed before decoding, which gives the same text with one string made instead
    // of two: the bytes 0 to 32 are the only ones that decode to codes 0 to 32.
    QByteArrayView text = field.sliced(1, length);
    while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && static_cast<unsigned char>(text.back()) <= 32)
        text.chop(1);
    return DecodeWindows1252(text);
}

void WriteShortText(char *field, int width, QStringView text)
{
    const QByteArray bytes = EncodeWindows1252(TrimText(text.toString()));
    const auto length = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    field[0] = static_cast<char>(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
}

#pragma once

#include "common/records/TextRoutines.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>

// A stored text field of width N takes N + 1 bytes: a length byte L (0 to N), then
// the text in Windows-1252, one byte per character. Bytes after the first L carry no
// meaning.

// Reads the field that starts at the length byte: at most N bytes, decoded, trimmed.
QString ReadShortText(QByteArrayView field, int width);
// The same text still in Windows-1252, a view into the field: for readers that copy it
// on without decoding (the grid keeps its cells so, the export writes them so). Trimmed
// before decoding, which gives the same text.
inline QByteArrayView ShortTextBytes(QByteArrayView field, int width)
{
    if (field.isEmpty())
        return {};
    // A length byte above the width (a damaged or foreign file) never reads past it.
    const qsizetype length = std::min<qsizetype>(std::min<qsizetype>(static_cast<unsigned char>(field.at(0)), width),
                                                 field.size() - 1);
    return TrimmedBytes(field.sliced(1, length));
}
// Writes text into the field: trimmed, encoded, cut to N bytes, with its length byte.
// The bytes after the text are left as they were.
void WriteShortText(char *field, int width, QStringView text);

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A stored text field of width N takes N + 1 bytes: a length byte L (0 to N), then
// the text in Windows-1252, one byte per character. Bytes after the first L carry no
// meaning.

// Reads the field that starts at the length byte: at most N bytes, decoded, trimmed.
QString ReadShortText(QByteArrayView field, int width);
// Writes text into the field: trimmed, encoded, cut to N bytes, with its length byte.
// The bytes after the text are left as they were.
void WriteShortText(char *field, int width, QStringView text);

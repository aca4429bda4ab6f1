#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// The archives, the settings file and the spreadsheet exports hold text in the
// Windows-1252 code page. Qt's own encoder writes 0x1A for a character the code page
// cannot hold, which a later trim would eat; ours writes "?" instead, always one byte
// per character (a character outside the Basic Multilingual Plane included).
QByteArray EncodeWindows1252(QStringView text);
// The same bytes added at the end of bytes, for a writer that encodes piece by piece
// (a surrogate pair must not be split between two pieces).
void AppendWindows1252(QByteArray &bytes, QStringView text);
// Encodes into room for text.size() bytes at out; gives the end of what it wrote.
char *EncodeWindows1252(QStringView text, char *out);
QString DecodeWindows1252(QByteArrayView bytes);
// Decodes into room for bytes.size() characters at out; gives the end of what it wrote.
QChar *DecodeWindows1252(QByteArrayView bytes, QChar *out);
// True when every character of the text has its own byte in the code page.
bool IsWindows1252(QStringView text);

// Each byte of the code page as the rank of its character, a to z folded to A to Z, among
// all of them, from 1: bytes compared by rank order texts as their folded characters do
// (a and A share one), without decoding them.
const std::array<unsigned char, 256> &SortRankOfByte();

#include "common/records/Windows1252.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 to 0x9F; the five bytes the code page leaves undefined stand for the
// control characters of the same number, so that every byte reads back as itself.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a code point, or -1 when the code page has none.
int ByteFor(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return int(code);
    for (int i = 0; i < 32; ++i) {
        if (HighControls[i] == code)
            return 0x80 + i;
    }
    return -1;
}

// Calls visit(byte or -1) once per character; a surrogate pair is one character and
// a lone surrogate is one unmappable character.
template <typename Visit>
void ForEachCharacter(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            visit(-1);
        } else if (c.isSurrogate()) {
            visit(-1);
        } else {
            visit(ByteFor(c.unicode()));
        }
    }
}

} // namespace

QByteArray EncodeWindows1252(QStringView text)
{
    QByteArray bytes;
    AppendWindows1252(bytes, text);
    return bytes;
}

void AppendWindows1252(QByteArray &bytes, QStringView text)
{
    // Never more bytes than UTF-16 units: written in place, then cut to what was written.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    const char *end = EncodeWindows1252(text, bytes.data() + start);
    bytes.truncate(end - bytes.constData());
}

char *EncodeWindows1252(QStringView text, char *out)
{
    ForEachCharacter(text, [&out](int byte) { *out++ = byte < 0 ? '?' : char(byte); });
    return out;
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    DecodeWindows1252(bytes, text.data());
    return text;
}

QChar *DecodeWindows1252(QByteArrayView bytes, QChar *out)
{
    // One look-up per byte: lists and grids decode millions of them.
    static const auto table = [] {
        std::array<char16_t, 256> chars{};
        for (int byte = 0; byte < 256; ++byte)
            chars[size_t(byte)] = byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
        return chars;
    }();
    auto *units = reinterpret_cast<char16_t *>(out);
    for (const char b : bytes)
        *units++ = table[static_cast<unsigned char>(b)];
    return reinterpret_cast<QChar *>(units);
}

bool IsWindows1252(QStringView text)
{
    bool all = true;
    ForEachCharacter(text, [&all](int byte) { all = all && byte >= 0; });
    return all;
}

const std::array<unsigned char, 256> &SortRankOfByte()
{
    static const std::array<unsigned char, 256> table = [] {
        QByteArray every(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            every[b] = char(b);
        const QString decoded = DecodeWindows1252(every);
        std::array<char16_t, 256> folded{};
        for (size_t b = 0; b < 256; ++b) {
            const char16_t c = decoded.at(qsizetype(b)).unicode();
            folded[b] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
        }
        std::array<char16_t, 256> codes = folded;
        std::sort(codes.begin(), codes.end());
        const auto distinct = std::unique(codes.begin(), codes.end());
        std::array<unsigned char, 256> ranks{};
        for (size_t b = 0; b < 256; ++b)
            ranks[b] = static_cast<unsigned char>(std::lower_bound(codes.begin(), distinct, folded[b]) - codes.begin() + 1);
        return ranks;
    }();
    return table;
}

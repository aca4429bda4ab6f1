/*
 * Turns a text into hexadecimal digits and back with a running 16-bit key. Each character's low
 * byte is mixed with the key's high byte, and the key then advances from the byte written out.
 * Decoding can therefore rebuild the same key sequence from the digits alone.
 */
#include "shell/Crypt.h"

#include <cstdint>

namespace {

constexpr std::uint16_t Start = 0xB7E4;
constexpr std::uint16_t Mult = 0xE39B;
constexpr std::uint16_t Add = 0xA7C2;

std::uint16_t nextKey(std::uint16_t key, unsigned cipherByte)
{
    // The arithmetic is done in unsigned, and the cast keeps the low 16 bits, so the key wraps
    // modulo 65536 instead of overflowing.
    return static_cast<std::uint16_t>((cipherByte + key) * Mult + Add);
}

// Only the digits themselves: no sign, no blank, no prefix.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString TCrypt::Encripta(const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(text.size() * 2);
    std::uint16_t key = Start;
    for (QChar ch : text) {
        // Both operands fit in 8 bits, so c is 0 to 255 and both of its nibbles always index
        // inside digits.
        const unsigned c = (ch.unicode() & 0xFFu) ^ (key >> 8);
        result.append(QLatin1Char(digits[c >> 4]));
        result.append(QLatin1Char(digits[c & 0xF]));
        key = nextKey(key, c);
    }
    return result;
}

std::optional<QString> TCrypt::Desencripta(const QString &hex)
{
    QString result;
    result.reserve(hex.size() / 2);
    std::uint16_t key = Start;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexDigit(hex.at(i));
        const int low = hexDigit(hex.at(i + 1));
        // A bad pair throws away whatever was decoded so far. An empty input still gives an empty
        // text, not nothing.
        if (high < 0 || low < 0)
            return std::nullopt;
        const unsigned c = static_cast<unsigned>(high * 16 + low);
        result.append(QChar(static_cast<char16_t>(c ^ (key >> 8))));
        key = nextKey(key, c);
    }
    return result;
}

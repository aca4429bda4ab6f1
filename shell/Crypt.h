#pragma once

#include <QString>

#include <optional>

// The cipher of the stored access password. Both directions start from the same key
// and feed it with the cipher byte, so each is a pure function of its input. Only the
// low 8 bits of a character take part: characters above 255 do not survive a round trip.
class TCrypt
{
public:
    // Two upper-case hexadecimal digits per character; empty for an empty text.
    static QString Encripta(const QString &text);
    // Reads the text as consecutive pairs (a single character left at the end is
    // ignored); nothing when a pair is not two hexadecimal digits.
    static std::optional<QString> Desencripta(const QString &hex);
};

#pragma once

#include <QString>

#include <optional>

// The rules of the automatic protocol numbering, apart from any window or file.

// What the numbering dialog's start field holds once it is left: "1" for an empty text;
// otherwise the text read as a decimal number with the decimal comma, rounded half up
// to a whole number and written without leading zeros ("00250" gives "250", "12,5"
// gives "13", "0" stays "0"). A text that is no such number ("1.5", "abc") gives "1",
// and so does a number below 0: a negative start would make New propose negative
// protocol numbers.
QString NormalisedStartText(const QString &text);

// The start number as New reads it from the settings: the trimmed text, "1" when it is
// empty, as an optional sign and ASCII digits in 64 bits. Nothing for any other text,
// for a number below 0 and for one beyond 64 bits.
std::optional<qint64> StartNumber(const QString &startText);

// The number New proposes: the start number plus the records already in the archive,
// followed by "/" and the current year's four digits when the trimmed year flag is
// exactly "Sì".
// Nothing when the start is no number (StartNumber) or the sum leaves 64 bits.
std::optional<QString> ProposedProtocolNumber(const QString &startText, const QString &yearFlag, qint64 recordCount,
                                              const QString &currentYear);

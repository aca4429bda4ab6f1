#pragma once

#include <QString>

#include <optional>

// The stored access password: section "Accesso", key "Valore" of "unins000.dll" in the
// program folder, holding the cipher of the trimmed, upper-cased password.
QString PasswordFilePath();

// The stored password, decrypted and trimmed; empty when the file or the key is
// missing (then no password matches). Nothing when the file cannot be read or the
// value is not hexadecimal.
std::optional<QString> ReadStoredPassword();

// A typed password as it is compared and stored: upper-cased (A to Z) and trimmed.
QString PasswordCandidate(const QString &typed);

// True when every character survives the cipher (codes up to 255).
bool PasswordStorable(const QString &candidate);

// Stores the candidate, keeping the rest of the file; false when the file could not
// be read or written (the old file then stays whole).
bool WriteStoredPassword(const QString &candidate);

/*
 * Reads and writes the access password, kept encrypted under one section and key of an ini file in
 * the program folder. A typed password is first normalised by PasswordCandidate. It is then either
 * compared with what ReadStoredPassword returns, or checked with PasswordStorable and passed to
 * WriteStoredPassword.
 */
#include "shell/PasswordFile.h"

#include "common/platform/IniFile.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "shell/Crypt.h"

#include <algorithm>

namespace {
const QString Section = QStringLiteral("Accesso");
const QString Key = QStringLiteral("Valore");
} // namespace

QString PasswordFilePath()
{
    return ProgramFolder() + QStringLiteral("unins000.dll");
}

std::optional<QString> ReadStoredPassword()
{
    const TIniFile ini(PasswordFilePath());
    if (!ini.ReadOk())
        return std::nullopt;
    const auto decrypted = TCrypt::Desencripta(ini.ReadString(Section, Key));
    if (!decrypted)
        return std::nullopt;
    // Trimmed here as well, so the stored text can be compared directly with a trimmed candidate.
    return TrimText(*decrypted);
}

QString PasswordCandidate(const QString &typed)
{
    return TrimText(UpperAZ(typed));
}

bool PasswordStorable(const QString &candidate)
{
    // Checks each UTF-16 unit. An empty candidate passes, because all_of holds on an empty range.
    return std::all_of(candidate.cbegin(), candidate.cend(), [](QChar c) { return c.unicode() <= 255; });
}

bool WriteStoredPassword(const QString &candidate)
{
    TIniFile ini(PasswordFilePath());
    if (!ini.ReadOk())
        return false;
    ini.WriteString(Section, Key, TrimText(TCrypt::Encripta(candidate)));
    return ini.UpdateFile();
}

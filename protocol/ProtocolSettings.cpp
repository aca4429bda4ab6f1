/*
 * Wraps Causaria.ini in the program folder for the protocol register. The constructor loads the
 * whole file into a TIniFile. The getters and setters work in memory on two sections. writeBack
 * stores the whole file only when it was read successfully. Two helpers build the warnings shown
 * when storing fails.
 */
#include "protocol/ProtocolSettings.h"

#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"

namespace {

// The numbering section holds the start and the year flag; register_ holds the office and
// operator.
const QString numbering = QStringLiteral("Numerazione Protocollo");
const QString register_ = QStringLiteral("Protocollo Documenti");
const QString startKey = QStringLiteral("Inizio");
const QString yearKey = QStringLiteral("Indicazione Anno Solare");
const QString officeKey = QStringLiteral("Ufficio");
const QString operatorKey = QStringLiteral("Operatore");

// LF CR LF CR: how the program's messages break between paragraphs.
QString notSaved(const QString &what)
{
    // The fixed second paragraph asks the user to check write permission on the installation
    // folder.
    return QStringLiteral("Attenzione: non è stato possibile salvare ") + what + QStringLiteral("\n\r\n\r")
        + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

} // namespace

ProtocolSettings::ProtocolSettings() : ini(FilePath()) {}

QString ProtocolSettings::FilePath()
{
    return ProgramFolder() + QStringLiteral("Causaria.ini");
}

QString ProtocolSettings::office() const
{
    return ini.ReadString(register_, officeKey);
}

QString ProtocolSettings::operatorName() const
{
    return ini.ReadString(register_, operatorKey);
}

void ProtocolSettings::setOfficeAndOperator(const QString &office, const QString &operatorName)
{
    // Stored trimmed, so the values read back on the next opening carry no stray spaces.
    ini.WriteString(register_, officeKey, TrimText(office));
    ini.WriteString(register_, operatorKey, TrimText(operatorName));
}

QString ProtocolSettings::startText() const
{
    return ini.ReadString(numbering, startKey);
}

QString ProtocolSettings::yearFlag() const
{
    return ini.ReadString(numbering, yearKey);
}

void ProtocolSettings::setNumbering(const QString &startText, bool withYear)
{
    ini.WriteString(numbering, startKey, TrimText(startText));
    // The check box becomes the flag text that yearFlag later returns and ProposedProtocolNumber
    // compares.
    ini.WriteString(numbering, yearKey, SiNoFlag(withYear));
}

bool ProtocolSettings::writeBack() const
{
    // ReadOk is tested first, so when loading failed UpdateFile is never called and the file keeps
    // its values.
    return ini.ReadOk() && ini.UpdateFile();
}

QString OfficeNotSavedMessage()
{
    return notSaved(QStringLiteral("l'ufficio e l'operatore nel file delle impostazioni."));
}

QString NumberingNotSavedMessage()
{
    return notSaved(QStringLiteral("le impostazioni della numerazione."));
}

#pragma once

#include "common/platform/IniFile.h"

#include <QString>

// "Causaria.ini" in the program folder: the start of the protocol numbering, whether the
// year follows each number, and the office and operator the register window showed
// last. Every handler that uses it loads the whole file first, reads and writes in
// memory and writes the whole file back last, changed or not; nothing is kept between
// handlers.
class ProtocolSettings
{
public:
    // Loads the whole file; a missing file is an empty one.
    ProtocolSettings();

    static QString FilePath();

    // False when the file exists but could not be read: its values then read empty and
    // writeBack refuses to replace it.
    bool readable() const { return ini.ReadOk(); }

    QString office() const;
    QString operatorName() const;
    // Both trimmed.
    void setOfficeAndOperator(const QString &office, const QString &operatorName);

    // As the file holds them, empty when missing.
    QString startText() const;
    QString yearFlag() const;
    // "Inizio" = the trimmed start, then "Indicazione Anno Solare" = "Sì" or "No".
    void setNumbering(const QString &startText, bool withYear);

    // Writes the whole file back; false when it could not, the file then staying as it
    // was. A file that could not be read is never written: that would wipe the values
    // it holds.
    bool writeBack() const;

private:
    TIniFile ini;
};

// What the user reads when a handler could not write the file back.
QString OfficeNotSavedMessage();
QString NumberingNotSavedMessage();

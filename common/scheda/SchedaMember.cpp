/*
 * Supplies the navigation group every archive window shares, and builds the required-field Save
 * check whose warning ends with what is missing.
 */
#include "common/scheda/SchedaMember.h"

QList<SchedaCommand> NavigationCommands()
{
    return {{"cmdPrimo"}, {"cmdIndietro"}, {"lblPosizione"}, {"cmdAvanti"}, {"cmdUltimo"}};
}

QString RequiredMessage(const QString &what)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + what;
}

SchedaCheck RequiredField(const QString &control, const QString &what)
{
    return {control, RequiredMessage(what)};
}

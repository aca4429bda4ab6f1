#include "tariffs/TfrmTrovaTariffario.h"

#include "tariffs/SchedaTariffa.h"

using namespace SchedaTariffa;

const ResultColumns &TariffResultColumns()
{
    static const ResultColumns columns = {
        {QString(), {Descrizione}, 40},
        {QStringLiteral("  ID: "), {ID}, 20},
        {QStringLiteral("  Addetto: "), {Persona}, 30},
        {QStringLiteral("  Tel. "), {Recapito}, 18},
        {QStringLiteral("  Costo: € "), {Ordinaria}},
    };
    return columns;
}

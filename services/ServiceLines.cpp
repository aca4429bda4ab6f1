/*
 * Defines, once, the columns of every service line: a caption and a record field each. Every
 * column has a width except the last one, which holds the fee.
 */
#include "services/ServiceLines.h"

#include "services/SchedaServizio.h"

const ResultColumns &ServiceResultColumns()
{
    using namespace SchedaServizio;
    static const ResultColumns columns = {
        {QStringLiteral("ID: "), {ID}, 20},
        {QStringLiteral("  "), {Descrizione}, 35},
        {QStringLiteral("  Data: "), {DataRic}, 10},
        {QStringLiteral("  "), {Cliente}, 28},
        {QStringLiteral("  CF: "), {CodFisc}, 16},
        {QStringLiteral("  Tariffa: € "), {Tariffa}},
    };
    return columns;
}

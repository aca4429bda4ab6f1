/*
 * Defines the tariff search. TariffSearch gives TfrmRicerca the archive, the result columns, ten
 * text filters each tied to one field, and the shared key registry. Through that registry a chosen
 * tariff reaches the window that asked for it. The columns and the registry are function-local
 * statics, built on first call and reused by the discounted-tariff list.
 */
#include "tariffs/TfrmTrovaTariffario.h"

#include "tariffs/SchedaTariffa.h"

using namespace SchedaTariffa;

namespace {

RicercaMember TariffSearch()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaTariffario"),
            .caption = QStringLiteral(" Trova servizi in tariffario"),
            .layout = &Layout(),
            .archivePath = ArchivePath,
            .columns = TariffResultColumns(),
            .printTitle = QStringLiteral("Tariffario servizi"),
        },
        .filters = {
            {"txtID", QStringLiteral("Codice ID servizio:"), ID},
            {"txtTipologia", QStringLiteral("Tipologia:"), Tipologia},
            {"txtDescrizione", QStringLiteral("Descrizione:"), Descrizione},
            {"txtSpese", QStringLiteral("Spese accessorie:"), Spese},
            {"txtPersona", QStringLiteral("Persona addetta:"), Persona},
            {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
            {"txtUffici", QStringLiteral("Uffici interessati:"), Uffici},
            {"txtRequisiti", QStringLiteral("Requisiti necessari:"), Requisiti},
            {"txtDocumenti", QStringLiteral("Documenti richiesti:"), Documenti},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .keys = &TariffImportKeys(),
    };
}

} // namespace

const ResultColumns &TariffResultColumns()
{
    // Each entry is a label printed before the value, the fields shown and a width. The last
    // entry, the ordinary tariff, is given no width.
    static const ResultColumns columns = {
        {QString(), {Descrizione}, 40},
        {QStringLiteral("  ID: "), {ID}, 20},
        {QStringLiteral("  Addetto: "), {Persona}, 30},
        {QStringLiteral("  Tel. "), {Recapito}, 18},
        {QStringLiteral("  Costo: € "), {Ordinaria}},
    };
    return columns;
}

CallerKeys<FoundRecord> &TariffImportKeys()
{
    // A single registry for the whole program. Keys registered by a window are found both by this
    // search and by the discounted list, which delivers into it too.
    static CallerKeys<FoundRecord> keys;
    return keys;
}

TfrmTrovaTariffario::TfrmTrovaTariffario(QWidget *owner) : TfrmRicerca(owner, TariffSearch())
{
}

TfrmTrovaTariffario::~TfrmTrovaTariffario() = default;

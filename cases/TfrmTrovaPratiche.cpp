/*
 * Sets up the case search on the case layout and archive, and shares its result line and its
 * caller keys with the open cases list. CaseResultColumns and CaseFindKeys both return function
 * statics, so every caller sees one column set and one key registry.
 */
#include "cases/TfrmTrovaPratiche.h"

#include "cases/SchedaPratica.h"

namespace {

using namespace SchedaPratica;

// Ten filters, each the control name, its label (shown bold) and the record field it matches.
RicercaMember CaseSearch()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaPratiche"),
            .caption = QStringLiteral(" Trova pratiche in archivio"),
            .layout = &Layout(),
            .archivePath = ArchivePath,
            .columns = CaseResultColumns(),
            .printTitle = QStringLiteral("Riepilogo pratiche in archivio"),
        },
        .filters = {
            {"txtPratica", QStringLiteral("Nome pratica:"), Pratica},
            {"txtCategoria", QStringLiteral("Categoria:"), Categoria},
            {"txtOggetto", QStringLiteral("Oggetto:"), Oggetto},
            {"txtStato", QStringLiteral("Stato attuale:"), Stato},
            {"txtCliente", QStringLiteral("Cliente:"), Cliente},
            {"txtDifensore", QStringLiteral("Avvocato difensore:"), Difensore},
            {"txtControparte", QStringLiteral("Controparte:"), Controparte},
            {"txtAvversario", QStringLiteral("Avvocato avversario:"), Avversario},
            {"txtSoggetti", QStringLiteral("Altri soggetti interessati:"), Soggetti},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .boldFilters = true,
        .keys = &CaseFindKeys(),
    };
}

} // namespace

const ResultColumns &CaseResultColumns()
{
    // The case name has no prefix; the state comes last and is given no width.
    static const ResultColumns columns = {
        {QString(), {Pratica}, 38},
        {QStringLiteral("  Data: "), {DataInizio}, 10},
        {QStringLiteral("  Cliente: "), {Cliente}, 25},
        {QStringLiteral("  Contro: "), {Controparte}, 25},
        {QStringLiteral("  Stato: "), {Stato}},
    };
    return columns;
}

CallerKeys<FoundRecord> &CaseFindKeys()
{
    // One registry for the whole program: what the case window registers under "pratiche" is found
    // both by the search and by the open cases list.
    static CallerKeys<FoundRecord> keys;
    return keys;
}

TfrmTrovaPratiche::TfrmTrovaPratiche(QWidget *owner) : TfrmRicerca(owner, CaseSearch())
{
}

TfrmTrovaPratiche::~TfrmTrovaPratiche() = default;

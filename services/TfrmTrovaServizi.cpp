/*
 * Sets up the search dialog of the service register. ServiceSearch fills a RicercaMember with the
 * result list's names, layout, columns and print title, the archive path taken from the service
 * window, the ten filters and the registry of caller keys. The constructor passes all of it to
 * TfrmRicerca, with the service window as parent. ServiceImportKeys holds the one registry that
 * every service search shares.
 */
#include "services/TfrmTrovaServizi.h"

#include "common/scheda/TfrmScheda.h"
#include "services/SchedaServizio.h"
#include "services/ServiceLines.h"

using namespace SchedaServizio;

namespace {

RicercaMember ServiceSearch(TfrmScheda *servizi)
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaServizi"),
            .caption = QStringLiteral(" Trova servizi in archivio"),
            .layout = &Layout(),
            .archivePath = [servizi] { return servizi->archivePath(); },
            .columns = ServiceResultColumns(),
            .printTitle = QStringLiteral("Registro servizi"),
        },
        .filters = {
            {"txtID", QStringLiteral("Codice ID servizio:"), ID},
            {"txtTipologia", QStringLiteral("Tipologia:"), Tipologia},
            {"txtDescrizione", QStringLiteral("Descrizione:"), Descrizione},
            {"txtStato", QStringLiteral("Stato avanzamento:"), Stato},
            {"txtCliente", QStringLiteral("Cognome e nome Cliente:"), Cliente},
            {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
            {"txtDitta", QStringLiteral("Denominazione Ditta:"), Ditta},
            {"txtIva", QStringLiteral("Partita IVA:"), Iva},
            {"txtQuestioni", QStringLiteral("Questioni in sospeso:"), Questioni},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .keys = &ServiceImportKeys(),
    };
}

} // namespace

CallerKeys<FoundRecord> &ServiceImportKeys()
{
    // A function-local static, made on first use and the same object for every caller,
    // ServiceSearch included.
    static CallerKeys<FoundRecord> keys;
    return keys;
}

TfrmTrovaServizi::TfrmTrovaServizi(TfrmScheda *servizi) : TfrmRicerca(servizi, ServiceSearch(servizi))
{
}

TfrmTrovaServizi::~TfrmTrovaServizi() = default;

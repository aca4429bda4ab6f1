/*
 * Defines the client search window and the way a chosen client reaches the window that asked for
 * it. ClientSearch() gives TfrmRicerca the result list, ten text filters each tied to one client
 * field, and the shared ClientImportKeys registry. A window that wants a client registers, under
 * its caller key, a callback built by ImportClientInto, which writes the chosen client's fields
 * into that window's controls. The renewals list delivers its choices under the key "clienti"
 * through the same registry.
 */
#include "clients/TfrmTrovaClienti.h"

#include "clients/SchedaCliente.h"

namespace {

using namespace SchedaCliente;

RicercaMember ClientSearch()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaClienti"),
            .caption = QStringLiteral(" Trova Clienti in archivio"),
            .layout = &Layout(),
            .archivePath = ArchivePath,
            .columns = ClientResultColumns(),
            .printTitle = QStringLiteral("Riepilogo Clienti in archivio"),
        },
        .filters = {
            {"txtCognome", QStringLiteral("Cognome:"), Cognome},
            {"txtNome", QStringLiteral("Nome:"), Nome},
            {"txtCodice", QStringLiteral("Codice Cliente:"), Codice},
            {"txtCategoria", QStringLiteral("Categoria:"), Categoria},
            {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
            {"txtIva", QStringLiteral("Partita IVA:"), Iva},
            {"txtZona", QStringLiteral("Denominazione Ditta:"), Zona},
            {"txtProdotti", QStringLiteral("Servizi richiesti:"), Prodotti},
            {"txtAcquisto", QStringLiteral("Pagamento rateale in corso:"), Acquisto},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .keys = &ClientImportKeys(),
    };
}

} // namespace

const ResultColumns &ClientResultColumns()
{
    // Built once on first call and shared by every caller; the first column, without a caption,
    // joins surname and first name with width 28, and the last has no width.
    static const ResultColumns columns = {
        {QString(), {Cognome, Nome}, 28},
        {QStringLiteral("  C.F. "), {CodFisc}, 16},
        {QStringLiteral("  Ditta: "), {Zona}, 28},
        {QStringLiteral("  Tel. "), {Recapito}, 14},
        {QStringLiteral("  Note: "), {Note}},
    };
    return columns;
}

CallerKeys<FoundRecord> &ClientImportKeys()
{
    // A function-local static: one registry for the whole program, created on first use, so
    // windows registering at start-up need no set order.
    static CallerKeys<FoundRecord> keys;
    return keys;
}

QString ClientImportName(const Record &client)
{
    return client.text(SchedaCliente::Cognome) + QLatin1Char(' ') + client.text(SchedaCliente::Nome);
}

std::function<void(const FoundRecord &)> ImportClientInto(FieldWriter write, const ClientImportControls &controls)
{
    // The writer is moved and the controls copied into the callback, so it stays usable after the
    // caller's ClientImportControls is gone.
    return [write = std::move(write), controls](const FoundRecord &found) {
        using namespace SchedaCliente;
        const Record &client = found.record;
        // Each pair refers to a control name in the callback's own copy of controls; every client
        // field is read even when its control is empty.
        const std::pair<const QString &, QString> taken[] = {
            {controls.name, ClientImportName(client)}, {controls.code, client.text(CodFisc)},
            {controls.company, client.text(Zona)},     {controls.vat, client.text(Iva)},
            {controls.phone, client.text(Recapito)},   {controls.email, client.text(Email)},
        };
        for (const auto &[control, text] : taken) {
            // An empty control name means the window does not take that field, so only the named
            // controls are written.
            if (!control.isEmpty())
                write(control, text);
        }
    };
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : TfrmRicerca(owner, ClientSearch())
{
}

TfrmTrovaClienti::~TfrmTrovaClienti() = default;

/*
 * Builds the service card on TfrmScheda. It describes the fields, the command bar, the buttons
 * beside fields and the required fields, and hands them to build. It then registers import keys,
 * so a search opened from here delivers its pick into this card: the service search and the unpaid
 * list under "servizi", the client search under "servizi", and the tariff search under
 * "serviziord" or "servizisco", depending on which arrow opened it. Each handler opens a search
 * with its key, and the registered lambda fills the fields when a record is chosen.
 */
#include "services/TfrmServizi.h"

#include "clients/TfrmTrovaClienti.h"
#include "common/checkers/CheckerWindows.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Modal.h"
#include "common/scheda/CardPlaces.h"
#include "services/SchedaServizio.h"
#include "services/ServiziHelp.h"
#include "services/TfrmExpServizi.h"
#include "services/TfrmNonPagati.h"
#include "services/TfrmStampaServizio.h"
#include "services/TfrmTrovaServizi.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TfrmTrovaTariffario.h"

TfrmServizi *frmServizi = nullptr;

namespace {

QList<SchedaField> serviceFields()
{
    using K = FieldKind;
    // A new card starts with the fee at 0,00 and the request date at today. A duplicated card gets
    // today's request date and no invoice file.
    return {
        {.field = "ID", .caption = "Codice ID servizio:", .geometry = CardCell(0, 16, 200)},
        {.field = "Tipologia", .caption = "Tipologia:", .geometry = CardCell(0, 290, 694)},
        {.field = "Descrizione", .caption = "Descrizione:", .geometry = CardCell(1, 16, 968)},
        {.field = "Tariffa", .kind = K::Money, .caption = "Tariffa:", .geometry = CardCell(2, 16, 130), .onNew = "0,00"},
        {.field = "DataRic", .kind = K::Date, .caption = "Data richiesta:", .geometry = CardCell(2, 168, 130),
         .todayOnNew = true, .callerKey = "dataric", .onDuplicate = {DuplicateRule::Today}},
        {.field = "DataEsp", .kind = K::Date, .caption = "Data espletamento:", .geometry = CardCell(2, 320, 130),
         .callerKey = "dataesp"},
        {.field = "Pagamento", .caption = "Modalità di pagamento:", .geometry = CardCell(2, 472, 512)},
        {.field = "Cliente", .caption = "Cognome e nome Cliente:", .geometry = CardCell(3, 16, 330)},
        {.field = "CodFisc", .kind = K::Code, .caption = "Codice fiscale:", .geometry = CardCell(3, 392, 200)},
        {.field = "Ditta", .caption = "Denominazione Ditta:", .geometry = CardCell(3, 640, 344)},
        {.field = "Iva", .kind = K::Digits, .caption = "Partita IVA:", .geometry = CardCell(4, 16, 150)},
        {.field = "Stato", .caption = "Stato avanzamento:", .geometry = CardCell(4, 212, 772)},
        {.field = "Uffici", .caption = "Uffici contattati:", .geometry = CardCell(5, 16, 968)},
        {.field = "Documenti", .caption = "Documenti prodotti:", .geometry = CardCell(6, 16, 968)},
        {.field = "Questioni", .caption = "Questioni in sospeso:", .geometry = CardCell(7, 16, 968)},
        {.field = "Note", .caption = "Note:", .geometry = CardCell(8, 16, 968)},
        {.field = "Copia", .kind = K::File, .caption = "Fattura rilasciata al Cliente:", .geometry = CardCell(9, 16, 560),
         .buttonHints = {"Seleziona il file della fattura da allegare alla scheda corrente.",
                         "Apri il file della fattura allegata alla scheda corrente.",
                         "Cancella la copia digitale della fattura rilasciata al Cliente."},
         .onDuplicate = {DuplicateRule::Empty}},
        {.field = "Pagato", .control = "chkPagato", .kind = K::YesNo, .caption = "Pagato",
         .geometry = CardCell(9, 830, 150),
         .hint = "Spunta questa casella per indicare che il servizio è stato saldato dal Cliente."},
    };
}

} // namespace

TfrmServizi::TfrmServizi(QWidget *parent) : TfrmScheda(parent)
{
    SchedaMember service;
    service.objectName = QStringLiteral("frmServizi");
    service.title = QStringLiteral("Registro Servizi");
    service.layout = &SchedaServizio::Layout();
    service.yearExtension = QString::fromLatin1(SchedaServizio::Extension);
    service.fields = serviceFields();
    service.attachmentKey = QStringLiteral("servizi");
    service.helpTitle = HelpTopic::Servizi;
    service.helpText = ServiziHelpText();
    service.recordHeight = 500;

    // Entries with a lambda route to this class's handlers, entries with only a name carry no
    // action of their own, and "|" entries separate groups. The navigation commands sit between
    // the print and export groups.
    service.commands = QList<SchedaCommand>{
        {"cmdNuovo"},
        {"cmdDuplica"},
        {"cmdSalva"},
        {"cmdTrova", {}, [this] { cmdTrovaClick(); }},
        {"|"},
        {"cmdFile"},
        {"cmdStampa", {}, [this] { cmdStampaClick(); }},
        {"|"},
    } + NavigationCommands() + QList<SchedaCommand>{
        {"|"},
        {"cmdEsporta", {}, [this] { cmdEsportaClick(); }},
        {"cmdNonPagati", QStringLiteral("Visualizza il riepilogo dei servizi non ancora saldati dai Clienti."),
         [this] { cmdNonPagatiClick(); },
         QStringLiteral("Insoluti")},
        {"|"},
        {"cmdGuida"},
        {"cmdEsci"},
    };

    const QString check = QStringLiteral(":/pictures/btn_controlla.svg");
    const QString arrow = QStringLiteral(":/pictures/imp_freccia.svg");
    // Both tariff arrows sit beside the ID field; the second argument of ButtonBeside sets them
    // apart.
    const QRect id = PlaceOf(service.fields, QStringLiteral("txtID"));
    service.buttons = {
        {"impServizioOrd", ButtonBeside(id, 0), arrow,
         QStringLiteral("Importa i dati dal tariffario dei servizi con tariffa ordinaria."),
         [this] { impServizioOrdClick(); }},
        {"impServizioSco", ButtonBeside(id, 1), QStringLiteral(":/pictures/cmd_scontate.svg"),
         QStringLiteral("Importa i dati dal tariffario dei servizi con tariffa scontata."),
         [this] { impServizioScoClick(); }},
        {"impCliente", ButtonBeside(PlaceOf(service.fields, QStringLiteral("txtCliente"))), arrow,
         QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti."), [this] { impClienteClick(); }},
        {"btnCodFisc", ButtonBeside(PlaceOf(service.fields, QStringLiteral("txtCodFisc"))), check,
         QStringLiteral("Controlla il codice fiscale."), [this] { btnCodFiscClick(); }},
        {"btnIva", ButtonBeside(PlaceOf(service.fields, QStringLiteral("txtIva"))), check,
         QStringLiteral("Controlla il numero di partita IVA."), [this] { btnIvaClick(); }},
    };

    // Seven fields must be filled: ID, Tipologia, Descrizione, Tariffa, DataRic, Cliente and
    // CodFisc. DataEsp, Pagamento, the invoice and the rest may stay empty.
    service.checks = {
        RequiredField("txtID", QStringLiteral("il codice identificativo del servizio.")),
        RequiredField("txtTipologia", QStringLiteral("la tipologia di servizio.")),
        RequiredField("txtDescrizione", QStringLiteral("la descrizione del servizio.")),
        RequiredField("txtTariffa", QStringLiteral("la tariffa.")),
        RequiredField("txtDataRic", QStringLiteral("la data di richiesta del servizio.")),
        RequiredField("txtCliente", QStringLiteral("il nome del Cliente.")),
        RequiredField("txtCodFisc", QStringLiteral("il codice fiscale del Cliente.")),
    };
    // The import registrations come after build, since the client import writes through fields().
    build(std::move(service));

    // A service chosen in the search opened by Find, or in the unpaid list, shows here
    // with its position.
    ServiceImportKeys().Register(QStringLiteral("servizi"), this,
                                 [this](const FoundRecord &found) { showRecord(found.record, found.position); });
    // A client chosen in the client search opened here fills the client's four fields.
    ClientImportKeys().Register(QStringLiteral("servizi"), this,
                                ImportClientInto(fields().writer(), {.name = "txtCliente", .code = "txtCodFisc",
                                                                     .company = "txtDitta", .vat = "txtIva"}));
    // A tariff chosen in the tariff search fills the service's four fields and the fee,
    // with the ordinary or the discounted tariff as the tariff list stores it.
    const auto takeTariff = [this](int tariff) {
        // One lambda per tariff column: tariff is either SchedaTariffa::Ordinaria or
        // SchedaTariffa::Scontata.
        return [this, tariff](const FoundRecord &found) {
            const Record &chosen = found.record;
            // Overwrites whatever is typed in these five fields; the other fields keep their text.
            setFieldText(QStringLiteral("txtID"), chosen.text(SchedaTariffa::ID));
            setFieldText(QStringLiteral("txtTipologia"), chosen.text(SchedaTariffa::Tipologia));
            setFieldText(QStringLiteral("txtDescrizione"), chosen.text(SchedaTariffa::Descrizione));
            setFieldText(QStringLiteral("txtPagamento"), chosen.text(SchedaTariffa::Pagamento));
            setFieldText(QStringLiteral("txtTariffa"), chosen.text(tariff));
        };
    };
    // These keys must match the ones opened by impServizioOrdClick and impServizioScoClick.
    TariffImportKeys().Register(QStringLiteral("serviziord"), this, takeTariff(SchedaTariffa::Ordinaria));
    TariffImportKeys().Register(QStringLiteral("servizisco"), this, takeTariff(SchedaTariffa::Scontata));
}

void TfrmServizi::cmdTrovaClick()
{
    // The service and client registries are separate, so this key and the client one do not clash.
    OpenSearch<TfrmTrovaServizi>(this, QStringLiteral("servizi"));
}

// Prints what the fields hold now, saved or not.
void TfrmServizi::cmdStampaClick()
{
    // The card as it stands on screen, saved or not.
    TfrmStampaServizio::Open(this, fields().reader());
}

void TfrmServizi::cmdEsportaClick()
{
    // Built with this card, so the export reads the archive this window has open. The window lives
    // only for the modal run.
    TfrmExpServizi window(this);
    ExecModal(window);
}

void TfrmServizi::cmdNonPagatiClick()
{
    // Lists the unpaid services of this window's archive; a double click delivers the service back
    // under "servizi".
    TfrmNonPagati window(this);
    ExecModal(window);
}

void TfrmServizi::impServizioOrdClick()
{
    OpenSearch<TfrmTrovaTariffario>(this, QStringLiteral("serviziord"));
}

// The discounted-tariff key, so the fee comes from the Scontata column.
void TfrmServizi::impServizioScoClick()
{
    OpenSearch<TfrmTrovaTariffario>(this, QStringLiteral("servizisco"));
}

void TfrmServizi::impClienteClick()
{
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("servizi"));
}

void TfrmServizi::btnCodFiscClick()
{
    // The checker receives the field's current text, even when it is empty.
    OpenFiscalCodeChecker(this, fieldText(QStringLiteral("txtCodFisc")));
}

void TfrmServizi::btnIvaClick()
{
    // The checker receives the field's current text, even when it is empty.
    OpenVatChecker(this, fieldText(QStringLiteral("txtIva")));
}

/*
 * Builds the tariff window by filling a SchedaMember with the layout, file name, field list,
 * toolbar commands, side buttons and required-field checks, then handing it to TfrmScheda's build.
 * It then registers two imports under the key tariffario: a chosen tariff is shown together with
 * its archive position, and a chosen client fills the person, tax code, phone and e-mail fields.
 * The remaining methods are the handlers of the commands and buttons: the two searches, print,
 * export, the discounted list, the code checker and mail.
 */
#include "tariffs/TfrmTariffario.h"

#include "clients/TfrmTrovaClienti.h"
#include "common/checkers/CheckerWindows.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Misc.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"
#include "common/scheda/CardPlaces.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TariffHelp.h"
#include "tariffs/TfrmExpTariffario.h"
#include "tariffs/TfrmStampaTariffa.h"
#include "tariffs/TfrmTariffeScontate.h"
#include "tariffs/TfrmTrovaTariffario.h"

TfrmTariffario *frmTariffario = nullptr;

namespace {

// These rectangles are shared with the button list below: ButtonBeside places each side button
// from its field's own rectangle, so moving one of these fields moves its button too.
const QRect placeID = CardCell(0, 16, 200);
const QRect placePersona = CardCell(3, 16, 330);
const QRect placeCodFisc = CardCell(3, 388, 180);
const QRect placeEmail = CardCell(3, 792, 160);

// In record order, which is also the Enter chain: from txtID to txtCopia.
QList<SchedaField> tariffFields()
{
    using K = FieldKind;
    // Fields without .kind use FieldKind's default. Only TarScontata gives .control, because its
    // name chkTarScontata departs from the txt names that the checks and print rows use for the
    // other fields. Its geometry is also a plain rectangle rather than a card cell. ID and Copia
    // are the two fields emptied on Duplicate; the two money fields are the ones given 0,00 on
    // New.
    return {
        {.field = "ID", .caption = "Codice ID servizio:", .geometry = placeID, .onDuplicate = {DuplicateRule::Empty}},
        {.field = "Tipologia", .caption = "Tipologia:", .geometry = CardCell(0, 228, 400)},
        {.field = "Descrizione", .caption = "Descrizione:", .geometry = CardCell(1, 16, 968)},
        {.field = "Ordinaria", .kind = K::Money, .caption = "Tariffa ordinaria:", .geometry = CardCell(2, 16, 150),
         .onNew = "0,00"},
        {.field = "Scontata", .kind = K::Money, .caption = "Tariffa scontata:", .geometry = CardCell(2, 178, 150),
         .onNew = "0,00"},
        {.field = "Spese", .caption = "Spese accessorie:", .geometry = CardCell(2, 340, 644)},
        {.field = "Persona", .caption = "Persona addetta:", .geometry = placePersona},
        {.field = "CodFisc", .kind = K::Code, .caption = "Codice fiscale:", .geometry = placeCodFisc},
        {.field = "Recapito", .caption = "Tel. preferenziale:", .geometry = CardCell(3, 610, 170)},
        {.field = "Email", .kind = K::Email, .caption = "E-mail:", .geometry = placeEmail},
        {.field = "Uffici", .caption = "Uffici interessati:", .geometry = CardCell(4, 16, 474)},
        {.field = "Requisiti", .caption = "Requisiti necessari:", .geometry = CardCell(4, 510, 474)},
        {.field = "Documenti", .caption = "Documenti richiesti:", .geometry = CardCell(5, 16, 474)},
        {.field = "Pagamento", .caption = "Modalità pagamento:", .geometry = CardCell(5, 510, 474)},
        {.field = "Tempi", .caption = "Tempi occorrenti:", .geometry = CardCell(6, 16, 474)},
        {.field = "Note", .caption = "Note:", .geometry = CardCell(6, 510, 474)},
        {.field = "Copia", .kind = K::File, .caption = "Modulo richiesta servizio:", .geometry = CardCell(7, 16, 640),
         .buttonHints = {"Seleziona il file del modulo da allegare alla scheda corrente.",
                         "Apri il file del modulo allegato alla scheda corrente.",
                         "Cancella la copia digitale del modulo per la richiesta del servizio."},
         .onDuplicate = {DuplicateRule::Empty}},
        {.field = "TarScontata", .control = "chkTarScontata", .kind = K::YesNo, .caption = "Tariffa scontata",
         .geometry = QRect(660, 26, 200, 28),
         .hint = "Spunta questa casella per indicare che il servizio viene fornito a tariffa scontata."},
    };
}

} // namespace

TfrmTariffario::TfrmTariffario(QWidget *parent) : TfrmScheda(parent)
{
    SchedaMember tariff;
    tariff.objectName = QStringLiteral("frmTariffario");
    tariff.title = QStringLiteral("Tariffario Servizi");
    tariff.layout = &SchedaTariffa::Layout();
    tariff.fileName = QString::fromLatin1(SchedaTariffa::FileName);
    tariff.fields = tariffFields();
    tariff.attachmentKey = QStringLiteral("tariffario");
    tariff.helpTitle = HelpTopic::Tariffario;
    tariff.helpText = TariffarioHelpText();
    tariff.recordHeight = 420;

    // Commands given only a name bring no handler or hint from here. Four of them call this
    // class's methods, and only cmdScontate adds its own hint and the caption Scontate.
    // NavigationCommands is inserted between the print group and the export group.
    tariff.commands = QList<SchedaCommand>{
        {"cmdNuovo"},
        {"cmdDuplica"},
        {"cmdSalva"},
        {"cmdTrova", {}, [this] { cmdTrovaClick(); }},
        {"|"},
        {"cmdFile"},
        {"|"},
        {"cmdStampa", {}, [this] { cmdStampaClick(); }},
        {"|"},
    } + NavigationCommands() + QList<SchedaCommand>{
        {"|"},
        {"cmdEsporta", {}, [this] { cmdEsportaClick(); }},
        {"cmdScontate", QStringLiteral("Visualizza il riepilogo dei servizi con tariffa scontata."),
         [this] { cmdScontateClick(); }, QStringLiteral("Scontate")},
        {"|"},
        {"cmdGuida"},
        {"cmdEsci"},
    };

    tariff.buttons = {
        {"impPersona", ButtonBeside(placePersona), QStringLiteral(":/pictures/imp_freccia.svg"),
         QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti."), [this] { impPersonaClick(); }},
        {"btnCodFisc", ButtonBeside(placeCodFisc), QStringLiteral(":/pictures/btn_controlla.svg"),
         QStringLiteral("Controlla il codice fiscale."), [this] { btnCodFiscClick(); }},
        {"btnEmail", ButtonBeside(placeEmail), QStringLiteral(":/pictures/btn_email.svg"),
         QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); }},
    };

    // The five required fields, each named by its control and paired with the words that complete
    // its message. Both tariffs are among them even though a new card already proposes 0,00 for
    // each.
    tariff.checks = {
        RequiredField("txtID", QStringLiteral("il codice identificativo del servizio.")),
        RequiredField("txtTipologia", QStringLiteral("la tipologia di servizio.")),
        RequiredField("txtDescrizione", QStringLiteral("la descrizione del servizio.")),
        RequiredField("txtOrdinaria", QStringLiteral("la tariffa ordinaria.")),
        RequiredField("txtScontata", QStringLiteral("la tariffa scontata.")),
    };
    // build takes the member by move, so tariff must not be used after this line.
    build(std::move(tariff));

    // A tariff chosen in the tariff search opened by Find, or in the discounted list,
    // shows here with its position.
    TariffImportKeys().Register(QStringLiteral("tariffario"), this,
                                [this](const FoundRecord &found) { showRecord(found.record, found.position); });
    // A client chosen through the red arrow becomes the person in charge of the service.
    ClientImportKeys().Register(QStringLiteral("tariffario"), this,
                                ImportClientInto(fields().writer(), {.name = "txtPersona", .code = "txtCodFisc",
                                                                     .phone = "txtRecapito", .email = "txtEmail"}));
}

void TfrmTariffario::cmdTrovaClick()
{
    // The search window reports its choice back under the key tariffario, which matches the
    // TariffImportKeys registration made in the constructor.
    OpenSearch<TfrmTrovaTariffario>(this, QStringLiteral("tariffario"));
}

void TfrmTariffario::cmdStampaClick()
{
    // The card as it stands on screen, saved or not.
    TfrmStampaTariffa::Open(this, fields().reader());
}

void TfrmTariffario::cmdEsportaClick()
{
    // A local object, run through ExecModal and destroyed when this method returns.
    TfrmExpTariffario window(this);
    ExecModal(window);
}

void TfrmTariffario::cmdScontateClick()
{
    TfrmTariffeScontate window(this);
    ExecModal(window);
}

void TfrmTariffario::impPersonaClick()
{
    // Uses the key tariffario, which matches the ClientImportKeys registration that copies the
    // chosen client into the person, tax code, phone and e-mail fields.
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("tariffario"));
}

void TfrmTariffario::btnCodFiscClick()
{
    // Passes the field's raw text, without trimming; what the check makes of it is up to the
    // checker.
    OpenFiscalCodeChecker(this, fieldText(QStringLiteral("txtCodFisc")));
}

void TfrmTariffario::btnEmailClick()
{
    // Spaces around the address are trimmed before it is appended; an empty field still opens a
    // link made of mailto: alone.
    TMisc::Open(QStringLiteral("mailto:") + TrimText(fieldText(QStringLiteral("txtEmail"))));
}

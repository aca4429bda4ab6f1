/*
 * The client card window. The constructor fills one SchedaMember with the field list, the toolbar
 * commands, the check buttons beside some fields and the save checks, then hands it to build. The
 * commands and buttons call this window's handlers, which read the fields as they stand on screen.
 * Find opens the client search under the key "clienti", and the constructor registers the same key
 * so that a chosen client comes back through showRecord. ProvinceCodes feeds both province combos,
 * and AnagraficaHelpText supplies the help topic.
 */
#include "clients/TfrmAnagrafica.h"

#include "clients/ClientSheet.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmDaRinnovare.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/checkers/CheckerWindows.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"
#include "common/scheda/CardPlaces.h"
#include "common/fields/TfrmCartella.h"

#include <QLabel>

TfrmAnagrafica *frmAnagrafica = nullptr;

namespace {

// LF CR LF CR, not CR LF: how these messages break between paragraphs.
const QString lfcr2 = QStringLiteral("\n\r\n\r");

// One entry for each of the 45 record fields, in the record's order: record field, control name,
// input kind, label and cell.
QList<SchedaField> clientFields()
{
    using K = FieldKind;
    // CardCell's first number is shared by the fields on one line (0 to 11). In most cases each
    // field starts 12 after the previous field's start plus width, e.g. 16 + 230 + 12 = 258. The
    // five fields that get a button beside them leave 42 instead, e.g. 500 + 180 + 42 = 722 after
    // txtCodFisc.
    QList<SchedaField> fields = {
        {"Cognome", "txtCognome", K::Plain, "Cognome:", CardCell(0, 16, 230)},
        {"Nome", "txtNome", K::Plain, "Nome:", CardCell(0, 258, 230)},
        {"CodFisc", "txtCodFisc", K::Code, "Codice fiscale:", CardCell(0, 500, 180)},
        {"Sesso", "txtSesso", K::Code, "Sesso:", CardCell(0, 722, 56)},
        {"DataNasc", "txtDataNasc", K::Plain, "Data di nascita:", CardCell(0, 790, 120)},
        {"ComuneNasc", "txtComuneNasc", K::Plain, "Comune di nascita:", CardCell(1, 16, 230)},
        {"ProvNasc", "txtProvNasc", K::CodeCombo, "Prov.", CardCell(1, 258, 72)},
        {"Iva", "txtIva", K::Digits, "Partita IVA:", CardCell(1, 342, 150)},
        {"Indirizzo", "txtIndirizzo", K::Plain, "Via e numero civico:", CardCell(1, 534, 330)},
        {"Cap", "txtCap", K::Plain, "CAP:", CardCell(1, 876, 80)},
        {"ComuneRes", "txtComuneRes", K::Plain, "Comune di residenza:", CardCell(2, 16, 230)},
        {"ProvRes", "txtProvRes", K::CodeCombo, "Prov.", CardCell(2, 258, 72)},
        {"Stato", "txtStato", K::Plain, "Stato civile:", CardCell(2, 342, 180)},
        {"Familiari", "txtFamiliari", K::Plain, "Familiari a carico:", CardCell(2, 534, 450)},
        {"Recapito", "txtRecapito", K::Plain, "Recapito preferenziale:", CardCell(3, 16, 230)},
        {"TelCasa", "txtTelCasa", K::Plain, "Tel. casa:", CardCell(3, 258, 170)},
        {"TelCel", "txtTelCel", K::Plain, "Tel. cellulare:", CardCell(3, 440, 170)},
        {"TelUff", "txtTelUff", K::Plain, "Tel. ufficio:", CardCell(3, 622, 170)},
        {"Fax", "txtFax", K::Plain, "Fax:", CardCell(3, 804, 180)},
        {"Email", "txtEmail", K::Email, "E-mail:", CardCell(4, 16, 300)},
        {"Qualifiche", "txtQualifiche", K::Plain, "Titolo di studio:", CardCell(4, 358, 380)},
        {"Professione", "txtProfessione", K::Plain, "Professione:", CardCell(4, 750, 234)},
        {"Iban", "txtIban", K::Code, "IBAN:", CardCell(5, 16, 300)},
        {"Intestatario", "txtIntestatario", K::Plain, "Intestatario C/C:", CardCell(5, 358, 300)},
        {"Banca", "txtBanca", K::Plain, "Banca:", CardCell(5, 670, 314)},
        {"Carta", "txtCarta", K::Digits, "Carta di credito n.", CardCell(6, 16, 230)},
        {"ScadeCarta", "txtScadeCarta", K::Plain, "Scadenza:", CardCell(6, 288, 120)},
        {"Prodotti", "txtProdotti", K::Plain, "Servizi richiesti:", CardCell(6, 420, 564)},
        {"Pagamento", "txtPagamento", K::Plain, "Modalità di pagamento:", CardCell(7, 16, 474)},
        {"Note", "txtNote", K::Plain, "Note:", CardCell(7, 502, 482)},
        {"TipoDoc", "txtTipoDoc", K::Plain, "Tipo di documento:", CardCell(8, 16, 230)},
        {"NumDoc", "txtNumDoc", K::Plain, "Numero:", CardCell(8, 258, 200)},
        {"EnteRil", "txtEnteRil", K::Plain, "Ente di rilascio:", CardCell(8, 470, 250)},
        {"DataRil", "txtDataRil", K::Plain, "Data di rilascio:", CardCell(8, 732, 120)},
        {"DataSca", "txtDataSca", K::Plain, "Data di scadenza:", CardCell(8, 864, 120)},
        {"Codice", "txtCodice", K::Plain, "Codice cliente:", CardCell(9, 16, 230)},
        {"Categoria", "txtCategoria", K::Plain, "Categoria:", CardCell(9, 258, 300)},
        {"Zona", "txtZona", K::Plain, "Denominazione Ditta:", CardCell(9, 570, 414)},
        {"Acquisto", "txtAcquisto", K::Plain, "Pagamento rateale in corso:", CardCell(10, 16, 474)},
        {"Decorrenza", "txtDecorrenza", K::Plain, "Data decorrenza:", CardCell(10, 502, 130), {}, true},
        {"Scadenza", "txtScadenza", K::Plain, "Prossima scadenza:", CardCell(10, 644, 140), {}, true},
        {"Preavviso", "txtPreavviso", K::Digits, "Giorni di preavviso:", CardCell(10, 796, 150), "0"},
        {"Totale", "txtTotale", K::Money, "Importo totale: €", CardCell(11, 16, 150), "0,00"},
        {"Frazionamento", "txtFrazionamento", K::Plain, "Frazionamento:", CardCell(11, 178, 300)},
        // The instalment's field is 50 wide, but an amount is typed in at most 15.
        {"Rata", "txtRata", K::Money, "Importo rata: €", CardCell(11, 490, 150), "0,00", false, 15},
    };
    // Only ProvNasc and ProvRes are CodeCombo, so both offer the same province list.
    for (SchedaField &field : fields) {
        if (field.kind == K::CodeCombo)
            field.choices = ProvinceCodes();
    }
    return fields;
}

} // namespace

const QStringList &ProvinceCodes()
{
    // One string split on single blanks; it has no double or trailing blank, so no empty code
    // appears in the list.
    static const QStringList codes = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN "
        "FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT "
        "PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR "
        "TS TV UD VA VB VC VE VI VR VT VV").split(QLatin1Char(' '));
    return codes;
}

// repScheda is built once with the window and reused by every print of the client sheet.
TfrmAnagrafica::TfrmAnagrafica(QWidget *parent) : TfrmScheda(parent), repScheda(MakeSchedaInformativa())
{
    SchedaMember client;
    client.objectName = QStringLiteral("frmAnagrafica");
    client.title = QStringLiteral("Anagrafica Clienti");
    client.layout = &SchedaCliente::Layout();
    client.fileName = QString::fromLatin1(SchedaCliente::FileName);
    client.fields = clientFields();
    client.chainWraps = true;
    client.readyText = QStringLiteral("Pronto per salvare una nuova scheda...");
    client.attachmentKey = QStringLiteral("anagrafica");
    client.folderDialog = &TfrmCartella::Run;
    client.helpTitle = HelpTopic::Anagrafica;
    client.helpText = AnagraficaHelpText();

    // Toolbar order, with "|" as a separator and the navigation commands between Print and Export.
    // Entries with a lambda run this window's handlers, and cmdScaduti also carries the text
    // "Rate".
    client.commands = QList<SchedaCommand>{
        {"cmdNuovo", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {"cmdSalva"},
        {"cmdTrova", {}, [this] { cmdTrovaClick(); }},
        {"|"},
        {"cmdCartella"},
        {"cmdFile"},
        {"cmdStampa", {}, [this] { cmdStampaClick(); }},
        {"|"},
    } + NavigationCommands() + QList<SchedaCommand>{
        {"|"},
        {"cmdEsporta", {}, [this] { cmdEsportaClick(); }},
        {"cmdScaduti", QStringLiteral("Visualizza il riepilogo delle rate in scadenza o scadute."),
         [this] { cmdScadutiClick(); }, QStringLiteral("Rate")},
        {"|"},
        {"cmdGuida"},
        {"cmdEsci"},
    };

    const QString check = QStringLiteral(":/pictures/btn_controlla.svg");
    // Each button is placed beside its field through PlaceOf, so it follows that field's cell.
    // Each checker receives the field's current text, whether saved or not.
    client.buttons = {
        {"btnCodFisc", ButtonBeside(PlaceOf(client.fields, "txtCodFisc")), check,
         QStringLiteral("Controlla il codice fiscale."), [this] { btnCodFiscClick(); }},
        {"btnIva", ButtonBeside(PlaceOf(client.fields, "txtIva")), check,
         QStringLiteral("Controlla il numero di partita IVA."),
         [this] { OpenVatChecker(this, fieldText(QStringLiteral("txtIva"))); }},
        {"btnEmail", ButtonBeside(PlaceOf(client.fields, "txtEmail")), QStringLiteral(":/pictures/btn_email.svg"),
         QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); }},
        {"btnIban", ButtonBeside(PlaceOf(client.fields, "txtIban")), check, QStringLiteral("Controlla l'IBAN."),
         [this] { OpenIbanChecker(this, fieldText(QStringLiteral("txtIban"))); }},
        {"btnCarta", ButtonBeside(PlaceOf(client.fields, "txtCarta")), check,
         QStringLiteral("Controlla il numero di carta di credito."),
         [this] { OpenCardChecker(this, fieldText(QStringLiteral("txtCarta"))); }},
    };

    // Checks in the order listed: surname, name, the two dates, then datesAreValid, then the days
    // of notice.
    client.checks = {
        RequiredField("txtCognome", QStringLiteral("il cognome del Cliente.")),
        RequiredField("txtNome", QStringLiteral("il nome del Cliente.")),
        RequiredField("txtDecorrenza", QStringLiteral("la data di decorrenza dell'acquisto rateale effettuato.")),
        RequiredField("txtScadenza", QStringLiteral("la data di scadenza della prossima rata.")),
        {.custom = [this] { return datesAreValid(); }},
        RequiredField("txtPreavviso", QStringLiteral("i giorni di preavviso.")),
    };
    build(std::move(client));

    // A client chosen in the client search opened by Find shows here with its position.
    ClientImportKeys().Register(QStringLiteral("clienti"), this,
                                [this](const FoundRecord &found) { showRecord(found.record, found.position); });
}

// Fails with a message at the first problem: first the start date, then the due date, then their
// order. For an unreadable date it also focuses that field. Equal dates pass, since only a start
// after the due date fails; that last case moves no focus.
bool TfrmAnagrafica::datesAreValid()
{
    // The tail shared by both unreadable-date messages, with lfcr2 between its two paragraphs.
    const QString invalid = QStringLiteral(" non esiste.") + lfcr2
        + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
    // The raw field text is what gets tested; it is trimmed only where it is shown in the
    // messages.
    const QString start = fieldText(QStringLiteral("txtDecorrenza"));
    const QString due = fieldText(QStringLiteral("txtScadenza"));
    if (!IsDate(start)) {
        ShowPlain(QStringLiteral("Attenzione: la data di decorrenza ") + TrimText(start) + invalid);
        focusField(QStringLiteral("txtDecorrenza"));
        return false;
    }
    if (!IsDate(due)) {
        ShowPlain(QStringLiteral("Attenzione: la data di scadenza ") + TrimText(due) + invalid);
        focusField(QStringLiteral("txtScadenza"));
        return false;
    }
    // Reached only after both dates have passed IsDate.
    if (ReadDateText(start) > ReadDateText(due)) {
        ShowPlain(QStringLiteral("Attenzione: la data di scadenza della prossima rata (") + TrimText(due)
                  + QStringLiteral(") non può essere anteriore a quella di decorrenza (") + TrimText(start)
                  + QStringLiteral(").") + lfcr2
                  + QStringLiteral("Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."));
        return false;
    }
    return true;
}

void TfrmAnagrafica::cmdTrovaClick()
{
    // The key "clienti" is the one registered in the constructor, so the chosen client returns to
    // showRecord.
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("clienti"));
}

void TfrmAnagrafica::cmdStampaClick()
{
    // The card as it stands on screen, saved or not.
    PrintClientSheet(this, repScheda, fields().reader());
}

void TfrmAnagrafica::cmdEsportaClick()
{
    // The export window lives on the stack for the modal run and is freed on return.
    TfrmExpClienti window(this);
    ExecModal(window);
}

void TfrmAnagrafica::cmdScadutiClick()
{
    // Same modal pattern, for the list of due instalments.
    TfrmDaRinnovare window(this);
    ExecModal(window);
}

void TfrmAnagrafica::btnCodFiscClick()
{
    // Passes the field text without trimming, unlike the e-mail button.
    OpenFiscalCodeChecker(this, fieldText(QStringLiteral("txtCodFisc")));
}

void TfrmAnagrafica::btnEmailClick()
{
    // Trimmed so that blanks around the address stay out of the link; an empty field opens a bare
    // "mailto:".
    TMisc::Open(QStringLiteral("mailto:") + TrimText(fieldText(QStringLiteral("txtEmail"))));
}

QString AnagraficaHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral(
            "L'Anagrafica Clienti di Causaria raccoglie in un unico archivio i dati di tutti i clienti dello "
            "studio. Serve anzitutto a compilare più rapidamente le altre schermate del programma: il tariffario, "
            "le pratiche, il registro dei servizi, il riepilogo dei compensi e lo scadenzario possono importare i "
            "dati di un cliente già registrato, come il nome e il codice fiscale, senza doverli digitare di "
            "nuovo. È inoltre una vera e propria rubrica elettronica, con funzioni avanzate come l'invio di un "
            "messaggio di posta elettronica direttamente dalla scheda."),
        QStringLiteral(
            "Ogni scheda contiene il codice e la categoria del cliente, i dati anagrafici, l'indirizzo di "
            "residenza, la denominazione della ditta, i numeri di telefono e di fax, l'indirizzo e-mail e il "
            "recapito preferenziale, il codice fiscale e la partita IVA, gli estremi del documento di identità, "
            "il numero della carta di credito con la relativa scadenza, l'IBAN del conto corrente, i servizi "
            "richiesti, la modalità di pagamento e le note."),
        QStringLiteral(
            "Nella parte inferiore della scheda si registra il pagamento rateale in corso: la data di decorrenza, "
            "la data della prossima scadenza, l'importo totale, l'importo della rata, il frazionamento e i giorni "
            "di preavviso. Dalla data della prossima scadenza e dai giorni di preavviso il programma ricava le "
            "rate da segnalare: con un solo clic sul pulsante delle rate si ottiene l'elenco dei clienti con rate "
            "in scadenza o già scadute. Dopo il pagamento di una rata, la data della prossima scadenza va "
            "aggiornata nella scheda."),
        QStringLiteral(
            "A ogni scheda già salvata in archivio è possibile abbinare una cartella in cui conservare qualsiasi "
            "file riferito al cliente: vi si accede con il pulsante della cartella. Con il pulsante degli "
            "allegati è inoltre possibile collegare alla scheda fino a tre file, ciascuno con una breve "
            "descrizione; i collegamenti vengono registrati premendo Salva e i file si aprono in seguito dalla "
            "stessa finestra degli allegati."),
        QStringLiteral(
            "Per inserire un nuovo cliente premere Nuovo, compilare i campi e premere Salva. Sono obbligatori il "
            "cognome e il nome, oltre alle due date del pagamento rateale (nel formato gg/mm/aaaa) e ai giorni di "
            "preavviso, che in una nuova scheda il programma propone già compilati con la data odierna e con zero "
            "giorni. Per aggiornare una scheda basta richiamarla, modificarne i dati e premere di nuovo Salva. Le "
            "schede si richiamano con la ricerca oppure scorrendo l'archivio con le frecce di navigazione."),
        QStringLiteral(
            "I pulsanti accanto ai campi permettono di controllare la correttezza del codice fiscale, del numero "
            "della carta di credito, dell'IBAN e della partita IVA; un codice fiscale composto di sole cifre "
            "viene controllato come partita IVA, e per una partita IVA corretta viene indicato anche l'Ufficio "
            "IVA che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail apre il programma di posta "
            "elettronica con un nuovo messaggio già indirizzato al cliente."),
        QStringLiteral(
            "La ricerca consente di trovare i clienti anche con chiavi parziali, su uno o più campi "
            "contemporaneamente, e di stampare l'elenco dei risultati; con un doppio clic su un risultato la "
            "scheda viene caricata nella finestra. L'intero archivio può essere esportato in un foglio di "
            "Microsoft Excel e la scheda visualizzata può essere stampata."),
    };
    // The paragraphs are joined with CR LF twice, not with lfcr2.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

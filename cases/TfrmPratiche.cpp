/*
 * Builds the case card window. A table of single fields, the closed flag and the cells of four
 * 18-row tables become SchedaField entries placed on named panels. Pictures, tinted blocks and the
 * column headers become decorations, and six tabbed sections are listed in tab order. The
 * constructor gathers these, with Enter chains, commands, check buttons and required fields, into
 * one SchedaMember and passes it to build(). Only after that does it register the keys through
 * which the client search and the case search send their choices back. The handlers open the
 * search, print, export and open-cases windows, and PraticheHelpText assembles the window's help.
 */
#include "cases/TfrmPratiche.h"

#include "cases/SchedaPratica.h"
#include "cases/TfrmExpPratiche.h"
#include "cases/TfrmPraticheAperte.h"
#include "cases/TfrmStampaPratica.h"
#include "cases/TfrmTrovaPratiche.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/checkers/CheckerWindows.h"
#include "common/fields/TfrmCartella.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"

TfrmPratiche *frmPratiche = nullptr;

namespace {

// The card's sections are panels of 959 × 520 under the row of tabs. Their fields start 16
// from the left and end 943 from it; the single fields stand in rows 46 apart, each under
// its caption, the last rows of Dati generali 32 apart with the caption on the left.
const QRect sectionArea(20, 34, 959, 520);

// Every field box is 22 high; only its position and width vary. For example, at(154, 30, 309)
// spans x 154 to 462 and y 30 to 51.
QRect at(int x, int y, int width)
{
    return QRect(x, y, width, 22);
}

// One single field: its record field, caption, place and the panel that holds it.
struct Single {
    // The record field's name. The Enter chains, buttons and section entries refer to the same
    // field as "txt" followed by this name (txtPratica).
    const char *field;
    const char *caption;
    QRect place;
    // The panel or tinted block that holds the field. place is measured inside it, which is why
    // the shpCliente and shpControparte entries share the same coordinates.
    const char *panel;
    FieldKind kind = FieldKind::Plain;
    // Set only for date fields. For the others it stays null, and QString::fromLatin1(nullptr)
    // gives an empty callerKey.
    const char *dateKey = nullptr;
    // Only Soggetti, Questioni, Note and Antiriciclaggio use CaptionAt::Left; every other single
    // keeps its caption above the box.
    CaptionAt captionAt = CaptionAt::Above;
};

// The fields on a tinted block rest white; the others AliceBlue, the family's colour.
bool onTintedBlock(const Single &single)
{
    // Decided by the panel's name prefix alone: shpCliente, shpControparte and shpAntiriciclaggio
    // match, and every "pan" panel does not. A new block has to keep the "shp" prefix for its
    // fields to rest white.
    return qstrncmp(single.panel, "shp", 3) == 0;
}

// caseFields appends these entries in this order, and Chiusa is inserted right after the "Note"
// entry, so Note must stay in the list. In the first row, Pratica ends at 154+309=463, Categoria
// starts 9 further on at 472, and DataFine ends at 819+124=943, the right edge shared by all the
// sections.
const Single singles[] = {
    // Dati generali, with its picture left of the first three rows.
    {"Pratica", "Nome pratica:", at(154, 30, 309), "panGenerali"},
    {"Categoria", "Categoria:", at(472, 30, 205), "panGenerali"},
    {"DataInizio", "Data apertura:", at(686, 30, 124), "panGenerali", FieldKind::Date, "datainizio"},
    {"DataFine", "Data chiusura:", at(819, 30, 124), "panGenerali", FieldKind::Date, "datafine"},
    {"Oggetto", "Oggetto:", at(154, 76, 523), "panGenerali"},
    {"Stato", "Stato attuale:", at(686, 76, 257), "panGenerali"},
    {"ProtocolloInt", "Protocollo interno:", at(154, 122, 160), "panGenerali"},
    {"ProtocolloGen", "Protocollo generale:", at(324, 122, 160), "panGenerali"},
    {"NumArchivio", "Numero archivio:", at(494, 122, 183), "panGenerali"},
    {"Posizione", "Posizione:", at(686, 122, 124), "panGenerali"},
    {"DataArc", "Data archiviazione:", at(819, 122, 124), "panGenerali", FieldKind::Date, "dataarc"},
    {"Dettagli", "Dettagli:", at(16, 168, 661), "panGenerali"},
    {"Tariffa", "Tariffa applicata:", at(686, 168, 257), "panGenerali"},
    // The client's and the counterparty's blocks, laid out alike.
    {"Cliente", "Cliente:", at(12, 26, 194), "shpCliente"},
    {"CodFiscCli", "Codice fiscale:", at(244, 26, 164), "shpCliente", FieldKind::Code},
    {"DittaCli", "Denominazione Ditta:", at(12, 78, 220), "shpCliente"},
    {"IvaCli", "Partita IVA:", at(244, 78, 164), "shpCliente", FieldKind::Digits},
    {"Difensore", "Avvocato difensore:", at(12, 130, 220), "shpCliente"},
    {"TelDifensore", "Recapito telefonico:", at(244, 130, 190), "shpCliente"},
    {"Controparte", "Controparte:", at(12, 26, 194), "shpControparte"},
    {"CodFiscCon", "Codice fiscale:", at(244, 26, 164), "shpControparte", FieldKind::Code},
    {"DittaCon", "Denominazione Ditta:", at(12, 78, 220), "shpControparte"},
    {"IvaCon", "Partita IVA:", at(244, 78, 164), "shpControparte", FieldKind::Digits},
    {"Avversario", "Avvocato avversario:", at(12, 130, 220), "shpControparte"},
    {"TelAvversario", "Recapito telefonico:", at(244, 130, 190), "shpControparte"},
    {"Soggetti", "Altri soggetti interessati:", at(168, 382, 775), "panGenerali", FieldKind::Plain, nullptr,
     CaptionAt::Left},
    {"Questioni", "Questioni in sospeso:", at(151, 414, 792), "panGenerali", FieldKind::Plain, nullptr,
     CaptionAt::Left},
    {"Note", "Note:", at(68, 446, 709), "panGenerali", FieldKind::Plain, nullptr, CaptionAt::Left},
    // Dati giudiziali: four columns right of its picture, whose widths the fourth row repeats.
    {"Registro", "Registro:", at(154, 30, 190), "panGiudiziali"},
    {"Atto", "Tipo atto:", at(352, 30, 224), "panGiudiziali"},
    {"Deposito", "Deposito atto:", at(584, 30, 201), "panGiudiziali"},
    {"RG", "N. RG / RF:", at(793, 30, 150), "panGiudiziali"},
    {"Autorita", "Autorità competente:", at(154, 76, 190), "panGiudiziali"},
    {"Foro", "Foro:", at(352, 76, 224), "panGiudiziali"},
    {"Ufficio", "Ufficio Giudiziario:", at(584, 76, 201), "panGiudiziali"},
    {"Sezione", "Sezione:", at(793, 76, 150), "panGiudiziali"},
    {"Istruttore", "Giudice Istruttore:", at(154, 122, 190), "panGiudiziali"},
    {"Ruolo", "Ruolo:", at(352, 122, 224), "panGiudiziali"},
    {"Giudice", "Giudice:", at(584, 122, 201), "panGiudiziali"},
    {"Grado", "Grado di giudizio:", at(793, 122, 150), "panGiudiziali"},
    {"DataIsc", "Data iscrizione:", at(16, 168, 130), "panGiudiziali", FieldKind::Date, "dataisc"},
    {"Comparizione", "Prima comparizione:", at(154, 168, 190), "panGiudiziali"},
    {"Contributo", "Contributo unificato:", at(352, 168, 224), "panGiudiziali"},
    {"Mediazione", "Mediazione / Conciliazione:", at(584, 168, 201), "panGiudiziali"},
    {"Valore", "Valore causa:", at(793, 168, 150), "panGiudiziali"},
    {"Domanda", "Domanda giudiziale avanzata dall'Attore:", at(16, 214, 927), "panGiudiziali"},
    {"Mezzi", "Mezzi di prova:", at(16, 260, 927), "panGiudiziali"},
    {"Attore", "Telefax / E-mail dell'Attore:", at(16, 306, 459), "panGiudiziali"},
    {"Convenuto", "Telefax / E-mail del Convenuto:", at(484, 306, 459), "panGiudiziali"},
    {"Sentenza", "Sentenza:", at(16, 352, 768), "panGiudiziali"},
    {"DataSen", "Data sentenza:", at(793, 352, 150), "panGiudiziali", FieldKind::Date, "datasen"},
    {"Ricorso", "Ricorso:", at(16, 398, 768), "panGiudiziali"},
    {"DataRic", "Data ricorso:", at(793, 398, 150), "panGiudiziali", FieldKind::Date, "datarico"},
    {"Antiriciclaggio", "Dati antiriciclaggio:", at(134, 14, 781), "shpAntiriciclaggio", FieldKind::Plain, nullptr,
     CaptionAt::Left},
};

// A column of a table section: 18 cells under a header of its title.
struct Column {
    // Selects which record column the cells come from; the cell names and the header name are both
    // taken from it.
    SchedaPratica::Column column;
    // Used for both the 18 cells and the header, so every cell sits exactly under its title.
    int width;
    const char *title;
    // Left by default. Date and time columns are centred and the amount column is right-aligned.
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Table {
    // The panel suffix: cells and headers go on "pan" + section, and caseSections uses the same
    // string as the section's name.
    const char *section;
    // The tab's section background; header is the fill behind the column titles.
    QColor background;
    QColor header;
    QList<Column> columns;
};

// In the order of the tabs; the record keeps them in another.
const QList<Table> &tables()
{
    using namespace SchedaPratica;
    // Built once on the first call. The tabs run Attività, Udienze, Documenti, Pagamenti, while
    // SchedaPratica::Column starts with the document columns. For Attività, 120+421+190+190 plus
    // three gaps of 2 makes 927, so starting at x 16 the last column ends at 943, like the single
    // fields.
    static const QList<Table> list = {
        {"Attivita", QColor(0x89, 0x89, 0xA4), QColor(0xE6, 0x7E, 0x28),
         {{DataAtt, 120, "Data:", Qt::AlignHCenter},
          {DescAtt, 421, "Descrizione dell'attività:"},
          {PersonaAtt, 190, "Persona incaricata:"},
          {EsitoAtt, 190, "Esito:"}}},
        {"Udienze", QColor(0xAD, 0xC6, 0xCE), QColor(0x42, 0x71, 0x81),
         {{DataUd, 120, "Data:", Qt::AlignHCenter},
          {OraUd, 120, "Ora apertura:", Qt::AlignHCenter},
          {OggettoUd, 296, "Oggetto dell'udienza:"},
          {LuogoUd, 190, "Luogo:"},
          {GiudiceUd, 190, "Giudice designato:"}}},
        {"Documenti", QColor(0xA6, 0xC2, 0xF4), Qt::black,
         {{ProtDoc, 120, "Protocollo n.", Qt::AlignHCenter},
          {DataDoc, 120, "Data:", Qt::AlignHCenter},
          {OggettoDoc, 296, "Oggetto del documento:"},
          {MittenteDoc, 190, "Mittente:"},
          {DestinatarioDoc, 190, "Destinatario:"}}},
        {"Pagamenti", QColor(0xD2, 0xC9, 0xBF), QColor(0x2E, 0x8B, 0x57),
         {{DataPag, 120, "Data:", Qt::AlignHCenter},
          {CausalePag, 421, "Causale del pagamento:"},
          {ModalitaPag, 240, "Modalità:"},
          {ImportoPag, 140, "Importo:", Qt::AlignRight}}},
    };
    return list;
}

// Headers stand at the top of a table section, the cells of row r under them at a pitch of 26.
constexpr int headerTop = 12;
// The header is one pitch high, so row r's cell sits at 12 + 26·r + 2. Row 1 starts at 40, just
// under the header (12 to 37), and row 18 starts at 482 and ends at 503, inside the 520-high
// panel.
constexpr int rowPitch = 26;
// Used for both the cells and the headers; if it changed in only one place, the cells would drift
// away from their titles.
constexpr int columnGap = 2;

// "OraUd" of a cell's field name.
QString columnName(SchedaPratica::Column column)
{
    // Takes row 1's name from the layout and drops its two-digit row suffix: "OraUd01" becomes
    // "OraUd". This depends on every cell name ending in exactly two digits.
    const QString cell = SchedaPratica::Layout().field(SchedaPratica::Cell(column, 1)).name;
    return cell.left(cell.size() - 2);
}

QList<SchedaField> caseFields()
{
    QList<SchedaField> fields;
    for (const Single &single : singles) {
        // The singles are recoloured when highlighted. The cells added below have no highlight at
        // all.
        SchedaField entry = {.field = QString::fromLatin1(single.field),
                             .kind = single.kind,
                             .caption = QString::fromUtf8(single.caption),
                             .geometry = single.place,
                             .callerKey = QString::fromLatin1(single.dateKey),
                             .panel = QString::fromLatin1(single.panel),
                             .highlight = FieldHighlight::Recoloured,
                             .captionAt = single.captionAt};
        // The tinted blocks are filled with the tint from caseDecorations, so their fields rest
        // white instead of the family's AliceBlue.
        if (onTintedBlock(single))
            entry.restingGround = Qt::white;
        // Every date field is centred, whatever its width.
        if (single.kind == FieldKind::Date)
            entry.alignment = Qt::AlignHCenter;
        fields.append(entry);
        // The closed flag is the last of Dati generali, in the Tab order too.
        if (qstrcmp(single.field, "Note") == 0)
            fields.append({.field = QStringLiteral("Chiusa"), .control = QStringLiteral("chkChiusa"),
                           .kind = FieldKind::YesNo, .caption = QStringLiteral("Pratica chiusa"),
                           .geometry = QRect(819, 446, 124, 22),
                           .hint = QStringLiteral("Spunta questa casella per indicare che la pratica è stata chiusa."),
                           .panel = QStringLiteral("panGenerali")});
    }
    // The cells, row by row as the Tab key goes; plain, without a caption or a highlight.
    for (const Table &table : tables()) {
        // Rows form the outer loop and columns the inner one, so the order goes across a row
        // before moving down. x goes back to 16 for each row.
        for (int row = 1; row <= SchedaPratica::Rows; ++row) {
            int x = 16;
            for (const Column &column : table.columns) {
                // The name comes from the layout instead of being put together here, so it always
                // matches the record's own cell name ("OraUd02").
                fields.append({.field = SchedaPratica::Layout().field(SchedaPratica::Cell(column.column, row)).name,
                               .geometry = QRect(x, headerTop + rowPitch * row + 2, column.width, 22),
                               .panel = QStringLiteral("pan") + QLatin1String(table.section),
                               .highlight = FieldHighlight::None,
                               .alignment = column.alignment});
                // Cells and headers advance by the same width plus gap; for Udienze the starts are
                // 16, 138, 260, 558 and 750.
                x += column.width + columnGap;
            }
        }
    }
    return fields;
}

QList<SchedaDecoration> caseDecorations()
{
    // One tint shared by the client block, the counterparty block and the anti-money-laundering
    // block.
    const QColor tint(0xDE, 0xE7, 0xF0);
    // The shp names here are the same panel names the singles use, so each tinted block is both
    // something drawn and the container of its fields.
    QList<SchedaDecoration> decorations = {
        {.name = QStringLiteral("imgGenerali"), .geometry = QRect(16, 12, 128, 128),
         .panel = QStringLiteral("panGenerali"), .picture = QStringLiteral(":/pictures/sezione_generali_icona.svg")},
        {.name = QStringLiteral("shpCliente"), .geometry = QRect(16, 202, 450, 166),
         .panel = QStringLiteral("panGenerali"), .fill = tint},
        {.name = QStringLiteral("shpControparte"), .geometry = QRect(493, 202, 450, 166),
         .panel = QStringLiteral("panGenerali"), .fill = tint},
        {.name = QStringLiteral("imgChiusa"), .geometry = QRect(789, 445, 24, 24),
         .panel = QStringLiteral("panGenerali"), .picture = QStringLiteral(":/pictures/pratica_chiusa.svg")},
        {.name = QStringLiteral("imgGiudiziali"), .geometry = QRect(16, 12, 128, 128),
         .panel = QStringLiteral("panGiudiziali"), .picture = QStringLiteral(":/pictures/sezione_giudiziali_icona.svg")},
        {.name = QStringLiteral("shpAntiriciclaggio"), .geometry = QRect(16, 434, 927, 50),
         .panel = QStringLiteral("panGiudiziali"), .fill = tint},
    };
    // The column headers: white titles on the section's colour, stroked in chartreuse.
    for (const Table &table : tables()) {
        // Starts at 16 and advances like the cells in caseFields. Each header is rowPitch high,
        // from y 12 to 37, right above row 1.
        int x = 16;
        for (const Column &column : table.columns) {
            // The name is "tit" + the column stem, for example "titOraUd".
            decorations.append({.name = QStringLiteral("tit") + columnName(column.column),
                                .geometry = QRect(x, headerTop, column.width, rowPitch),
                                .panel = QStringLiteral("pan") + QLatin1String(table.section),
                                .fill = table.header,
                                .stroke = QColor(0x7F, 0xFF, 0x00),
                                .text = QString::fromUtf8(column.title)});
            x += column.width + columnGap;
        }
    }
    return decorations;
}

// The sections in the order of their tabs; each picture pair is named after the section
// ("Attivita": sezione_attivita_blu.svg and sezione_attivita_red.svg).
QList<SchedaSection> caseSections()
{
    // Each section gets a picture prefix of ":/pictures/sezione_" + LowerAZ(name), a hint of
    // "Visualizza la sezione " + title + ".", the name of its first control, and its background.
    const auto section = [](const QString &name, const char *title, const QString &first, const QColor &background) {
        return SchedaSection{name, QStringLiteral(":/pictures/sezione_") + LowerAZ(name),
                             QStringLiteral("Visualizza la sezione ") + QString::fromUtf8(title) + QStringLiteral("."),
                             first, background};
    };
    // The two sections of single fields come first, on white, and are followed by the four tables
    // in the order of tables().
    QList<SchedaSection> sections = {
        section(QStringLiteral("Generali"), "Dati generali", QStringLiteral("txtPratica"), Qt::white),
        section(QStringLiteral("Giudiziali"), "Dati giudiziali", QStringLiteral("txtRegistro"), Qt::white),
    };
    // There must be one title per entry of tables(), in the same order, because at indexes this
    // array without a bound check.
    const char *const titles[] = {"Attività svolte", "Calendario udienze", "Documenti prodotti", "Stato pagamenti"};
    int at = 0;
    for (const Table &table : tables()) {
        // The first cell of the first column: for Udienze this is "txt" + "DataUd" + "01", that is
        // "txtDataUd01".
        const QString first = QStringLiteral("txt") + columnName(table.columns.first().column) + QStringLiteral("01");
        sections.append(section(QString::fromLatin1(table.section), titles[at++], first, table.background));
    }
    return sections;
}

} // namespace

TfrmPratiche::TfrmPratiche(QWidget *parent) : TfrmScheda(parent)
{
    SchedaMember cases;
    cases.objectName = QStringLiteral("frmPratiche");
    cases.title = QStringLiteral("Gestione Pratiche");
    cases.layout = &SchedaPratica::Layout();
    cases.fileName = QString::fromLatin1(SchedaPratica::FileName);
    cases.fields = caseFields();
    // Each list names controls one after another. The Dati generali chain ending on txtPratica and
    // the anti-money-laundering chain ending on txtRegistro both lead back to the first field of
    // their section. Each date field that appears closes its chain, and txtDataFine appears in no
    // chain.
    cases.enterChains = {
        {"txtPratica", "txtCategoria", "txtDataInizio"},
        {"txtOggetto", "txtStato", "txtProtocolloInt", "txtProtocolloGen", "txtNumArchivio", "txtPosizione",
         "txtDataArc"},
        {"txtDettagli", "txtTariffa", "txtCliente", "txtCodFiscCli", "txtDittaCli", "txtIvaCli", "txtDifensore",
         "txtTelDifensore", "txtControparte", "txtCodFiscCon", "txtDittaCon", "txtIvaCon", "txtAvversario",
         "txtTelAvversario", "txtSoggetti", "txtQuestioni", "txtNote", "txtPratica"},
        {"txtRegistro", "txtAtto", "txtDeposito", "txtRG", "txtAutorita", "txtForo", "txtUfficio", "txtSezione",
         "txtIstruttore", "txtRuolo", "txtGiudice", "txtGrado", "txtDataIsc"},
        {"txtComparizione", "txtContributo", "txtMediazione", "txtValore", "txtDomanda", "txtMezzi", "txtAttore",
         "txtConvenuto", "txtSentenza", "txtDataSen"},
        {"txtRicorso", "txtDataRic"},
        {"txtAntiriciclaggio", "txtRegistro"},
    };
    // The same "pratiche" string used for the CaseFindKeys registration and the case search below.
    cases.attachmentKey = QStringLiteral("pratiche");
    cases.folderDialog = &TfrmCartellaPratiche::Run;
    cases.helpTitle = HelpTopic::Pratiche;
    cases.helpText = PraticheHelpText();
    // sectionArea.bottom() is 34+520-1 = 553, so the record area is 553+1+12 = 566 high, leaving
    // 12 under the section panels.
    cases.recordHeight = sectionArea.bottom() + 1 + 12;
    cases.windowTop = QColor(0x9D, 0xB5, 0xCA);
    cases.cardColour = QColor(0xC8, 0xD6, 0xE3);
    cases.sections = caseSections();
    cases.sectionArea = sectionArea;
    cases.decorations = caseDecorations();

    // Find, Print, Export and the open cases open windows of their own.
    cases.commands = QList<SchedaCommand>{
        {"cmdNuovo"},
        {"cmdSalva"},
        {"cmdTrova", {}, [this] { cmdTrovaClick(); }},
        {"cmdCartella"},
        {"|"},
        {"cmdFile", {}, {}, QStringLiteral("Allega file"), true},
        {"|"},
        {"cmdStampa", {}, [this] { cmdStampaClick(); }, QStringLiteral("Stampa"), true},
        {"|"},
    } + NavigationCommands() + QList<SchedaCommand>{
        {"|"},
        {"cmdEsporta", {}, [this] { cmdEsportaClick(); }},
        {"cmdScadute", QStringLiteral("Visualizza il riepilogo delle pratiche attualmente aperte."),
         [this] { cmdScaduteClick(); }, QStringLiteral("Aperte")},
        {"|"},
        {"cmdGuida"},
        {"cmdEsci"},
    };

    const QString check = QStringLiteral(":/pictures/btn_controlla.svg");
    const QString import = QStringLiteral(":/pictures/imp_freccia.svg");
    const QString importHint = QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti.");
    const QString codeHint = QStringLiteral("Controlla il codice fiscale.");
    const QString vatHint = QStringLiteral("Controlla il numero di partita IVA.");
    // Returns a click handler that reads the field's text only when clicked, so the checker sees
    // what is typed at that moment. field is a string literal, so the captured pointer stays
    // valid.
    const auto fiscalCode = [this](const char *field) {
        return [this, field] { OpenFiscalCodeChecker(this, fieldText(QString::fromLatin1(field))); };
    };
    const auto vat = [this](const char *field) {
        return [this, field] { OpenVatChecker(this, fieldText(QString::fromLatin1(field))); };
    };
    // Coordinates are inside the blocks. x 210 sits just right of the name field (12+194 = 206),
    // and x 412 just right of the code and VAT fields (244+164 = 408).
    cases.buttons = {
        {"btnCliente", QRect(210, 26, 22, 22), import, importHint, [this] { btnClienteClick(); }, "shpCliente"},
        {"btnCodFiscCli", QRect(412, 26, 22, 22), check, codeHint, fiscalCode("txtCodFiscCli"), "shpCliente"},
        {"btnIvaCli", QRect(412, 78, 22, 22), check, vatHint, vat("txtIvaCli"), "shpCliente"},
        {"btnControparte", QRect(210, 26, 22, 22), import, importHint, [this] { btnControparteClick(); },
         "shpControparte"},
        {"btnCodFiscCon", QRect(412, 26, 22, 22), check, codeHint, fiscalCode("txtCodFiscCon"), "shpControparte"},
        {"btnIvaCon", QRect(412, 78, 22, 22), check, vatHint, vat("txtIvaCon"), "shpControparte"},
    };

    // A case cannot be saved without a name and an opening date, as the help text tells the user.
    cases.checks = {
        RequiredField("txtPratica", QStringLiteral("il nome della pratica.")),
        RequiredField("txtDataInizio", QStringLiteral("la data di apertura della pratica.")),
    };
    // Comes before the key registrations, which take fields().writer() from the built window;
    // cases is not used after the move.
    build(std::move(cases));

    // A client chosen in the client search fills the client's or the counterparty's block:
    // the name, the codes and the company.
    ClientImportKeys().Register(QStringLiteral("pracliente"), this,
                                ImportClientInto(fields().writer(), {.name = "txtCliente", .code = "txtCodFiscCli",
                                                                     .company = "txtDittaCli", .vat = "txtIvaCli"}));
    // Same as above for "pracontroparte" and the counterparty's four fields, opened by
    // btnControparteClick.
    ClientImportKeys().Register(QStringLiteral("pracontroparte"), this,
                                ImportClientInto(fields().writer(), {.name = "txtControparte", .code = "txtCodFiscCon",
                                                                     .company = "txtDittaCon", .vat = "txtIvaCon"}));
    // A case chosen in the case search or the open cases: the whole card with its position;
    // the section and the focus stay where they are.
    CaseFindKeys().Register(QStringLiteral("pratiche"), this,
                            [this](const FoundRecord &found) { showRecord(found.record, found.position); });
}

void TfrmPratiche::cmdTrovaClick()
{
    // Opens the case search with the "pratiche" key, the one registered with CaseFindKeys in the
    // constructor.
    OpenSearch<TfrmTrovaPratiche>(this, QStringLiteral("pratiche"));
}

void TfrmPratiche::cmdStampaClick()
{
    // Gives the print window a reader over the card's fields rather than a record taken from the
    // archive.
    TfrmStampaPratica::Open(this, fields().reader());
}

void TfrmPratiche::cmdEsportaClick()
{
    // The window lives on the stack with this card as its parent; ExecModal returns when it
    // closes, and it is destroyed at the end of the method.
    TfrmExpPratiche window(this);
    ExecModal(window);
}

void TfrmPratiche::cmdScaduteClick()
{
    // Same pattern as the export: a modal window destroyed when the method returns.
    TfrmPraticheAperte window(this);
    ExecModal(window);
}

void TfrmPratiche::btnClienteClick()
{
    // The "pracliente" key routes the chosen client to the client block through the import
    // registered in the constructor.
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("pracliente"));
}

void TfrmPratiche::btnControparteClick()
{
    // The "pracontroparte" key routes the chosen client to the counterparty block instead.
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("pracontroparte"));
}

QString PraticheHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral(
            "La Gestione Pratiche di Causaria tiene un fascicolo elettronico dettagliato per ogni pratica che lo "
            "studio segue per conto dei propri clienti. In un'unica scheda si raccolgono i dati della causa, le "
            "parti coinvolte, le attività svolte, le udienze, i documenti prodotti e i pagamenti, così che l'intera "
            "storia della pratica sia sempre a portata di mano."),
        QStringLiteral(
            "La scheda è suddivisa in sei sezioni, che si aprono con un clic sulle rispettive linguette sotto la "
            "barra dei comandi: Dati generali, Dati giudiziali, Attività svolte, Calendario udienze, Documenti "
            "prodotti e Stato pagamenti. La linguetta rossa indica la sezione visualizzata, quelle blu aprono le "
            "altre. Le prime due sezioni contengono i singoli dati della pratica, le altre quattro sono tabelle di "
            "diciotto righe ciascuna."),
        QStringLiteral(
            "Per registrare una nuova pratica premere Nuovo, compilare i campi che interessano e premere Salva: la "
            "scheda viene inserita in archivio e il suo numero compare tra le frecce di navigazione. Per salvare "
            "sono obbligatori il nome della pratica e la data di apertura. Per modificare una pratica già "
            "registrata bisogna prima richiamarla con il pulsante Trova oppure scorrendo l'archivio con le frecce "
            "di navigazione, quindi apportare le modifiche e premere di nuovo Salva. Le modifiche non salvate vanno "
            "perse quando si passa a un'altra scheda o si chiude la finestra."),
        QStringLiteral(
            "Nella sezione Dati generali si indicano il nome della pratica, la categoria, le date di apertura, di "
            "chiusura e di archiviazione, l'oggetto e lo stato attuale, i numeri di protocollo interno e generale, "
            "il numero e la posizione in archivio del fascicolo cartaceo, i dettagli, la tariffa applicata, gli "
            "altri soggetti interessati, le questioni in sospeso e le note. Le date si prendono dal calendario: "
            "basta fare clic sul campo e premere un tasto qualsiasi, mentre i tasti Backspace e Canc cancellano la "
            "data. Quando la pratica è conclusa, spuntare la casella Pratica chiusa e salvare la scheda: da quel "
            "momento la pratica non compare più nel riepilogo delle pratiche aperte."),
        QStringLiteral(
            "Sempre nella sezione Dati generali si registrano i dati del cliente e della controparte: nome, codice "
            "fiscale, denominazione della ditta, partita IVA, avvocato difensore o avversario e relativo recapito "
            "telefonico. I dati si possono digitare oppure importare dall'Anagrafica Clienti con il pulsante a "
            "freccia rossa posto a destra del nome del cliente e di quello della controparte: il nome, il codice "
            "fiscale, la ditta e la partita IVA del cliente scelto vengono copiati nella scheda e registrati con il "
            "successivo Salva. I pulsanti accanto al codice fiscale e alla partita IVA ne controllano la "
            "correttezza."),
        QStringLiteral(
            "La sezione Dati giudiziali accoglie i dati del procedimento: il registro, il tipo e il deposito "
            "dell'atto, il numero di ruolo generale, l'autorità competente, il foro, l'ufficio giudiziario e la "
            "sezione, il giudice istruttore, il ruolo, il giudice e il grado di giudizio, la data di iscrizione e "
            "la prima comparizione, il contributo unificato, la mediazione o conciliazione e il valore della causa. "
            "Seguono la domanda giudiziale dell'attore, i mezzi di prova, i recapiti di telefax e di posta "
            "elettronica dell'attore e del convenuto, la sentenza e il ricorso con le rispettive date e, in fondo, "
            "i dati antiriciclaggio."),
        QStringLiteral(
            "La tabella Attività svolte elenca, una riga per ciascuna attività, la data, la descrizione, la persona "
            "incaricata e l'esito. Tenerla aggiornata permette di ricostruire con precisione il lavoro svolto e "
            "offre una base sicura per il calcolo della parcella finale."),
        QStringLiteral(
            "Il Calendario udienze riporta per ogni udienza la data, l'ora di apertura, l'oggetto, il luogo e il "
            "giudice designato. Si consiglia di annotare le udienze future anche nello Scadenzario, che avvisa per "
            "tempo dell'avvicinarsi di ogni scadenza."),
        QStringLiteral(
            "La tabella Documenti prodotti registra il numero di protocollo, la data, l'oggetto, il mittente e il "
            "destinatario di ogni documento della pratica. Le copie digitali dei documenti trovano posto nella "
            "cartella abbinata alla pratica, che si apre con il pulsante raffigurante una cartella gialla: basta "
            "trascinare i file nella finestra della cartella. La cartella si può abbinare soltanto a una pratica "
            "già salvata in archivio."),
        QStringLiteral(
            "In Stato pagamenti si annotano la data, la causale, la modalità e l'importo di ogni pagamento "
            "ricevuto per la pratica. Si consiglia di registrare ogni prestazione pagata anche nel Registro "
            "Servizi, così che rientri nei riepiloghi dei compensi."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca delle pratiche in archivio: si possono compilare più filtri "
            "contemporaneamente, anche con parole incomplete, per esempio il nome del cliente e lo stato della "
            "pratica. Con un doppio clic su un risultato la pratica viene caricata nella finestra."),
        QStringLiteral(
            "Con il pulsante Allega file si possono collegare alla scheda fino a tre documenti consultati di "
            "frequente, ciascuno con una breve descrizione; i collegamenti vengono registrati con Salva e i file si "
            "aprono dalla stessa finestra degli allegati. Tutti gli altri documenti della pratica vanno conservati "
            "nella cartella abbinata."),
        QStringLiteral(
            "Il pulsante con l'orologio mostra il riepilogo delle pratiche attualmente aperte, cioè di tutte le "
            "pratiche in cui la casella Pratica chiusa non è spuntata; anche da questo elenco una pratica si "
            "richiama con un doppio clic."),
        QStringLiteral(
            "Il pulsante Stampa stampa la pratica visualizzata, comprese le tabelle delle quattro sezioni, mentre "
            "il pulsante Esporta trasferisce l'intero archivio delle pratiche in un file XLS di Microsoft Excel, "
            "che si può aprire con qualsiasi programma di fogli di calcolo."),
    };
    // Paragraphs are separated by \r\n\r\n, the same separator used by the export help.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

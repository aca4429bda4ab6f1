/*
 * Builds the three-page case sheet and the print member that fills it from the case window.
 * GeneralRows and JudicialRows give page 1's labelled rows, and Tables gives the four tables of
 * pages 2 and 3. MakeSchedaPratica lays these lists out, and ValueMemos walks the same lists in
 * the same order, so the template and the fill order agree as long as both read them. MakeMember
 * adds the fixed prefixes and the padded amounts. StampaPraticaMember keeps one member for the
 * whole program, and the dialog opens through OpenCardPrint.
 */
#include "cases/TfrmStampaPratica.h"

#include "common/print/CardReading.h"
#include "common/print/ReportTemplates.h"

namespace {

// Page 1's general rows in print order, each a label and a memo named like the window's field;
// this order is also the fill order in ValueMemos. Client and counterparty repeat the labels
// "Codice fiscale:", "Denominazione Ditta:" and "Partita IVA:", but each row writes a different
// memo, so 28 rows give 28 memos.
const QList<CardRow> &GeneralRows()
{
    static const QList<CardRow> rows = {
        {QStringLiteral("Nome pratica:"), QStringLiteral("txtPratica")},
        {QStringLiteral("Categoria:"), QStringLiteral("txtCategoria")},
        {QStringLiteral("Data apertura:"), QStringLiteral("txtDataInizio")},
        {QStringLiteral("Data chiusura:"), QStringLiteral("txtDataFine")},
        {QStringLiteral("Oggetto:"), QStringLiteral("txtOggetto")},
        {QStringLiteral("Stato attuale:"), QStringLiteral("txtStato")},
        {QStringLiteral("Protocollo interno:"), QStringLiteral("txtProtocolloInt")},
        {QStringLiteral("Protocollo generale:"), QStringLiteral("txtProtocolloGen")},
        {QStringLiteral("Numero archivio"), QStringLiteral("txtNumArchivio")},
        {QStringLiteral("Posizione:"), QStringLiteral("txtPosizione")},
        {QStringLiteral("Data archiviazione:"), QStringLiteral("txtDataArc")},
        {QStringLiteral("Dettagli:"), QStringLiteral("txtDettagli")},
        {QStringLiteral("Tariffa applicata:"), QStringLiteral("txtTariffa")},
        {QStringLiteral("Cliente:"), QStringLiteral("txtCliente")},
        {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFiscCli")},
        {QStringLiteral("Denominazione Ditta:"), QStringLiteral("txtDittaCli")},
        {QStringLiteral("Partita IVA:"), QStringLiteral("txtIvaCli")},
        {QStringLiteral("Avvocato difensore:"), QStringLiteral("txtDifensore")},
        {QStringLiteral("Recapito telefonico:"), QStringLiteral("txtTelDifensore")},
        {QStringLiteral("Controparte:"), QStringLiteral("txtControparte")},
        {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFiscCon")},
        {QStringLiteral("Denominazione Ditta:"), QStringLiteral("txtDittaCon")},
        {QStringLiteral("Partita IVA:"), QStringLiteral("txtIvaCon")},
        {QStringLiteral("Avvocato avversario:"), QStringLiteral("txtAvversario")},
        {QStringLiteral("Recapito telefonico:"), QStringLiteral("txtTelAvversario")},
        {QStringLiteral("Altri soggetti interessati:"), QStringLiteral("txtSoggetti")},
        {QStringLiteral("Questioni in sospeso:"), QStringLiteral("txtQuestioni")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
    };
    return rows;
}

const QList<CardRow> &JudicialRows()
{
    // Builds a row with two memos on one line: the first memo is firstWidth wide and the second
    // starts at secondX. For example, "Autorità competente:" gives txtAutorita a width of 85 and
    // starts txtForo at 131. The label goes through UTF-8 because of its accented letter; the memo
    // names are plain ASCII.
    const auto split = [](const char *label, const char *first, double firstWidth, const char *second, double secondX) {
        return CardRow{QString::fromUtf8(label), QString::fromLatin1(first), QString::fromLatin1(second), firstWidth,
                       secondX};
    };
    // 22 rows, 4 of them split, so 26 memos; with the 28 general ones, page 1 fills 54. The four
    // tables have 18 columns in all, so 18 table rows add 324 memos, making the sheet's 378.
    static const QList<CardRow> rows = {
        {QStringLiteral("Registro:"), QStringLiteral("txtRegistro")},
        {QStringLiteral("Tipo atto:"), QStringLiteral("txtAtto")},
        {QStringLiteral("Deposito atto:"), QStringLiteral("txtDeposito")},
        {QStringLiteral("N. RG / RF:"), QStringLiteral("txtRG")},
        split("Autorità competente:", "txtAutorita", 85, "txtForo", 131),
        split("Ufficio Giudiziario:", "txtUfficio", 85, "txtSezione", 131),
        {QStringLiteral("Giudice Istruttore:"), QStringLiteral("txtIstruttore")},
        {QStringLiteral("Ruolo:"), QStringLiteral("txtRuolo")},
        {QStringLiteral("Giudice:"), QStringLiteral("txtGiudice")},
        {QStringLiteral("Grado di giudizio:"), QStringLiteral("txtGrado")},
        {QStringLiteral("Data iscrizione:"), QStringLiteral("txtDataIsc")},
        {QStringLiteral("Prima comparizione:"), QStringLiteral("txtComparizione")},
        {QStringLiteral("Contributo unificato:"), QStringLiteral("txtContributo")},
        {QStringLiteral("Mediazione / Conciliazione:"), QStringLiteral("txtMediazione")},
        {QStringLiteral("Valore causa:"), QStringLiteral("txtValore")},
        {QStringLiteral("Domanda giudiziale:"), QStringLiteral("txtDomanda")},
        {QStringLiteral("Mezzi di prova:"), QStringLiteral("txtMezzi")},
        {QStringLiteral("Telefax / E-mail Attore:"), QStringLiteral("txtAttore")},
        {QStringLiteral("Telefax / E-mail Convenuto:"), QStringLiteral("txtConvenuto")},
        split("Sentenza:", "txtSentenza", 104, "txtDataSen", 150),
        split("Ricorso:", "txtRicorso", 104, "txtDataRic", 150),
        {QStringLiteral("Dati antiriciclaggio:"), QStringLiteral("txtAntiriciclaggio")},
    };
    return rows;
}

// The four tables in the order the sheet prints and fills them: page 2 upper and lower,
// then page 3 upper and lower.
const QList<TableBlock> &Tables()
{
    const auto left = Qt::AlignLeft;
    const auto centre = Qt::AlignHCenter;
    // Each table is its title memo, its title text and its columns; each column is a header, the
    // column name its memos are built from, two numbers and an alignment. The numbers step so that
    // each column starts 1.2 after the previous column's start plus width: 2 + 22.8 + 1.2 = 26,
    // and 26 + 83.8 + 1.2 = 111. Only the amounts are right-aligned.
    static const QList<TableBlock> tables = {
        {QStringLiteral("titAttivita"), QStringLiteral("ATTIVITA' SVOLTE"),
         {{QStringLiteral("DATA"), QStringLiteral("DataAtt"), 2, 22.8, centre},
          {QStringLiteral("DESCRIZIONE ATTIVITA'"), QStringLiteral("DescAtt"), 26, 83.8, left},
          {QStringLiteral("PERSONA INCARICATA"), QStringLiteral("PersonaAtt"), 111, 41.8, left},
          {QStringLiteral("ESITO"), QStringLiteral("EsitoAtt"), 154, 33.8, left}}},
        {QStringLiteral("titUdienze"), QStringLiteral("CALENDARIO UDIENZE"),
         {{QStringLiteral("DATA"), QStringLiteral("DataUd"), 2, 22.8, centre},
          {QStringLiteral("ORA"), QStringLiteral("OraUd"), 26, 12.8, centre},
          {QStringLiteral("OGGETTO DELL'UDIENZA"), QStringLiteral("OggettoUd"), 40, 83.8, left},
          {QStringLiteral("LUOGO"), QStringLiteral("LuogoUd"), 125, 30.8, left},
          {QStringLiteral("GIUDICE DESIGNATO"), QStringLiteral("GiudiceUd"), 157, 30.8, left}}},
        {QStringLiteral("titDocumenti"), QStringLiteral("DOCUMENTI PRODOTTI"),
         {{QStringLiteral("PROT. N."), QStringLiteral("ProtDoc"), 2, 22.8, centre},
          {QStringLiteral("DATA"), QStringLiteral("DataDoc"), 26, 22.8, centre},
          {QStringLiteral("OGGETTO DEL DOCUMENTO"), QStringLiteral("OggettoDoc"), 50, 73.8, left},
          {QStringLiteral("MITTENTE"), QStringLiteral("MittenteDoc"), 125, 30.8, left},
          {QStringLiteral("DESTINATARIO"), QStringLiteral("DestinatarioDoc"), 157, 30.8, left}}},
        {QStringLiteral("titPagamenti"), QStringLiteral("STATO PAGAMENTI"),
         {{QStringLiteral("DATA"), QStringLiteral("DataPag"), 2, 22.8, centre},
          {QStringLiteral("CAUSALE DEL PAGAMENTO"), QStringLiteral("CausalePag"), 26, 83.8, left},
          {QStringLiteral("MODALITA'"), QStringLiteral("ModalitaPag"), 111, 47.8, left},
          {QStringLiteral("IMPORTO"), QStringLiteral("ImportoPag"), 160, 27.8, Qt::AlignRight}}},
    };
    return tables;
}

// Every value memo in fill order: page 1 row by row, then each table column by column.
QStringList ValueMemos()
{
    // Must match the template memo for memo: a split row's second memo follows its first, just as
    // it does on the printed line.
    QStringList memos;
    for (const QList<CardRow> *rows : {&GeneralRows(), &JudicialRows()}) {
        for (const CardRow &row : *rows) {
            memos.append(row.memo);
            if (!row.secondMemo.isEmpty())
                memos.append(row.secondMemo);
        }
    }
    for (const TableBlock &table : Tables()) {
        for (const TableColumn &column : table.columns) {
            // Column by column: every row of DataAtt comes before the rows of DescAtt, and rows
            // count from 1 up to TableRows inclusive.
            for (int r = 1; r <= TableRows; ++r)
                memos.append(TableMemoName(column.column, r));
        }
    }
    return memos;
}

CardPrintMember MakeMember()
{
    // The member carries its object name, the factory that builds a fresh sheet, and the memos in
    // fill order.
    CardPrintMember member{QStringLiteral("frmStampaPratica"), MakeSchedaPratica, ValueMemos()};
    // Written also before an empty value: an empty court prints "Foro: " alone.
    member.prefixes = {{QStringLiteral("txtForo"), QStringLiteral("Foro: ")},
                       {QStringLiteral("txtSezione"), QStringLiteral("Sezione: ")},
                       {QStringLiteral("txtDataSen"), QStringLiteral("Data: ")},
                       {QStringLiteral("txtDataRic"), QStringLiteral("Data: ")}};
    // Each row's amount gets its own computed value, read through CardValue and followed by one
    // blank. The lambda copies memo, so each closure keeps reading its own row's amount memo after
    // the loop has moved on.
    for (int r = 1; r <= TableRows; ++r) {
        const QString memo = TableMemoName(QStringLiteral("ImportoPag"), r);
        member.computed.insert(memo, [memo](const FieldReader &read) { return CardValue(read, memo) + QLatin1Char(' '); });
    }
    return member;
}

} // namespace

report::ReportTemplate MakeSchedaPratica()
{
    using report::ReportPage;
    report::ReportTemplate sheet(QStringLiteral("Scheda Pratica"));

    ReportPage first(QStringLiteral("Page1"));
    AddCardTitleBar(first, QStringLiteral("SCHEDA INFORMATIVA PRATICA"));
    // The general rows start at 12; the judicial bar at 156.5 comes before the judicial rows at
    // 161.
    AddSectionBar(first, QStringLiteral("titDatiGenerali"), QStringLiteral("DATI GENERALI"), 7.4, 4.2);
    AddCardRows(first, 12, GeneralRows());
    AddSectionBar(first, QStringLiteral("titDatiGiudiziali"), QStringLiteral("DATI GIUDIZIALI"), 156.5, 4.2);
    // The last argument continues the general rows' count: 28 + 1 = 29 for the first judicial row.
    AddCardRows(first, 161, JudicialRows(), int(GeneralRows().size()) + 1);
    AddCardFooter(first, 272);
    sheet.pages.append(first);

    const QList<TableBlock> &tables = Tables();
    // p = 0 makes Page2 with tables 0 and 1 (activities above, hearings below at 141); p = 1 makes
    // Page3 with tables 2 and 3 (documents and payments).
    for (int p = 0; p < 2; ++p) {
        ReportPage page(QStringLiteral("Page%1").arg(p + 2));
        AddTableBlock(page, 1, tables.at(2 * p));
        AddTableBlock(page, 141, tables.at(2 * p + 1));
        sheet.pages.append(page);
    }
    return sheet;
}

const CardPrintMember &StampaPraticaMember()
{
    // Built on first use and shared by every case print dialog after that.
    static const CardPrintMember member = MakeMember();
    return member;
}

TfrmStampaPratica::TfrmStampaPratica(QWidget *owner, FieldReader reader)
    : TfrmStampaScheda(owner, StampaPraticaMember(), std::move(reader))
{
}

void TfrmStampaPratica::Open(QWidget *owner, FieldReader reader)
{
    OpenCardPrint<TfrmStampaPratica>(owner, std::move(reader));
}

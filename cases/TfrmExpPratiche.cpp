/*
 * Describes the case archive export for TfrmEsporta. Member packs into one EsportaMember the
 * window's captions, the output file name, the sheet name, the help, 25 grid columns drawn from
 * case fields, and a fill function that turns the case archive into grid rows. The constructor
 * passes that member to the base class, so everything the window shows comes from here. Columns()
 * ties each grid column to a SchedaPratica field index; the fill function reads the archive only
 * when it is called.
 */
#include "cases/TfrmExpPratiche.h"

#include "cases/SchedaPratica.h"
#include "common/help/HelpTopics.h"
#include "common/records/ArchiveFile.h"

namespace {

using namespace SchedaPratica;

// The case's general data, the parties and their codes, the judge and the notes; company
// names, telephones, the other judicial data, the tables, the flag and the attachments
// stay out of the file.
QList<EsportaColumn> Columns()
{
    // The last value of each entry is a SchedaPratica::Field enumerator, so a column keeps
    // pointing at its own field even if the record's numbering changes; the list order is the
    // order of the grid's columns.
    return {
        {"colPratica", "Nome pratica", 280, true, "Nome pratica", 250, Pratica},
        {"colCategoria", "Categoria", 250, true, "Categoria", 250, Categoria},
        {"colDataInizio", "Data apertura", 150, true, "Data apertura", 200, DataInizio},
        {"colDataFine", "Data chiusura", 150, false, "Data chiusura", 200, DataFine},
        {"colOggetto", "Oggetto", 300, true, "Oggetto", 350, Oggetto},
        {"colStato", "Stato attuale", 200, false, "Stato attuale", 250, Stato},
        {"colProtocolloInt", "Protocollo interno", 150, false, "Protocollo interno", 200, ProtocolloInt},
        {"colProtocolloGen", "Protocollo generale", 150, true, "Protocollo generale", 200, ProtocolloGen},
        {"colNumArchivio", "Numero archivio", 150, true, "Numero archivio", 200, NumArchivio},
        {"colPosizione", "Posizione", 150, true, "Posizione", 200, Posizione},
        {"colDataArc", "Data archiviazione", 150, false, "Data archiviazione", 200, DataArc},
        {"colDettagli", "Dettagli", 300, true, "Dettagli", 350, Dettagli},
        {"colTariffa", "Tariffa applicata", 250, true, "Tariffa applicata", 250, Tariffa},
        {"colCliente", "Cliente", 250, true, "Cliente", 250, Cliente},
        {"colCodFiscCli", "Codice fiscale Cliente", 200, false, "Codice fiscale Cliente", 250, CodFiscCli},
        {"colIvaCli", "Partita IVA Cliente", 200, false, "Partita IVA Cliente", 250, IvaCli},
        {"colDifensore", "Avvocato difensore", 250, true, "Avvocato difensore", 250, Difensore},
        {"colControparte", "Controparte", 250, false, "Controparte", 250, Controparte},
        {"colCodFiscCon", "Codice fiscale Controparte", 200, false, "Codice fiscale Controparte", 250, CodFiscCon},
        {"colIvaCon", "Partita IVA Controparte", 200, false, "Partita IVA Controparte", 250, IvaCon},
        {"colAvversario", "Avvocato avversario", 250, false, "Avvocato avversario", 250, Avversario},
        {"colSoggetti", "Altri soggetti interessati", 300, false, "Altri soggetti interessati", 350, Soggetti},
        {"colQuestioni", "Questioni in sospeso", 300, false, "Questioni in sospeso", 350, Questioni},
        {"colGiudice", "Giudice", 250, false, "Giudice", 250, Giudice},
        {"colNote", "Note", 300, false, "Note", 350, Note},
    };
}

} // namespace

// Three paragraphs separated by \r\n\r\n, the same separator that PraticheHelpText uses between
// its paragraphs.
QString ExpPraticheHelpText()
{
    return QStringLiteral(
        "Il comando di esportazione trasferisce l'intero archivio delle pratiche in un foglio "
        "elettronico in formato .XLS, che può essere aperto con qualsiasi programma in grado di "
        "leggere questo formato, come Microsoft Excel, LibreOffice Calc o Apache OpenOffice Calc."
        "\r\n\r\n"
        "Per eseguire l'esportazione è sufficiente fare clic sull'icona del foglio elettronico "
        "nella finestra che mostra la griglia dei dati e confermare: il file viene creato "
        "immediatamente e, rispondendo sì alla domanda successiva, viene aperto con il programma "
        "predefinito."
        "\r\n\r\n"
        "Una volta aperto, il file può essere salvato in qualsiasi cartella del proprio computer "
        "e con il nome che si preferisce.");
}

// Static, so the description can be built with no window; the constructor calls it while
// initialising the TfrmEsporta base, before its own body runs.
EsportaMember TfrmExpPratiche::Member()
{
    EsportaMember member;
    member.objectName = QStringLiteral("frmExpPratiche");
    member.caption = QStringLiteral(" Esporta archivio pratiche in Microsoft Excel");
    member.fileName = QStringLiteral("Pratiche.xls");
    member.sheetName = QStringLiteral("Riepilogo Pratiche");
    member.helpTitle = HelpTopic::ExpPratiche;
    member.helpText = ExpPraticheHelpText();
    member.columns = Columns();
    // Each call builds a fresh ArchiveFile from ArchivePath() and Layout(), so the path is worked
    // out when the export runs, not when the member is made; rowOf is passed through unchanged to
    // ArchiveGridContent.
    member.fill = [](const GridRowBuilder &rowOf) { return ArchiveGridContent(ArchiveFile(ArchivePath(), Layout()), rowOf); };
    return member;
}

// The body is empty: all of the window's content comes from Member() through the base class.
TfrmExpPratiche::TfrmExpPratiche(QWidget *owner) : TfrmEsporta(owner, Member())
{
}

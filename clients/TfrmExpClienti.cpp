/*
 * Describes the export of the client archive to a spreadsheet and hands that description to
 * TfrmEsporta. Member() gathers the window's names, the output file and sheet names, the help
 * text, the column list and a fill function, and the constructor passes it to the base window. The
 * fill function reads the archive and turns its records into grid content through the row builder
 * it is given. Each column reads one client field, except the first, which joins surname and first
 * name through FullName.
 */
#include "clients/TfrmExpClienti.h"

#include "clients/SchedaCliente.h"
#include "common/records/ArchiveFile.h"
#include "common/help/HelpTopics.h"
#include "common/records/TextRoutines.h"


namespace {

using namespace SchedaCliente;

// Surname, a blank, first name, trimmed as one.
QByteArray FullName(const RecordView &client)
{
    // Only the ends of the joined text are trimmed, so an empty part loses its blank while blanks
    // between the two parts stay: surname "Rossi" with no first name gives "Rossi ", which comes
    // back as "Rossi".
    QByteArray joined = client.bytes(Cognome).toByteArray();
    joined.append(' ').append(client.bytes(Nome));
    return TrimmedBytes(joined).toByteArray();
}

QList<EsportaColumn> Columns()
{
    // The order of this list is the order of the columns. Each entry carries a control name, two
    // captions, two widths and a flag, then the field it reads; the first entry passes -1 and
    // FullName in place of a field. The captions differ in a few entries, such as the birthplace
    // column, and the Zona field appears under the company-name title, as in the client search.
    return {
        {"colDipendente", "Cognome e nome Cliente", 250, true, "Cognome e nome Cliente", 250, -1, FullName},
        {"colCodFisc", "Codice fiscale", 150, true, "Codice fiscale", 200, CodFisc},
        {"colDataNasc", "Data di nascita", 120, true, "Data di nascita", 200, DataNasc},
        {"colComuneNasc", "Comune / Stato estero di nascita", 250, true, "Comune di nascita", 250, ComuneNasc},
        {"colIva", "Partita IVA", 150, false, "Partita IVA", 200, Iva},
        {"colIndirizzo", "Indirizzo di residenza", 250, true, "Indirizzo di residenza", 250, Indirizzo},
        {"colComuneRes", "Comune di residenza", 250, false, "Città di residenza", 250, ComuneRes},
        {"colRecapito", "Recapito preferenziale", 200, true, "Recapito preferenziale", 250, Recapito},
        {"colTelCasa", "Tel. casa", 200, false, "Tel. casa", 200, TelCasa},
        {"colTelCel", "Tel. cellulare", 200, true, "Tel. cellulare", 200, TelCel},
        {"colEmail", "E-mail", 250, true, "E-mail", 250, Email},
        {"colProfessione", "Professione", 250, true, "Professione", 250, Professione},
        {"colIban", "IBAN", 250, false, "IBAN", 300, Iban},
        {"colIntestatario", "Intestatario C/C", 250, true, "Intestatario C/C", 250, Intestatario},
        {"colPagamento", "Modalità di pagamento", 250, true, "Modalità di pagamento", 250, Pagamento},
        {"colProdotti", "Servizi richiesti", 300, true, "Servizi richiesti", 300, Prodotti},
        {"colTipoDoc", "Tipo documento", 250, false, "Tipo documento", 250, TipoDoc},
        {"colNumDoc", "Numero documento", 200, false, "Numero documento", 250, NumDoc},
        {"colEnteRil", "Ente di rilascio", 250, false, "Ente di rilascio", 250, EnteRil},
        {"colDataRil", "Data rilascio", 200, false, "Data di rilascio", 200, DataRil},
        {"colDataSca", "Data scadenza", 200, true, "Data di scadenza", 200, DataSca},
        {"colCodice", "Codice Cliente", 250, false, "Codice Cliente", 250, Codice},
        {"colCategoria", "Categoria", 250, true, "Categoria", 250, Categoria},
        {"colZona", "Denominazione Ditta", 250, true, "Denominazione Ditta", 250, Zona},
        {"colNote", "Note", 300, false, "Note", 300, Note},
    };
}

} // namespace

QString ExpClientiHelpText()
{
    // Paragraphs are separated by blank lines written as CR LF pairs.
    return QStringLiteral(
        "Il comando di esportazione scrive i dati di tutti i clienti presenti in archivio in un "
        "foglio elettronico, che può essere aperto con qualsiasi programma in grado di leggere il "
        "formato .XLS.\r\n\r\n"
        "Aperta la finestra con la griglia dei dati, basta fare clic sull'icona del foglio "
        "elettronico e confermare l'esportazione: il file viene creato subito e, rispondendo sì "
        "alla domanda successiva, viene aperto.\r\n\r\n"
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
        "qualsiasi.");
}

EsportaMember TfrmExpClienti::Member()
{
    EsportaMember member;
    member.objectName = QStringLiteral("frmExpClienti");
    member.caption = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    member.fileName = QStringLiteral("Clienti.xls");
    member.sheetName = QStringLiteral("Riepilogo Clienti");
    member.helpTitle = HelpTopic::ExpClienti;
    member.helpText = ExpClientiHelpText();
    member.columns = Columns();
    // The archive file is opened each time fill runs, not when Member() is built, so the export
    // holds the records on disk at that moment.
    member.fill = [](const GridRowBuilder &rowOf) {
        return ArchiveGridContent(ArchiveFile(ArchivePath(), Layout()), rowOf);
    };
    return member;
}

// Member() is static, so the description can be built without a window, and each window gets its
// own copy.
TfrmExpClienti::TfrmExpClienti(QWidget *owner) : TfrmEsporta(owner, Member())
{
}

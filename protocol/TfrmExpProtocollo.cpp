/*
 * Sets up the export of the year open in the register. ProtocolGridMember gives the columns, the
 * file name and the sheet name that the register's grid windows share. Member adds this window's
 * name, caption and help, plus a fill step that reads the archive at archivePath into grid rows.
 * The constructor passes the finished description to TfrmEsporta, which does the grid and the
 * file.
 */
#include "protocol/TfrmExpProtocollo.h"

#include "common/help/HelpTopics.h"
#include "common/records/ArchiveFile.h"
#include "protocol/SchedaProtocollo.h"

namespace {

using namespace SchedaProtocollo;

// The file's columns are wider than the grid's where a date or a number is shown; the
// registration, the office, the operator and the category are the register's own.
QList<EsportaColumn> Columns()
{
    // Eighteen columns in record order, one for each record field except Copia; the attachment
    // slots get none. Each entry pairs a grid column with a file column and ends with the record
    // field that fills both. For example, Numero is 180 wide in the grid and 200 in the file.
    return {
        {"colNumero", "N. protocollo", 180, false, "N. protocollo", 200, Numero},
        {"colTipologia", "Tipologia posta", 250, false, "Tipologia posta", 250, Tipologia},
        {"colDataReg", "Data registrazione", 150, true, "Data registrazione", 200, DataReg},
        {"colUfficio", "Ufficio", 250, true, "Ufficio", 250, Ufficio},
        {"colOperatore", "Operatore", 250, true, "Operatore", 250, Operatore},
        {"colCategoria", "Categoria", 250, true, "Categoria", 250, Categoria},
        {"colCollocazione", "Collocazione documento cartaceo", 300, false, "Collocazione documento cartaceo", 300,
         Collocazione},
        {"colOggetto", "Oggetto", 300, false, "Oggetto", 300, Oggetto},
        {"colDataSpe", "Data spedizione", 180, false, "Data spedizione", 200, DataSpe},
        {"colDataRic", "Data ricezione", 180, false, "Data ricezione", 200, DataRic},
        {"colFormato", "Formato", 250, false, "Formato", 250, Formato},
        {"colPagine", "N. pagine", 180, false, "N. pagine", 200, Pagine},
        {"colRiferimenti", "Riferimenti", 300, false, "Riferimenti", 300, Riferimenti},
        {"colNote", "Note", 350, false, "Note", 300, Note},
        {"colMittente", "Mittente", 250, false, "Mittente", 250, Mittente},
        {"colRecapitoMit", "Recapito mittente", 250, false, "Recapito mittente", 250, RecapitoMit},
        {"colDestinatario", "Destinatario", 250, false, "Destinatario", 250, Destinatario},
        {"colRecapitoDes", "Recapito destinatario", 250, false, "Recapito destinatario", 250, RecapitoDes},
    };
}

} // namespace

EsportaMember ProtocolGridMember()
{
    EsportaMember member;
    // Only the file, sheet and columns are set here; each window fills in the rest of the member.
    member.fileName = QStringLiteral("Protocollo.xls");
    member.sheetName = QStringLiteral("Protocollo Documenti");
    member.columns = Columns();
    return member;
}

QString ExpProtocolloHelpText()
{
    // Paragraphs are separated by CR LF CR LF, as in the register's main help.
    return QStringLiteral(
        "Il comando di esportazione scrive tutti i documenti protocollati nell'anno aperto nel registro in un "
        "foglio elettronico, che può essere aperto con qualsiasi programma in grado di leggere il formato "
        ".XLS.\r\n\r\n"
        "Aperta la finestra con la griglia dei dati, basta fare clic sull'icona del foglio elettronico e "
        "confermare l'esportazione: il file viene creato subito e, rispondendo sì alla domanda successiva, "
        "viene aperto.\r\n\r\n"
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
        "qualsiasi.");
}

EsportaMember TfrmExpProtocollo::Member(const QString &archivePath)
{
    // Starting from the shared member keeps this window's columns, file and sheet the same as the
    // other grid window's.
    EsportaMember member = ProtocolGridMember();
    member.objectName = QStringLiteral("frmExpProtocollo");
    member.caption = QStringLiteral(" Esporta protocollo documenti in Microsoft Excel");
    member.helpTitle = HelpTopic::ExpProtocollo;
    member.helpText = ExpProtocolloHelpText();
    // The lambda captures only the path, so the archive is opened when the fill step runs, not
    // when Member builds the description.
    member.fill = [archivePath](const GridRowBuilder &rowOf) {
        return ArchiveGridContent(ArchiveFile(archivePath, Layout()), rowOf);
    };
    return member;
}

TfrmExpProtocollo::TfrmExpProtocollo(QWidget *owner, const QString &archivePath)
    : TfrmEsporta(owner, Member(archivePath))
{
}

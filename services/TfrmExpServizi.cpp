/*
 * Builds the description that TfrmEsporta needs to export the service register to Servizi.xls:
 * window name and caption, sheet name, help, the column list and a fill callback. Member only
 * gathers values. The fill callback is what reaches the data: when it runs, it reads the archive
 * at the service window's archive path with the service layout and turns it into grid content
 * through the row builder it is given.
 */
#include "services/TfrmExpServizi.h"

#include "common/help/HelpTopics.h"
#include "common/records/ArchiveFile.h"
#include "common/scheda/TfrmScheda.h"
#include "services/SchedaServizio.h"
#include "services/ServiceListHelp.h"

namespace {

using namespace SchedaServizio;

// The invoice and the attachments stay out of the sheet.
QList<EsportaColumn> Columns()
{
    // Each entry ends with the SchedaServizio field it reads. The list order is the column order,
    // and it follows the fields of the service card.
    return {
        {"colID", "Codice ID servizio", 180, false, "Codice ID servizio", 200, ID},
        {"colTipologia", "Tipologia", 250, false, "Tipologia", 250, Tipologia},
        {"colDescrizione", "Descrizione", 300, true, "Descrizione", 300, Descrizione},
        {"colTariffa", "Tariffa", 180, true, "Tariffa", 200, Tariffa},
        {"colDataRic", "Data richiesta", 150, true, "Data richiesta", 200, DataRic},
        {"colDataEsp", "Data espletamento", 150, true, "Data espletamento", 200, DataEsp},
        {"colPagamento", "Modalità di pagamento", 250, false, "Modalità di pagamento", 300, Pagamento},
        {"colCliente", "Cognome e nome Cliente", 250, false, "Cognome e nome Cliente", 250, Cliente},
        {"colCodFisc", "Codice fiscale", 200, false, "Codice fiscale", 200, CodFisc},
        {"colDitta", "Denominazione Ditta", 250, false, "Denominazione Ditta", 250, Ditta},
        {"colIva", "Partita IVA", 150, false, "Partita IVA", 200, Iva},
        {"colStato", "Stato avanzamento", 250, false, "Stato avanzamento", 300, Stato},
        {"colUffici", "Uffici contattati", 300, false, "Uffici contattati", 300, Uffici},
        {"colDocumenti", "Documenti prodotti", 300, false, "Documenti prodotti", 300, Documenti},
        {"colQuestioni", "Questioni in sospeso", 300, false, "Questioni in sospeso", 300, Questioni},
        {"colNote", "Note", 350, false, "Note", 300, Note},
        {"colPagato", "Pagato", 120, false, "Pagato", 150, Pagato},
    };
}

} // namespace

// Static, so the constructor can build the description in its base initializer, before TfrmEsporta
// exists.
EsportaMember TfrmExpServizi::Member(TfrmScheda *servizi)
{
    EsportaMember member;
    member.objectName = QStringLiteral("frmExpServizi");
    member.caption = QStringLiteral(" Esporta registro servizi in Microsoft Excel");
    member.fileName = QStringLiteral("Servizi.xls");
    member.sheetName = QStringLiteral("Registro Servizi");
    member.helpTitle = HelpTopic::ExpServizi;
    member.helpText = ExpServiziHelpText();
    member.columns = Columns();
    // The lambda captures the window, not the path. archivePath() is read each time fill runs, so
    // the year open at that moment is exported, and servizi must still exist then.
    member.fill = [servizi](const GridRowBuilder &rowOf) {
        return ArchiveGridContent(ArchiveFile(servizi->archivePath(), Layout()), rowOf);
    };
    return member;
}

TfrmExpServizi::TfrmExpServizi(TfrmScheda *servizi) : TfrmEsporta(servizi, Member(servizi))
{
}

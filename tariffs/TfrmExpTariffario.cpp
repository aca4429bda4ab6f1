/*
 * Describes the export of the whole tariff archive as an EsportaMember and hands it to
 * TfrmEsporta, which shows the grid and writes the file. The member carries the window's object
 * name, caption, the Tariffario.xls file name and sheet name, the help topic and text, the
 * columns, and a fill function. That function opens the archive at its path with the tariff layout
 * and lets ArchiveGridContent turn it into rows.
 */
#include "tariffs/TfrmExpTariffario.h"

#include "common/help/HelpTopics.h"
#include "common/records/ArchiveFile.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TariffHelp.h"

namespace {

using namespace SchedaTariffa;

// The request form and the attachments stay out of the sheet.
QList<EsportaColumn> Columns()
{
    // Each entry gives a control name, a grid caption, a width, a flag, a sheet heading, a second
    // width and the record field it reads. The entries follow record order from ID to TarScontata,
    // skipping Copia and the attachment slots.
    return {
        {"colID", "Codice ID servizio", 180, true, "Codice ID servizio", 200, ID},
        {"colTipologia", "Tipologia", 250, true, "Tipologia", 250, Tipologia},
        {"colDescrizione", "Descrizione", 300, true, "Descrizione", 300, Descrizione},
        {"colOrdinaria", "Tariffa ordinaria", 150, false, "Tariffa ordinaria", 200, Ordinaria},
        {"colScontata", "Tariffa scontata", 150, true, "Tariffa scontata", 200, Scontata},
        {"colSpese", "Spese accessorie", 300, false, "Spese accessorie", 300, Spese},
        {"colPersona", "Persona addetta", 250, false, "Persona addetta", 250, Persona},
        {"colCodFisc", "Codice fiscale", 150, true, "Codice fiscale", 200, CodFisc},
        {"colRecapito", "Tel. preferenziale", 150, true, "Tel. preferenziale", 200, Recapito},
        {"colEmail", "E-mail", 250, true, "E-mail", 250, Email},
        {"colUffici", "Uffici interessati", 300, false, "Uffici interessati", 300, Uffici},
        {"colRequisiti", "Requisiti necessari", 300, true, "Requisiti necessari", 300, Requisiti},
        {"colDocumenti", "Documenti richiesti", 300, true, "Documenti richiesti", 300, Documenti},
        {"colPagamento", "Modalità pagamento", 250, true, "Modalità pagamento", 250, Pagamento},
        {"colTempi", "Tempi occorrenti", 250, false, "Tempi occorrenti", 250, Tempi},
        {"colNote", "Note", 300, false, "Note", 300, Note},
        {"colSconto", "Sconto", 120, true, "Sconto", 150, TarScontata},
    };
}

} // namespace

EsportaMember TfrmExpTariffario::Member()
{
    EsportaMember member;
    member.objectName = QStringLiteral("frmExpTariffario");
    member.caption = QStringLiteral(" Esporta tariffario servizi in Microsoft Excel");
    member.fileName = QStringLiteral("Tariffario.xls");
    member.sheetName = QStringLiteral("Tariffario Servizi");
    member.helpTitle = HelpTopic::ExpTariffario;
    member.helpText = ExpTariffarioHelpText();
    member.columns = Columns();
    // The archive is opened inside the lambda, so it is read each time fill runs, not when Member
    // is called.
    member.fill = [](const GridRowBuilder &rowOf) { return ArchiveGridContent(ArchiveFile(ArchivePath(), Layout()), rowOf); };
    return member;
}

TfrmExpTariffario::TfrmExpTariffario(QWidget *owner) : TfrmEsporta(owner, Member())
{
}

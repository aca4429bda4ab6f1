/*
 * Sets up the protocol search window. ProtocolSearch describes the result list and ten filters,
 * each binding a search field and its caption to a record field. The constructor passes that
 * description to TfrmRicerca. The result columns and the import keys are exposed as functions, so
 * other protocol windows list entries in the same line and register on the same keys.
 */
#include "protocol/TfrmTrovaProtocollo.h"

#include "protocol/SchedaProtocollo.h"

using namespace SchedaProtocollo;

namespace {

// The office is no filter: one office keeps one register.
RicercaMember ProtocolSearch(const QString &archivePath)
{
    // The path is fixed when the window is built; the lambda always returns that same path.
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaProtocollo"),
            .caption = QStringLiteral(" Trova documenti protocollati"),
            .layout = &Layout(),
            .archivePath = [archivePath] { return archivePath; },
            .columns = ProtocolResultColumns(),
            .printTitle = QStringLiteral("Protocollo documenti"),
        },
        .filters = {
            {"txtNumero", QStringLiteral("N. protocollo:"), Numero},
            {"txtTipologia", QStringLiteral("Tipologia posta (in entrata, in uscita, interna):"), Tipologia},
            {"txtDataReg", QStringLiteral("Data registrazione (gg/mm/aaaa):"), DataReg},
            {"txtOperatore", QStringLiteral("Operatore:"), Operatore},
            {"txtCategoria", QStringLiteral("Categoria:"), Categoria},
            {"txtOggetto", QStringLiteral("Oggetto:"), Oggetto},
            {"txtMittente", QStringLiteral("Mittente:"), Mittente},
            {"txtDestinatario", QStringLiteral("Destinatario:"), Destinatario},
            {"txtRiferimenti", QStringLiteral("Riferimenti:"), Riferimenti},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .keys = &ProtocolImportKeys(),
    };
}

} // namespace

const ResultColumns &ProtocolResultColumns()
{
    // Built once on first use; widths 14, 10, 10, 35 and 24, with the addressee last and
    // unbounded.
    static const ResultColumns columns = {
        {QStringLiteral("Prot. n. "), {Numero}, 14},
        {QStringLiteral("  Data: "), {DataReg}, 10},
        {QStringLiteral("  Posta: "), {Tipologia}, 10},
        {QStringLiteral("  "), {Oggetto}, 35},
        {QStringLiteral("  Da: "), {Mittente}, 24},
        {QStringLiteral("  A: "), {Destinatario}},
    };
    return columns;
}

CallerKeys<FoundRecord> &ProtocolImportKeys()
{
    // One instance for the whole module: every search and every window that takes a chosen entry
    // share these keys.
    static CallerKeys<FoundRecord> keys;
    return keys;
}

TfrmTrovaProtocollo::TfrmTrovaProtocollo(QWidget *owner, const QString &archivePath)
    : TfrmRicerca(owner, ProtocolSearch(archivePath))
{
}

TfrmTrovaProtocollo::~TfrmTrovaProtocollo() = default;

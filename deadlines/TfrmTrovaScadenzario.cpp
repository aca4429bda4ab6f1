/*
 * Builds the deadline search window by handing the generic search form one description of it. The
 * description gives the window name and caption, the deadline record layout and the result columns
 * with their print title. It adds ten text filters, each tied to one deadline field, the wording
 * placed before the count, and the deadline keys under which a chosen entry is passed back. The
 * constructor only forwards this description, so all searching and printing happens in
 * TfrmRicerca.
 */
#include "deadlines/TfrmTrovaScadenzario.h"

#include "deadlines/DeadlineLists.h"
#include "deadlines/SchedaScadenza.h"

namespace {

using namespace SchedaScadenza;

RicercaMember DeadlineSearch(const QString &archivePath)
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaScadenzario"),
            .caption = QStringLiteral(" Trova scadenze e appuntamenti in archivio"),
            .layout = &Layout(),
            .archivePath = [archivePath] { return archivePath; },
            .columns = DeadlineResultColumns(),
            .printTitle = QStringLiteral("Riepilogo scadenze e appuntamenti"),
        },
        .filters = {
            {"txtData", QStringLiteral("Data scadenza (gg/mm/aaaa):"), Data},
            {"txtOra", QStringLiteral("Ora appuntamento (HH:MM):"), Ora},
            {"txtCliente", QStringLiteral("Cognome e nome Cliente:"), Cliente},
            {"txtCodFisc", QStringLiteral("Codice fiscale Cliente:"), CodFisc},
            {"txtID", QStringLiteral("Codice ID servizio:"), ID},
            {"txtTipologia", QStringLiteral("Tipologia:"), Tipologia},
            {"txtDescrizione", QStringLiteral("Descrizione:"), Descrizione},
            {"txtPersona", QStringLiteral("Persona addetta:"), Persona},
            {"txtDettagli", QStringLiteral("Causale scadenza:"), Dettagli},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .countWording = QStringLiteral("Il presente elenco contiene "),
        .keys = &DeadlineKeys(),
    };
}

} // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner, const QString &archivePath)
    : TfrmRicerca(owner, DeadlineSearch(archivePath))
{
}

TfrmTrovaScadenzario::~TfrmTrovaScadenzario() = default;

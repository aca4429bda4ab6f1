#include "cases/TfrmPraticheAperte.h"

#include "cases/SchedaPratica.h"
#include "cases/TfrmTrovaPratiche.h"
#include "common/records/TextRoutines.h"

using namespace SchedaPratica;

namespace {

ElencoMember PraticheAperte()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmPraticheAperte"),
            .caption = QStringLiteral(" Riepilogo pratiche aperte"),
            .layout = &Layout(),
            .archivePath = ArchivePath,
            .columns = CaseResultColumns(),
            .printTitle = QStringLiteral("Riepilogo pratiche aperte"),
        },
        // Only a flag that says "No": an empty or unknown flag is not an open case.
        .condition = [](const RecordView &pratica) {
            return MatchIf(TrimText(pratica.text(Chiusa)) == QStringLiteral("No"));
        },
        // Into the case window, as a case chosen in the case search.
        .load = [](const FoundRecord &found) { CaseFindKeys().Deliver(QStringLiteral("pratiche"), found); },
    };
}

} // namespace

TfrmPraticheAperte::TfrmPraticheAperte(QWidget *owner) : TfrmElenco(owner, PraticheAperte())
{
}

TfrmPraticheAperte::~TfrmPraticheAperte() = default;

#include "services/TfrmNonPagati.h"

#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "common/scheda/TfrmScheda.h"
#include "services/SchedaServizio.h"
#include "services/ServiceLines.h"
#include "services/TfrmTrovaServizi.h"

using namespace SchedaServizio;

namespace {

ElencoMember NonPagati(TfrmScheda *servizi)
{
    return {
        .result = {
            .objectName = QStringLiteral("frmNonPagati"),
            .caption = QStringLiteral(" Riepilogo servizi non saldati"),
            .layout = &Layout(),
            .archivePath = [servizi] { return servizi->archivePath(); },
            .columns = ServiceResultColumns(),
            .printTitle = QStringLiteral("Riepilogo servizi non saldati"),
        },
        // An empty or unknown flag is not "No": only a service marked unpaid is listed.
        .condition = [](const RecordView &service) { return MatchIf(TrimText(service.text(Pagato)) == NoText); },
        // Into the service window, as a service chosen in its search.
        .load = [](const FoundRecord &found) { ServiceImportKeys().Deliver(QStringLiteral("servizi"), found); },
    };
}

} // namespace

TfrmNonPagati::TfrmNonPagati(TfrmScheda *servizi) : TfrmElenco(servizi, NonPagati(servizi))
{
}

TfrmNonPagati::~TfrmNonPagati() = default;

/*
 * Builds the list of tariffs flagged as discounted. TariffeScontate gives TfrmElenco the tariff
 * archive, a copy of the search's columns and a condition on each record. A double-clicked line is
 * handed to the "tariffario" entry of TariffImportKeys, exactly as a pick in the tariff search
 * would be.
 */
#include "tariffs/TfrmTariffeScontate.h"

#include "common/records/TextRoutines.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TfrmTrovaTariffario.h"

using namespace SchedaTariffa;

namespace {

ElencoMember TariffeScontate()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTariffeScontate"),
            .caption = QStringLiteral(" Riepilogo servizi con tariffa scontata"),
            .layout = &Layout(),
            .archivePath = ArchivePath,
            .columns = TariffeScontateColumns(),
            .printTitle = QStringLiteral("Riepilogo servizi con tariffa scontata"),
        },
        .condition = [](const RecordView &tariff) {
            // Trimming first lets a value padded with spaces still match. Any other text,
            // including an empty field, leaves the record out.
            return MatchIf(TrimText(tariff.text(TarScontata)) == QStringLiteral("Sì"));
        },
        // Into the tariff window, as a tariff chosen in the tariff search.
        .load = [](const FoundRecord &found) { TariffImportKeys().Deliver(QStringLiteral("tariffario"), found); },
    };
}

} // namespace

const ResultColumns &TariffeScontateColumns()
{
    static const ResultColumns columns = [] {
        ResultColumns discounted = TariffResultColumns();
        // Only the last column's fields are replaced, so its "Costo" label stays while it shows
        // Scontata instead of Ordinaria.
        discounted.last().fields = {Scontata};
        return discounted;
    }();
    return columns;
}

TfrmTariffeScontate::TfrmTariffeScontate(QWidget *owner) : TfrmElenco(owner, TariffeScontate())
{
}

TfrmTariffeScontate::~TfrmTariffeScontate() = default;

#include "clients/TfrmDaRinnovare.h"

#include "clients/SchedaCliente.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/platform/Clock.h"
#include "common/records/TextRoutines.h"

using namespace SchedaCliente;

namespace {

ElencoMember DaRinnovare()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmDaRinnovare"),
            .caption = QStringLiteral(" Riepilogo rate in scadenza o scadute"),
            .layout = &Layout(),
            .archivePath = ArchivePath,
            .columns = DaRinnovareColumns(),
            .printTitle = QStringLiteral("Riepilogo rate in scadenza o scadute"),
        },
        // A card whose dates cannot be read is skipped and the list goes on, so that one
        // mistyped card does not hide every client after it.
        .condition = {},
        // Into the client window, as a client chosen in the client search.
        .load = [](const FoundRecord &found) { ClientImportKeys().Deliver(QStringLiteral("clienti"), found); },
        .conditionOfFill = [] {
            return [today = Today()](const RecordView &client) {
                return MatchOf(RataDaRinnovare(client.text(Scadenza), client.text(Preavviso), today));
            };
        },
    };
}

} // namespace

const ResultColumns &DaRinnovareColumns()
{
    static const ResultColumns columns = {
        {QString(), {Cognome, Nome}, 30},
        {QStringLiteral("  Tel. "), {Recapito}, 12},
        {QStringLiteral("  Scad. "), {Scadenza}, 10},
        {QStringLiteral("  Rata: € "), {Rata}, 15},
        {QStringLiteral("  Causale: "), {Acquisto}},
    };
    return columns;
}

std::optional<bool> RataDaRinnovare(const QString &scadenza, const QString &preavviso, QDate today)
{
    const std::optional<QDate> due = ReadDateText(scadenza);
    const QString days = TrimText(preavviso);
    if (!due || days.isEmpty() || !IsStrANumber(days))
        return std::nullopt;
    // A count of days too large for a number, or taking the date back before the
    // calendar's first day, reaches back past any due date: the instalment is due.
    bool counted = false;
    const qlonglong notice = days.toLongLong(&counted);
    const QDate warnFrom = counted ? due->addDays(-notice) : QDate();
    return !warnFrom.isValid() || warnFrom <= today;
}

TfrmDaRinnovare::TfrmDaRinnovare(QWidget *owner) : TfrmElenco(owner, DaRinnovare())
{
}

TfrmDaRinnovare::~TfrmDaRinnovare() = default;

/*
 * Lists the clients whose instalment is due. DaRinnovareLines scans the client archive once, tests
 * each record with RataDaRinnovare, and formats each client that is due with DaRinnovareLine in
 * fixed-width columns.
 */
#include "clients/DaRinnovare.h"

#include "clients/SchedaCliente.h"
#include "common/ArchiveFile.h"
#include "common/TextRoutines.h"

namespace {

// The value trimmed, then padded with blanks or cut to its width.
QString Column(const QString &value, int width)
{
    // With width 12, " abc " is trimmed to "abc", padded, then cut back to "abc" plus 9 blanks; a
    // value longer than the width loses its tail.
    return LeftStr(TrimText(value) + QString(width, QLatin1Char(' ')), quint16(width));
}

} // namespace

QString DaRinnovareLine(const RecordView &client)
{
    using namespace SchedaCliente;
    return Column(client.text(Cognome) + QLatin1Char(' ') + client.text(Nome), 30)
        + QStringLiteral("  Tel. ") + Column(client.text(Recapito), 12)
        + QStringLiteral("  Scad. ") + Column(client.text(Scadenza), 10)
        + QStringLiteral("  Rata: € ") + Column(client.text(Rata), 15)
        + QStringLiteral("  Causale: ") + TrimText(client.text(Acquisto));
}

std::optional<bool> RataDaRinnovare(const QString &scadenza, const QString &preavviso, QDate today)
{
    const std::optional<QDate> due = ReadDateText(scadenza);
    const QString days = TrimText(preavviso);
    // A due date on the 20th with "5" days of notice gives the 15th, so the client is listed from
    // the 15th on, overdue dates included. A blank or non-numeric notice gives nothing.
    if (!due || days.isEmpty() || !IsStrANumber(days))
        return std::nullopt;
    return due->addDays(-days.toLongLong()) <= today;
}

QStringList DaRinnovareLines(const QString &archivePath, QDate today)
{
    using namespace SchedaCliente;
    QStringList lines;
    ArchiveFile(archivePath, Layout()).scan([&](int, const RecordView &client) {
        if (RataDaRinnovare(client.text(Scadenza), client.text(Preavviso), today).value_or(false))
            lines.append(DaRinnovareLine(client));
    });
    return lines;
}

/*
 * Builds the three flag lists of the deadline window on TfrmElenco, with the line layout and
 * caller registry they share. FlagList fills an ElencoMember: window names, a fixed archive path,
 * the line columns, a condition that compares one trimmed field with a flag text, and a load step
 * that delivers the chosen record through DeadlineKeys. Both shared objects are function-local
 * statics, made on first use.
 */
#include "deadlines/DeadlineLists.h"

#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "deadlines/SchedaScadenza.h"

using namespace SchedaScadenza;

namespace {

// A list of the open year whose records carry flag, trimmed, exactly as given: a flag
// written any other way ("sì", empty) lists the record in neither list of that flag.
ElencoMember FlagList(const char *name, const QString &title, const QString &archivePath, int flag,
                      const QString &value)
{
    // The path is captured, so each fill reads the archive given when the window was built.
    return {
        .result = {
            .objectName = QLatin1String(name),
            .caption = QLatin1Char(' ') + title,
            .layout = &Layout(),
            .archivePath = [archivePath] { return archivePath; },
            .columns = DeadlineResultColumns(),
            .printTitle = title,
        },
        .condition = [flag, value](const RecordView &deadline) {
            // Surrounding spaces are trimmed before the comparison; nothing else is normalised.
            return MatchIf(TrimText(deadline.text(flag)) == value);
        },
        .load = [](const FoundRecord &found) { DeadlineKeys().Deliver(DeadlineWindowKey, found); },
    };
}

} // namespace

const ResultColumns &DeadlineResultColumns()
{
    // Each entry holds the text printed before the value, the fields shown and, except for the
    // cost, a number.
    static const ResultColumns columns = {
        {QString(), {Dettagli}, 35},
        {QStringLiteral("  Data: "), {Data}, 10},
        {QStringLiteral("  Ora: "), {Ora}, 5},
        {QStringLiteral("  Cliente: "), {Cliente}, 30},
        {QStringLiteral("  ID: "), {ID}, 20},
        {QStringLiteral("  € "), {Costo}},
    };
    return columns;
}

CallerKeys<FoundRecord> &DeadlineKeys()
{
    // Made on first call, so the windows that register and the lists that deliver reach one
    // object.
    static CallerKeys<FoundRecord> keys;
    return keys;
}

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner, const QString &archivePath)
    : TfrmElenco(owner, FlagList("frmDaConfermare", QStringLiteral("Riepilogo appuntamenti da confermare"),
                                 archivePath, DaConfermare, SiText))
{
}

TfrmDaConfermare::~TfrmDaConfermare() = default;

// This list compares Effettuata with NoText and the next one with SiText, so a record appears in
// at most one of the two.
TfrmConfermati::TfrmConfermati(QWidget *owner, const QString &archivePath)
    : TfrmElenco(owner, FlagList("frmConfermati", QStringLiteral("Riepilogo pagamenti da effettuare"), archivePath,
                                 Effettuata, NoText))
{
}

TfrmConfermati::~TfrmConfermati() = default;

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner, const QString &archivePath)
    : TfrmElenco(owner, FlagList("frmNonConfermati", QStringLiteral("Riepilogo pagamenti effettuati"), archivePath,
                                 Effettuata, SiText))
{
}

TfrmNonConfermati::~TfrmNonConfermati() = default;

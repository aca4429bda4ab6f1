/*
 * Defines the columns and row order of the deadline grids and the four export windows built on
 * them. Each window's Member fills an EsportaMember whose fill function reads a yearly archive
 * through FilteredGridContent under a record condition. The three views share View and
 * SortedDeadlines and sort on DeadlineSortKey in their last cell. The whole-year export passes no
 * condition and no sort cell. The day and month views fix their archive and condition when Member
 * runs, while the imminent view works them out at each fill.
 */
#include "deadlines/DeadlineGrids.h"

#include "common/fields/YearField.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Clock.h"
#include "common/records/ArchiveFile.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "deadlines/DeadlineGridHelp.h"
#include "deadlines/DueRule.h"
#include "deadlines/SchedaScadenza.h"

using namespace SchedaScadenza;

namespace {

// Converted once and shared by every yearly archive path built here.
const QString DeadlineExtension = QString::fromLatin1(SchedaScadenza::Extension);

// The year of a calendar date as its DateText writes it, which names its archive.
QString CalendarYear(QDate date)
{
    // Takes four characters from position 7 of the date text, so the day and month views read the
    // calendar year's archive rather than the current year's.
    return MidStr(DateText(date), 7, 4);
}

// The deadlines of the archive at path that the condition accepts, sorted by their key
// once the whole archive is read.
GridContent SortedDeadlines(const QString &path, const RecordCondition &condition, const GridRowBuilder &rowOf)
{
    // The views' sort key is the last of their cells, after every column of the export.
    static const int sortKeyCell = int(DeadlineGridColumns(false).size());
    // The count of export columns, 19, is the index from zero of the key cell that withKey appends
    // last; being static, it is worked out on the first fill only.
    return FilteredGridContent(ArchiveFile(path, Layout()), condition, rowOf, sortKeyCell);
}

// A view: the caption is also its sheet's name.
EsportaMember View(const char *name, const QString &caption, const QString &fileName,
                   std::function<GridContent(const GridRowBuilder &rowOf)> fill)
{
    EsportaMember member;
    member.objectName = QLatin1String(name);
    member.caption = QLatin1Char(' ') + caption;
    member.fileName = fileName;
    member.sheetName = caption;
    member.helpTitle = HelpTopic::VistaScadenze;
    member.helpText = VistaScadenzeHelpText();
    // The views carry the key column, so the cell they sort on is also shown and exported.
    member.columns = DeadlineGridColumns(true);
    member.fill = std::move(fill);
    return member;
}

} // namespace

QList<EsportaColumn> DeadlineGridColumns(bool withKey)
{
    QList<EsportaColumn> columns = {
        {"colData", "Data scadenza", 150, true, "Data scadenza", 150, Data},
        {"colOraApp", "Ora appuntamento", 150, true, "Ora appuntamento", 150, Ora},
        {"colCliente", "Cognome e nome Cliente", 250, true, "Cognome e nome Cliente", 250, Cliente},
        {"colCodFisc", "Codice fiscale", 180, true, "Codice fiscale", 200, CodFisc},
        {"colRecapito", "Recapito preferenziale", 250, true, "Recapito preferenziale", 250, Recapito},
        {"colID", "Codice ID servizio", 180, true, "Codice ID servizio", 200, ID},
        {"colTipologia", "Tipologia", 250, true, "Tipologia", 250, Tipologia},
        {"colDescrizione", "Descrizione", 300, true, "Descrizione", 300, Descrizione},
        {"colUffici", "Uffici interessati", 300, true, "Uffici interessati", 300, Uffici},
        {"colRequisiti", "Requisiti necessari", 300, true, "Requisiti necessari", 300, Requisiti},
        {"colDocumenti", "Documenti richiesti", 300, true, "Documenti richiesti", 300, Documenti},
        {"colPersona", "Persona addetta", 250, true, "Persona addetta", 250, Persona},
        {"colDettagli", "Causale scadenza", 300, true, "Causale scadenza", 300, Dettagli},
        {"colPagamento", "Modalità di pagamento", 300, false, "Modalità di pagamento", 300, Pagamento},
        {"colCosto", "Tariffa ordinaria", 180, false, "Tariffa ordinaria", 200, Costo},
        {"colSpese", "Spese accessorie", 300, false, "Spese accessorie", 300, Spese},
        {"colDaConfermare", "Appuntamento da confermare", 200, false, "Appuntamento da confermare", 250, DaConfermare},
        {"colEffettuata", "Pagamento effettuato", 200, false, "Pagamento effettuato", 250, Effettuata},
        {"colNote", "Note", 300, true, "Note", 300, Note},
    };
    // The key column has -1 where the others name a record field, and DeadlineSortKey as its value
    // function.
    if (withKey)
        columns.append({"colCodice", "Codice univoco", 150, false, "Codice univoco", 150, -1, DeadlineSortKey});
    return columns;
}

QByteArray DeadlineSortKey(const RecordView &deadline)
{
    // The fields hold one byte a character, so the month is cut from the date's bytes:
    // its fourth and fifth characters.
    const QByteArrayView date = deadline.bytes(Data);
    // Clamped, so a short date gives a short or empty month part instead of slicing out of range:
    // a 3-byte date gives none, a 4-byte one gives one byte.
    const QByteArrayView fromMonth = date.sliced(std::min<qsizetype>(3, date.size()));
    QByteArray key = fromMonth.first(std::min<qsizetype>(2, fromMonth.size())).toByteArray();
    // The parts are joined without separators, so byte order follows month, day, hour and minute
    // only while each part keeps its width.
    key.append(deadline.bytes(Giorno)).append(deadline.bytes(OreApp)).append(deadline.bytes(MinutiApp));
    return key;
}

RecordCondition DeadlineOfDay(QDate date)
{
    // DateText is worked out once and captured; a stored date matches only if it equals that text
    // after trimming.
    return [day = DateText(date)](const RecordView &deadline) { return MatchIf(TrimText(deadline.text(Data)) == day); };
}

RecordCondition DeadlineOfMonth(QDate date)
{
    // month() runs from 1 to 12, hence the -1; both sides go through LowerAZ, so they are compared
    // in the same form.
    const QString month = LowerAZ(ItalianMonthNames().at(date.month() - 1));
    return [month, year = CalendarYear(date)](const RecordView &deadline) {
        return MatchIf(LowerAZ(TrimText(deadline.text(Mese))) == month && TrimText(deadline.text(Anno)) == year);
    };
}

EsportaMember TfrmExpImminenti::Member()
{
    // The current year and today as they are when the grid is filled.
    return View("frmExpImminenti", QStringLiteral("Scadenze imminenti"), QStringLiteral("Scadenze_Imminenti.xls"),
                [](const GridRowBuilder &rowOf) {
                    // Only the current year's archive is read, so deadlines in another year's
                    // archive are not listed.
                    return SortedDeadlines(YearlyArchivePath(CurrentYearText(), DeadlineExtension),
                                           DueDeadlineCondition(Today()), rowOf);
                });
}

TfrmExpImminenti::TfrmExpImminenti(QWidget *owner) : TfrmEsporta(owner, Member())
{
}

EsportaMember TfrmExpGiornaliere::Member(QDate calendarDate)
{
    // Path and condition are captured by value, so each fill reads the day the window was built
    // for.
    return View("frmExpGiornaliere", QStringLiteral("Scadenze del giorno"), QStringLiteral("Scadenze_Giornaliere.xls"),
                [path = YearlyArchivePath(CalendarYear(calendarDate), DeadlineExtension),
                 condition = DeadlineOfDay(calendarDate)](const GridRowBuilder &rowOf) {
                    return SortedDeadlines(path, condition, rowOf);
                });
}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner, QDate calendarDate)
    : TfrmEsporta(owner, Member(calendarDate))
{
}

EsportaMember TfrmExpMensili::Member(QDate calendarDate)
{
    return View("frmExpMensili", QStringLiteral("Scadenze del mese"), QStringLiteral("Scadenze_Mensili.xls"),
                [path = YearlyArchivePath(CalendarYear(calendarDate), DeadlineExtension),
                 condition = DeadlineOfMonth(calendarDate)](const GridRowBuilder &rowOf) {
                    return SortedDeadlines(path, condition, rowOf);
                });
}

TfrmExpMensili::TfrmExpMensili(QWidget *owner, QDate calendarDate) : TfrmEsporta(owner, Member(calendarDate))
{
}

EsportaMember TfrmExpScadenzario::Member(const QString &archivePath)
{
    EsportaMember member;
    member.objectName = QStringLiteral("frmExpScadenzario");
    member.caption = QStringLiteral(" Esporta archivio scadenze e appuntamenti");
    member.fileName = QStringLiteral("Scadenze_e_Appuntamenti.xls");
    member.sheetName = QStringLiteral("Scadenze e appuntamenti");
    member.helpTitle = HelpTopic::ExpScadenzario;
    member.helpText = ExpScadenzarioHelpText();
    member.columns = DeadlineGridColumns(false);
    // Every record, one row each as it is read: "N." is its position.
    member.fill = [archivePath](const GridRowBuilder &rowOf) {
        // An empty condition, and the caller's open archive path instead of one built from a year.
        return FilteredGridContent(ArchiveFile(archivePath, Layout()), {}, rowOf);
    };
    return member;
}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *owner, const QString &archivePath)
    : TfrmEsporta(owner, Member(archivePath))
{
}

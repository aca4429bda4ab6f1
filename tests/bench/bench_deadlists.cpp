// The deadline lists, search and grids on a year of deadlines, each beside a raw read of
// the year's file: what the clerk waits for between the click and the list or grid.
#include "bench_deadlists.h"

#include "BenchStats.h"

#include "common/export/GridContent.h"
#include "common/fields/YearField.h"
#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveFile.h"
#include "common/records/ValueTexts.h"
#include "deadlines/DeadlineGrids.h"
#include "deadlines/DeadlineLists.h"
#include "deadlines/DueRule.h"
#include "deadlines/SchedaScadenza.h"
#include "deadlines/TfrmTrovaScadenzario.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

using namespace SchedaScadenza;

// The year's deadlines, day after day in a shuffled order of saving, a few each day; every
// one has 365 days of notice, so on 1 January all of them are due.
bool WriteYear(const QString &path, int records, int year)
{
    Record record(Layout());
    record.setText(Dettagli, QStringLiteral("Udienza di comparizione delle parti"));
    record.setText(Tipologia, QStringLiteral("Udienza civile"));
    record.setText(Descrizione, QString(120, QLatin1Char('d')));
    record.setText(Note, QString(200, QLatin1Char('n')));
    record.setText(Avviso, QStringLiteral("365"));
    record.setText(Costo, QStringLiteral("250,00"));
    record.setText(DaConfermare, NoText);
    const QDate first(year, 1, 1);
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * Layout().size());
    for (int i = 0; i < records; ++i) {
        // Stepping by a number prime to the year's days visits every day, out of order.
        const QDate date = first.addDays((qint64(i) * 7919) % first.daysInYear());
        const int minutes = (i * 37) % (24 * 60);
        const QString hour = QStringLiteral("%1").arg(minutes / 60, 2, 10, QLatin1Char('0'));
        const QString minute = QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
        record.setText(Giorno, date.toString(QStringLiteral("dd")));
        record.setText(Mese, ItalianMonthNames().at(date.month() - 1));
        record.setText(Anno, QString::number(year));
        record.setText(Data, DateText(date));
        record.setText(OreApp, hour);
        record.setText(MinutiApp, minute);
        record.setText(Ora, hour + QLatin1Char(':') + minute);
        record.setText(Cliente, QStringLiteral("Rossi %1").arg(i + 1));
        record.setText(ID, QStringLiteral("UD-%1").arg(i % 500));
        record.setText(Effettuata, i % 2 ? SiText : NoText);
        bytes += record.bytes();
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

bool TimeDeadlineLists(int records)
{
    // Beside the program, on its disk, as the program folder is.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-deadlists-XXXXXX"));
    if (!dir.isValid())
        return false;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const int year = CurrentYear();
    FixClock(QDateTime(QDate(year, 1, 1), QTime(9, 0)));
    const QString path = YearlyArchivePath(CurrentYearText(), QString::fromLatin1(Extension));
    if (!WriteYear(path, records, year)) {
        std::fprintf(stderr, "cannot write the deadline archive\n");
        FixClock(QDateTime());
        return false;
    }
    MessageRecorder messages;
    TMisc::SetOpenerForTests([](const QString &) {});
    const auto raw = [&path] { RawRead(path); };
    std::printf("%6d deadlines in a year, the lists, search and grids:\n", records);

    // The search with one filter, from Cerca to the result page: "rossi 1" lists the
    // clients numbered 1, 10 to 19, 100 to 199 and so on.
    std::unique_ptr<TfrmTrovaScadenzario> search;
    int found = 0;
    const Figure searched = Measure(
        [&] {
            search->btnCercaClick();
            found = int(search->page->lines().size());
        },
        raw, 5,
        [&] {
            search = std::make_unique<TfrmTrovaScadenzario>(nullptr, path);
            search->show();
            search->findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("rossi 1"));
        });
    search.reset();
    PrintFigure("search \"rossi 1\" in Cliente, Cerca", searched, "raw read");

    // "Da effettuare": every other deadline, listed when the window shows.
    int toPay = 0;
    const Figure list = Measure(
        [&] {
            TfrmConfermati window(nullptr, path);
            window.show();
            toPay = int(window.page->lines().size());
            window.hide();
        },
        raw);
    PrintFigure("\"Da effettuare\": opened, listed, closed", list, "raw read");

    // The imminent view with every deadline due: the content alone (filled, then sorted),
    // then the window that shows it.
    const QList<EsportaColumn> columns = DeadlineGridColumns(true);
    const GridRowBuilder rowOf = RowBuilderOf(columns);
    const ArchiveFile archive(path, Layout());
    int due = 0;
    const Figure filled = Measure([&] { due = FilteredGridContent(archive, DueDeadlineCondition(Today()), rowOf).rowCount; }, raw);
    const Figure sorted = Measure(
        [&] { due = FilteredGridContent(archive, DueDeadlineCondition(Today()), rowOf, 19).rowCount; }, raw);
    int imminentRows = 0;
    long imminentKiB = 0;
    const Figure imminent = Measure(
        [&] {
            const long before = CurrentMemoryKiB();
            ResetPeakMemory();
            TfrmExpImminenti window(nullptr);
            window.show();
            imminentRows = window.rowCount();
            window.hide();
            imminentKiB = PeakMemoryKiB() - before;
        },
        raw);
    PrintFigure("imminent, every one due: rows filled", filled, "raw read");
    PrintFigure("imminent, every one due: rows filled and sorted", sorted, "raw read");
    PrintFigure("imminent, every one due: window opened, shown, closed", imminent, "raw read");
    std::printf("%-58s %9ld KiB\n", "imminent window: peak memory above rest", imminentKiB);

    // A month view: March.
    int marchRows = 0;
    const Figure month = Measure(
        [&] {
            TfrmExpMensili window(nullptr, QDate(year, 3, 15));
            window.show();
            marchRows = window.rowCount();
            window.hide();
        },
        raw);
    PrintFigure("month view (March): window opened, shown, closed", month, "raw read");

    // The whole year in archive order, and its export.
    int yearRows = 0;
    const Figure grid = Measure(
        [&] {
            TfrmExpScadenzario window(nullptr, path);
            window.show();
            yearRows = window.rowCount();
            window.hide();
        },
        raw);
    PrintFigure("year grid: window opened, shown, closed", grid, "raw read");
    TfrmExpScadenzario exporter(nullptr, path);
    exporter.show();
    const Figure exported = Measure([&] { exporter.cmdEsportaClick(); }, raw, 5,
                                    [&] { messages.answers = {true, false}; });
    exporter.hide();
    const qint64 exportBytes = QFile(exporter.exportPath()).size();
    PrintFigure("year grid: Esporta, file written", exported, "raw read");
    std::printf("%-58s %9lld bytes\n", "year export file", exportBytes);

    TMisc::SetOpenerForTests({});
    FixClock(QDateTime());
    SetProgramFolder(QString());
    int rossi1 = 0;
    for (int n = 1; n <= records; ++n)
        rossi1 += QString::number(n).startsWith(QLatin1Char('1'));
    bool failed = false;
    for (const ShownMessage &message : std::as_const(messages.shown))
        failed = failed || message.kind != MessageKind::Question;
    if (failed || found != rossi1 || toPay != records - records / 2 || due != records || imminentRows != records ||
        yearRows != records || marchRows == 0 || exportBytes <= 0) {
        std::fprintf(stderr, "the deadline lists saw %d, %d, %d, %d, %d and %d deadlines\n", found, toPay, due,
                     imminentRows, yearRows, marchRows);
        return false;
    }
    return true;
}

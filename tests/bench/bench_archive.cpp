// Writes an archive of 100 000 client records in a temporary folder, then counts and
// scans it, searches it as the client search does, and prints records per second
// beside the time to read the file raw.
#include "bench_caselists.h"
#include "bench_deadlines.h"
#include "bench_deadlists.h"
#include "bench_print.h"
#include "bench_protocol.h"
#include "bench_save.h"
#include "bench_cases.h"
#include "bench_services.h"
#include "bench_startup.h"
#include "bench_windows.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/ProgramFolder.h"
#include "common/lists/ResultLines.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Records = 100000;

void Report(const char *what, qint64 nanoseconds, int records)
{
    const double seconds = double(nanoseconds) / 1e9;
    std::printf("%-34s %9.3f s  %12.0f records/s\n", what, seconds, records / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    // The search dialog is timed too; it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // "causaria_bench windows N": only the client windows, on an archive of N clients.
    if (argc == 3 && qstrcmp(argv[1], "windows") == 0)
        return TimeClientWindows(QByteArray(argv[2]).toInt()) ? 0 : 1;
    // "causaria_bench services": only the service register's lists, on a year of 50 000.
    if (argc == 2 && qstrcmp(argv[1], "services") == 0)
        return TimeServices(50000) ? 0 : 1;
    // "causaria_bench deadlines": only the deadline lists and grids, on a year of 50 000.
    if (argc == 2 && qstrcmp(argv[1], "deadlines") == 0)
        return TimeDeadlineLists(50000) ? 0 : 1;
    // "causaria_bench save": only one Save, with and without the synchronisation.
    if (argc == 2 && qstrcmp(argv[1], "save") == 0)
        return TimeSave(10000) ? 0 : 1;
    // "causaria_bench cases": only the case window on 10 000 cases.
    if (argc == 2 && qstrcmp(argv[1], "cases") == 0)
        return TimeCaseWindow(10000) ? 0 : 1;
    // "causaria_bench print", "causaria_bench startup": only the list print, only the start-up.
    if (argc == 2 && qstrcmp(argv[1], "print") == 0)
        return TimeListPrint() ? 0 : 1;
    if (argc == 2 && qstrcmp(argv[1], "startup") == 0)
        return TimeStartUp() ? 0 : 1;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    using namespace SchedaCliente;
    const ArchiveFile archive(dir.filePath(QString::fromLatin1(FileName)), Layout());

    // Writing: one append per record, each opening and closing the file as Save does, but
    // without the synchronisation to the disk: this fills the archive for what follows, and
    // one Save with its synchronisation is timed on its own ("causaria_bench save").
    SetArchiveSyncForTests([](const QString &) { return true; });
    Record record(Layout());
    record.setText(Nome, QStringLiteral("Maria Letizia"));
    record.setText(CodFisc, QStringLiteral("RSSMLT80A41H501Z"));
    record.setText(ComuneRes, QStringLiteral("Città di Castello"));
    record.setText(Note, QString(200, QLatin1Char('n')));
    record.setText(Totale, QStringLiteral("1250,00"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= Records; ++i) {
        record.setText(Cognome, QStringLiteral("Rossi %1").arg(i));
        if (!archive.append(record)) {
            std::fprintf(stderr, "append failed at record %d\n", i);
            return 1;
        }
    }
    Report("append, one call per record, no sync", timer.nsecsElapsed(), Records);
    SetArchiveSyncForTests({});

    timer.restart();
    const std::optional<int> count = archive.count();
    const qint64 countTime = timer.nsecsElapsed();
    if (count != Records) {
        std::fprintf(stderr, "count gave %d\n", count.value_or(-1));
        return 1;
    }
    std::printf("%-34s %9.6f s  (%d records, %lld bytes)\n", "count", double(countTime) / 1e9, *count,
                qint64(*count) * Layout().size());

    // The raw read: the same bytes in the same block size, nothing decoded.
    timer.restart();
    QFile raw(archive.path());
    if (!raw.open(QIODevice::ReadOnly))
        return 1;
    QByteArray block(qint64(4) << 20, Qt::Uninitialized);
    qint64 rawBytes = 0;
    for (qint64 got; (got = raw.read(block.data(), block.size())) > 0;)
        rawBytes += got;
    raw.close();
    const qint64 rawTime = timer.nsecsElapsed();
    Report("raw read of the file", rawTime, Records);

    // A search's scan: three fields per record, as a result line needs.
    timer.restart();
    qint64 found = 0;
    bool ok = archive.scan([&found](int, const RecordView &view) {
        found += view.text(Cognome).size() + view.text(Nome).size() + view.text(CodFisc).size();
        return ArchiveFile::Step::Next;
    });
    const qint64 scanTime = timer.nsecsElapsed();
    Report("scan, three fields per record", scanTime, Records);

    // A full decode of every field, as an export or a reload does.
    timer.restart();
    qint64 fields = 0;
    ok = archive.scan([&fields](int, const RecordView &view) {
        fields += view.toRecord().layout().fieldCount();
        return ArchiveFile::Step::Next;
    }) && ok;
    const qint64 fullTime = timer.nsecsElapsed();
    Report("scan, every record decoded whole", fullTime, Records);

    // The client search's work without its window: the surname filter "rossi 1"
    // lists 11 112 clients, whose lines are built and sorted.
    timer.restart();
    LineList lines;
    ok = CollectResultLines(archive, ClientResultColumns(), {{Cognome, QStringLiteral("rossi 1")}}, {}, lines) && ok;
    lines.sort();
    const qint64 linesTime = timer.nsecsElapsed();
    Report("search \"rossi 1\": lines, sorted", linesTime, Records);

    // The same search typed into the client search: from the click on Cerca to the
    // result page showing the list; then with no filter, every client listed.
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    qint64 dialogTime = 0;
    qint64 everyTime = 0;
    int listed = 0;
    int everyListed = 0;
    for (const QString &filter : {QStringLiteral("rossi 1"), QString()}) {
        TfrmTrovaClienti dialog(nullptr);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("txtCognome"))->setText(filter);
        timer.restart();
        dialog.btnCerca->click();
        QApplication::processEvents();
        (filter.isEmpty() ? everyTime : dialogTime) = timer.nsecsElapsed();
        (filter.isEmpty() ? everyListed : listed) = int(dialog.lines().size());
        dialog.hide();
    }
    Report("search dialog \"rossi 1\", on screen", dialogTime, Records);
    Report("search dialog, none, on screen", everyTime, Records);

    std::printf("scan / raw read: %.1fx (three fields), %.1fx (whole records)\n",
                double(scanTime) / double(rawTime), double(fullTime) / double(rawTime));
    std::printf("search / raw read: %.1fx (lines), %.1fx (dialog, %d listed), %.1fx (dialog, all %d listed)\n",
                double(linesTime) / double(rawTime), double(dialogTime) / double(rawTime), listed,
                double(everyTime) / double(rawTime), everyListed);
    if (lines.size() != 11112 || listed != 11112 || everyListed != Records) {
        std::fprintf(stderr, "the search listed %lld, %d and %d clients\n", qint64(lines.size()), listed, everyListed);
        return 1;
    }
    if (!ok || rawBytes != qint64(Records) * Layout().size() || found == 0 || fields != qint64(Records) * FieldCount) {
        std::fprintf(stderr, "the scan did not see every record\n");
        return 1;
    }

    std::printf("\nclient windows:\n");
    for (int records : {10000, 100000}) {
        if (!TimeClientWindows(records))
            return 1;
    }
    std::printf("\n");
    if (!TimeSave(10000) || !TimeCaseWindow(10000) || !TimeCaseLists(10000) || !TimeServices(50000))
        return 1;
    std::printf("\n");
    if (!TimeDueCheck(50000) || !TimeDeadlineLists(50000) || !TimeProtocolLists(50000))
        return 1;
    std::printf("\nlist print:\n");
    if (!TimeListPrint())
        return 1;
    std::printf("\nstart-up:\n");
    return TimeStartUp() ? 0 : 1;
}

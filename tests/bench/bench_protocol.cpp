// The protocol register's lists on a large year: the search with one filter, the period
// summary over the whole year and over one month, the export's grid and its file, each
// timed beside a raw read of the same archive file.
#include "bench_protocol.h"

#include "BenchStats.h"

#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "protocol/SchedaProtocollo.h"
#include "protocol/TfrmExpProtocollo.h"
#include "protocol/TfrmRiepProtocollo.h"
#include "protocol/TfrmTrovaProtocollo.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace SchedaProtocollo;

// The three entry types, picked by n % 3; the search below filters on "uscita", which only the
// second one holds.
const char *const Types[] = {"In entrata", "In uscita", "Interna"};
// Seven correspondents: an entry's recipient is three places after its sender modulo 7, so it is
// never the sender.
const char *const People[] = {"Rossi Mario", "Bianchi Anna", "Agenzia delle Entrate", "Tribunale di Perugia",
                              "Ferrari & Figli S.r.l.", "Comune di Assisi", "INPS sede di Foligno"};

// A year of entries registered day after day, every shown field filled as an office
// fills it; written in pieces.
bool WriteYear(const QString &path, int entries)
{
    // The file is truncated because the checks compare the lists' counts with entries, so it must
    // hold exactly the records written here.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // One record is reused for every entry, and each pass overwrites every field this loop sets.
    Record record(Layout());
    QByteArray bytes;
    const QDate first(2026, 1, 1);
    for (int i = 1; i <= entries; ++i) {
        // n scatters the numbers that pick type, people, cabinet and pages. For example, i = 1
        // gives n = 7919, which gives type 7919 % 3 = 2 ("Interna"), sender 7919 % 7 = 2 ("Agenzia
        // delle Entrate") and recipient (2 + 3) % 7 = 5 ("Comune di Assisi").
        const int n = i * 7919 % 1000003;
        // Dates are spread evenly: entry i falls on day (i - 1) * 365 / entries. With 1000
        // entries, entry 1 is 01/01/2026 and entry 1000 is day 999 * 365 / 1000 = 364, which is
        // 31/12/2026. So the whole-year summary below takes every entry.
        const QString date = first.addDays(qint64(i - 1) * 365 / entries).toString(QStringLiteral("dd/MM/yyyy"));
        record.setText(Numero, QStringLiteral("%1/2026").arg(i));
        record.setText(Tipologia, QString::fromLatin1(Types[n % 3]));
        record.setText(DataReg, date);
        record.setText(Ufficio, QStringLiteral("Segreteria generale"));
        record.setText(Operatore, QStringLiteral("Anna Verdi"));
        record.setText(Categoria, QStringLiteral("Contenzioso civile"));
        record.setText(Collocazione, QStringLiteral("Archivio corrente, armadio %1").arg(n % 40));
        record.setText(Oggetto, QStringLiteral("Atto di citazione & memoria <deposito> n. %1").arg(n));
        record.setText(DataSpe, date);
        record.setText(DataRic, date);
        record.setText(Formato, QStringLiteral("Cartaceo A4"));
        record.setText(Pagine, QString::number(n % 90 + 1));
        record.setText(Riferimenti, QStringLiteral("Pratica %1").arg(n % 5000));
        record.setText(Note, QString(100, QLatin1Char('n')));
        record.setText(Mittente, QString::fromUtf8(People[n % 7]));
        record.setText(RecapitoMit, QStringLiteral("Via Roma %1, Perugia").arg(n % 300));
        record.setText(Destinatario, QString::fromUtf8(People[(n + 3) % 7]));
        record.setText(RecapitoDes, QStringLiteral("studio%1@esempio.it").arg(n % 100));
        record.setText(Copia, QStringLiteral("/documenti/2026/%1.pdf").arg(i));
        bytes += record.bytes();
        // The buffer is written every 500 records and after the last one, so it never holds more
        // than 500 records. When entries is zero the loop never runs and the file stays empty.
        if (i % 500 == 0 || i == entries) {
            if (file.write(bytes) != bytes.size())
                return false;
            bytes.clear();
        }
    }
    return true;
}

} // namespace

bool TimeProtocolLists(int entries)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    // The slash is needed because ProgramFolder() is joined directly to a file name on the next
    // line.
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    // The archive is named for 2026, the year every generated date falls in.
    const QString path = ProgramFolder() + QStringLiteral("2026.prt");
    if (!WriteYear(path, entries)) {
        std::fprintf(stderr, "cannot write the protocol archive\n");
        return false;
    }
    // The size is shown in MB, as bytes divided by 1024 * 1024.
    std::printf("\nprotocol register, %d entries (%.0f MB), beside a raw read of the file:\n", entries,
                double(QFile(path).size()) / (1024 * 1024));
    MessageRecorder messages;
    // This is the baseline each figure is printed beside: a plain read of the same archive file.
    const auto raw = [&path] { RawRead(path); };
    bool worked = true;

    // The search: from the click on Cerca to the result page showing its lines.
    {
        TfrmTrovaProtocollo search(nullptr, path);
        search.show();
        // "uscita" matches only "In uscita", one of the three n % 3 values. The check asks only
        // for more than a quarter of the entries, which leaves slack for an uneven spread of n.
        search.findChild<QLineEdit *>(QStringLiteral("txtTipologia"))->setText(QStringLiteral("uscita"));
        PrintFigure("protocol search \"uscita\", lines shown", Measure([&] {
                        search.btnCercaClick();
                        // Events are processed inside the timed block, so the figure covers the
                        // result page showing its lines and not only the scan.
                        QApplication::processEvents();
                    }, raw),
                    "raw read");
        std::printf("  %d listed\n", search.lstRecords->count());
        worked = worked && search.lstRecords->count() > entries / 4;
    }

    // The period summary: from the click on the lens to the grid filled.
    {
        TfrmRiepProtocollo summary(nullptr, path);
        summary.show();
        // period builds one action per pair of dates. start and end are string literals, so
        // copying the pointers keeps them valid whenever the action runs.
        const auto period = [&](const char *start, const char *end) {
            return [&summary, start, end] {
                summary.txtDataInizio->setText(QString::fromLatin1(start));
                summary.txtDataFine->setText(QString::fromLatin1(end));
                summary.cmdTrovaClick();
                QApplication::processEvents();
            };
        };
        // The memory at rest is read before the peak is reset, so the printed rise belongs to the
        // whole-year summary alone.
        const long rest = CurrentMemoryKiB();
        ResetPeakMemory();
        PrintFigure("period summary, the whole year", Measure(period("01/01/2026", "31/12/2026"), raw), "raw read");
        std::printf("  peak memory %ld MiB above the %ld MiB at rest\n", (PeakMemoryKiB() - rest) / 1024, rest / 1024);
        // The whole year's row count is read before the March run refills the grid.
        const int year = summary.grdRecords->rowCount();
        PrintFigure("period summary, March", Measure(period("01/03/2026", "31/03/2026"), raw), "raw read");
        std::printf("  %d and %d rows\n", year, summary.grdRecords->rowCount());
        // The whole year must list every entry, March must list at least one, and no run may have
        // shown a message.
        worked = worked && year == entries && summary.grdRecords->rowCount() > 0 && messages.shown.isEmpty();
    }

    // The export: the grid filled from the archive, then the file written.
    {
        TfrmExpProtocollo exporter(nullptr, path);
        exporter.show();
        // The grid refill is timed on its own, on a window that is already showing.
        PrintFigure("export, grid filled", Measure([&] {
                        exporter.refill();
                        QApplication::processEvents();
                    }, raw),
                    "raw read");
        PrintFigure("export, file written", Measure([&] {
                        // The answers are set again on every run, so each Esporta gets the same
                        // pair: export, then do not open.
                        messages.answers = {true, false};
                        exporter.cmdEsportaClick();
                    }, raw),
                    "raw read");
        std::printf("  %d rows, %lld bytes written\n", exporter.grdRecords->rowCount(),
                    QFile(exporter.exportPath()).size());
        // The export grid must hold one row per entry.
        worked = worked && exporter.grdRecords->rowCount() == entries;
    }
    if (!worked)
        std::fprintf(stderr, "a protocol list did not do its work\n");
    return worked;
}

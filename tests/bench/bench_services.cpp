// The service register's lists on a full year: what the office waits for between a click
// and the list, the summary or the file.
#include "bench_services.h"

#include "BenchStats.h"

#include "common/export/TfrmEsporta.h"
#include "common/fields/DateInterval.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"
#include "common/print/Report.h"
#include "common/print/ReportTemplates.h"
#include "common/records/ArchiveFile.h"
#include "services/FeeSummary.h"
#include "services/SchedaServizio.h"
#include "services/TfrmExpServizi.h"
#include "services/TfrmMenuRiepCosti.h"
#include "services/TfrmNonPagati.h"
#include "services/TfrmServizi.h"
#include "services/TfrmTrovaServizi.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace SchedaServizio;

// The eight service types, picked by n % 8.
const char *const Types[] = {"Diritto civile", "Diritto penale", "Diritto amministrativo", "Consulenza",
                             "Recupero crediti", "Successioni", "Contratti", "Lavoro"};
// Sixteen surnames, picked by client % 16, so a client keeps the same surname on all of its
// services.
const char *const Surnames[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                                "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa"};

// A year of services written in one go: 500 clients, eight types, requests spread over the
// year, one in three unpaid, every exported field filled.
bool WriteYear(const QString &path, int services)
{
    // One buffer holds the whole year, reserved at services * Size bytes so that appending records
    // never grows it; it is written in a single call at the end.
    QByteArray bytes;
    bytes.reserve(qsizetype(services) * Size);
    Record record(Layout());
    for (int i = 1; i <= services; ++i) {
        // i = 1 gives n = 7919, which gives client 7919 % 500 = 419 (surname 419 % 16 = 3,
        // "Esposito"), type 7919 % 8 = 7 ("Lavoro") and Pagato "Sì", since 7919 % 3 = 2.
        const int n = i * 7919 % 1000003;
        // There are at most 500 distinct clients, and fewer when services is small.
        const int client = n % 500;
        record.setText(ID, QStringLiteral("S-%1").arg(i, 6, 10, QLatin1Char('0')));
        record.setText(Tipologia, QString::fromLatin1(Types[n % 8]));
        record.setText(Descrizione, QStringLiteral("Pratica %1: atto, parere & ricorso <urgente>").arg(n));
        // The fee uses an Italian decimal comma: n = 7919 gives 50 + 1919 = 1969 and 19 cents, so
        // "1969,19". The cents are zero-padded, so 5 becomes "05".
        record.setText(Tariffa, QStringLiteral("%1,%2").arg(50 + n % 2000).arg(n % 100, 2, 10, QLatin1Char('0')));
        // 2024 has 366 days, so n % 366 keeps every request date inside the year and the
        // whole-year interval below takes them all. The date ten days later can fall into 2025.
        record.setText(DataRic, QDate(2024, 1, 1).addDays(n % 366).toString(QStringLiteral("dd/MM/yyyy")));
        record.setText(DataEsp, QDate(2024, 1, 1).addDays(n % 366 + 10).toString(QStringLiteral("dd/MM/yyyy")));
        record.setText(Pagamento, QStringLiteral("Bonifico a 30 giorni"));
        record.setText(Cliente, QStringLiteral("%1 Cliente %2").arg(QLatin1String(Surnames[client % 16])).arg(client));
        // The fiscal code starts with "RSS" only when client % 5 == 0, which is one client in
        // five, and the "rss" filters below pick exactly those. Client 419 gets
        // "BNCMRA80A01H419U".
        record.setText(CodFisc, QStringLiteral("%1MRA80A01H%2U")
                                    .arg(client % 5 == 0 ? QStringLiteral("RSS") : QStringLiteral("BNC"))
                                    .arg(client, 3, 10, QLatin1Char('0')));
        record.setText(Ditta, QStringLiteral("Ditta %1 srl").arg(client));
        record.setText(Iva, QStringLiteral("%1").arg(client, 11, 10, QLatin1Char('0')));
        record.setText(Stato, QStringLiteral("In corso"));
        record.setText(Uffici, QStringLiteral("Tribunale di Perugia"));
        record.setText(Documenti, QStringLiteral("Procura, documento d'identità"));
        record.setText(Questioni, QString(80, QLatin1Char('q')));
        record.setText(Note, QString(120, QLatin1Char('n')));
        // "No" is written when n % 3 == 0, one service in three; the unpaid list must then find at
        // least one.
        record.setText(Pagato, n % 3 == 0 ? QStringLiteral("No") : QStringLiteral("Sì"));
        bytes += record.bytes();
    }
    QFile file(path);
    // Returns false when the file cannot be opened or the write comes up short.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

bool TimeServices(int services)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    // The slash is needed because ProgramFolder() is joined directly to the file name below.
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    // The archive is named for 2024, the year of the generated dates and the year the service
    // window opens below.
    const QString path = ProgramFolder() + QStringLiteral("2024.ser");
    if (!WriteYear(path, services)) {
        std::fprintf(stderr, "cannot write the year of services\n");
        return false;
    }
    MessageRecorder messages;
    const auto raw = [&path] { RawRead(path); };
    const char *const baseline = "raw read";
    std::printf("%6d services of one year (%lld bytes):\n", services, qint64(services) * Size);

    // The fee summary without its windows: no filter, then one client in five by "rss".
    const DateInterval year{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    // Holds the last summary built. If building fails it stays empty, and the counts taken from it
    // become -1, which the final check rejects.
    std::optional<FeeSummary> summary;
    PrintFigure("fee summary, no filter, whole year",
                Measure([&] { summary = BuildFeeSummary({path, QString(), QString(), year}); }, raw), baseline);
    // The count is taken after the no-filter runs, before the "rss" runs replace the summary. The
    // print below therefore uses the "rss" summary.
    const qsizetype everyLine = summary ? summary->lines.size() : -1;
    PrintFigure("fee summary, fiscal code \"rss\"",
                Measure([&] { summary = BuildFeeSummary({path, QStringLiteral("rss"), QString(), year}); }, raw),
                baseline);
    const qsizetype rssLines = summary ? summary->lines.size() : -1;

    // The query: from the click on "Visualizza riepilogo" to the summary on screen.
    TfrmMenuRiepCosti query;
    query.show();
    QApplication::processEvents();
    // The start combos are set to their first items and the end combos to items 30 and 11, with
    // 2024 typed as the year. The check expects the summary on screen to list every service.
    for (const auto &[name, item] : {std::pair{"txtGiornoInizio", 0}, {"txtMeseInizio", 0}, {"txtGiornoFine", 30},
                                     {"txtMeseFine", 11}})
        query.findChild<QComboBox *>(QString::fromLatin1(name))->setCurrentIndex(item);
    query.txtAnno->setText(QStringLiteral("2024"));
    int shownLines = -1;
    // The summary opens as a modal dialog and this driver runs while it is open, inside the timed
    // click. It lets the dialog draw, then reads its list's row count.
    SetModalDriverForTests([&](QDialog &window) {
        QApplication::processEvents();
        shownLines = window.findChild<QListView *>(QStringLiteral("lstRecords"))->model()->rowCount();
    });
    PrintFigure("query: Visualizza, summary on screen", Measure([&] { query.btnVisualizzaClick(); }, raw), baseline);
    // The driver is cleared so that no later modal dialog runs through it.
    SetModalDriverForTests({});
    query.hide();

    // The summary's print: the lines and the three closing lines into the list template,
    // laid out on pages.
    QStringList printed = summary ? summary->lines.toStringList() : QStringList();
    // These are the three closing lines a summary print adds: a rule, the interval the query used
    // and the total of the "rss" summary.
    printed << QStringLiteral("- - - - - - - - - - - - - - - -")
            << QStringLiteral("INTERVALLO SELEZIONATO:    Dal   01/01/2024   al   31/12/2024")
            << QStringLiteral("TOTALE COMPENSI:           € ") + (summary ? summary->total : QString());
    int pages = 0;
    // Each run builds a fresh template, so the figure covers filling and layout but not painting.
    PrintFigure("summary print (rss): fill and prepare", Measure([&] {
                    report::ReportTemplate list = MakeRiepilogoDati();
                    FillList(list, QStringLiteral("Riepilogo compensi   -   C.F. Cliente:  RSS"), printed);
                    list.prepare();
                    pages = int(list.preparedPages().size());
                }, raw), baseline);

    // The service window's search and unpaid list, from the click to the list shown.
    TfrmServizi window;
    // The year 2024 is opened here, and the search, unpaid list and export windows below all take
    // this window as their parent.
    window.openYear(QStringLiteral("2024"));
    window.show();
    QApplication::processEvents();
    int found = -1;
    const auto search = [&](const QString &filter) {
        // Each run builds, shows and searches a new dialog, so opening is timed together with
        // Cerca. The filter is copied into the action.
        return [&window, &found, filter] {
            TfrmTrovaServizi dialog(&window);
            dialog.lblMemory->setText(QStringLiteral("servizi"));
            dialog.show();
            dialog.findChild<QLineEdit *>(QStringLiteral("txtCodFisc"))->setText(filter);
            dialog.btnCercaClick();
            QApplication::processEvents();
            found = int(dialog.page->lines().size());
        };
    };
    PrintFigure("search, no filter: open, Cerca, list shown", Measure(search(QString()), raw), baseline);
    const int searchAll = found;
    PrintFigure("search, fiscal code \"rss\"", Measure(search(QStringLiteral("rss")), raw), baseline);
    // The "rss" search must list as many services as the "rss" fee summary, which the final check
    // compares.
    const int searchRss = found;
    int unpaid = -1;
    // Each run opens a new unpaid list, so its figure includes building the window.
    PrintFigure("unpaid list: open, list shown", Measure([&] {
                    TfrmNonPagati list(&window);
                    list.show();
                    QApplication::processEvents();
                    unpaid = int(list.page->lines().size());
                }, raw), baseline);

    // The export: the grid filled when it opens, then the file written.
    int rows = -1;
    // This first export window is timed from opening to a filled grid. A second window is kept
    // open below so that Esporta is timed alone.
    PrintFigure("export: open, grid filled", Measure([&] {
                    TfrmExpServizi exporter(&window);
                    exporter.show();
                    QApplication::processEvents();
                    rows = exporter.rowCount();
                }, raw), baseline);
    {
        TfrmExpServizi exporter(&window);
        exporter.show();
        QApplication::processEvents();
        PrintFigure("export: Esporta, Servizi.xls written", Measure([&] {
                        messages.answers = {true, false}; // export, then do not open it
                        exporter.cmdEsportaClick();
                    }, raw), baseline);
        QFile written(exporter.exportPath());
        // The exported file is read once so the raw write gets the same bytes; the bytes stay
        // empty if the file cannot be opened.
        const QByteArray bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        // The same Esporta is timed beside a plain write of its own bytes to raw.xls in the
        // temporary folder.
        PrintFigure("export: Esporta, beside a raw write of its bytes", Measure([&] {
                        messages.answers = {true, false};
                        exporter.cmdEsportaClick();
                    }, [&] { RawWrite(dir.filePath(QStringLiteral("raw.xls")), bytes); }), "raw write");
        std::printf("%-58s %lld bytes\n", "export file", qint64(bytes.size()));
    }
    window.hide();

    std::printf("listed: summary %lld (rss %lld, on screen %d, %d pages), search %d (rss %d), unpaid %d, grid %d\n",
                qint64(everyLine), qint64(rssLines), shownLines, pages, searchAll, searchRss, unpaid, rows);
    // Every list without a filter must hold one line per service, the on-screen summary must
    // match, the "rss" search must equal the "rss" summary, and some services must be unpaid.
    const bool shown = everyLine == services && rssLines > 0 && shownLines == services && searchAll == services
        && searchRss == rssLines && unpaid > 0 && rows == services;
    if (!shown)
        std::fprintf(stderr, "a list did not show the services it should\n");
    return shown;
}

// The case archive's lists and export on a large archive: the search with and without a
// filter, the open cases, the reload of a chosen line and the export's grid and file,
// each timed beside a raw read of the same archive file.
#include "bench_caselists.h"

#include "BenchStats.h"

#include "cases/SchedaPratica.h"
#include "cases/TfrmExpPratiche.h"
#include "cases/TfrmPratiche.h"
#include "cases/TfrmPraticheAperte.h"
#include "cases/TfrmTrovaPratiche.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

using namespace SchedaPratica;

const char *const Clients[] = {"Rossi Mario", "Bianchi Anna", "Ferrari Luca", "Esposito Sara", "Romano Marco",
                               "Colombo Giulia", "Ricci Andrea", "Marino Chiara", "Greco Nicolò", "Bruno Lucìa",
                               "Gallo Paolo", "Conti Elena", "De Luca Carlo"};
const char *const States[] = {"In attesa di udienza", "Istruttoria", "Trattativa in corso", "Sentenza depositata",
                              "Archiviata"};

// A case archive of the given size, cases filled as an office fills them (the general and
// judicial data, a few rows of each table), one in three open; written in pieces.
bool WriteCases(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    Record record(Layout());
    QByteArray bytes;
    for (int i = 1; i <= records; ++i) {
        const int n = i * 7919 % 1000003;
        record.setText(Pratica, QStringLiteral("Pratica %1 - %2 c/ Impresa %3").arg(i).arg(QString::fromUtf8(Clients[n % 13])).arg(n % 400));
        record.setText(Categoria, n % 2 ? QStringLiteral("Civile") : QStringLiteral("Penale"));
        record.setText(DataInizio, QStringLiteral("%1/%2/20%3").arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                                       .arg(n % 12 + 1, 2, 10, QLatin1Char('0')).arg(n % 25, 2, 10, QLatin1Char('0')));
        record.setText(Oggetto, QStringLiteral("Risarcimento danni & spese <urgente> n. %1").arg(n));
        record.setText(Stato, QString::fromUtf8(States[n % 5]));
        record.setText(ProtocolloInt, QStringLiteral("INT-%1").arg(i));
        record.setText(Tariffa, QStringLiteral("1500,00"));
        record.setText(Cliente, QString::fromUtf8(Clients[n % 13]));
        record.setText(CodFiscCli, QStringLiteral("RSSMRA80A01H%1U").arg(n % 1000, 3, 10, QLatin1Char('0')));
        record.setText(Difensore, QStringLiteral("Avv. Anna Verdi"));
        record.setText(Controparte, QStringLiteral("Impresa Edile %1 S.r.l.").arg(n % 400));
        record.setText(Giudice, QStringLiteral("Dott. Carlo Bruni"));
        record.setText(Note, QString(120, QLatin1Char('n')));
        record.setText(Registro, QStringLiteral("Contenzioso civile"));
        record.setText(Domanda, QStringLiteral("Condanna al risarcimento del danno"));
        for (int row = 1; row <= 4; ++row) {
            record.setText(SchedaPratica::Cell(DataAtt, row), QStringLiteral("12/01/2026"));
            record.setText(SchedaPratica::Cell(DescAtt, row), QStringLiteral("Attività svolta numero %1").arg(row));
            record.setText(SchedaPratica::Cell(DataUd, row), QStringLiteral("10/03/2026"));
            record.setText(SchedaPratica::Cell(OggettoUd, row), QStringLiteral("Udienza di trattazione"));
            record.setText(SchedaPratica::Cell(ImportoPag, row), QStringLiteral("250,00"));
        }
        record.setText(Chiusa, n % 3 == 0 ? QStringLiteral("No") : QStringLiteral("Sì"));
        bytes += record.bytes();
        if (i % 500 == 0 || i == records) {
            if (file.write(bytes) != bytes.size())
                return false;
            bytes.clear();
        }
    }
    return true;
}

} // namespace

bool TimeCaseLists(int records)
{
    // On the disk beside the program, as the office keeps its archives.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-caselists-XXXXXX"));
    if (!dir.isValid())
        return false;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString path = ArchivePath();
    if (!WriteCases(path, records)) {
        std::fprintf(stderr, "cannot write the case archive\n");
        return false;
    }
    std::printf("%d cases (%.0f MB), beside a raw read of the file:\n", records,
                double(QFile(path).size()) / (1024 * 1024));
    MessageRecorder messages;
    const auto raw = [&path] { RawRead(path); };
    int shown = 0;

    // The search: from the click on Cerca to the result page showing its lines.
    std::unique_ptr<TfrmTrovaPratiche> search;
    const auto freshSearch = [&](const QString &client) {
        return [&search, client] {
            search = std::make_unique<TfrmTrovaPratiche>(nullptr);
            search->lblMemory->setText(QStringLiteral("pratiche"));
            search->show();
            search->findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(client);
        };
    };
    const auto cerca = [&] {
        search->btnCercaClick();
        QApplication::processEvents();
        shown = search->lstRecords->count();
    };
    PrintFigure("case search \"rossi\", lines shown", Measure(cerca, raw, 5, freshSearch(QStringLiteral("rossi"))),
                "raw read");
    std::printf("  %d listed\n", shown);
    PrintFigure("case search, no filter, lines shown", Measure(cerca, raw, 5, freshSearch(QString())), "raw read");
    std::printf("  %d listed\n", shown);

    // The reload of a chosen line: every line rebuilt, the last equal case shown in the case
    // window, whose 378 fields all change (a blank card before each run).
    TfrmPratiche window;
    window.show();
    QApplication::processEvents();
    const auto chooseMiddle = [&] {
        window.cmdNuovoClick();
        freshSearch(QString())();
        cerca();
        search->lstRecords->setCurrentRow(search->lstRecords->count() / 2);
    };
    PrintFigure("case search, double click, case reloaded", Measure([&] {
                    search->lstRecordsDblClick();
                    QApplication::processEvents();
                }, raw, 5, chooseMiddle),
                "raw read");
    std::printf("  the case window at position %s\n", qPrintable(window.lblPosizione->text()));
    const bool reloaded = !window.lblPosizione->text().isEmpty();
    search.reset();
    window.hide();

    // The open cases: listed each time the window is shown.
    {
        TfrmPraticheAperte open(nullptr);
        PrintFigure("open cases, filled on show", Measure([&] {
                        open.show();
                        QApplication::processEvents();
                        shown = open.lstRecords->count();
                    }, raw, 5, [&] { open.hide(); }),
                    "raw read");
        std::printf("  %d listed\n", shown);
    }

    // The export: the grid filled from the archive, then the file written.
    {
        TfrmExpPratiche exporter(nullptr);
        exporter.show();
        QApplication::processEvents();
        ResetPeakMemory();
        const long before = CurrentMemoryKiB();
        PrintFigure("case export, grid filled", Measure([&] { exporter.refill(); }, raw), "raw read");
        std::printf("  %d rows, peak %ld KiB above %ld KiB at rest\n", exporter.grdRecords->rowCount(),
                    PeakMemoryKiB() - before, before);
        PrintFigure("case export, file written", Measure([&] { exporter.cmdEsportaClick(); }, raw, 5,
                                                         [&] { messages.answers = {true, false}; }),
                    "raw read");
        std::printf("  %lld bytes\n", QFile(exporter.exportPath()).size());
    }
    for (const ShownMessage &message : std::as_const(messages.shown)) {
        if (message.kind != MessageKind::Question) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
            return false;
        }
    }
    std::printf("\n");
    return reloaded;
}

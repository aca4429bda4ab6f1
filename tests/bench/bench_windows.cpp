// The client windows on a large archive: every user action the office repeats on a
// full archive, timed from the click to the window showing its result.
#include "bench_windows.h"
#include "BenchStats.h"

#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmDaRinnovare.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/Clock.h"
#include "common/lists/ResultLines.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace SchedaCliente;

const char *const Surnames[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                                "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa",
                                "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro",
                                "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone"};
const char *const Names[] = {"Mario", "Giulia", "Luca", "Francesca", "Marco", "Chiara", "Andrea", "Sara",
                             "Giuseppe", "Anna", "Nicolò", "Lucìa"};

// A client archive of the given size with every exported field filled and one client
// in eight with an instalment due, written in one go.
bool WriteArchive(const QString &path, int records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * Size);
    Record record(Layout());
    const QDate today = Today();
    for (int i = 1; i <= records; ++i) {
        const int n = i * 7919 % 1000003;
        record.setText(Cognome, QStringLiteral("%1 %2").arg(QLatin1String(Surnames[n % 30])).arg(n % 997));
        record.setText(Nome, QString::fromUtf8(Names[n % 12]));
        record.setText(CodFisc, QStringLiteral("RSSMRA80A01H%1U").arg(n % 1000, 3, 10, QLatin1Char('0')));
        record.setText(DataNasc, QStringLiteral("01/01/1980"));
        record.setText(ComuneNasc, QStringLiteral("Città di Castello"));
        record.setText(Iva, QStringLiteral("%1").arg(n, 11, 10, QLatin1Char('0')));
        record.setText(Indirizzo, QStringLiteral("Via Roma %1").arg(n % 300));
        record.setText(ComuneRes, QStringLiteral("Perugia"));
        record.setText(Recapito, QStringLiteral("075 %1").arg(n));
        record.setText(TelCasa, QStringLiteral("075 %1").arg(n));
        record.setText(TelCel, QStringLiteral("333 %1").arg(n));
        record.setText(Email, QStringLiteral("cliente%1@esempio.it").arg(n));
        record.setText(Professione, QStringLiteral("Commerciante"));
        record.setText(Iban, QStringLiteral("IT60X0542811101000000%1").arg(n % 1000000, 6, 10, QLatin1Char('0')));
        record.setText(Intestatario, record.text(Cognome));
        record.setText(Pagamento, QStringLiteral("Bonifico"));
        record.setText(Prodotti, QStringLiteral("Consulenza & assistenza <contratti>"));
        record.setText(TipoDoc, QStringLiteral("Carta d'identità"));
        record.setText(NumDoc, QStringLiteral("AX%1").arg(n));
        record.setText(EnteRil, QStringLiteral("Comune di Perugia"));
        record.setText(DataRil, QStringLiteral("01/01/2020"));
        record.setText(DataSca, QStringLiteral("01/01/2030"));
        record.setText(Codice, QStringLiteral("C%1").arg(i));
        record.setText(Categoria, QStringLiteral("Privato"));
        record.setText(Zona, QStringLiteral("Ditta %1 srl").arg(n % 5000));
        record.setText(Note, QString(120, QLatin1Char('n')));
        record.setText(Acquisto, QStringLiteral("Pratica %1").arg(i));
        record.setText(Decorrenza, QStringLiteral("01/01/2020"));
        record.setText(Scadenza, DateText(today.addDays(n % 8 == 0 ? 10 : 400)));
        record.setText(Preavviso, QStringLiteral("30"));
        record.setText(Rata, QStringLiteral("100,00"));
        bytes += record.bytes();
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The rows of the client search in a SQLite table, in a file beside the archive: the
// same rows a search reads, for a LIKE over the same texts.
class SqliteClients
{
public:
    explicit SqliteClients(const QString &path)
    {
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
            return;
        exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
             "CREATE TABLE clienti (cognome TEXT, nome TEXT, codfisc TEXT, zona TEXT, recapito TEXT, note TEXT);"
             "BEGIN;");
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO clienti VALUES (?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
        const ArchiveFile archive(ProgramFolder() + QString::fromLatin1(FileName), Layout());
        const int fields[] = {Cognome, Nome, CodFisc, Zona, Recapito, Note};
        archive.scan([&](int, const RecordView &record) {
            for (int i = 0; i < 6; ++i) {
                const QByteArray text = record.text(fields[i]).toUtf8();
                sqlite3_bind_text(insert, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
            return ArchiveFile::Step::Next;
        });
        sqlite3_finalize(insert);
        exec("COMMIT;");
    }
    ~SqliteClients() { sqlite3_close(db); }
    SqliteClients(const SqliteClients &) = delete;
    SqliteClients &operator=(const SqliteClients &) = delete;

    // Every row whose surname is LIKE the pattern, each of its six texts read.
    int like(const char *pattern) const
    {
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, "SELECT cognome, nome, codfisc, zona, recapito, note FROM clienti WHERE cognome LIKE ?",
                           -1, &query, nullptr);
        sqlite3_bind_text(query, 1, pattern, -1, SQLITE_STATIC);
        int rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < 6; ++i)
                bytes += size_t(sqlite3_column_bytes(query, i)) + (sqlite3_column_text(query, i) ? 1 : 0);
        }
        sqlite3_finalize(query);
        return bytes > 0 ? rows : 0;
    }

private:
    void exec(const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3 *db = nullptr;
};

double MiB(long kib)
{
    return double(kib) / 1024.0;
}

} // namespace

bool MakeClientProgramFolder(const QTemporaryDir &dir, int records)
{
    if (!dir.isValid())
        return false;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    if (!WriteArchive(ProgramFolder() + QString::fromLatin1(FileName), records)) {
        std::fprintf(stderr, "cannot write the archive\n");
        return false;
    }
    return true;
}

bool TimeClientWindows(int records)
{
    QTemporaryDir dir;
    if (!MakeClientProgramFolder(dir, records))
        return false;
    const QString archivePath = ProgramFolder() + QString::fromLatin1(FileName);
    MessageRecorder messages;
    TMisc::SetOpenerForTests([](const QString &) {});
    const auto rawRead = [&archivePath] { RawRead(archivePath); };
    std::printf("\n%d clients, archive of %.1f MiB\n", records, double(QFile(archivePath).size()) / 1048576.0);

    // What every list, search and grid reads the archive with, looking at one field of
    // each record.
    PrintFigure("archive scan, each surname looked at", Measure([&] {
        qsizetype sum = 0;
        ArchiveFile(archivePath, Layout()).scan([&](int, const RecordView &client) {
            sum += client.bytes(Cognome).count('o');
            return ArchiveFile::Step::Next;
        });
    }, rawRead), "raw read");

    // The client window: it receives what the search loads.
    TfrmAnagrafica window;
    window.show();
    QApplication::processEvents();
    PrintFigure("client window: Last", Measure([&] { window.cmdUltimoClick(); }));
    PrintFigure("client window: Previous", Measure([&] { window.cmdIndietroClick(); }));
    PrintFigure("client window: Save (overwrite)", Measure([&] { window.cmdSalvaClick(); }));

    // The client search: from the click on Cerca to the result page drawn.
    const SqliteClients sqlite(dir.filePath(QStringLiteral("clienti.sqlite")));
    struct Search {
        const char *name;
        QString filter;
        const char *like;
    };
    const Search searches[] = {
        {"search \"rossi 1\", lines shown", QStringLiteral("rossi 1"), "%rossi 1%"},
        {"search, no filter, every client shown", QString(), "%"},
    };
    for (const Search &search : searches) {
        qsizetype listed = 0;
        // A fresh dialog for each run, shown with its filter typed (its search page is
        // gone once used); the run is the click on Cerca until the list is drawn.
        std::unique_ptr<TfrmTrovaClienti> dialog;
        const auto prepare = [&] {
            dialog.reset();
            dialog = std::make_unique<TfrmTrovaClienti>(&window);
            dialog->show();
            dialog->findChild<QLineEdit *>(QStringLiteral("txtCognome"))->setText(search.filter);
            QApplication::processEvents();
        };
        const auto cerca = [&] {
            dialog->btnCercaClick();
            QApplication::processEvents();
            listed = dialog->page->lines().size();
        };
        const QByteArray name(search.name);
        PrintFigure(name.constData(), Measure(cerca, rawRead, 5, prepare), "raw read");
        PrintFigure(name.constData(), Measure(cerca, [&] { sqlite.like(search.like); }, 5, prepare), "SQLite LIKE");
        dialog.reset();
        std::printf("    %lld listed, SQLite %d rows\n", static_cast<long long>(listed), sqlite.like(search.like));
    }

    // Peak memory of the search that lists every client, above the memory at rest: its
    // lines and their sort.
    {
        QApplication::processEvents();
        malloc_trim(0);
        const long atRest = CurrentMemoryKiB();
        ResetPeakMemory();
        {
            TfrmTrovaClienti dialog(&window);
            dialog.show();
            dialog.btnCercaClick();
            QApplication::processEvents();
        }
        const long peak = PeakMemoryKiB() - atRest;
        const long archiveKiB = long(QFile(archivePath).size() / 1024);
        std::printf("%-58s %9.1f MiB  %6.2f× the archive (%.1f MiB)\n", "search, no filter: peak memory above rest",
                    MiB(peak), double(peak) / double(archiveKiB), MiB(archiveKiB));
    }

    // Trova and the reload of a chosen line, on the list of every client.
    {
        TfrmTrovaClienti search(&window);
        search.lblMemory->setText(QStringLiteral("clienti"));
        search.show();
        search.btnCercaClick();
        const QStringList every = search.lines();
        search.txtTrova->setText(TrimText(every.last()));
        PrintFigure("Trova, key on the last line", Measure([&] {
            search.lstRecords->clearSelection();
            search.btnTrovaClick();
        }));
        search.txtTrova->setText(QStringLiteral("nessuno"));
        PrintFigure("Trova, key on no line", Measure([&] { search.btnTrovaClick(); }));
        PrintFigure("double click: the chosen line's record found", Measure([&] {
            ForEachRecordWithLine(ArchiveFile(archivePath, Layout()), ClientResultColumns(),
                                  every.at(every.size() / 2), [](const Record &, int) {});
        }, rawRead), "raw read");
    }

    // The instalments due, listed when the window shows.
    PrintFigure("due list: shown and filled", Measure([&] {
        TfrmDaRinnovare due(&window);
        due.show();
        QApplication::processEvents();
    }, rawRead), "raw read");

    // The export window: opened with its grid drawn, then Esporta.
    {
        std::unique_ptr<TfrmExpClienti> exporter;
        PrintFigure("export window opened, grid shown", Measure([&] {
            exporter.reset();
            exporter = std::make_unique<TfrmExpClienti>(&window);
            exporter->show();
            QApplication::processEvents();
        }, rawRead), "raw read");
        const auto esporta = [&] {
            messages.answers = {true, false};
            exporter->cmdEsportaClick();
        };
        esporta();
        const QByteArray file = [&] {
            QFile written(exporter->exportPath());
            return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        }();
        const QString rawPath = dir.filePath(QStringLiteral("raw.xls"));
        PrintFigure("Esporta, file written", Measure(esporta, [&] { RawWrite(rawPath, file); }), "raw write");
        std::printf("    %d rows, file of %.1f MiB\n", exporter->rowCount(), double(file.size()) / 1048576.0);
        exporter.reset();
        const long fileKiB = long(file.size() / 1024);

        // Peak memory of the window's whole life, above the memory at rest before it (the
        // memory freed before handed back, or the window would reuse it unseen).
        QApplication::processEvents();
        malloc_trim(0);
        const long atRest = CurrentMemoryKiB();
        ResetPeakMemory();
        {
            TfrmExpClienti measured(&window);
            measured.show();
            QApplication::processEvents();
            messages.answers = {true, false};
            measured.cmdEsportaClick();
        }
        const long peak = PeakMemoryKiB() - atRest;
        std::printf("%-58s %9.1f MiB  %6.2f× the file it writes (%.1f MiB)\n", "export window, peak memory above rest",
                    MiB(peak), double(peak) / double(fileKiB), MiB(fileKiB));
    }
    TMisc::SetOpenerForTests({});
    // The list print of the whole search is timed with its medians in bench_print.cpp.
    window.hide();
    return true;
}

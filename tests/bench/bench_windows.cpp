// The client windows on a large archive: every user action the office repeats on a
// full archive, timed from the click to the window showing its result.
#include "bench_windows.h"

#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmDaRinnovare.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/export/StringGridExport.h"
#include "common/records/TextRoutines.h"
#include "common/export/TfrmEsporta.h"
#include "common/records/ValueTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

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

double Seconds(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Times the action, then prints the time and what the window shows after it.
void Line(const char *what, int records, const std::function<void()> &action,
          const std::function<QString()> &detail = {})
{
    const double seconds = Seconds(action);
    std::printf("%6d  %-44s %8.3f s  %s\n", records, what, seconds, detail ? qPrintable(detail()) : "");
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
    MessageRecorder messages;

    // The client window: it receives what the search loads.
    TfrmAnagrafica window;
    window.show();
    QApplication::processEvents();
    auto *position = window.findChild<QLabel *>(QStringLiteral("lblPosizione"));
    const auto positionShown = [&] { return QStringLiteral("position ") + position->text(); };
    const auto listed = [](const ResultDialog &dialog) {
        return [&dialog] { return QString::number(dialog.lstRecords->count()) + QStringLiteral(" listed"); };
    };
    Line("client window: Last", records, [&] { window.cmdUltimoClick(); }, positionShown);
    Line("client window: Previous", records, [&] { window.cmdIndietroClick(); }, positionShown);
    Line("client window: Save (overwrite)", records, [&] { window.cmdSalvaClick(); }, positionShown);
    Line("client window: New, Save (append)", records, [&] {
        window.cmdNuovoClick();
        const QList<std::pair<const char *, QString>> typed = {
            {"txtCognome", QStringLiteral("Zeta")},          {"txtNome", QStringLiteral("Ultimo")},
            {"txtDecorrenza", QStringLiteral("01/01/2020")}, {"txtScadenza", QStringLiteral("01/01/2021")},
            {"txtPreavviso", QStringLiteral("5")},
        };
        for (const auto &[control, text] : typed)
            window.findChild<QLineEdit *>(QString::fromLatin1(control))->setText(text);
        window.cmdSalvaClick();
    }, positionShown);

    // The client search opened by Find.
    QStringList every;
    {
        TfrmTrovaClienti search(&window);
        search.lblMemory->setText(QStringLiteral("clienti"));
        Line("search: open", records, [&] { search.show(); });
        search.findChild<QLineEdit *>(QStringLiteral("txtCognome"))->setText(QStringLiteral("rossi 1"));
        Line("search: Cerca \"rossi 1\"", records, [&] { search.btnCercaClick(); }, listed(search));
        search.hide();
    }
    {
        TfrmTrovaClienti search(&window);
        search.lblMemory->setText(QStringLiteral("clienti"));
        search.show();
        Line("search: Cerca, no filter", records, [&] { search.btnCercaClick(); }, listed(search));
        every = search.lines();
        const auto selectedRow = [&] { return QStringLiteral("row ") + QString::number(search.lstRecords->currentRow()); };
        // A key found only on the last line: the whole list is searched.
        search.txtTrova->setText(TrimText(every.last()));
        Line("search: Trova, key on the last line", records, [&] { search.btnTrovaClick(); }, selectedRow);
        search.txtTrova->setText(QStringLiteral("leone"));
        Line("search: Trova, 20 times the same key", records, [&] {
            for (int i = 0; i < 20; ++i)
                search.btnTrovaClick();
        }, selectedRow);
        search.txtTrova->setText(QStringLiteral("nessuno"));
        Line("search: Trova, key on no line", records, [&] { search.btnTrovaClick(); }, selectedRow);
        search.lstRecords->setCurrentRow(search.lstRecords->count() / 2);
        Line("search: double click, record reloaded", records, [&] { search.lstRecordsDblClick(); }, positionShown);
    }

    // The instalments due.
    {
        TfrmDaRinnovare due(&window);
        Line("due list: fill on show", records, [&] { due.show(); }, listed(due));
        due.hide();
    }

    // The export window.
    {
        TfrmExpClienti exporter(&window);
        Line("export: open, grid filled", records, [&] { exporter.show(); },
             [&] { return QString::number(exporter.grdRecords->rowCount()) + QStringLiteral(" rows"); });
        messages.answers = {true, false};
        Line("export: Esporta, file written", records, [&] { exporter.cmdEsportaClick(); },
             [&] { return QString::number(QFile(exporter.exportPath()).size()) + QStringLiteral(" bytes"); });
        Line("export: close", records, [&] { exporter.hide(); });
    }

    // The list print of the whole search is timed with its medians in bench_print.cpp.
    window.hide();
    return true;
}

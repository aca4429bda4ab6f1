/*
 * Tests the services register's spreadsheet export. A year file of services is written through
 * ArchiveFile, the service window opens that year, and its export command opens a TfrmEsporta grid
 * that is driven inside the modal hook. Exporting writes Servizi.xls into the test folder. The
 * tests check the grid, the column shapes, the file against a golden copy and its parsed rows, the
 * read-back through soffice when it is installed, and the help topic. One test wraps the member's
 * fill callback to cut the year file during the scan, then checks that a register read only in
 * part is refused.
 */
#include "common/help/HelpTopics.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/widgets/ClickableLabel.h"
#include "common/records/ArchiveFile.h"
#include "services/SchedaServizio.h"
#include "services/ServiceListHelp.h"
#include "services/TfrmExpServizi.h"
#include "services/TfrmServizi.h"
#include "tests/support/ExportReadBack.h"
#include "tests/support/Golden.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace SchedaServizio;
using namespace exportreadback;

namespace {

void AddService(const QString &path, const QList<std::pair<Field, QString>> &fields)
{
    Record record(Layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    // Append returns a value only on success; a failed append fails the test at once.
    QVERIFY(ArchiveFile(path, Layout()).append(record).has_value());
}

// Three services of 2024, every exported field of the first one filled, and what the
// sheet leaves out (the invoice, the attachments) in it too.
void AddThreeServices(const QString &path)
{
    // The first service fills every exported field plus the invoice copy and one attachment, and
    // carries &, < and > in two fields to exercise escaping.
    AddService(path, {{ID, "S-01"}, {Tipologia, "Civile"}, {Descrizione, "Separazione consensuale"},
                      {Tariffa, "1500,00"}, {DataRic, "01/02/2024"}, {DataEsp, "15/03/2024"},
                      {Pagamento, "Modalità: bonifico"}, {Cliente, "Rossi Mario"}, {CodFisc, "RSSMRA80A01H501U"},
                      {Ditta, "Rossi & Figli"}, {Iva, "01234567890"}, {Stato, "Concluso"}, {Uffici, "Tribunale"},
                      {Documenti, "Ricorso"}, {Questioni, "importo < 2000 > 1000"}, {Note, "Nessuna"},
                      {Pagato, "Sì"}, {Copia, "/fatture/s01.pdf"}, {File01, "/doc/allegato.pdf"}, {Desc01, "Allegato"}});
    AddService(path, {{ID, "S-02"}, {Tipologia, "Penale"}, {Descrizione, "Querela"}, {Tariffa, "300,00"},
                      {DataRic, "05/02/2024"}, {Cliente, "Bianchi Luca"}, {Pagato, "No"}});
    AddService(path, {{ID, "S-03"}, {Descrizione, "Parere"}, {Tariffa, "0,00"}, {DataRic, "06/02/2024"},
                      {Pagato, "No"}});
}

// The service window on 2024 as the year chooser leaves it; its Export command opens the
// window that drive is handed.
struct ServiceWindow : ShownScheda<TfrmServizi> {
    // Opening the year here leaves the window as the year chooser would, so every test starts on
    // the 2024 file.
    ServiceWindow() { window.openYear(QStringLiteral("2024")); }
    void exportWith(const std::function<void(TfrmEsporta &)> &drive)
    {
        SetModalDriverForTests([&](QDialog &dialog) {
            // The dialog shown by the export command must be the export grid; the cast yields null
            // for any other dialog and the check fails.
            auto *grid = qobject_cast<TfrmEsporta *>(&dialog);
            QVERIFY(grid);
            QCOMPARE(dialog.parentWidget(), &window);
            drive(*grid);
        });
        // The hook runs during this click, so drive has finished when the click returns; the hook
        // is then cleared.
        click("cmdEsporta");
        SetModalDriverForTests({});
    }
};

} // namespace

class TestExpServizi : public QObject
{
    Q_OBJECT
private slots:
    void columnsHaveTheirOwnGridAndFileShape()
    {
        // Each shape gives the column's object name, its header, its grid width, a flag and its
        // width in the file; all are handed to VerifyColumnShapes along with the grid and the
        // written bytes.
        const QList<ColumnShape> columns = {
            {"colID", "Codice ID servizio", 180, false, 200},
            {"colTipologia", "Tipologia", 250, false, 250},
            {"colDescrizione", "Descrizione", 300, true, 300},
            {"colTariffa", "Tariffa", 180, true, 200},
            {"colDataRic", "Data richiesta", 150, true, 200},
            {"colDataEsp", "Data espletamento", 150, true, 200},
            {"colPagamento", "Modalità di pagamento", 250, false, 300},
            {"colCliente", "Cognome e nome Cliente", 250, false, 250},
            {"colCodFisc", "Codice fiscale", 200, false, 200},
            {"colDitta", "Denominazione Ditta", 250, false, 250},
            {"colIva", "Partita IVA", 150, false, 200},
            {"colStato", "Stato avanzamento", 250, false, 300},
            {"colUffici", "Uffici contattati", 300, false, 300},
            {"colDocumenti", "Documenti prodotti", 300, false, 300},
            {"colQuestioni", "Questioni in sospeso", 300, false, 300},
            {"colNote", "Note", 350, false, 300},
            {"colPagato", "Pagato", 120, false, 150},
        };
        TestEnvironment env;
        AddThreeServices(env.path("2024.ser"));
        ServiceWindow service;
        service.exportWith([&](TfrmEsporta &window) {
            QCOMPARE(window.objectName(), QStringLiteral("frmExpServizi"));
            QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta registro servizi in Microsoft Excel"));
            // The grid is read-only: its first cell lacks the editable flag.
            QVERIFY(!(window.grdRecords->model()->index(0, 0).flags() & Qt::ItemIsEditable));
            QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
            const QByteArray bytes = env.readFile("Servizi.xls");
            // The file names its worksheet Registro Servizi in the XML spreadsheet markup.
            QVERIFY(bytes.contains("<x:Name>Registro Servizi</x:Name>"));
            VerifyColumnShapes(window, bytes, columns);
        });
    }

    // The open year's services in file order, 17 cells each ending with the paid flag;
    // the invoice and the attachments stay out, and "&", "<", ">" are escaped.
    void openYearExportsItsServicesAsStored()
    {
        TestEnvironment env;
        AddThreeServices(env.path("2024.ser"));
        // Another year's file sits in the same folder; its ALTRO service must not be exported.
        AddService(env.path("2023.ser"), {{ID, "ALTRO"}});
        ServiceWindow service;
        service.exportWith([&](TfrmEsporta &window) {
            QCOMPARE(window.rowCount(), 3);
            QCOMPARE(window.cellText(2, 0), QStringLiteral("3"));
            QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        });
        // The export opens the written file exactly once, and nothing else.
        QCOMPARE(env.opened, QStringList{env.path("Servizi.xls")});
        const QByteArray bytes = env.readFile("Servizi.xls");
        QVERIFY(MatchesGolden(bytes, "services/Servizi.xls"));
        QVERIFY(!bytes.contains("s01.pdf") && !bytes.contains("allegato.pdf") && !bytes.contains("ALTRO"));
        // Four rows: the header and the three services, in the order they were appended.
        const QList<QStringList> rows = FileRows(bytes);
        QCOMPARE(rows.size(), 4);
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 17);
        // Counting from 0 along the column list, cell 9 is the company name and cell 14 the
        // pending issues; both hold XML entities in place of the raw characters.
        QCOMPARE(rows[1].at(9), QStringLiteral("Rossi &amp; Figli"));
        QCOMPARE(rows[1].at(14), QStringLiteral("importo &lt; 2000 &gt; 1000"));
        // The paid flag Sì is compared as Latin-1 text, in which ì is the single byte EC.
        QCOMPARE(rows[1].last(), QString::fromLatin1("S\xEC"));
        QCOMPARE(rows[2].last(), QStringLiteral("No"));
        QCOMPARE(rows[3].last(), QStringLiteral("No"));
    }

    // What LibreOffice reads back from the file is what the grid showed, codes and all.
    void libreOfficeReadsBackTheGrid()
    {
        // Without soffice on the path the read-back cannot run, so the test is skipped rather than
        // failed.
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (soffice) is needed to read the export back");
        TestEnvironment env;
        AddThreeServices(env.path("2024.ser"));
        ServiceWindow service;
        QList<QStringList> grid;
        service.exportWith([&](TfrmEsporta &window) {
            QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
            grid = ShownRows(window);
        });
        // Seventeen columns are read back; the first row read is the header, and it is dropped
        // before the comparison with the grid's rows.
        QList<QStringList> read = CalcReads(env.path("Servizi.xls"), env.folder(), 17);
        QCOMPARE(read.size(), 4);
        read.removeFirst();
        QCOMPARE(read, grid);
        // The VAT number keeps its leading zero, so it is read back as text, not as a number.
        QCOMPARE(read.at(0).at(10), QStringLiteral("01234567890"));
    }

    // A grid filled from a register that could not be read to its end is not exported:
    // the file of the last export stays as it was.
    void registerReadOnlyInPartIsNotExported()
    {
        TestEnvironment env;
        // More services than one block of the scan, and the file cut while it is read.
        const QString path = env.path("2024.ser");
        QByteArray bytes;
        Record record(Layout());
        // Each record's bytes are appended end to end, giving 1200 records in one raw file.
        for (int i = 1; i <= 1200; ++i) {
            record.setText(ID, QStringLiteral("S-%1").arg(i));
            bytes += record.bytes();
        }
        env.writeFile("2024.ser", bytes);
        // Stands for the previous export, which must survive the refused one.
        env.writeFile("Servizi.xls", "ultima esportazione");
        ServiceWindow service;
        EsportaMember member = TfrmExpServizi::Member(&service.window);
        bool cut = false;
        // The original fill is kept and called with a row builder whose per-row callback, on its
        // first call, truncates the year file to 5 * Size bytes and then adds the row as usual, so
        // the rest of the scan meets the shortened file.
        member.fill = [fill = member.fill, &cut, path](const GridRowBuilder &rowOf) {
            return fill({rowOf.columns, [&](const RecordView &view, GridRows &rows) {
                             if (!cut)
                                 QFile(path).resize(qint64(5) * Size);
                             cut = true;
                             rowOf.addCells(view, rows);
                         }});
        };
        TfrmEsporta window(&service.window, member);
        window.show();
        // Some rows were read before the cut, so the grid is not empty; the refusal comes from the
        // short read, not from an empty grid.
        QVERIFY(window.rowCount() > 0);
        window.cmdEsportaClick();
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY(env.messages.lastText().startsWith(
            QStringLiteral("Attenzione: il sistema non ha permesso di leggere tutte le schede in archivio")));
        // The earlier file is left untouched and nothing is opened.
        QCOMPARE(env.readFile("Servizi.xls"), QByteArray("ultima esportazione"));
        QVERIFY(env.opened.isEmpty());
    }

    void helpIsTheExportsTopic()
    {
        TestEnvironment env;
        ServiceWindow service;
        QString topic, text;
        service.exportWith([&](TfrmEsporta &window) {
            // Set inside the export drive, this hook replaces the one exportWith installed, so it
            // is the one that sees the help dialog; exportWith clears it afterwards.
            SetModalDriverForTests([&](QDialog &help) {
                topic = child<QLabel>(&help, "lblTitolo")->text();
                text = child<QPlainTextEdit>(&help, "txtGuida")->toPlainText();
            });
            QTest::mouseClick(window.cmdGuida, Qt::LeftButton);
        });
        QCOMPARE(topic, QStringLiteral("Esportazione registro servizi in Microsoft Excel."));
        // Paragraphs are separated by blank lines, and three are expected.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 3);
        QCOMPARE(paragraphs.last(), QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco "
                                                   "fisso assegnandogli un nome qualsiasi."));
    }
};

QTEST_MAIN(TestExpServizi)
#include "tst_expservizi.moc"

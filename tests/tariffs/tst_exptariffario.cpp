/*
 * Tests the window that exports the tariff archive as an Excel-style file named Tariffario.xls in
 * the program folder. Each test builds a fresh environment and, in most cases, three stored
 * tariffs, then clicks cmdEsporta. It checks the file through the readback helpers: the column
 * headers and shapes, the rows as stored, escaping and Latin-1 text, and, when LibreOffice is
 * installed, that what it reads back matches the grid. A last test covers the help dialog and the
 * exit command.
 */
#include "common/help/HelpTopics.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TariffHelp.h"
#include "tariffs/TfrmExpTariffario.h"
#include "tests/support/ExportReadBack.h"
#include "tests/support/TestSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

using namespace SchedaTariffa;
using exportreadback::FileRows;
using exportreadback::ShownRows;

namespace {

// Appends one record built from field and text pairs to the tariff archive; any field not named
// stays empty.
void AddTariff(const TestEnvironment &env, const QList<std::pair<Field, QString>> &fields)
{
    Record record(Layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record).has_value());
}

void AddThreeTariffs(const TestEnvironment &env)
{
    // The first tariff fills a Latin-1 accented value, XML markup characters in Note, the request
    // form in Copia and an attachment in File01, so escaping, encoding and exclusion can each be
    // checked.
    AddTariff(env, {{ID, "CIV-01"}, {Tipologia, "Civile"}, {Descrizione, "Separazione consensuale"},
                    {Ordinaria, "1500,00"}, {Scontata, "1200,00"}, {Persona, "Avv. Neri"},
                    {CodFisc, "01234567890"}, {Pagamento, "Modalità: bonifico"}, {Note, "importo < 2000 & oltre"},
                    {TarScontata, "Sì"}, {Copia, "/moduli/separazione.pdf"}, {File01, "/doc/allegato.pdf"}});
    AddTariff(env, {{ID, "PEN-02"}, {Tipologia, "Penale"}, {Descrizione, "Querela"}, {Ordinaria, "300,00"},
                    {Scontata, "250,00"}, {Email, "studio@example.it"}, {TarScontata, "No"}});
    // The third tariff has no Tipologia and no TarScontata text, which shows how empty fields
    // export.
    AddTariff(env, {{ID, "AMM-03"}, {Descrizione, "Ricorso"}, {Ordinaria, "0,00"}, {Scontata, "0,00"},
                    {Tempi, "30 giorni"}});
}

} // namespace

class TestExpTariffario : public QObject
{
    Q_OBJECT
private slots:
    void columnsHaveTheirOwnGridAndFileShape()
    {
        // Each entry gives a grid column's objectName, its header text and the shape values
        // VerifyColumnShapes compares for the grid and for the file; 17 columns, in the order the
        // export writes them.
        const QList<exportreadback::ColumnShape> columns = {
            {"colID", "Codice ID servizio", 180, true, 200},
            {"colTipologia", "Tipologia", 250, true, 250},
            {"colDescrizione", "Descrizione", 300, true, 300},
            {"colOrdinaria", "Tariffa ordinaria", 150, false, 200},
            {"colScontata", "Tariffa scontata", 150, true, 200},
            {"colSpese", "Spese accessorie", 300, false, 300},
            {"colPersona", "Persona addetta", 250, false, 250},
            {"colCodFisc", "Codice fiscale", 150, true, 200},
            {"colRecapito", "Tel. preferenziale", 150, true, 200},
            {"colEmail", "E-mail", 250, true, 250},
            {"colUffici", "Uffici interessati", 300, false, 300},
            {"colRequisiti", "Requisiti necessari", 300, true, 300},
            {"colDocumenti", "Documenti richiesti", 300, true, 300},
            {"colPagamento", "Modalità pagamento", 250, true, 250},
            {"colTempi", "Tempi occorrenti", 250, false, 250},
            {"colNote", "Note", 300, false, 300},
            {"colSconto", "Sconto", 120, true, 150},
        };
        TestEnvironment env;
        AddThreeTariffs(env);
        TfrmExpTariffario window(nullptr);
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpTariffario"));
        // The title begins with a space, and the comparison keeps it.
        QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta tariffario servizi in Microsoft Excel"));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        const QByteArray bytes = env.readFile("Tariffario.xls");
        // The worksheet name is matched as literal text in the file bytes.
        QVERIFY(bytes.contains("<x:Name>Tariffario Servizi</x:Name>"));
        exportreadback::VerifyColumnShapes(window, bytes, columns);
    }

    void emptyArchiveExportsTheHeaderRowAlone()
    {
        TestEnvironment env;
        TfrmExpTariffario window(nullptr);
        window.show();
        // With no archive file, the grid has no rows.
        QCOMPARE(window.rowCount(), 0);
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        // After exporting, the full path of the written file goes to the opener, which the
        // environment records instead of opening.
        QCOMPARE(env.opened, QStringList{env.path("Tariffario.xls")});
        const QList<QStringList> rows = FileRows(env.readFile("Tariffario.xls"));
        // Only the header row is present: 17 captions, from the ID caption through Sconto.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), 17);
        QCOMPARE(rows[0].first(), QStringLiteral("Codice ID servizio"));
        QCOMPARE(rows[0].last(), QStringLiteral("Sconto"));
    }

    // Each record field in its own column, in file order; the request form and the
    // attachments stay out.
    void tariffsExportAsStoredWithTheirFlag()
    {
        TestEnvironment env;
        AddThreeTariffs(env);
        TfrmExpTariffario window(nullptr);
        window.show();
        QCOMPARE(window.rowCount(), 3);
        // The grid's first cell in its third row is "3", while the file rows below start with the
        // ID, so that cell is not among the 17 exported fields.
        QCOMPARE(window.cellText(2, 0), QStringLiteral("3"));
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        const QByteArray bytes = env.readFile("Tariffario.xls");
        // Copia and File01 are stored, but neither path appears anywhere in the file.
        QVERIFY(!bytes.contains("separazione.pdf") && !bytes.contains("allegato.pdf"));
        const QList<QStringList> rows = FileRows(bytes);
        QCOMPARE(rows.size(), 4);
        // Empty fields stay as empty cells in place, accented text comes back as Latin-1, and <
        // and & come back escaped as &lt; and &amp;.
        QCOMPARE(rows[1], QStringList({"CIV-01", "Civile", "Separazione consensuale", "1500,00", "1200,00", "",
                                       "Avv. Neri", "01234567890", "", "", "", "", "", QString::fromLatin1("Modalit\xE0: bonifico"),
                                       "", "importo &lt; 2000 &amp; oltre", QString::fromLatin1("S\xEC")}));
        QCOMPARE(rows[2].at(0), QStringLiteral("PEN-02"));
        QCOMPARE(rows[2].at(9), QStringLiteral("studio@example.it"));
        // Index 16 is the Sconto column and holds the stored TarScontata text as is.
        QCOMPARE(rows[2].at(16), QStringLiteral("No"));
        QCOMPARE(rows[3].at(14), QStringLiteral("30 giorni"));
        // The third tariff has no flag text, so its Sconto cell is empty.
        QCOMPARE(rows[3].at(16), QString());
    }

    // What LibreOffice reads back from the file is what the grid showed.
    void libreOfficeReadsBackTheGrid()
    {
        // Skipped, not failed, on a machine without soffice.
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (soffice) is needed to read the export back");
        TestEnvironment env;
        AddThreeTariffs(env);
        TfrmExpTariffario window(nullptr);
        window.show();
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        const QList<QStringList> grid = ShownRows(window);

        // Converts the file with LibreOffice in the program folder and reads 17 columns per row,
        // the header row included.
        QList<QStringList> read = exportreadback::CalcReads(env.path("Tariffario.xls"), env.folder(), 17);
        QCOMPARE(read.size(), 4);
        // Drops the header, so the three data rows compare directly with the rows the grid shows.
        read.removeFirst();
        QCOMPARE(read, grid);
    }

    void helpHintsAndExit()
    {
        TestEnvironment env;
        TfrmExpTariffario window(nullptr);
        window.show();
        QString topic, text;
        // The help dialog is driven as it opens: its title is read, then it is closed by its own
        // button.
        SetModalDriverForTests([&](QDialog &help) {
            topic = child<QLabel>(&help, "lblTitolo")->text();
            child<QPushButton>(&help, "btnChiudi")->click();
        });
        QTest::mouseClick(window.cmdGuida, Qt::LeftButton);
        SetModalDriverForTests({});
        QCOMPARE(topic, QStringLiteral("Esportazione tariffario servizi in Microsoft Excel."));
        // The help text for this window is the one shared help topic the tariff module provides.
        QCOMPARE(TfrmExpTariffario::Member().helpText, ExpTariffarioHelpText());
        QTest::mouseClick(window.cmdEsci, Qt::LeftButton);
        // cmdEsci hides the window.
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestExpTariffario)
#include "tst_exptariffario.moc"

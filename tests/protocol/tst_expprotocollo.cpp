/*
 * Tests the protocol register's Excel export. It covers the column table shared by the export
 * window and the period summary, and the file's rows in archive order, trimmed and escaped. It
 * also checks that grid edits reach the file but not the archive, with a golden-file check of
 * every field and a read-back through LibreOffice when it is installed. Each test starts from a
 * fresh TestEnvironment, appends entries to the 2026 archive, opens a grid window over it, and
 * reads Protocollo.xls back with FileRows. The register's export command and the help topic are
 * checked last.
 */
#include "common/help/HelpTopics.h"
#include "common/platform/Modal.h"
#include "common/widgets/ClickableLabel.h"
#include "protocol/TfrmExpProtocollo.h"
#include "protocol/TfrmRiepProtocollo.h"
#include "shell/Manual.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/support/ExportReadBack.h"
#include "tests/support/Golden.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

using namespace protocolfixture;
using exportreadback::FileRows;
using exportreadback::ShownRows;

namespace {

// Three entries of a year: one with every field padded and texts a spreadsheet must
// escape, one outgoing, one internal with nothing but its number and date.
void AppendThree(const QString &archive)
{
    // The first entry's number is padded ("  1/2026 ") and must show as "1/2026". Its "&", "<" and
    // ">" must appear in the file as "&amp;", "&lt;" and "&gt;".
    Append(archive, {{Numero, "  1/2026 "}, {Tipologia, "In entrata"}, {DataReg, "02/01/2026"},
                     {Ufficio, "Segreteria"}, {Operatore, "Anna"}, {Categoria, "Contratti"},
                     {Collocazione, "Armadio 3"}, {Oggetto, "Rossi & Figli <preventivo>"},
                     {DataRic, "02/01/2026"}, {Formato, "A4"}, {Pagine, "12"}, {Mittente, "Rossi & Figli"},
                     {RecapitoMit, "Via Roma 1"}, {Note, "città"}, {Copia, "/doc/preventivo.pdf"},
                     {File01, "/doc/allegato.pdf"}, {Desc01, "Allegato"}});
    Append(archive, {{Numero, "2/2026"}, {Tipologia, "In uscita"}, {DataReg, "03/01/2026"},
                     {Oggetto, "Risposta"}, {DataSpe, "04/01/2026"}, {Destinatario, "Bianchi"},
                     {RecapitoDes, "bianchi@example.it"}, {Riferimenti, "Prot. 1/2026"}});
    // A number with a leading zero, used to check that a spreadsheet reads "0123456789" as text.
    Append(archive, {{Numero, "0123456789"}, {Tipologia, "Interna"}, {DataReg, "05/01/2026"}});
}

// name is the grid column's name, and title is the header text in both grid and file. gridWidth is
// the grid section size. readOnly is compared against the cell's ItemIsEditable flag, and
// exportWidth is the width attribute in the file's header.
struct Column {
    const char *name;
    const char *title;
    int gridWidth;
    bool readOnly;
    int exportWidth;
};

// Listed in grid order from index 1. Index 0 is the "N." position column: 60 wide, not editable
// and not exported. That gives 19 grid columns but 18 file columns. Widths can differ between grid
// and file, e.g. colNote is 350 in the grid and 300 in the file.
const Column Columns[] = {
    {"colNumero", "N. protocollo", 180, false, 200},
    {"colTipologia", "Tipologia posta", 250, false, 250},
    {"colDataReg", "Data registrazione", 150, true, 200},
    {"colUfficio", "Ufficio", 250, true, 250},
    {"colOperatore", "Operatore", 250, true, 250},
    {"colCategoria", "Categoria", 250, true, 250},
    {"colCollocazione", "Collocazione documento cartaceo", 300, false, 300},
    {"colOggetto", "Oggetto", 300, false, 300},
    {"colDataSpe", "Data spedizione", 180, false, 200},
    {"colDataRic", "Data ricezione", 180, false, 200},
    {"colFormato", "Formato", 250, false, 250},
    {"colPagine", "N. pagine", 180, false, 200},
    {"colRiferimenti", "Riferimenti", 300, false, 300},
    {"colNote", "Note", 350, false, 300},
    {"colMittente", "Mittente", 250, false, 250},
    {"colRecapitoMit", "Recapito mittente", 250, false, 250},
    {"colDestinatario", "Destinatario", 250, false, 250},
    {"colRecapitoDes", "Recapito destinatario", 250, false, 250},
};

} // namespace

class TestExpProtocollo : public QObject
{
    Q_OBJECT
private slots:
    // Both grid windows show the one column table and write the same file's header;
    // the file's widths are its own.
    void bothGridsShareTheColumns_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::newRow("export window") << false;
        QTest::newRow("period summary") << true;
    }
    void bothGridsShareTheColumns()
    {
        QFETCH(bool, summary);
        TestEnvironment env;
        AppendThree(env.path(Year));
        std::unique_ptr<TfrmEsporta> window;
        if (summary) {
            // The summary lists nothing until it has a start date and a search has run.
            auto *riep = new TfrmRiepProtocollo(nullptr, env.path(Year));
            window.reset(riep);
            riep->txtDataInizio->setText("01/01/2026");
            riep->cmdTrovaClick();
        } else {
            window = std::make_unique<TfrmExpProtocollo>(nullptr, env.path(Year));
        }
        window->show();
        QCOMPARE(window->rowCount(), 3);
        QCOMPARE(window->grdRecords->model()->columnCount(), 19);
        QCOMPARE(window->grdRecords->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(window->grdRecords->horizontalHeader()->sectionSize(0), 60);
        QVERIFY(!(window->grdRecords->model()->index(0, 0).flags() & Qt::ItemIsEditable));
        QCOMPARE(window->grdRecords->verticalHeader()->defaultSectionSize(), 21);
        QVERIFY(window->grdRecords->alternatingRowColors());
        window->cmdEsportaClick();
        const QByteArray bytes = env.readFile("Protocollo.xls");
        QVERIFY(bytes.contains("<x:Name>Protocollo Documenti</x:Name>"));
        // No ">N.<" cell in the file shows the position column is not exported.
        QVERIFY(!bytes.contains(">N.<"));
        QCOMPARE(FileRows(bytes).first().size(), 18);
        int index = 1;
        for (const Column &column : Columns) {
            QCOMPARE(window->columnIndex(column.name), index);
            QCOMPARE(window->grdRecords->model()->headerData(index, Qt::Horizontal).toString(), QString::fromUtf8(column.title));
            QCOMPARE(window->grdRecords->horizontalHeader()->sectionSize(index), column.gridWidth);
            const bool editable = window->grdRecords->model()->index(0, index).flags() & Qt::ItemIsEditable;
            QVERIFY2(editable != column.readOnly, column.name);
            // For colNumero this looks for "width=200>N. protocollo</td>".
            const QByteArray header = "width=" + QByteArray::number(column.exportWidth) + ">" + column.title + "</td>";
            QVERIFY2(bytes.contains(header), header.constData());
            ++index;
        }
    }

    void exportWindowLooksAsItsRow()
    {
        TestEnvironment env;
        TfrmExpProtocollo window(nullptr, env.path(Year));
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpProtocollo"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta protocollo documenti in Microsoft Excel"));
        QCOMPARE(window.size(), QSize(862, 560));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        // A year without an archive yet gets an empty one, no rows and the header alone.
        QCOMPARE(window.rowCount(), 0);
        // Opening the window creates the missing archive as an empty file.
        QVERIFY(QFileInfo::exists(env.path(Year)));
        QCOMPARE(QFileInfo(env.path(Year)).size(), 0);
        window.cmdEsportaClick();
        QCOMPARE(FileRows(env.readFile("Protocollo.xls")).size(), 1);
        // The exported file is the only one opened after the export.
        QCOMPARE(env.opened, QStringList{env.path("Protocollo.xls")});
    }

    // The whole year in file order, "N." the position, every value trimmed; the digital
    // copy and the attachments stay out.
    void wholeYearInFileOrder()
    {
        TestEnvironment env;
        AppendThree(env.path(Year));
        TfrmExpProtocollo window(nullptr, env.path(Year));
        window.show();
        // colNum is the position in file order, 1 to 3, while colNumero shows the stored numbers
        // trimmed.
        QCOMPARE(GridColumn(window, "colNum"), QStringList({"1", "2", "3"}));
        QCOMPARE(GridColumn(window, "colNumero"), QStringList({"1/2026", "2/2026", "0123456789"}));
        window.cmdEsportaClick();
        const QByteArray bytes = env.readFile("Protocollo.xls");
        // Copia, File01 and Desc01 do not reach the file.
        QVERIFY(!bytes.contains("preventivo.pdf") && !bytes.contains("allegato.pdf") && !bytes.contains("Allegato"));
        const QList<QStringList> rows = FileRows(bytes);
        QCOMPARE(rows.size(), 4);
        // File row 1 is the first entry, since row 0 is the header. The incoming entry has no
        // DataSpe (8), Riferimenti (12), Destinatario (16) or RecapitoDes (17), so those cells are
        // empty.
        QCOMPARE(rows[1], QStringList({"1/2026", "In entrata", "02/01/2026", "Segreteria", "Anna", "Contratti",
                                       "Armadio 3", "Rossi &amp; Figli &lt;preventivo&gt;", "", "02/01/2026", "A4",
                                       "12", "", QString::fromLatin1("citt\xE0"), "Rossi &amp; Figli", "Via Roma 1",
                                       "", ""}));
        // The outgoing entry fills the cells the first one left empty: DataSpe at 8, Riferimenti
        // at 12 and RecapitoDes at 17.
        QCOMPARE(rows[2].at(8), QStringLiteral("04/01/2026"));
        QCOMPARE(rows[2].at(12), QStringLiteral("Prot. 1/2026"));
        QCOMPARE(rows[2].at(17), QStringLiteral("bianchi@example.it"));
    }

    // Each field holds its own name, so a column reading the wrong field changes the file.
    void everyColumnReadsItsOwnField()
    {
        TestEnvironment env;
        Record record(Layout());
        // Each field's text is its own name, so a column reading another field would put the wrong
        // name in the file and break the golden match.
        for (const RecordField &field : Layout().fields())
            record.setText(field.name, field.name);
        QVERIFY(ArchiveFile(env.path(Year), Layout()).append(record).has_value());
        TfrmExpProtocollo window(nullptr, env.path(Year));
        window.show();
        window.cmdEsportaClick();
        QVERIFY(MatchesGolden(env.readFile("Protocollo.xls"), "protocol/Protocollo.xls"));
    }

    // The number and the post type may be corrected in the grid before the export; the
    // archive stays as it was.
    void editedCellsExportAsEdited()
    {
        TestEnvironment env;
        AppendThree(env.path(Year));
        const QByteArray archive = env.readFile(Year);
        TfrmExpProtocollo window(nullptr, env.path(Year));
        window.show();
        QApplication::setActiveWindow(&window);
        QTableView *grid = window.grdRecords;
        // Finds the cell by column name and opens its editor. Selecting all makes the typed text
        // replace the old value, and Return commits it only when confirm is set.
        const auto type = [&](int row, const char *column, const QString &text, bool confirm) {
            const QModelIndex cell = grid->model()->index(row, window.columnIndex(column));
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, text);
            if (confirm)
                QTest::keyClick(editor, Qt::Key_Return);
        };
        type(1, "colNumero", "2 bis/2026", true);
        type(2, "colTipologia", "In uscita", false); // still open when Esporta is clicked
        // The second edit is still open here, yet the file must hold "In uscita". File rows are
        // one below grid rows because of the header: grid row 1 is file row 2.
        QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
        const QList<QStringList> rows = FileRows(env.readFile("Protocollo.xls"));
        QCOMPARE(rows[2].at(0), QStringLiteral("2 bis/2026"));
        QCOMPARE(rows[3].at(1), QStringLiteral("In uscita"));
        // The archive's bytes are unchanged after the edits and the export.
        QCOMPARE(env.readFile(Year), archive);
    }

    // What LibreOffice reads back from the file is what the grid showed: the number
    // "0123456789" stays a text with its leading zero.
    void calcReadsBackTheGrid()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (soffice) is needed to read the export back");
        TestEnvironment env;
        AppendThree(env.path(Year));
        TfrmExpProtocollo window(nullptr, env.path(Year));
        window.show();
        window.cmdEsportaClick();
        // After the header is removed, LibreOffice's three rows must equal the grid's. The third
        // must keep the leading zero of "0123456789".
        QList<QStringList> read = exportreadback::CalcReads(env.path("Protocollo.xls"), env.folder(), 18);
        QCOMPARE(read.size(), 4);
        QCOMPARE(read.takeFirst().at(0), QStringLiteral("N. protocollo"));
        QCOMPARE(read, ShownRows(window));
        QCOMPARE(read[2].at(0), QStringLiteral("0123456789"));
    }

    // The register's Export command opens the window over the year open in it.
    void registerExportsItsYear()
    {
        TestEnvironment env;
        AppendThree(env.path(Year));
        // A 2025 entry that must not appear, since the register opens 2026.
        AppendDated(env.path("2025.prt"), "1/2025", "02/01/2025");
        Register reg;
        QStringList numbers;
        reg.run("cmdEsporta", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmExpProtocollo"));
            // The export window is parented to the register window.
            QCOMPARE(dialog.parentWidget(), &reg.window);
            numbers = GridColumn(static_cast<TfrmEsporta &>(dialog), "colNumero");
            QTest::mouseClick(static_cast<TfrmEsporta &>(dialog).cmdEsci, Qt::LeftButton);
        });
        QCOMPARE(numbers, QStringList({"1/2026", "2/2026", "0123456789"}));
    }

    void helpAndExit()
    {
        TestEnvironment env;
        TfrmExpProtocollo window(nullptr, env.path(Year));
        window.show();
        QString topic;
        // The modal driver reads the help dialog's title and closes it, so the click returns.
        SetModalDriverForTests([&](QDialog &help) {
            topic = child<QLabel>(&help, "lblTitolo")->text();
            child<QPushButton>(&help, "btnChiudi")->click();
        });
        QTest::mouseClick(window.cmdGuida, Qt::LeftButton);
        SetModalDriverForTests({});
        QCOMPARE(topic, QStringLiteral("Esportazione protocollo documenti in Microsoft Excel."));
        // The help text has three paragraphs separated by blank CRLF lines, and the manual must
        // contain a chapter with the same title and text.
        QCOMPARE(ExpProtocolloHelpText().split("\r\n\r\n").size(), 3);
        bool inManual = false;
        for (const HelpTopicText &chapter : ManualTopics())
            inManual = inManual || (chapter.title == HelpTopic::ExpProtocollo && chapter.text == ExpProtocolloHelpText());
        QVERIFY(inManual);
        QTest::mouseClick(window.cmdEsci, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestExpProtocollo)
#include "tst_expprotocollo.moc"

/*
 * Tests the case-archive export window. Each test writes cases straight into a test environment's
 * archive, shows the export window over them, and checks its grid and the spreadsheet file that
 * Esporta writes: titles, widths, cell texts, excluded fields and a golden copy. The helpers
 * append records, read a grid cell by its column name, and parse the CSV that LibreOffice makes,
 * so the file can be compared with the grid cell by cell. The last two tests drive the case
 * window's Esporta and the help button through the modal driver, which runs a callback on the
 * shown dialog in place of a user; each clears it with an empty driver afterwards.
 */
#include "cases/SchedaPratica.h"
#include "cases/TfrmExpPratiche.h"
#include "cases/TfrmPratiche.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "shell/Manual.h"
#include "tests/support/Golden.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

using namespace SchedaPratica;

namespace {

using Fields = QList<std::pair<int, QString>>;

// Fields left out of the list keep whatever a fresh layout record holds. QVERIFY fails and returns
// from this helper only, so the calling test still runs on after a failed append.
void Append(const TestEnvironment &env, const Fields &fields)
{
    Record record(Layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record).has_value());
}

// A case with every field holding its own name, so a column reading the wrong field,
// or a field that should stay out of the file, shows in it.
void AppendNamedCase(const TestEnvironment &env)
{
    Fields fields;
    // Each field's text is the layout's own name for it, so the colIvaCon cell of this case reads
    // "IvaCon".
    for (int field = 0; field < FieldCount; ++field)
        fields.append({field, Layout().fields().at(field).name});
    Append(env, fields);
}

QString Cell(const TfrmEsporta &window, int row, const char *column)
{
    // columnIndex finds the grid column by its object name; an empty cell reads "(none)" so a
    // comparison shows it instead of dereferencing null.
    const QTableWidgetItem *item = window.grdRecords->item(row, window.columnIndex(QLatin1String(column)));
    return item ? item->text() : QStringLiteral("(none)");
}

void Export(TfrmEsporta &window)
{
    // A real mouse click, so the button's connection to the export is tested too.
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
}

// The grid's exported cells, row by row, as the file should hold them.
QList<QStringList> GridCells(const TfrmEsporta &window)
{
    QList<QStringList> rows;
    for (int r = 0; r < window.grdRecords->rowCount(); ++r) {
        QStringList cells;
        // Starts at column 1: column 0 holds the row number ("2" on the second row), and the file
        // holds only the 25 columns after it.
        for (int c = 1; c < window.grdRecords->columnCount(); ++c)
            cells.append(window.grdRecords->item(r, c)->text());
        rows.append(cells);
    }
    return rows;
}

// Splits CSV as LibreOffice writes it: commas, fields quoted when needed, "" inside.
QList<QStringList> ParseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // quoted is set by an opening quote and cleared by the next single one. Inside quotes, ""
    // gives one quote, and commas and newlines stay in the field. Outside quotes, a comma ends the
    // field, a newline ends the row and \r is dropped. For example, a,"b ""c"", d" then a newline
    // gives {a, b "c", d}. A last line with no newline is not added.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.append(field);
            field.clear();
        } else if (c == '\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    return rows;
}

} // namespace

class TestExpPratiche : public QObject
{
    Q_OBJECT
private slots:
    // Two cases: the 25 titles with the file's own widths and two rows; the company
    // names, telephones, the other judicial data, the tables, the flag and the
    // attachments stay out of the file.
    void twoCasesExportTheirTwentyFiveColumns()
    {
        TestEnvironment env;
        AppendNamedCase(env);
        // The second case needs trimming, markup escaping and an accent. It also fills fields that
        // must stay out of the file.
        Append(env, {{Pratica, "  Rossi c/ Bianchi "}, {DataInizio, "12/01/2026"}, {Note, "A & B <urgente>"},
                     {Cliente, "Città di Castello"}, {DittaCli, "Rossi S.r.l."}, {TelDifensore, "06 1234567"},
                     {Cell(DescAtt, 1), "Colloquio"}, {Chiusa, "Sì"}});
        TfrmExpPratiche window(nullptr);
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpPratiche"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio pratiche in Microsoft Excel"));
        // The row-number column plus the 25 exported ones.
        QCOMPARE(window.grdRecords->columnCount(), 26);
        QCOMPARE(window.grdRecords->rowCount(), 2);
        // Row 1 is the second case appended; its name arrives trimmed of the outer spaces.
        QCOMPARE(Cell(window, 1, "colNum"), QStringLiteral("2"));
        QCOMPARE(Cell(window, 1, "colPratica"), QStringLiteral("Rossi c/ Bianchi"));
        QCOMPARE(Cell(window, 0, "colIvaCon"), QStringLiteral("IvaCon"));

        Export(window);
        // The export asks to open only the file it wrote, once.
        QCOMPARE(env.opened, QStringList{env.path("Pratiche.xls")});
        const QByteArray bytes = env.readFile("Pratiche.xls");
        QVERIFY(MatchesGolden(bytes, "cases/Pratiche.xls"));
        QVERIFY(bytes.contains("<x:Name>Riepilogo Pratiche</x:Name>"));
        // The title row and one row per case.
        QCOMPARE(bytes.count("<tr>"), 3);
        QCOMPARE(bytes.count("<td style=\"text-align: left; font-weight: bold;\""), 25);
        QVERIFY(bytes.contains("width=250>Nome pratica</td>"));
        QVERIFY(bytes.contains("width=200>Data apertura</td>"));
        QVERIFY(bytes.contains("width=350>Note</td>"));
        QVERIFY(bytes.contains(">A &amp; B &lt;urgente&gt;</td>"));
        // The accent is written as the single Latin-1 byte, not as UTF-8.
        QVERIFY(bytes.contains(">Citt\xE0 di Castello</td>"));
        // Each name is the text AppendNamedCase put into that excluded field, and the rest are the
        // second case's excluded texts, so any hit means excluded data reached the file.
        for (const char *absent : {"DittaCli", "Rossi S.r.l.", "TelDifensore", "06 1234567", "DittaCon", "TelAvversario",
                                   "Registro", "Autorita", "Sentenza", "Antiriciclaggio", "DescAtt01", "Colloquio",
                                   "ImportoPag18", "Chiusa", "S\xEC", "File01", "Desc03"})
            QVERIFY2(!bytes.contains(absent), absent);
    }

    void gridHasItsOwnTitlesWidthsAndLocks()
    {
        TestEnvironment env;
        Append(env, {{Pratica, "Sfratto"}, {Note, "nota"}});
        const QByteArray archive = env.readFile(FileName);
        TfrmExpPratiche window(nullptr);
        window.show();
        QApplication::setActiveWindow(&window);
        const QHeaderView *header = window.grdRecords->horizontalHeader();
        const int pratica = window.columnIndex("colPratica");
        QCOMPARE(window.grdRecords->horizontalHeaderItem(pratica)->text(), QStringLiteral("Nome pratica"));
        // The grid's widths are its own: 280 here against the file's 250 for the same column.
        QCOMPARE(header->sectionSize(pratica), 280);
        QCOMPARE(header->sectionSize(window.columnIndex("colDataInizio")), 150);
        const char *readOnly[] = {"colPratica", "colCategoria", "colDataInizio", "colOggetto", "colProtocolloGen",
                                  "colNumArchivio", "colPosizione", "colDettagli", "colTariffa", "colCliente",
                                  "colDifensore"};
        for (const char *name : readOnly)
            QVERIFY2(!(window.grdRecords->item(0, window.columnIndex(name))->flags() & Qt::ItemIsEditable), name);
        int editable = 0;
        for (int c = 1; c < window.grdRecords->columnCount(); ++c)
            editable += bool(window.grdRecords->item(0, c)->flags() & Qt::ItemIsEditable);
        // 25 exported columns less the 11 locked ones leaves 14 editable.
        QCOMPARE(editable, 25 - int(std::size(readOnly)));

        // A note typed into the grid reaches the file, never the archive.
        QTableWidget *grid = window.grdRecords;
        const int note = window.columnIndex("colNote");
        // Editing goes through the grid's item editor, as a user's double click would, and the
        // editor then has the focus.
        grid->setCurrentCell(0, note);
        grid->editItem(grid->item(0, note));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Richiamare ");
        editor->insert(QStringLiteral("lunedì")); // typed on an Italian keyboard
        Export(window);
        QVERIFY(env.readFile("Pratiche.xls").contains(">Richiamare luned\xEC</td></tr></table>"));
        // The archive's bytes are unchanged: the edit lives only in the grid and the file.
        QCOMPARE(env.readFile(FileName), archive);
    }

    // The file as another spreadsheet program reads it: LibreOffice's own conversion to
    // CSV gives back every cell of the grid, markup characters and accents included.
    void libreOfficeReadsTheGridBack()
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        // Skipped, not failed, when soffice is not on the path.
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is needed to read the export back");
        TestEnvironment env;
        Append(env, {{Pratica, "A & B <urgente>"}, {Categoria, "Civile"}, {DataInizio, "12/01/2026"},
                     {Oggetto, "Risarcimento \"danni\", infiltrazioni"}, {Tariffa, "1.500,00"},
                     {Cliente, "Città di Castello S.p.A."}, {IvaCli, "01234567890"}, {Note, "Più > meno"}});
        Append(env, {{Pratica, "Successione Neri"}, {Stato, "Chiusa; archiviata"}, {Giudice, "Dott.ssa Fabbri"}});
        TfrmExpPratiche window(nullptr);
        window.show();
        Export(window);

        QProcess convert;
        // A profile folder inside the environment keeps the conversion away from the user's own
        // LibreOffice profile. The 44 and 34 are the codes of the comma and the quote that
        // ParseCsv expects.
        convert.start(soffice, {"-env:UserInstallation=file://" + env.path("profilo"), "--headless", "--convert-to",
                                "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", env.path("csv"),
                                env.path("Pratiche.xls")});
        // Waits up to two minutes for the headless conversion.
        QVERIFY(convert.waitForFinished(120000));
        // The CSV is read as UTF-8, so accents must survive the conversion.
        const QList<QStringList> rows = ParseCsv(QString::fromUtf8(env.readFile("csv/Pratiche.csv")));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first().size(), 25);
        QCOMPARE(rows.first().first(), QStringLiteral("Nome pratica"));
        QCOMPARE(rows.first().last(), QStringLiteral("Note"));
        // Without the title row, every converted row equals the grid's exported cells, including
        // the quotes, the comma and the semicolon.
        QCOMPARE(rows.mid(1), GridCells(window));
        QCOMPARE(rows[1][0], QStringLiteral("A & B <urgente>"));
    }

    // The case window's export shows the archive as saved, not the card being edited.
    void caseWindowExportShowsTheSavedCases()
    {
        TestEnvironment env;
        Append(env, {{Pratica, "Sfratto"}, {DataInizio, "01/02/2024"}, {Note, "salvata"}});
        ShownScheda<TfrmPratiche> cases;
        // The first case is loaded and its note changed without saving.
        cases.click("cmdPrimo");
        cases.type("txtNote", "in modifica");
        QString name;
        QWidget *owner = nullptr;
        QString note;
        // The driver runs in place of showing the dialog: it records the dialog's name, owner and
        // note cell, then closes it with cmdEsci.
        SetModalDriverForTests([&](QDialog &dialog) {
            name = dialog.objectName();
            owner = dialog.parentWidget();
            note = Cell(static_cast<TfrmEsporta &>(dialog), 0, "colNote");
            QTest::mouseClick(child<QWidget>(&dialog, "cmdEsci"), Qt::LeftButton);
        });
        cases.click("cmdEsporta");
        // Cleared, so later modal dialogs are not answered by this callback.
        SetModalDriverForTests({});
        QCOMPARE(name, QStringLiteral("frmExpPratiche"));
        QCOMPARE(owner, &cases.window);
        // The grid holds the saved note, while the card keeps its unsaved text.
        QCOMPARE(note, QStringLiteral("salvata"));
        QCOMPARE(cases.edit("txtNote")->text(), QStringLiteral("in modifica"));
    }

    void helpIsThreeParagraphsAndAChapterOfTheManual()
    {
        TestEnvironment env;
        TfrmExpPratiche window(nullptr);
        window.show();
        QString topic;
        SetModalDriverForTests([&](QDialog &help) {
            topic = child<QLabel>(&help, "lblTitolo")->text();
            child<QPushButton>(&help, "btnChiudi")->click();
        });
        QTest::mouseClick(window.cmdGuida, Qt::LeftButton);
        SetModalDriverForTests({});
        QCOMPARE(topic, QStringLiteral("Esportazione archivio pratiche in Microsoft Excel."));
        QCOMPARE(HelpTopic::ExpPratiche, topic);
        // The paragraphs are parted by a blank CRLF line.
        QCOMPARE(ExpPraticheHelpText().split("\r\n\r\n").size(), 3);
        bool inManual = false;
        // The manual must hold a chapter with both the same title and the same text.
        for (const HelpTopicText &chapter : ManualTopics())
            inManual = inManual || (chapter.title == topic && chapter.text == ExpPraticheHelpText());
        QVERIFY(inManual);
    }
};

QTEST_MAIN(TestExpPratiche)
#include "tst_exppratiche.moc"

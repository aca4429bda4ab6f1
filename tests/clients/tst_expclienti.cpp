/*
 * Tests the window that lists the client cards in a grid and writes them to Clienti.xls as a
 * one-line HTML table, and the client window command that opens it. Export runs through two
 * questions: FirstQuestion before writing, then OpenQuestion after a good write, with the file
 * handed to env.opened on a yes. A failed write or an unreadable archive gives a plain message
 * instead. Tests fill the archive with AddClient or AddThreeClients, show the window and click
 * cmdEsporta. They then read the file back with FileRows or match it against a golden copy. The
 * grid and the file keep separate titles, widths and columns.
 */
#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmExpClienti.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Modal.h"
#include "tests/support/ExportReadBack.h"
#include "tests/support/Golden.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace SchedaCliente;
using exportreadback::FileRows;

namespace {

// Message texts are compared character for character, line breaks included, so each constant must
// match the window's wording exactly.
const QString FirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString OpenQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString FailureMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

// Fields left out of the list keep the value a new Record starts with.
void AddClient(const TestEnvironment &env, const QList<std::pair<Field, QString>> &fields)
{
    Record record(Layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record).has_value());
}

// Rossi carries accented letters and the HTML specials < and &, Bianchi has no first name and an &
// in Zona, and Verdi fills email and code.
void AddThreeClients(const TestEnvironment &env)
{
    AddClient(env, {{Cognome, "Rossi"}, {Nome, "Mario"}, {CodFisc, "RSSMRA80A01H501U"},
                    {ComuneRes, "Forlì"}, {Pagamento, "Modalità RID"}, {Note, "importo < 100 & oltre"},
                    {Sesso, "M"}, {Rata, "50,00"}});
    AddClient(env, {{Cognome, "Bianchi"}, {Iva, "01234567890"}, {Zona, "Bianchi & Figli S.r.l."}});
    AddClient(env, {{Cognome, "Verdi"}, {Nome, "Anna"}, {Email, "anna@example.it"}, {Codice, "C-03"}});
}

// Yields "(none)" for an unknown column name or a row past the end. A wrong name then fails the
// comparison with a readable value instead of reading outside the grid.
QString Cell(const TfrmEsporta &window, int row, const char *column)
{
    const int at = window.columnIndex(QLatin1String(column));
    return at < 0 || row >= window.rowCount() ? QStringLiteral("(none)") : window.cellText(row, at);
}

void Click(QWidget *command)
{
    QTest::mouseClick(command, Qt::LeftButton);
}

} // namespace

class TestExpClienti : public QObject
{
    Q_OBJECT
private slots:
    void emptyArchiveShowsNoRowAndExportsTheHeaderOnly()
    {
        TestEnvironment env;
        TfrmExpClienti window(nullptr);
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpClienti"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
        // Window size is compared exactly, so any change to the form's geometry shows up here.
        QCOMPARE(window.size(), QSize(862, 560));
        QCOMPARE(window.rowCount(), 0);
        // The grid has 26 columns, one more than the file's 25: the N. column appears only in the
        // grid.
        QCOMPARE(window.grdRecords->model()->columnCount(), 26);

        // With no answers set, the environment takes both questions as yes, so the file is written
        // and then opened.
        Click(window.cmdEsporta);
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.shown[0].kind, MessageKind::Question);
        QCOMPARE(env.messages.shown[0].text, FirstQuestion);
        QCOMPARE(env.messages.shown[1].kind, MessageKind::Question);
        QCOMPARE(env.messages.shown[1].text, OpenQuestion);
        QCOMPARE(env.opened, QStringList{env.path("Clienti.xls")});

        const QByteArray bytes = env.readFile("Clienti.xls");
        // The file is a single line of HTML with no CR or LF anywhere in it.
        QVERIFY(bytes.startsWith("<html xmlns:o="));
        QVERIFY(bytes.endsWith("</td></tr></table></body></html>"));
        QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
        QVERIFY(bytes.contains("<x:Name>Riepilogo Clienti</x:Name>"));
        QVERIFY(bytes.contains("width=250>Citt\xE0 di residenza</td>"));
        // Only the title row is present, with its 25 titles.
        const QList<QStringList> rows = FileRows(bytes);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), 25);
        QCOMPARE(rows[0].first(), QStringLiteral("Cognome e nome Cliente"));
        QCOMPARE(rows[0].last(), QStringLiteral("Note"));
    }

    // The same field can be titled and sized differently in grid and file. The grid says "Comune /
    // Stato estero di nascita" where the file says "Comune di nascita". The fiscal code is 150
    // wide in the grid and 200 in the file.
    void gridAndFileHaveTheirOwnTitlesAndWidths()
    {
        TestEnvironment env;
        TfrmExpClienti window(nullptr);
        window.show();
        const QHeaderView *header = window.grdRecords->horizontalHeader();
        const int comune = window.columnIndex("colComuneNasc");
        const QAbstractItemModel *model = window.grdRecords->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal), QVariant(QStringLiteral("N.")));
        QCOMPARE(header->sectionSize(0), 60);
        QCOMPARE(model->headerData(comune, Qt::Horizontal), QVariant(QStringLiteral("Comune / Stato estero di nascita")));
        QCOMPARE(header->sectionSize(window.columnIndex("colCodFisc")), 150);
        // Grid rows are 21 high and drawn with alternating colours.
        QCOMPARE(window.grdRecords->verticalHeader()->defaultSectionSize(), 21);
        QVERIFY(window.grdRecords->alternatingRowColors());

        Click(window.cmdEsporta);
        const QByteArray bytes = env.readFile("Clienti.xls");
        QVERIFY(bytes.contains("width=250>Comune di nascita</td>"));
        QVERIFY(bytes.contains("width=200>Codice fiscale</td>"));
        QVERIFY(bytes.contains("width=200>Data di rilascio</td>"));
        QVERIFY(bytes.contains("width=200>Data di scadenza</td>"));
        // The N. title never reaches the file.
        QVERIFY(!bytes.contains(">N.<"));
    }

    void threeClientsGiveThreeNumberedRows()
    {
        TestEnvironment env;
        AddThreeClients(env);
        TfrmExpClienti window(nullptr);
        window.show();
        QCOMPARE(window.rowCount(), 3);
        // The N. column counts rows from 1.
        QCOMPARE(Cell(window, 0, "colNum"), QStringLiteral("1"));
        QCOMPARE(Cell(window, 2, "colNum"), QStringLiteral("3"));
        // The client column joins surname and name with one blank; with no first name the surname
        // stands alone, with no trailing blank.
        QCOMPARE(Cell(window, 0, "colDipendente"), QStringLiteral("Rossi Mario"));
        QCOMPARE(Cell(window, 1, "colDipendente"), QStringLiteral("Bianchi"));
        QCOMPARE(Cell(window, 1, "colIva"), QStringLiteral("01234567890"));
        QCOMPARE(Cell(window, 2, "colCodice"), QStringLiteral("C-03"));

        Click(window.cmdEsporta);
        const QList<QStringList> rows = FileRows(env.readFile("Clienti.xls"));
        // The title row plus one row per card, each with 25 cells.
        QCOMPARE(rows.size(), 4);
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 25);
        QCOMPARE(rows[1][0], QStringLiteral("Rossi Mario"));
        QCOMPARE(rows[1][1], QStringLiteral("RSSMRA80A01H501U"));
        // The file is Latin-1, so its cells are compared with fromLatin1 text of the same accented
        // words.
        QCOMPARE(rows[1][6], QString::fromLatin1("Forl\xEC"));
        QCOMPARE(rows[1][14], QString::fromLatin1("Modalit\xE0 RID"));
        // The characters < and & are written as entities; FileRows gives the cell text as stored,
        // with the entities left in place.
        QCOMPARE(rows[1][24], QStringLiteral("importo &lt; 100 &amp; oltre"));
        // Row 2 is Bianchi, and Zona sits in cell 23.
        QCOMPARE(rows[2][23], QStringLiteral("Bianchi &amp; Figli S.r.l."));
        QCOMPARE(rows[3][10], QStringLiteral("anna@example.it"));
    }

    // Each field holds its own name, so a column reading the wrong field, or a name
    // joined without its trim, changes the file.
    void everyColumnReadsItsOwnField()
    {
        TestEnvironment env;
        Record record(Layout());
        // Every layout field gets its own name as its text.
        for (const RecordField &field : Layout().fields())
            record.setText(field.name, field.name);
        QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record).has_value());
        AddClient(env, {{Nome, "Ada"}, {Note, "senza cognome"}});
        TfrmExpClienti window(nullptr);
        window.show();
        // The client column is built from the Cognome and Nome fields, so here it reads as their
        // two names.
        QCOMPARE(Cell(window, 0, "colDipendente"), QStringLiteral("Cognome Nome"));
        // A card with no surname shows the first name alone, with no leading blank.
        QCOMPARE(Cell(window, 1, "colDipendente"), QStringLiteral("Ada"));
        Click(window.cmdEsporta);
        // The whole file is matched against the stored golden copy, so a column reading the wrong
        // field or any change in markup shows up.
        QVERIFY(MatchesGolden(env.readFile("Clienti.xls"), "clients/Clienti.xls"));
    }

    void editedCellIsExportedAndTheArchiveKept_data()
    {
        QTest::addColumn<bool>("pressEnter");
        QTest::newRow("typed and confirmed") << true;
        // Without Return the text is still in the editor when cmdEsporta is clicked, and the
        // export must take it all the same.
        QTest::newRow("still being typed when the command is clicked") << false;
    }

    void editedCellIsExportedAndTheArchiveKept()
    {
        QFETCH(bool, pressEnter);
        TestEnvironment env;
        AddThreeClients(env);
        // The archive bytes before editing, kept to prove that the export writes only the
        // spreadsheet.
        const QByteArray archive = env.readFile(FileName);
        TfrmExpClienti window(nullptr);
        window.show();
        // The window must be active for the editor to take the focus that the next lines look for.
        QApplication::setActiveWindow(&window);

        QTableView *grid = window.grdRecords;
        // Grid row 1 is Bianchi, whose note is empty, so the typed text is the whole value. In the
        // file that card is row 2, after the title row.
        const QModelIndex note = grid->model()->index(1, window.columnIndex("colNote"));
        grid->setCurrentIndex(note);
        grid->edit(note);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, "Richiamare");
        if (pressEnter)
            QTest::keyClick(editor, Qt::Key_Return);

        Click(window.cmdEsporta);
        QCOMPARE(FileRows(env.readFile("Clienti.xls"))[2][24], QStringLiteral("Richiamare"));
        QCOMPARE(Cell(window, 1, "colNote"), QStringLiteral("Richiamare"));
        // Editing the grid never writes to the archive.
        QCOMPARE(env.readFile(FileName), archive);
    }

    void readOnlyColumnsTakeNoTyping()
    {
        TestEnvironment env;
        AddThreeClients(env);
        TfrmExpClienti window(nullptr);
        window.show();
        const char *readOnly[] = {"colNum", "colDipendente", "colCodFisc", "colRecapito", "colDataSca", "colZona"};
        const char *editable[] = {"colIva", "colComuneRes", "colIban", "colDataRil", "colCodice", "colNote"};
        // Only row 0 is checked, since editability is set per column.
        for (const char *name : readOnly)
            QVERIFY2(!(window.grdRecords->model()->index(0, window.columnIndex(name)).flags() & Qt::ItemIsEditable), name);
        for (const char *name : editable)
            QVERIFY2(window.grdRecords->model()->index(0, window.columnIndex(name)).flags() & Qt::ItemIsEditable, name);
    }

    void answeringNo_data()
    {
        // Answers are consumed in order, one per question. A no to the first question stops before
        // writing; a yes then a no writes the file but does not open it.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("written");
        QTest::newRow("to exporting") << QList<bool>{false} << false;
        QTest::newRow("to opening") << QList<bool>{true, false} << true;
    }

    void answeringNo()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, written);
        TestEnvironment env;
        AddThreeClients(env);
        // A known previous content shows whether the file was rewritten.
        env.writeFile("Clienti.xls", "previous export");
        env.messages.answers = answers;
        TfrmExpClienti window(nullptr);
        window.show();
        Click(window.cmdEsporta);
        // One message per answer given: no further question is asked after a no.
        QCOMPARE(env.messages.shown.size(), answers.size());
        QCOMPARE(env.readFile("Clienti.xls") == "previous export", !written);
        QVERIFY(env.opened.isEmpty());
        // Answering no never closes the window.
        QVERIFY(window.isVisible());
    }

    void failedWriteIsReportedAndNothingOpened()
    {
        TestEnvironment env;
        AddThreeClients(env);
        // A folder named Clienti.xls makes the write fail.
        QVERIFY(QDir(env.folder()).mkdir("Clienti.xls"));
        TfrmExpClienti window(nullptr);
        window.show();
        Click(window.cmdEsporta);
        // The first question comes, then the failure message in place of the open question.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(), FailureMessage);
        QVERIFY(env.opened.isEmpty());
        QVERIFY(window.isVisible());

        // Once the way is clear, the same window exports.
        QVERIFY(QDir(env.folder()).rmdir("Clienti.xls"));
        Click(window.cmdEsporta);
        QCOMPARE(FileRows(env.readFile("Clienti.xls")).size(), 4);
        QCOMPARE(env.opened, QStringList{env.path("Clienti.xls")});
    }

    // The archive cannot be read: the grid stays empty without a word, and the export
    // says so instead of replacing the last export and announcing success.
    void unreadableArchiveIsNotExported()
    {
        TestEnvironment env;
        QVERIFY(QDir(env.folder()).mkdir(FileName));
        env.writeFile("Clienti.xls", "previous export");
        TfrmExpClienti window(nullptr);
        window.show();
        // Loading shows nothing wrong: an empty grid and no message.
        QCOMPARE(window.rowCount(), 0);
        QVERIFY(env.messages.shown.isEmpty());

        Click(window.cmdEsporta);
        // Only the failure message appears: the unreadable archive is reported before the first
        // question is asked.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Attenzione: il sistema non ha permesso di leggere tutte le schede in archivio, "
                                "pertanto i dati non sono stati esportati.\n\r\n\rAccertarsi di possedere i privilegi "
                                "di scrittura nella cartella di installazione del programma, quindi chiudere e "
                                "riaprire questa finestra."));
        // The previous export is left as it was.
        QCOMPARE(env.readFile("Clienti.xls"), QByteArray("previous export"));
        QVERIFY(env.opened.isEmpty());
        QVERIFY(window.isVisible());
    }

    void clientWindowExportCommandOpensIt()
    {
        TestEnvironment env;
        AddThreeClients(env);
        TfrmAnagrafica client;
        client.show();
        QString name;
        QWidget *owner = nullptr;
        int rows = -1;
        // The driver records the dialog's name, owner and row count, then closes it with cmdEsci
        // so the click below returns.
        SetModalDriverForTests([&](QDialog &dialog) {
            name = dialog.objectName();
            owner = dialog.parentWidget();
            rows = child<QTableView>(&dialog, "grdRecords")->model()->rowCount();
            QTest::mouseClick(child<QWidget>(&dialog, "cmdEsci"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QWidget>(&client, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(name, QStringLiteral("frmExpClienti"));
        // The export window is owned by the client window that opened it.
        QCOMPARE(owner, &client);
        QCOMPARE(rows, 3);
    }

    void hintsHelpAndExit()
    {
        TestEnvironment env;
        TfrmExpClienti window(nullptr);
        window.show();
        // Waits until the window is on screen so the mouse moves below produce enter events for
        // the hints.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QTest::mouseMove(window.cmdEsporta);
        QCOMPARE(window.panInfo->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
        // The grid has no hint, so moving onto it clears the panel.
        QTest::mouseMove(window.grdRecords->viewport());
        QCOMPARE(window.panInfo->text(), QString());
        QTest::mouseMove(window.cmdGuida);
        QCOMPARE(window.panInfo->text(), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
        QTest::mouseMove(window.cmdEsci);
        QCOMPARE(window.panInfo->text(), QStringLiteral("Esci da questo ambiente di lavoro."));

        QString topic;
        // The help dialog opened by cmdGuida shows its topic in lblTitolo; the driver reads it and
        // closes the dialog.
        SetModalDriverForTests([&](QDialog &help) {
            topic = child<QLabel>(&help, "lblTitolo")->text();
            child<QPushButton>(&help, "btnChiudi")->click();
        });
        Click(window.cmdGuida);
        QCOMPARE(topic, QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."));
        QVERIFY(window.isVisible());

        // Escape does not close the window; only cmdEsci does.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        Click(window.cmdEsci);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestExpClienti)
#include "tst_expclienti.moc"

/*
 * Tests the export grids: the day, month and imminent views and the whole-year grid, opened on a
 * date or on an archive path. Each test writes records into a temporary archive, shows a grid and
 * reads it back through columnIndex, rowCount and cellText. It then exports with cmdEsporta and
 * reads the rows of the written file; two exports are also compared with golden files and one with
 * what LibreOffice reads. init fixes the clock on 2 March 2026 at 08:00 and cleanup clears it, so
 * views that depend on today see the same day unless a test sets its own clock.
 */
#include "common/help/HelpTopics.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/widgets/ClickableLabel.h"
#include "deadlines/DeadlineGridHelp.h"
#include "deadlines/DeadlineGrids.h"
#include "tests/deadlines/DeadlineRecords.h"
#include "tests/deadlines/DeadlineWindow.h"
#include "tests/support/ExportReadBack.h"
#include "tests/support/Golden.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

using namespace SchedaScadenza;

namespace {

// Archive of the year the fixed clock falls in.
const QString Year = QStringLiteral("2026.sca");

QString Cell(const TfrmEsporta &window, int row, const char *column)
{
    // Asks the grid for the column by name, so tests do not depend on column positions.
    const int at = window.columnIndex(QLatin1String(column));
    // '(none)' stands for a column the grid lacks or a row past its end, so a missing cell fails
    // the comparison instead of being read.
    return at < 0 || row >= window.rowCount() ? QStringLiteral("(none)") : window.cellText(row, at);
}

QStringList Column(const TfrmEsporta &window, const char *column)
{
    QStringList cells;
    for (int row = 0; row < window.rowCount(); ++row)
        cells.append(Cell(window, row, column));
    return cells;
}

// Exports the grid, answering yes to writing and no to opening.
QList<QStringList> Export(TestEnvironment &env, TfrmEsporta &window, const QString &file)
{
    // Answers queued for the export's two questions: yes to writing the file, no to opening it.
    env.messages.answers = {true, false};
    QTest::mouseClick(window.cmdEsporta, Qt::LeftButton);
    // Reads back the file the export wrote in the test folder as rows of cells; the first row is
    // the header.
    return exportreadback::FileRows(env.readFile(file));
}

// Types text into a grid cell as the user does: F2 opens the cell's editor, Enter ends
// the typing. False when no editor opens (a cell that takes no typing).
bool TypeInto(TfrmEsporta &window, int row, const char *column, const QString &text)
{
    QTableView *grid = window.grdRecords;
    // Makes the target cell current so F2 edits that cell.
    grid->setCurrentIndex(grid->model()->index(row, window.columnIndex(QLatin1String(column))));
    QTest::keyClick(grid, Qt::Key_F2);
    // An editable cell opens a line editor that takes the focus; otherwise the focus widget is no
    // QLineEdit and the typing is reported as refused.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor)
        return false;
    // Selecting all before inserting replaces whatever the cell held.
    editor->selectAll();
    editor->insert(text);
    // Return commits the edit to the grid's model.
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

} // namespace

class TestGriglie : public QObject
{
    Q_OBJECT
private slots:
    // Today is 2 March 2026 for every test unless it sets its own clock.
    void init() { FixClock(QDateTime(QDate(2026, 3, 2), QTime(8, 0))); }
    // An invalid QDateTime clears the fixed time again.
    void cleanup() { FixClock(QDateTime()); }

    // The columns of the views and of the year: titles and widths on screen, which ones
    // take typing, and the sort key only in the views.
    void columnsOfTheGrids()
    {
        TestEnvironment env;
        // One record on 2 March, so both grids have a row 0 whose flags can be read.
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 3, 2), "09:00")});
        TfrmExpGiornaliere day(nullptr, QDate(2026, 3, 2));
        day.show();
        TfrmExpScadenzario year(nullptr, env.path(Year));
        year.show();
        QCOMPARE(day.grdRecords->model()->columnCount(), 21);
        QCOMPARE(year.grdRecords->model()->columnCount(), 20);
        // The year grid lacks colCodice, the sort key, which is why it has 20 columns to the day
        // view's 21.
        QCOMPARE(year.columnIndex("colCodice"), -1);
        const QStringList names{"colNum", "colData", "colOraApp", "colCliente", "colCodFisc", "colRecapito",
                                "colID", "colTipologia", "colDescrizione", "colUffici", "colRequisiti",
                                "colDocumenti", "colPersona", "colDettagli", "colPagamento", "colCosto",
                                "colSpese", "colDaConfermare", "colEffettuata", "colNote", "colCodice"};
        const QList<int> widths{60, 150, 150, 250, 180, 250, 180, 250, 300, 300, 300,
                                300, 250, 300, 300, 180, 300, 200, 200, 300, 150};
        for (int c = 0; c < names.size(); ++c) {
            QCOMPARE(day.columnIndex(names[c]), c);
            QCOMPARE(day.grdRecords->horizontalHeader()->sectionSize(c), widths[c]);
            // Columns 14 to 18 are colPagamento, colCosto, colSpese, colDaConfermare and
            // colEffettuata, and with colCodice at 20 they alone take typing. colNote at 19 does
            // not, which viewExportInSortedOrderWithEdits depends on.
            const bool editable = (c >= 14 && c <= 18) || c == 20;
            QCOMPARE(bool(day.grdRecords->model()->index(0, c).flags() & Qt::ItemIsEditable), editable);
            // The year grid has no column 20, so only the first 20 are compared there; widths are
            // checked on the day view alone.
            if (c < 20)
                QCOMPARE(bool(year.grdRecords->model()->index(0, c).flags() & Qt::ItemIsEditable), editable);
        }
        QCOMPARE(day.grdRecords->model()->headerData(20, Qt::Horizontal).toString(), QStringLiteral("Codice univoco"));
        QCOMPARE(day.grdRecords->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("Modalità di pagamento"));
    }

    // Two deadlines of one day, stored 14:30 first: 09:05 shows first, each keeping the
    // number it had when it was added; a deadline of another day is not shown.
    void dayViewInTimeOrder()
    {
        TestEnvironment env;
        // Stored order is 14:30, another day's 08:00, then 09:05, so the view must reorder by time
        // and drop 3 March.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 3, 2), "14:30", {{Cliente, "Pomeriggio"}}),
            deadlines::Deadline(QDate(2026, 3, 3), "08:00", {{Cliente, "Domani"}}),
            deadlines::Deadline(QDate(2026, 3, 2), "09:05", {{Cliente, "Mattina"}}),
        });
        TfrmExpGiornaliere window(nullptr, QDate(2026, 3, 2));
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpGiornaliere"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Scadenze del giorno"));
        QCOMPARE(Column(window, "colCliente"), QStringList({"Mattina", "Pomeriggio"}));
        // N. counts the day's records in archive order. 'Pomeriggio', the first on 2 March, gets
        // 1; 'Mattina', third in the file but second on that day, gets 2.
        QCOMPARE(Column(window, "colNum"), QStringList({"2", "1"}));
        // The sort key is month, day, hour and minute as two digits each: 2 March at 09:05 gives
        // 03020905.
        QCOMPARE(Column(window, "colCodice"), QStringList({"03020905", "03021430"}));
    }

    // A day without deadlines in a year that has some: no rows, and an export of the
    // header alone.
    void dayWithoutDeadlines()
    {
        TestEnvironment env;
        // The only record is on 3 March, so the archive is not empty but the day has nothing.
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 3, 3), "08:00")});
        TfrmExpGiornaliere window(nullptr, QDate(2026, 3, 2));
        window.show();
        QCOMPARE(window.rowCount(), 0);
        const QList<QStringList> rows = Export(env, window, "Scadenze_Giornaliere.xls");
        QCOMPARE(rows.size(), 1);
        // The header alone has 20 cells, one fewer than the grid's 21, ending with the sort key's
        // title.
        QCOMPARE(rows[0].size(), 20);
        QCOMPARE(rows[0].last(), QStringLiteral("Codice univoco"));
        // The sheet name in the exported XML is the window's title without its leading space.
        QVERIFY(env.readFile("Scadenze_Giornaliere.xls").contains("<x:Name>Scadenze del giorno</x:Name>"));
    }

    // The month of the calendar date: the stored month compared trimmed and in small
    // letters, and the year as well; in date and time order across the month.
    void monthView()
    {
        TestEnvironment env;
        // The calendar date is 20 March 2026. The 31 March and both 2 March records belong, while
        // 1 April and 5 March with Anno 2025 do not. ' MARZO ' still matches, since the month is
        // compared trimmed and in small letters.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 3, 31), "09:00", {{Cliente, "Ultimo"}}),
            deadlines::Deadline(QDate(2026, 4, 1), "09:00", {{Cliente, "Aprile"}}),
            deadlines::Deadline(QDate(2026, 3, 2), "16:00", {{Cliente, "Secondo"}, {Mese, " MARZO "}}),
            deadlines::Deadline(QDate(2026, 3, 2), "10:00", {{Cliente, "Primo"}}),
            deadlines::Deadline(QDate(2026, 3, 5), "10:00", {{Cliente, "Altro anno"}, {Anno, "2025"}}),
        });
        TfrmExpMensili window(nullptr, QDate(2026, 3, 20));
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpMensili"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Scadenze del mese"));
        QCOMPARE(Column(window, "colCliente"), QStringList({"Primo", "Secondo", "Ultimo"}));
        // In archive order the matches are Ultimo, Secondo, Primo, numbered 1, 2, 3; the rows show
        // date and time order, so N. runs backwards.
        QCOMPARE(Column(window, "colNum"), QStringList({"3", "2", "1"}));
        const QList<QStringList> rows = Export(env, window, "Scadenze_Mensili.xls");
        // Header plus the three March rows.
        QCOMPARE(rows.size(), 4);
        QVERIFY(env.readFile("Scadenze_Mensili.xls").contains("<x:Name>Scadenze del mese</x:Name>"));
    }

    // A calendar date of another year reads that year's archive, creating it when it is
    // missing, and never the open year's.
    void otherYearReadsItsOwnArchive()
    {
        TestEnvironment env;
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 3, 10), "09:00")});
        {
            TfrmExpMensili window(nullptr, QDate(2025, 3, 10));
            window.show();
            QCOMPARE(window.rowCount(), 0);
        }
        // Opening the 2025 month made an empty 2025 archive and read nothing from 2026, though 10
        // March 2026 has a record.
        QVERIFY(QFileInfo::exists(env.path("2025.sca")));
        QCOMPARE(QFileInfo(env.path("2025.sca")).size(), 0);
        deadlines::Append(env.path("2025.sca"), {deadlines::Deadline(QDate(2025, 3, 10), "11:00", {{Cliente, "Del 2025"}})});
        // Once 2025.sca has a record, a day view on that date shows it.
        TfrmExpGiornaliere day(nullptr, QDate(2025, 3, 10));
        day.show();
        QCOMPARE(Column(day, "colCliente"), QStringList{"Del 2025"});
    }

    // The whole year: every deadline in archive order, "N." its position, 19 columns
    // exported without the sort key.
    void yearExportInArchiveOrder()
    {
        TestEnvironment env;
        // Stored December, January, June, and the year grid keeps that order rather than sorting
        // by date. The note with '<' and '&', the code with a leading zero and the accented
        // payment text are pinned by the golden file below.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 12, 1), "09:00", {{Cliente, "Dicembre"}}),
            deadlines::Deadline(QDate(2026, 1, 7), "09:00", {{Cliente, "Gennaio"}, {Note, "a < b & c"}}),
            deadlines::Deadline(QDate(2026, 6, 30), "18:45", {{Cliente, "Giugno"}, {CodFisc, "01234567890"},
                                                  {DaConfermare, SiText}, {Pagamento, "Modalità bonifico"}}),
        });
        TfrmExpScadenzario window(nullptr, env.path(Year));
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpScadenzario"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio scadenze e appuntamenti"));
        QCOMPARE(Column(window, "colNum"), QStringList({"1", "2", "3"}));
        QCOMPARE(Column(window, "colCliente"), QStringList({"Dicembre", "Gennaio", "Giugno"}));
        const QList<QStringList> rows = Export(env, window, "Scadenze_e_Appuntamenti.xls");
        // Header plus three rows, each of 19 cells, one fewer than the grid's 20.
        QCOMPARE(rows.size(), 4);
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 19);
        QVERIFY(MatchesGolden(env.readFile("Scadenze_e_Appuntamenti.xls"), "deadlines/Scadenze_e_Appuntamenti.xls"));
    }

    // A view's export: 20 columns in the grid's order after the sort, with what was typed
    // into the grid, while the archive keeps its texts.
    void viewExportInSortedOrderWithEdits()
    {
        TestEnvironment env;
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 3, 2), "14:30", {{Cliente, "Pomeriggio"}, {Costo, "80,00"}}),
            deadlines::Deadline(QDate(2026, 3, 2), "09:05", {{Cliente, "Mattina"}, {Effettuata, SiText}}),
        });
        // The archive's bytes before the grid opens, kept to show later that edits never reach the
        // file.
        const QByteArray stored = env.readFile(Year);
        TfrmExpGiornaliere window(nullptr, QDate(2026, 3, 2));
        window.show();
        // Keys reach the grid only when its window is active, so the test waits for that before
        // typing.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // After the sort row 1 is 14:30 'Pomeriggio'; its cost takes '95,50'.
        QVERIFY(TypeInto(window, 1, "colCosto", "95,50"));
        // colNote takes no typing, so no editor opens and the call reports false.
        QVERIFY(!TypeInto(window, 0, "colNote", "non si scrive"));
        QCOMPARE(Cell(window, 1, "colCosto"), QStringLiteral("95,50"));
        const QList<QStringList> rows = Export(env, window, "Scadenze_Giornaliere.xls");
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].size(), 20);
        // In the export Cliente is cell 2 though grid column 3, and Costo cell 14 though column
        // 15, so one grid column before the client is not exported. Rows keep the sorted order,
        // with 09:05 'Mattina' first.
        QCOMPARE(rows[1].at(2), QStringLiteral("Mattina"));
        QCOMPARE(rows[2].at(14), QStringLiteral("95,50"));
        QCOMPARE(rows[2].at(19), QStringLiteral("03021430"));
        // The archive is byte for byte what it was: typing changes the grid and the export, never
        // the records.
        QCOMPARE(env.readFile(Year), stored);
        QVERIFY(MatchesGolden(env.readFile("Scadenze_Giornaliere.xls"), "deadlines/Scadenze_Giornaliere.xls"));
    }

    // LibreOffice reads the view's export back as the grid shows it: the sort key keeps
    // its leading zero, a code of digits its zeros, the accented texts their letters.
    void calcReadsTheViewBack()
    {
        // Without soffice on the path the test is skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (soffice) is needed to read the export back");
        TestEnvironment env;
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 3, 2), "14:30", {{CodFisc, "01234567890"}, {DaConfermare, SiText}}),
            deadlines::Deadline(QDate(2026, 3, 2), "09:05", {{Pagamento, "Modalità: bonifico"}, {Costo, "1250,00"}}),
        });
        TfrmExpGiornaliere window(nullptr, QDate(2026, 3, 2));
        window.show();
        Export(env, window, "Scadenze_Giornaliere.xls");
        // LibreOffice reads the export and 20 cells of each row come back.
        const QList<QStringList> read =
            exportreadback::CalcReads(env.path("Scadenze_Giornaliere.xls"), env.folder(), 20);
        QCOMPARE(read.size(), 3);
        // Rows after the header must equal the grid's shown rows cell by cell.
        QCOMPARE(read.mid(1), exportreadback::ShownRows(window));
        // The 09:05 row's key keeps its leading zero, which a numeric read would drop.
        QCOMPARE(read.at(1).at(19), QStringLiteral("03020905"));
    }

    // The imminent view: the current year's deadlines from their notice day to their own
    // day, in date and time order (the month leads), a record whose date or notice days
    // cannot be read skipped without ending the list.
    void imminentByTheDueRule()
    {
        TestEnvironment env;
        // Today is 31 January 2026; a record shows from its date minus its Avviso days up to its
        // date.
        FixClock(QDateTime(QDate(2026, 1, 31), QTime(8, 0)));
        // 1 February with 5 days starts 27 January and shows, and 30 January is past. 31 January
        // with 0 is today and shows, and 15 March with 60 starts 14 January and shows. 20 February
        // with 19 starts 1 February, not yet due. 31/02/2026 and notice '3a' cannot be read and
        // are skipped, yet later records still show.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 2, 1), "09:00", {{Cliente, "Primo febbraio"}, {Avviso, "5"}}),
            deadlines::Deadline(QDate(2026, 1, 30), "09:00", {{Cliente, "Ieri"}, {Avviso, "10"}}),
            deadlines::Deadline(QDate(2026, 2, 2), "09:00", {{Cliente, "Data illeggibile"}, {Data, "31/02/2026"}}),
            deadlines::Deadline(QDate(2026, 1, 31), "17:00", {{Cliente, "Oggi"}, {Avviso, "0"}}),
            deadlines::Deadline(QDate(2026, 2, 3), "09:00", {{Cliente, "Preavviso illeggibile"}, {Avviso, "3a"}}),
            deadlines::Deadline(QDate(2026, 3, 15), "09:00", {{Cliente, "Lontana"}, {Avviso, "60"}}),
            deadlines::Deadline(QDate(2026, 2, 20), "09:00", {{Cliente, "Non ancora"}, {Avviso, "19"}}),
        });
        // A 2025 record on the same day sits in another archive that the view never reads.
        deadlines::Append(env.path("2025.sca"), {deadlines::Deadline(QDate(2025, 1, 31), "09:00", {{Cliente, "2025"}})});
        TfrmExpImminenti window(nullptr);
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmExpImminenti"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Scadenze imminenti"));
        QCOMPARE(Column(window, "colCliente"), QStringList({"Oggi", "Primo febbraio", "Lontana"}));
        // Numbers count matches in archive order: Primo febbraio 1, Oggi 2, Lontana 3.
        QCOMPARE(Column(window, "colNum"), QStringList({"2", "1", "3"}));
        const QList<QStringList> rows = Export(env, window, "Scadenze_Imminenti.xls");
        QCOMPARE(rows.size(), 4);
        // Oggi, first after the sort, has key 01311700: 31 January at 17:00.
        QCOMPARE(rows[1].last(), QStringLiteral("01311700"));
        QVERIFY(env.readFile("Scadenze_Imminenti.xls").contains("<x:Name>Scadenze imminenti</x:Name>"));
    }

    // In December the next January's deadlines are in next year's archive, which the
    // view never reads; the current year's archive is made when missing.
    void imminentNeverReachesIntoNextYear()
    {
        TestEnvironment env;
        // On 28 December a 2 January 2027 record with 30 days' notice would be due, but it is in
        // 2027.sca.
        FixClock(QDateTime(QDate(2026, 12, 28), QTime(8, 0)));
        deadlines::Append(env.path("2027.sca"), {deadlines::Deadline(QDate(2027, 1, 2), "09:00", {{Avviso, "30"}})});
        TfrmExpImminenti empty(nullptr);
        empty.show();
        QCOMPARE(empty.rowCount(), 0);
        // No 2026 archive existed; opening the view made an empty one.
        QCOMPARE(QFileInfo(env.path(Year)).size(), 0);
        // 31 December with 3 days starts 28 December, today, so it shows.
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 12, 31), "09:00", {{Avviso, "3"}})});
        TfrmExpImminenti window(nullptr);
        window.show();
        QCOMPARE(Column(window, "colData"), QStringList{"31/12/2026"});
    }

    // The deadline window opens each grid: the views from the start panel, on the
    // calendar's date as picked; the whole year from the card, on the open year.
    void openedFromTheDeadlineWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("clients");
        // The calendar is set to 10 June 2025, but btnOK's imminent view follows the fixed clock,
        // 2 March 2026, and shows the 2026 record. The day and month views follow the calendar
        // date, the month in date order: Calendario on the 10th before Stesso mese on the 30th.
        QTest::newRow("OK") << "btnOK" << "frmExpImminenti" << QStringList{"Oggi"};
        QTest::newRow("day") << "btnGiorno" << "frmExpGiornaliere" << QStringList{"Calendario"};
        QTest::newRow("month") << "btnMese" << "frmExpMensili" << QStringList{"Calendario", "Stesso mese"};
        // The year grid follows the year opened on the card, 2025, in archive order, including 10
        // July from another month.
        QTest::newRow("year") << "cmdEsporta" << "frmExpScadenzario"
                              << QStringList{"Stesso mese", "Calendario", "Altro giorno"};
    }

    void openedFromTheDeadlineWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QStringList, clients);
        TestEnvironment env;
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 3, 2), "09:00", {{Cliente, "Oggi"}})});
        deadlines::Append(env.path("2025.sca"), {
            deadlines::Deadline(QDate(2025, 6, 30), "09:00", {{Cliente, "Stesso mese"}}),
            deadlines::Deadline(QDate(2025, 6, 10), "09:00", {{Cliente, "Calendario"}}),
            deadlines::Deadline(QDate(2025, 7, 10), "09:00", {{Cliente, "Altro giorno"}}),
        });
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        // Picked on the calendar before any command is clicked.
        deadlines.window.calAppuntamenti->setSelectedDate(QDate(2025, 6, 10));
        // Only the year export is a card command, so only it needs the 2025 card open first.
        if (command.startsWith("cmd"))
            deadlines.open("2025");
        QString opened;
        QStringList shown;
        DriveModal([&] { deadlines.click(command.toLatin1().constData()); }, [&](QDialog &dialog) {
            // Every command here opens a TfrmEsporta, so the dialog is cast to read its cells.
            auto &grid = static_cast<TfrmEsporta &>(dialog);
            opened = grid.objectName();
            shown = Column(grid, "colCliente");
            // Closing the grid lets the modal call return.
            grid.cmdEsciClick();
        });
        QCOMPARE(opened, window);
        QCOMPARE(shown, clients);
    }

    void captionsFilesAndHelp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("text");
        // The three views share one help topic and text; the year grid has its own.
        QTest::newRow("imminent") << "imminent" << "Scadenze_Imminenti.xls" << HelpTopic::VistaScadenze
                                  << VistaScadenzeHelpText();
        QTest::newRow("day") << "day" << "Scadenze_Giornaliere.xls" << HelpTopic::VistaScadenze << VistaScadenzeHelpText();
        QTest::newRow("month") << "month" << "Scadenze_Mensili.xls" << HelpTopic::VistaScadenze << VistaScadenzeHelpText();
        QTest::newRow("year") << "year" << "Scadenze_e_Appuntamenti.xls" << HelpTopic::ExpScadenzario
                              << ExpScadenzarioHelpText();
    }

    void captionsFilesAndHelp()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QString, topic);
        QFETCH(QString, text);
        TestEnvironment env;
        std::unique_ptr<TfrmEsporta> window;
        if (kind == "imminent")
            window = std::make_unique<TfrmExpImminenti>(nullptr);
        else if (kind == "day")
            window = std::make_unique<TfrmExpGiornaliere>(nullptr, QDate(2026, 3, 2));
        else if (kind == "month")
            window = std::make_unique<TfrmExpMensili>(nullptr, QDate(2026, 3, 2));
        else
            window = std::make_unique<TfrmExpScadenzario>(nullptr, env.path(Year));
        window->show();
        // Each grid writes its export to its own file name inside the test folder.
        QCOMPARE(window->exportPath(), env.path(file));
        QString shownTopic;
        QString shownText;
        // The driver reads the help dialog's title and text and closes it with its own button. It
        // is cleared after the click so later modal dialogs are not driven by it.
        SetModalDriverForTests([&](QDialog &help) {
            shownTopic = child<QLabel>(&help, "lblTitolo")->text();
            shownText = child<QPlainTextEdit>(&help, "txtGuida")->toPlainText();
            child<QPushButton>(&help, "btnChiudi")->click();
        });
        QTest::mouseClick(window->cmdGuida, Qt::LeftButton);
        SetModalDriverForTests({});
        QCOMPARE(shownTopic, topic);
        // The help shows the text with each CR LF pair turned into a single newline.
        QCOMPARE(shownText, QString(text).replace("\r\n", "\n"));
        // The year text has two blank-line breaks and the view text four, so a text swapped
        // between the kinds fails.
        QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), kind == "year" ? 2 : 4);
    }
};

QTEST_MAIN(TestGriglie)
#include "tst_griglie.moc"

/*
 * Widget tests for TfrmRiepProtocollo, which lists the entries of a year archive whose
 * registration date falls in a typed period and can export that list. The Summary helper opens the
 * window over the fixture's year file and drives it with real key and mouse events, so focus
 * handling and validation run as they would for a user. AppendAroundMarch seeds entries whose
 * dates straddle March's edges in shuffled order. TestEnvironment captures shown messages, queued
 * answers and opened files, so each test can check the exact text, its kind and where focus lands.
 */
#include "common/help/HelpTopics.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/widgets/ClickableLabel.h"
#include "protocol/TfrmExpProtocollo.h"
#include "protocol/TfrmRiepProtocollo.h"
#include "shell/Manual.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/support/ExportReadBack.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace protocolfixture;
using exportreadback::FileRows;

namespace {

// The summary over the fixture's year, shown and active as its register leaves it.
struct Summary {
    // The window reads the archive at env.path(Year). It must be active before keys are typed and
    // focus is compared; QVERIFY fails the running test if activation never happens.
    explicit Summary(const TestEnvironment &env) : window(nullptr, env.path(Year))
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Types the period over what the fields hold, as the user does, and asks for the list.
    void search(const QString &start, const QString &end)
    {
        // Select-all then Backspace empties each field before typing, so default or earlier text
        // never mixes with the new dates; an empty argument leaves the field empty.
        for (QLineEdit *field : {window.txtDataInizio, window.txtDataFine}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, field == window.txtDataInizio ? start : end);
        }
        QTest::mouseClick(window.cmdTrova, Qt::LeftButton);
    }
    QStringList numbers() const { return GridColumn(window, "colNumero"); }
    // Gives the focused widget's objectName, or an empty string when nothing has focus, so
    // comparisons need no null check.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // Held by value, so the window is destroyed when the Summary goes out of scope;
    // missingAndUnreadableArchives relies on this to open a second window over the same year.
    TfrmRiepProtocollo window;
};

// March's edges and its neighbours, in an order that is not the dates'.
void AppendAroundMarch(const QString &archive)
{
    // Five of the eight entries fall in March 2026: A, C, E, F and G. B and D lie one day outside,
    // and H is March of the previous year. F stores 15 March unpadded and surrounded by blanks, so
    // the reader must trim and accept single digits.
    AppendDated(archive, "A-31mar", "31/03/2026");
    AppendDated(archive, "B-01apr", "01/04/2026");
    AppendDated(archive, "C-01mar", "01/03/2026");
    AppendDated(archive, "D-28feb", "28/02/2026");
    AppendDated(archive, "E-15mar", "15/03/2026");
    AppendDated(archive, "F-15mar", " 15/3/2026 ");
    AppendDated(archive, "G-14mar", "14/03/2026");
    AppendDated(archive, "H-marzo25", "15/03/2025");
}

const QString MissingStart = QStringLiteral(
    "Attenzione: per visualizzare il riepilogo è necessario indicare la data di inizio intervallo.");
const QString MissingEnd = QStringLiteral(
    "Attenzione: per visualizzare il riepilogo è necessario indicare la data di fine intervallo.");

// The typed value appears in the message trimmed (" 1-3-2026 " shows as 1-3-2026), and paragraphs
// are separated by \n\r\n\r.
QString NotADate(const QString &date, const QString &which)
{
    return "Attenzione: la data " + date + " di " + which + " intervallo non esiste.\n\r\n\r"
        + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
}

} // namespace

class TestRiepProtocollo : public QObject
{
    Q_OBJECT
private slots:
    void opensEmptyWithTodayAsTheEnd()
    {
        TestEnvironment env;
        AppendAroundMarch(env.path(Year));
        // The clock is fixed only while the window is built, so the end field defaults to
        // 07/05/2026; FixClock({}) right after leaves later code on the default clock.
        FixClock(QDateTime(QDate(2026, 5, 7), QTime(10, 0)));
        Summary summary(env);
        FixClock({});
        TfrmRiepProtocollo &window = summary.window;
        QCOMPARE(window.objectName(), QStringLiteral("frmRiepProtocollo"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Riepilogo protocollo per intervallo di tempo"));
        QCOMPARE(window.size(), QSize(953, 620));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo."));
        QCOMPARE(window.lblCampo001->text(), QStringLiteral("Protocollati dalla data:"));
        QCOMPARE(window.Label1->text(), QStringLiteral("alla data:"));
        QCOMPARE(window.txtDataInizio->text(), QString());
        QCOMPARE(window.txtDataFine->text(), QStringLiteral("07/05/2026"));
        QCOMPARE(summary.focused(), QStringLiteral("txtDataInizio"));
        QCOMPARE(window.grdRecords->rowCount(), 0);
        QCOMPARE(window.grdRecords->columnCount(), 19);
        // The whole band fits the window, the grid under it.
        for (QWidget *control : {static_cast<QWidget *>(window.lblCampo001), static_cast<QWidget *>(window.txtDataInizio),
                                 static_cast<QWidget *>(window.Label1), static_cast<QWidget *>(window.txtDataFine),
                                 static_cast<QWidget *>(window.cmdTrova)}) {
            // mapTo gives each control's position in window coordinates, whatever its nesting, and
            // the control must lie wholly inside the window and above the grid's top edge.
            const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
            QVERIFY2(window.rect().contains(place), qPrintable(control->objectName()));
            QVERIFY(place.bottom() < window.grdRecords->y());
        }
        for (QLineEdit *field : {window.txtDataInizio, window.txtDataFine}) {
            QCOMPARE(field->maxLength(), 10);
            QVERIFY(field->font().bold());
            QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }

        // Hovering writes a widget's hint into panInfo. The label and grid viewport expect empty
        // text, so moving onto a widget without a hint clears the panel rather than keeping the
        // previous hint.
        const auto hintOver = [&](QWidget *widget) {
            QTest::mouseMove(widget);
            return window.panInfo->text();
        };
        const QString dateHint = QStringLiteral("Indica una data nel formato gg/mm/aaa.");
        QCOMPARE(hintOver(window.txtDataInizio), dateHint);
        QCOMPARE(hintOver(window.lblCampo001), QString());
        QCOMPARE(hintOver(window.txtDataFine), dateHint);
        QCOMPARE(hintOver(window.cmdTrova),
                 QStringLiteral("Visualizza il riepilogo dei documenti protocollati nell'intervallo di tempo selezionato."));
        QCOMPARE(hintOver(window.cmdEsporta), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
        QCOMPARE(hintOver(window.grdRecords->viewport()), QString());
    }

    // The checks in their order: both fields given before either is judged as a date,
    // and the start judged before the end. A refused period keeps the grid of the last
    // search.
    void periodChecks_data()
    {
        // kind holds MessageKind as an int for the row table. focusBefore is set just before the
        // checked click, so the test proves focus moves to the field named in the message rather
        // than staying put.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("focusBefore");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focusAfter");
        const int warning = int(MessageKind::Warning);
        const int plain = int(MessageKind::Plain);
        QTest::newRow("both empty") << "" << "" << "txtDataFine" << warning << MissingStart << "txtDataInizio";
        QTest::newRow("blank start") << "   " << "31/03/2026" << "txtDataFine" << warning << MissingStart
                                     << "txtDataInizio";
        QTest::newRow("empty end, start invalid") << "31/02/2026" << "" << "txtDataInizio" << warning << MissingEnd
                                                  << "txtDataFine";
        QTest::newRow("31 February") << "31/02/2026" << "31/03/2026" << "txtDataFine" << plain
                                     << NotADate("31/02/2026", "inizio") << "txtDataInizio";
        QTest::newRow("start quoted trimmed") << " 1-3-2026 " << "31/03/2026" << "txtDataFine" << plain
                                              << NotADate("1-3-2026", "inizio") << "txtDataInizio";
        QTest::newRow("both invalid: the start") << "x" << "y" << "txtDataFine" << plain << NotADate("x", "inizio")
                                                 << "txtDataInizio";
        QTest::newRow("end invalid") << "01/03/2026" << "29/02/2026" << "txtDataInizio" << plain
                                     << NotADate("29/02/2026", "fine") << "txtDataFine";
        // 1/4/2026 is one day before 02/04/2026. The message quotes both dates as typed, trimmed,
        // and focus goes to the end field.
        QTest::newRow("start after end")
            << "02/04/2026" << " 1/4/2026 " << "txtDataFine" << plain
            << QStringLiteral("Attenzione: la data di fine intervallo (1/4/2026) non può essere anteriore a quella "
                              "di inizio intervallo (02/04/2026).\n\r\n\rPer poter visualizzare il riepilogo è "
                              "necessario indicare un intervallo di tempo valido.")
            << "txtDataFine";
    }
    void periodChecks()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, focusBefore);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, focusAfter);
        TestEnvironment env;
        AppendAroundMarch(env.path(Year));
        Summary summary(env);
        // A valid first search fills the grid, so the refusal can be shown to leave it unchanged.
        summary.search("01/03/2026", "31/03/2026");
        const QStringList listed = summary.numbers();
        QCOMPARE(listed.size(), 5);
        QVERIFY(env.messages.shown.isEmpty());

        summary.search(start, end);
        // search() already clicked cmdTrova once; focus is moved afterwards so that the second
        // click starts from focusBefore, and only that click's message and focus are checked.
        child<QWidget>(&summary.window, focusBefore)->setFocus();
        QTest::mouseClick(summary.window.cmdTrova, Qt::LeftButton);
        QCOMPARE(env.messages.shown.size(), 2); // the typed search, then the click
        QCOMPARE(int(env.messages.lastKind()), kind);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(summary.focused(), focusAfter);
        QCOMPARE(summary.numbers(), listed);
    }

    // Both ends of the period are in it; the list keeps file order and numbers its rows.
    void periodListsBothEndsInFileOrder()
    {
        TestEnvironment env;
        AppendAroundMarch(env.path(Year));
        Summary summary(env);
        // Rows follow the archive file, not the dates, so A-31mar precedes C-01mar, and colNum
        // counts from 1. The fourth row shows F's date trimmed but still unpadded.
        summary.search("01/03/2026", "31/03/2026");
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(summary.numbers(), QStringList({"A-31mar", "C-01mar", "E-15mar", "F-15mar", "G-14mar"}));
        QCOMPARE(GridColumn(summary.window, "colNum"), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(GridColumn(summary.window, "colDataReg").at(3), QStringLiteral("15/3/2026"));

        // A new search replaces the list: one day, written either way.
        summary.search("15/03/2026", "15/3/2026");
        QCOMPARE(summary.numbers(), QStringList({"E-15mar", "F-15mar"}));
        QCOMPARE(GridColumn(summary.window, "colNum"), QStringList({"1", "2"}));
        // Another year's dates find nothing in this year's archive.
        summary.search("01/01/2025", "31/12/2025");
        // H's stored date is in 2025, so a 2025 period lists it from this file; 2027 matches
        // nothing.
        QCOMPARE(summary.numbers(), QStringList{"H-marzo25"});
        summary.search("01/01/2027", "31/12/2027");
        QCOMPARE(summary.window.grdRecords->rowCount(), 0);
    }

    // An entry whose registration date is not a date is left out and the list goes on: it
    // no longer ends there, looking complete.
    void scatteredMatchesAroundUnreadableDates()
    {
        TestEnvironment env;
        const QString archive = env.path(Year);
        QStringList expected;
        // Of the 30 entries, every third has a June date, with i/3 giving days 01 to 10. Entry 4
        // has the impossible 31/06 and entry 14 an empty date, and both must be skipped. The rest
        // are dated 1 July, just outside the period.
        for (int i = 1; i <= 30; ++i) {
            const QString number = QStringLiteral("%1/2026").arg(i);
            if (i % 3 == 0) {
                AppendDated(archive, number, QStringLiteral("%1/06/2026").arg(i / 3, 2, 10, QLatin1Char('0')));
                expected.append(number);
            } else if (i == 4 || i == 14) {
                AppendDated(archive, number, i == 4 ? QStringLiteral("31/06/2026") : QString());
            } else {
                AppendDated(archive, number, QStringLiteral("01/07/2026"));
            }
        }
        Summary summary(env);
        summary.search("01/06/2026", "30/06/2026");
        QCOMPARE(summary.numbers(), expected);
        QCOMPARE(GridColumn(summary.window, "colNum"),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QVERIFY(env.messages.shown.isEmpty());

        // So it exports as the whole list.
        env.messages.answers = {true, false};
        QTest::mouseClick(summary.window.cmdEsporta, Qt::LeftButton);
        QCOMPARE(FileRows(env.readFile("Protocollo.xls")).size(), 11);
    }

    // A year with no archive yet gets an empty one and lists nothing; an archive that
    // cannot be read lists nothing, and the export refuses the empty grid rather than
    // writing it as the period's list.
    void missingAndUnreadableArchives()
    {
        TestEnvironment env;
        {
            Summary summary(env);
            summary.search("01/01/2026", "31/12/2026");
            QCOMPARE(summary.window.grdRecords->rowCount(), 0);
            QVERIFY(env.messages.shown.isEmpty());
            // Once the window has searched a year with no archive, the year's file exists with
            // size 0.
            QCOMPARE(QFileInfo(env.path(Year)).size(), 0);
        }
        // A directory under the archive's name keeps the path present but unreadable as a file.
        QVERIFY(QFile::remove(env.path(Year)));
        QVERIFY(QDir(env.folder()).mkdir(Year));
        Summary summary(env);
        summary.search("01/01/2026", "31/12/2026");
        QCOMPARE(summary.window.grdRecords->rowCount(), 0);
        QVERIFY(env.messages.shown.isEmpty());
        QTest::mouseClick(summary.window.cmdEsporta, Qt::LeftButton);
        // Exactly one message appears, so the search itself stayed silent and the warning comes
        // from the export.
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY(env.messages.lastText().startsWith(
            QStringLiteral("Attenzione: il sistema non ha permesso di leggere tutte le schede in archivio")));
        QVERIFY(!QFileInfo::exists(env.path("Protocollo.xls")));
    }

    // Before any search the export writes the header alone; the register's export then
    // replaces the summary's file with the whole year.
    void exportsShareOneFile()
    {
        TestEnvironment env;
        AppendAroundMarch(env.path(Year));
        Summary summary(env);
        QTest::mouseClick(summary.window.cmdEsporta, Qt::LeftButton);
        // env.opened records each path opened after export, one per export, which makes three by
        // the end of the test. The lone header row has 18 columns, and the file also carries the
        // worksheet name.
        QCOMPARE(env.opened, QStringList{env.path("Protocollo.xls")});
        QList<QStringList> rows = FileRows(env.readFile("Protocollo.xls"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), 18);
        QVERIFY(env.readFile("Protocollo.xls").contains("<x:Name>Protocollo Documenti</x:Name>"));

        summary.search("01/03/2026", "31/03/2026");
        QTest::mouseClick(summary.window.cmdEsporta, Qt::LeftButton);
        rows = FileRows(env.readFile("Protocollo.xls"));
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[1].first(), QStringLiteral("A-31mar"));

        // The register's export writes the same Protocollo.xls. Nine rows are the header plus all
        // eight entries in file order, which puts B-01apr second.
        TfrmExpProtocollo year(nullptr, env.path(Year));
        year.show();
        year.cmdEsportaClick();
        rows = FileRows(env.readFile("Protocollo.xls"));
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows[2].first(), QStringLiteral("B-01apr"));
        QCOMPARE(env.opened.size(), 3);
    }

    // The register's Summary command opens the window over the year open in it.
    void registerOpensTheSummaryOverItsYear()
    {
        TestEnvironment env;
        AppendAroundMarch(env.path(Year));
        // This entry from 2025.prt is dated inside the searched day, so its absence shows the
        // window reads only the year file the register passes.
        AppendDated(env.path("2025.prt"), "Z-2025", "15/03/2026");
        Register reg;
        QStringList numbers;
        // The lambda receives the modal dialog that cmdRiepilogo opens, drives it through its
        // click handlers and closes it with cmdEsciClick.
        reg.run("cmdRiepilogo", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmRiepProtocollo"));
            QCOMPARE(dialog.parentWidget(), &reg.window);
            // The static_cast relies on the objectName check above having identified the dialog.
            auto &summary = static_cast<TfrmRiepProtocollo &>(dialog);
            QCOMPARE(summary.grdRecords->rowCount(), 0);
            summary.txtDataInizio->setText("15/03/2026");
            summary.txtDataFine->setText("15/03/2026");
            summary.cmdTrovaClick();
            numbers = GridColumn(summary, "colNumero");
            summary.cmdEsciClick();
        });
        QCOMPARE(numbers, QStringList({"E-15mar", "F-15mar"}));
    }

    void helpAndExit()
    {
        TestEnvironment env;
        Summary summary(env);
        QString topic;
        // The driver replaces the help dialog's modal run: it reads the title and closes the
        // dialog. It is reset right after the click so later modals behave normally.
        SetModalDriverForTests([&](QDialog &help) {
            topic = child<QLabel>(&help, "lblTitolo")->text();
            child<QPushButton>(&help, "btnChiudi")->click();
        });
        QTest::mouseClick(summary.window.cmdGuida, Qt::LeftButton);
        SetModalDriverForTests({});
        QCOMPARE(topic, QStringLiteral("Riepilogo protocollo per intervallo di tempo."));
        // The help text must have three paragraphs separated by blank CRLF lines, and the same
        // text must appear in the manual under this window's topic.
        QCOMPARE(RiepProtocolloHelpText().split("\r\n\r\n").size(), 3);
        bool inManual = false;
        for (const HelpTopicText &chapter : ManualTopics())
            inManual = inManual || (chapter.title == HelpTopic::RiepProtocollo && chapter.text == RiepProtocolloHelpText());
        QVERIFY(inManual);
        QTest::mouseClick(summary.window.cmdEsci, Qt::LeftButton);
        // cmdEsci must leave the window hidden.
        QVERIFY(!summary.window.isVisible());
    }
};

QTEST_MAIN(TestRiepProtocollo)
#include "tst_riepprotocollo.moc"

/*
 * Tests the list of clients whose instalment is due or overdue at three levels. First the rule
 * RataDaRinnovare alone against a fixed day, then the fixed-width line that BuildResultLine makes
 * from DaRinnovareColumns, then the dialog opened by the client window's cmdScaduti command.
 * Window tests build a TestEnvironment, fix the clock at Oggi and append cards with AddClient.
 * They then call OpenDueList, which runs the test's code inside the modal dialog through the modal
 * driver. Results are read from the listed lines, the client window's fields and the messages the
 * environment records.
 */
#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmDaRinnovare.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace SchedaCliente;

namespace {

// The day every case counts from, also fed to FixClock in the window tests; "20/05/2024" is 10
// days after it.
const QDate Oggi(2024, 5, 10);

// Appends one card with the given surname, expiry and notice, a fixed first name and an optional
// note. A failed append fails the test, but QVERIFY returns only from this helper, not from the
// calling test.
void AddClient(const TestEnvironment &env, const QString &cognome, const QString &scadenza,
               const QString &preavviso, const QString &note = QString())
{
    // Built on Layout() so its bytes match the layout the archive is opened with below.
    Record record(Layout());
    record.setText(Cognome, cognome);
    record.setText(Nome, QStringLiteral("Mario"));
    record.setText(Scadenza, scadenza);
    record.setText(Preavviso, preavviso);
    record.setText(Note, note);
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record).has_value());
}

// Renders a card exactly as the due list does, by passing its raw bytes through the same column
// set the list uses.
QString Line(const Record &record)
{
    return BuildResultLine(DaRinnovareColumns(), RecordView(Layout(), record.bytes()));
}

// Opens the due list from the client window's command (the window shown and active, as
// the launcher leaves it) and drives it.
void OpenDueList(TfrmAnagrafica &client, const std::function<void(QDialog &)> &drive)
{
    client.show();
    client.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&client));
    // The driver runs when the dialog goes modal; activating it first lets drive check which of
    // its widgets has the focus.
    SetModalDriverForTests([&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    // The click runs the dialog modally, so drive has finished by the time the click returns.
    QTest::mouseClick(child<QWidget>(&client, "cmdScaduti"), Qt::LeftButton);
    // Cleared because the lambda holds drive by reference, which is gone once this returns, and a
    // later modal dialog must not run it.
    SetModalDriverForTests({});
}

QString Text(TfrmAnagrafica &client, const char *field)
{
    return child<QLineEdit>(&client, field)->text();
}

} // namespace

class TestDaRinnovare : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives expiry, notice in days and the expected answer: due when the expiry moved
    // back by the notice is on or before Oggi. An empty optional means the pair cannot be judged
    // at all. Example: 20/05/2024 less 10 days is 10/05/2024, today, so due; less 9 is 11/05/2024,
    // not yet.
    void dueCondition_data()
    {
        QTest::addColumn<QString>("scadenza");
        QTest::addColumn<QString>("preavviso");
        QTest::addColumn<std::optional<bool>>("due");
        QTest::newRow("today, no notice") << "10/05/2024" << "0" << std::optional<bool>(true);
        QTest::newRow("in 10 days, 10 of notice") << "20/05/2024" << "10" << std::optional<bool>(true);
        QTest::newRow("in 10 days, 9 of notice") << "20/05/2024" << "9" << std::optional<bool>(false);
        QTest::newRow("tomorrow, no notice") << "11/05/2024" << "0" << std::optional<bool>(false);
        // Day and month without leading zeros are read too.
        QTest::newRow("long overdue") << "1/3/2021" << "0" << std::optional<bool>(true);
        // From 10/05/2024 to 5/1/2025 is 21+30+31+31+30+31+30+31+5 = 240 days, so the notice lands
        // exactly on today.
        QTest::newRow("across the year end") << "5/1/2025" << "240" << std::optional<bool>(true);
        // 31 February is not a real day, so the row is unjudgeable rather than rolled over into
        // March.
        QTest::newRow("date not a date") << "31/02/2024" << "0" << std::optional<bool>();
        QTest::newRow("date empty") << "" << "0" << std::optional<bool>();
        QTest::newRow("date in another order") << "2024-05-10" << "0" << std::optional<bool>();
        QTest::newRow("notice empty") << "10/05/2024" << "" << std::optional<bool>();
        QTest::newRow("notice not a number") << "10/05/2024" << "1a" << std::optional<bool>();
        QTest::newRow("notice negative") << "10/05/2024" << "-5" << std::optional<bool>();
        // A notice that carries the date back beyond the earliest date that can be held still
        // counts as due, not as unjudgeable.
        QTest::newRow("notice back before the calendar") << "10/05/2099" << "999999999999999999" << std::optional<bool>(true);
        // Twenty digits exceed any 64-bit integer; the overflow still gives due rather than an
        // empty answer.
        QTest::newRow("notice too large to count") << "10/05/2099" << "99999999999999999999" << std::optional<bool>(true);
        // Leading zeros do not make the notice count as too large: it reads as 9, and 20/05 less 9
        // is 11/05, after today.
        QTest::newRow("notice of many leading zeros") << "20/05/2024" << "0000000000000000000000009" << std::optional<bool>(false);
    }

    void dueCondition()
    {
        QFETCH(QString, scadenza);
        QFETCH(QString, preavviso);
        QFETCH(std::optional<bool>, due);
        // The empty optional is compared too, so answering false for bad input would fail the
        // unjudgeable rows.
        QCOMPARE(RataDaRinnovare(scadenza, preavviso, Oggi), due);
    }

    void lineLayout()
    {
        Record record(Layout());
        record.setText(Cognome, QStringLiteral("Rossi"));
        record.setText(Nome, QStringLiteral("Mario"));
        record.setText(Recapito, QStringLiteral("06 1234567"));
        record.setText(Scadenza, QStringLiteral("10/05/2024"));
        record.setText(Rata, QStringLiteral("150,00"));
        record.setText(Acquisto, QStringLiteral("Pratica di successione"));
        // Columns are fixed width: name 30, phone 12, date 10, rata 15, each followed by two
        // blanks, with their labels in front.
        QCOMPARE(Line(record), QStringLiteral("Rossi Mario                     Tel. 06 1234567    Scad. 10/05/2024"
                                              "  Rata: € 150,00           Causale: Pratica di successione"));
        // Worked offset: 30+2 for the name, 5+12+2 for "Tel. " and the phone, 6+10+2 for the date,
        // 8+15+2 for the rata, then 9 for "Causale: " gives 103.
        QCOMPARE(Line(record).indexOf(QLatin1String("Pratica")), 103);

        // Values longer than their column are cut; no first name leaves no blank behind.
        record.setText(Cognome, QStringLiteral("Della Rocca Castelnuovo di Sopra"));
        record.setText(Nome, QString());
        record.setText(Recapito, QStringLiteral("+39 333 1234567"));
        record.setText(Rata, QStringLiteral("1234567890,12345678"));
        // Cut to width: the 32-character surname keeps 30, the phone keeps 12 and the rata keeps
        // 15.
        QCOMPARE(Line(record), QStringLiteral("Della Rocca Castelnuovo di Sop  Tel. +39 333 1234  Scad. 10/05/2024"
                                              "  Rata: € 1234567890,1234  Causale: Pratica di successione"));
    }

    // Of six cards only three are due. Beta's 9 days of notice stop short of today, and Gamma's
    // date and Delta's notice cannot be judged, so those three are left out. The order alfa,
    // Epsilon, Zeta shows the sort ignores letter case.
    void listsTheDueClientsSortedAndSkipsUnreadableCards()
    {
        TestEnvironment env;
        FixClock(QDateTime(Oggi, QTime(9, 0)));
        AddClient(env, "Zeta", "01/01/2020", "0");
        AddClient(env, "beta", "20/05/2024", "9");
        AddClient(env, "Gamma", "non so", "0");
        AddClient(env, "Delta", "20/05/2024", "x");
        AddClient(env, "Epsilon", "20/05/2024", "10");
        AddClient(env, "alfa", "10/05/2024", "0");
        TfrmAnagrafica client;
        QStringList lines;
        QString caption;
        OpenDueList(client, [&](QDialog &list) {
            caption = list.windowTitle();
            // The due list shows no found-count label.
            QVERIFY(!list.findChild<QLabel *>("lblTrovate"));
            // On opening, the focus is in the find box.
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&list, "txtTrova"));
            lines = ListedLines(&list);
            QTest::mouseClick(child<QWidget>(&list, "btnChiudi"), Qt::LeftButton);
        });
        // The caption starts with a blank, and it is compared exactly.
        QCOMPARE(caption, QStringLiteral(" Riepilogo rate in scadenza o scadute"));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QLatin1String("alfa Mario ")));
        QVERIFY(lines[1].startsWith(QLatin1String("Epsilon Mario ")));
        QVERIFY(lines[2].startsWith(QLatin1String("Zeta Mario ")));
    }

    void emptyArchiveListsNothing()
    {
        TestEnvironment env;
        TfrmAnagrafica client;
        // Starts at -1 so a drive that never ran cannot pass as an empty list.
        int count = -1;
        OpenDueList(client, [&](QDialog &list) {
            count = int(ListedLines(&list).size());
            QTest::mouseClick(child<QWidget>(&list, "btnChiudi"), Qt::LeftButton);
        });
        QCOMPARE(count, 0);
    }

    void doubleClickShowsTheClientInTheClientWindow()
    {
        TestEnvironment env;
        FixClock(QDateTime(Oggi, QTime(9, 0)));
        AddClient(env, "Neri", "01/05/2024", "0", "prima");
        AddClient(env, "Bruni", "01/05/2024", "0", "seconda");
        TfrmAnagrafica client;
        bool closed = false;
        OpenDueList(client, [&](QDialog &list) {
            // Row 1 is Neri because Bruni sorts first; both are due on the same date.
            DoubleClickRow(list, 1); // Neri
            // The double click closes the list as well as loading the card.
            closed = !list.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(Text(client, "txtCognome"), QStringLiteral("Neri"));
        QCOMPARE(Text(client, "txtNote"), QStringLiteral("prima"));
        // Neri was appended first, so the position label shows its place in the archive counted
        // from 1.
        QCOMPARE(client.lblPosizione->text(), QStringLiteral("1"));
    }

    // An archive that cannot be read is said, both when the list fills and when a
    // double click reloads a card, so that the card on screen is not taken for the chosen.
    void unreadableArchiveIsSaidOnFillAndOnLoad()
    {
        TestEnvironment env;
        FixClock(QDateTime(Oggi, QTime(9, 0)));
        // A folder in place of the archive file makes every read of the archive fail.
        QVERIFY(QDir(env.folder()).mkdir(FileName));
        TfrmAnagrafica client;
        int listed = -1;
        QStringList saidWhileListed;
        OpenDueList(client, [&](QDialog &list) {
            listed = int(ListedLines(&list).size());
            // Copied inside drive, so the message is proved to appear while the list fills, not
            // when it closes.
            for (const ShownMessage &message : std::as_const(env.messages.shown))
                saidWhileListed.append(message.text);
            QTest::mouseClick(child<QWidget>(&list, "btnChiudi"), Qt::LeftButton);
        });
        QCOMPARE(listed, 0);
        QCOMPARE(saidWhileListed, QStringList{ArchiveFailureMessage()});

        // The folder is removed so a real archive with one due card can be written.
        QVERIFY(QDir(env.folder()).rmdir(FileName));
        AddClient(env, "Neri", "01/05/2024", "0", "prima");
        // Cleared so the checks below count only what the double click says.
        env.messages.shown.clear();
        bool closed = false;
        OpenDueList(client, [&](QDialog &list) {
            // The list already holds Neri's line; swapping the file for a folder now makes only
            // the reload of the card fail.
            QVERIFY(QFile::remove(env.path(FileName)));
            QVERIFY(QDir(env.folder()).mkdir(FileName));
            DoubleClickRow(list, 0);
            closed = !list.isVisible();
        });
        QVERIFY(closed);
        // The client window shows no surname, so no card was loaded in place of the chosen one.
        QCOMPARE(Text(client, "txtCognome"), QString());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
    }

    // A card saved with only a surname and a name falls due the same day. Its line shows expiry
    // Oggi and rata 0,00, the values the window saves when nothing else is typed.
    void newCardSavedWithItsDefaultsIsDueTheSameDay()
    {
        TestEnvironment env;
        FixClock(QDateTime(Oggi, QTime(9, 0)));
        TfrmAnagrafica client;
        client.show();
        QTest::keyClicks(child<QLineEdit>(&client, "txtCognome"), "Nuovo");
        QTest::keyClicks(child<QLineEdit>(&client, "txtNome"), "Cliente");
        QTest::mouseClick(child<QWidget>(&client, "cmdSalva"), Qt::LeftButton);
        QStringList lines;
        OpenDueList(client, [&](QDialog &list) {
            lines = ListedLines(&list);
            QTest::mouseClick(child<QWidget>(&list, "btnChiudi"), Qt::LeftButton);
        });
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith(QLatin1String("Nuovo Cliente ")));
        QVERIFY2(lines[0].contains(QStringLiteral("Scad. 10/05/2024  Rata: € 0,00")), qPrintable(lines[0]));
    }
};

QTEST_MAIN(TestDaRinnovare)
#include "tst_darinnovare.moc"

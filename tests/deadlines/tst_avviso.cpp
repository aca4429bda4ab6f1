/*
 * Tests when the deadline window warns: the rule deciding that a deadline is due from its days of
 * notice, and what each show of the window does with that rule. A show from hidden reads only the
 * archive for the clock's current year, creating it empty if it is absent, and sets the warning
 * area. If any record is due, Avviso.mp3 is loaded from the program folder and played once if it
 * is there. Each close tried stops the sound and brings the launcher back.
 */
#include "common/platform/Clock.h"
#include "deadlines/DueRule.h"
#include "tests/deadlines/DeadlineWindow.h"

#include <QDir>
#include <QPushButton>

namespace {

// Fixed as the clock's date, so every day count below is measured from it.
const QDate today(2025, 3, 10);

// The warning area as the user sees it: which picture, and whether OK can be pressed.
struct WarningArea {
    bool assenti;
    bool presenti;
    bool ok;
    bool operator==(const WarningArea &) const = default;
};

// The pictures are read with isHidden, which answers for the widget itself even before the window
// is first shown, when isVisible would be false for both.
WarningArea areaOf(DeadlineWindow &deadlines)
{
    return {!deadlines.window.imgAssenti->isHidden(), !deadlines.window.imgPresenti->isHidden(),
            deadlines.window.btnOK->isEnabled()};
}

// The three states the tests expect. Nothing due shows only the absent picture with OK disabled.
// Something due shows only the present picture with OK enabled. An unreadable archive shows
// neither picture, with OK enabled.
const WarningArea none{true, false, false};
const WarningArea due{false, true, true};
const WarningArea unknown{false, false, true};

// Found by argument-dependent lookup, so a failing QCOMPARE of two areas prints their three flags.
char *toString(const WarningArea &area)
{
    return QTest::toString(QStringLiteral("assenti %1, presenti %2, OK %3")
                               .arg(area.assenti)
                               .arg(area.presenti)
                               .arg(area.ok));
}

} // namespace

class TestAvviso : public QObject
{
    Q_OBJECT
private slots:
    void dueRuleTakesBothBoundsAndAnswersUnreadable_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<int>("expected"); // 1 due, 0 not due, -1 unreadable
        QTest::newRow("today, no notice") << "10/03/2025" << "0" << 1;
        QTest::newRow("yesterday, long notice") << "09/03/2025" << "30" << 0;
        // Due means the date falls between today and today plus the notice, both ends included. 17
        // March is 7 days away, so 7 days of notice reach it and 6 do not.
        QTest::newRow("in 7 days, 7 of notice") << "17/03/2025" << "7" << 1;
        QTest::newRow("in 7 days, 6 of notice") << "17/03/2025" << "6" << 0;
        QTest::newRow("one-digit day and month") << "17/3/2025" << " 7 " << 1;
        QTest::newRow("next year, long notice") << "05/01/2026" << "999" << 1;
        QTest::newRow("a notice past any date") << "11/03/2025" << "99999999999999999999" << 1;
        // An impossible date, a missing date or notice, a non-number and a negative notice all
        // give no answer rather than false.
        QTest::newRow("no such date") << "31/02/2025" << "5" << -1;
        QTest::newRow("no date") << "" << "5" << -1;
        QTest::newRow("no notice") << "10/03/2025" << "" << -1;
        QTest::newRow("notice not a number") << "10/03/2025" << "x" << -1;
        QTest::newRow("negative notice") << "10/03/2025" << "-1" << -1;
    }
    void dueRuleTakesBothBoundsAndAnswersUnreadable()
    {
        QFETCH(QString, data);
        QFETCH(QString, avviso);
        QFETCH(int, expected);
        const std::optional<bool> answer = IsDeadlineDue(data, avviso, today);
        QCOMPARE(answer ? int(*answer) : -1, expected);
    }

    void designStateBeforeTheFirstShow()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        // This is the designer's state before any check: the absent picture is shown and OK is
        // enabled. The empty folder shows that constructing the window neither reads nor creates
        // an archive.
        QCOMPARE(areaOf(deadlines), (WarningArea{true, false, true}));
        QVERIFY(QDir(env.folder()).isEmpty()); // nothing checked yet
    }

    void showWarnsOfTheCurrentYearsDueDeadlinesOnly_data()
    {
        QTest::addColumn<QDate>("clock");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<bool>("isDue");
        QTest::newRow("today with 0") << today << "2025.sca" << "10/03/2025" << "0" << true;
        QTest::newRow("yesterday") << today << "2025.sca" << "09/03/2025" << "100" << false;
        QTest::newRow("+7 days with 7") << today << "2025.sca" << "17/03/2025" << "7" << true;
        QTest::newRow("+7 days with 6") << today << "2025.sca" << "17/03/2025" << "6" << false;
        // On 30 December only 2025.sca is read, so a January deadline in 2026.sca does not warn
        // even within its notice. The last row likewise ignores a date due today that is filed in
        // 2024.sca.
        QTest::newRow("next January in December") << QDate(2025, 12, 30) << "2026.sca" << "02/01/2026" << "10" << false;
        QTest::newRow("the open year plays no part") << today << "2024.sca" << "10/03/2025" << "0" << false;
    }
    void showWarnsOfTheCurrentYearsDueDeadlinesOnly()
    {
        QFETCH(QDate, clock);
        QFETCH(QString, file);
        QFETCH(QString, data);
        QFETCH(QString, avviso);
        QFETCH(bool, isDue);
        TestEnvironment env;
        FixClock(QDateTime(clock, QTime(23, 59)));
        env.writeFile("Avviso.mp3", "ID3");
        QVERIFY(AppendDeadlines(env.path(file), {Deadline(data, avviso)}));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        QCOMPARE(areaOf(deadlines), isDue ? due : none);
        QCOMPARE(deadlines.sound->plays, isDue ? 1 : 0);
        QCOMPARE(deadlines.sound->loaded, isDue ? QStringList{env.path("Avviso.mp3")} : QStringList());
        QVERIFY(env.messages.shown.isEmpty());
        // The current year's archive is there after the check, whatever else was.
        QVERIFY(QFileInfo(env.path(QString::number(clock.year()) + ".sca")).isFile());
    }

    void soundPlaysOncePerShowAndStopsOnEveryClose()
    {
        TestEnvironment env;
        FixClock(QDateTime(today, QTime(9, 0)));
        env.writeFile("Avviso.mp3", "ID3");
        // Two records are due here, 12 March with 5 of notice and today with 0, yet the sound
        // plays only once.
        QVERIFY(AppendDeadlines(env.path("2025.sca"), {Deadline("12/03/2025", "5"), Deadline("10/03/2025", "0")}));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        QCOMPARE(deadlines.sound->plays, 1); // two due, one play
        QCOMPARE(deadlines.sound->stops, 0);

        // Restored from the task bar: not a show.
        deadlines.window.showMinimized();
        deadlines.window.showNormal();
        QCOMPARE(deadlines.sound->plays, 1);

        // Closed from the start panel, from the card, and by the window's own close.
        deadlines.click("imgEsci");
        QCOMPARE(deadlines.sound->stops, 1);
        QCOMPARE(deadlines.launcherShown, 1);
        QVERIFY(!deadlines.window.isVisible());
        QVERIFY(deadlines.show());
        QCOMPARE(deadlines.sound->plays, 2);
        deadlines.open("2025");
        deadlines.click("cmdEsci");
        QCOMPARE(deadlines.sound->stops, 2);
        QVERIFY(deadlines.show());
        QCOMPARE(deadlines.sound->plays, 3);
        deadlines.window.close();
        QCOMPARE(deadlines.sound->stops, 3);
        QCOMPARE(deadlines.launcherShown, 3);
    }

    void missingSoundFileLeavesThePictureAndNoMessage()
    {
        TestEnvironment env;
        FixClock(QDateTime(today, QTime(9, 0)));
        // No Avviso.mp3 is written, so the fake's load fails as it would for a missing file and
        // nothing plays. The due picture still stays and no message appears.
        QVERIFY(AppendDeadlines(env.path("2025.sca"), {Deadline("10/03/2025", "0")}));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        QCOMPARE(areaOf(deadlines), due);
        QCOMPARE(deadlines.sound->loaded, QStringList{env.path("Avviso.mp3")});
        QCOMPARE(deadlines.sound->plays, 0);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void newYearsArchiveIsCreatedEmptyWithNothingDue()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
        env.writeFile("Avviso.mp3", "ID3");
        // The deadline on 1 January 2026 is filed in the previous year's archive, so the new
        // year's check finds nothing due even though that date is today.
        QVERIFY(AppendDeadlines(env.path("2025.sca"), {Deadline("01/01/2026", "10")}));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        // The new archive holds no records. A missing file would also report size 0, hence the
        // isFile check after it.
        QCOMPARE(QFileInfo(env.path("2026.sca")).size(), 0);
        QVERIFY(QFileInfo(env.path("2026.sca")).isFile());
        QCOMPARE(areaOf(deadlines), none);
        QCOMPARE(deadlines.sound->plays, 0);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void unreadableRecordsAreSkipped_data()
    {
        // Date and days of notice of each record, in archive order.
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<bool>("isDue");
        // Each record is appended by a separate call, in row order. A record with 31 February or a
        // notice of x is skipped and the scan goes on, so 12 March with 2 of notice is still due.
        // In the last row 1 April is 22 days off, beyond its notice of 3.
        QTest::newRow("between due ones")
            << QList<QStringList>{{"10/03/2025", "0"}, {"31/02/2025", "5"}, {"11/03/2025", "1"}} << true;
        QTest::newRow("before the only due one")
            << QList<QStringList>{{"01/01/2025", "1"}, {"10/03/2025", "x"}, {"12/03/2025", "2"}} << true;
        QTest::newRow("and nothing due") << QList<QStringList>{{"", ""}, {"01/04/2025", "3"}} << false;
    }
    void unreadableRecordsAreSkipped()
    {
        QFETCH(QList<QStringList>, records);
        QFETCH(bool, isDue);
        TestEnvironment env;
        FixClock(QDateTime(today, QTime(9, 0)));
        env.writeFile("Avviso.mp3", "ID3");
        for (const QStringList &record : records)
            QVERIFY(AppendDeadlines(env.path("2025.sca"), {Deadline(record.at(0), record.at(1))}));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        QCOMPARE(areaOf(deadlines), isDue ? due : none);
        QCOMPARE(deadlines.sound->plays, isDue ? 1 : 0);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void anArchiveThatCannotBeReadLeavesNoEarlierAnswer()
    {
        TestEnvironment env;
        FixClock(QDateTime(today, QTime(9, 0)));
        env.writeFile("Avviso.mp3", "ID3");
        DeadlineWindow deadlines;
        // The first show creates an empty 2025.sca with nothing due. The next show must not keep
        // that answer once the archive can no longer be read.
        QVERIFY(deadlines.show());
        QCOMPARE(areaOf(deadlines), none);
        deadlines.window.close();

        // A folder where the archive should be: it can be neither opened nor made.
        QVERIFY(QFile::remove(env.path("2025.sca")));
        QVERIFY(QDir(env.folder()).mkdir("2025.sca"));
        QVERIFY(deadlines.show());
        QCOMPARE(areaOf(deadlines), unknown);
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(deadlines.sound->plays, 0);
        QVERIFY(deadlines.sound->loaded.isEmpty());
        // The window goes on: the year is still asked for and opened.
        QCOMPARE(deadlines.focused(), QStringLiteral("txtAnno"));
        deadlines.open("2024");
        QVERIFY(deadlines.showsCard());
    }
};

QTEST_MAIN(TestAvviso)
#include "tst_avviso.moc"

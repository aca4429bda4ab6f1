/*
 * Tests the list window TfrmElenco over an archive the test writes itself. Each test appends
 * records and builds the list member: its columns, the condition that picks the records to list,
 * and the load callback. It then runs the window modally with a driver that reads or clicks the
 * rows. The checks cover sorting and padding of lines, what a double-click loads, lines wider than
 * the list, and how a failed read during the fill or the load is reported.
 */
#include "clients/SchedaCliente.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"
#include "common/lists/TfrmElenco.h"
#include "tests/support/CutShortArchive.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace SchedaCliente;

namespace {

void Append(const TestEnvironment &env, const QString &cognome, const QString &acquisto)
{
    Record record(Layout());
    record.setText(Cognome, cognome);
    record.setText(Acquisto, acquisto);
    // A failed append marks the test failed, but being inside a helper it only returns from the
    // helper.
    QVERIFY(ArchiveFile(env.path("Clienti.pro"), Layout()).append(record));
}

// A list of the clients paying by instalments, as a list member would be.
ElencoMember InstalmentList(QList<FoundRecord> &loaded)
{
    // The archive path is asked for each time the window fills, not when the member is built.
    // Surnames are padded to 10 characters and followed by "| " and the purchase, so "Abate"
    // becomes "Abate     | casa". Records with an empty purchase fail the condition and are not
    // listed.
    return {
        .result = {
            .objectName = QStringLiteral("frmProva"),
            .caption = QStringLiteral(" Prova"),
            .layout = &Layout(),
            .archivePath = [] { return ProgramFolder() + QStringLiteral("Clienti.pro"); },
            .columns = {{QString(), {Cognome}, 10}, {QStringLiteral("| "), {Acquisto}}},
            .printTitle = QStringLiteral("Prova"),
        },
        .condition = [](const RecordView &record) { return MatchIf(!record.text(Acquisto).isEmpty()); },
        .load = [&loaded](const FoundRecord &found) { loaded.append(found); },
    };
}

// Opens the window and hands it to drive.
void Open(TfrmElenco &window, const std::function<void(QDialog &)> &drive)
{
    SetModalDriverForTests([&](QDialog &dialog) {
        // The dialog is made active and awaited before drive runs, so focus and clicks reach it.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    ExecModal(window);
    // Clearing the driver keeps it from running on a later modal dialog.
    SetModalDriverForTests({});
}

} // namespace

class TestElenco : public QObject
{
    Q_OBJECT
private slots:
    void fillsWhenShownAndLoadsTheLastEqualRecord()
    {
        TestEnvironment env;
        Append(env, "Rossi", "auto");
        Append(env, "Bianchi", "");
        Append(env, "Abate", "casa");
        Append(env, "Rossi", "auto"); // same line as the first, after it
        QList<FoundRecord> loaded;
        TfrmElenco window(nullptr, InstalmentList(loaded));
        QStringList shown;
        SetModalDriverForTests([&](QDialog &dialog) {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            shown = ListedLines(&dialog);
            // This list shows no count label, and the search field starts with the focus.
            QVERIFY(!dialog.findChild<QLabel *>("lblTrovate"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "txtTrova"));
            DoubleClickRow(dialog, 2);
            // A double-click closes the window and empties its list.
            QVERIFY(!dialog.isVisible());
            QCOMPARE(ListedLines(&dialog).size(), 0);
        });
        ExecModal(window);
        SetModalDriverForTests({});
        // Four records, one of them without a purchase, give three lines sorted by surname.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.first(), QStringLiteral("Abate     | casa"));
        QCOMPARE(shown.at(2), QStringLiteral("Rossi     | auto"));
        // Whichever of the two equal lines was clicked, the later record stays.
        QCOMPARE(loaded.size(), 2);
        // The load runs twice for the one double-click, and the record at position 4, the second
        // Rossi, is the last loaded.
        QCOMPARE(loaded.last().position, 4);
        QCOMPARE(loaded.last().record.text(Cognome), QStringLiteral("Rossi"));
    }

    // No line is cut short with an ellipsis: the list scrolls to the end of its longest.
    void longestLineScrollsToItsEnd()
    {
        TestEnvironment env;
        Record record(Layout());
        record.setText(Cognome, u"Rossi");
        record.setText(Acquisto, QString(50, QLatin1Char('x')));
        // The note alone is 250 characters long and ends in z, so the very end of the line can be
        // recognised.
        record.setText(Note, QString(249, QLatin1Char('y')) + QLatin1Char('z'));
        QVERIFY(ArchiveFile(env.path("Clienti.pro"), Layout()).append(record));
        Append(env, "Bianchi", "breve");
        QList<FoundRecord> loaded;
        ElencoMember member = InstalmentList(loaded);
        member.result.columns = {{QString(), {Cognome}, 10}, {QStringLiteral("| "), {Acquisto}, 50},
                                 {QStringLiteral(" "), {Note}}};
        TfrmElenco window(nullptr, member);
        Open(window, [&](QDialog &dialog) {
            auto *list = child<QListView>(&dialog, "lstRecords");
            QCOMPARE(list->textElideMode(), Qt::ElideNone);
            const QString line = ListedLines(&dialog).value(1);
            QVERIFY(line.endsWith(QLatin1Char('z')));
            // Wider than the list's narrowest lines, and every line as wide as it.
            const int needed = list->fontMetrics().horizontalAdvance(line);
            QVERIFY(needed > 1600);
            for (int row = 0; row < 2; ++row)
                QVERIFY(list->visualRect(list->model()->index(row, 0)).width() >= needed);
            QTest::mouseClick(child<QWidget>(&dialog, "btnChiudi"), Qt::LeftButton);
        });
    }

    // A fill that a failure cuts short lists what it read, and says that the list is
    // not the whole archive, so that it is not taken (or printed) as complete.
    void fillCutShortListsWhatWasReadAndSaysSo()
    {
        TestEnvironment env;
        const QString path = env.path("Grande.pro");
        cutshort::Write(path, {"Fabi|x", "Elia|x", "Dora|x", "Ciro|x", "Bea|x", "Ada|x"});
        cutshort::Cut cut(path, 5);
        QList<FoundRecord> loaded;
        ElencoMember member = InstalmentList(loaded);
        member.result.layout = &cutshort::Layout();
        member.result.archivePath = [path] { return path; };
        member.result.columns = {{QString(), {cutshort::Nome}}};
        // The condition runs for each record read, so cut() is called while the fill is reading
        // the file.
        member.condition = [&cut](const RecordView &) {
            cut();
            return RecordMatch::Accepted;
        };
        TfrmElenco window(nullptr, member);
        QStringList shown;
        QStringList messagesWhileShown;
        Open(window, [&](QDialog &dialog) {
            shown = ListedLines(&dialog);
            for (const ShownMessage &message : std::as_const(env.messages.shown))
                messagesWhileShown.append(message.text);
            QTest::mouseClick(child<QWidget>(&dialog, "btnChiudi"), Qt::LeftButton);
        });
        // The five records read before the failure are listed, sorted; Ada, the sixth written, is
        // missing.
        QCOMPARE(shown, QStringList({"Bea", "Ciro", "Dora", "Elia", "Fabi"}));
        // The failure is reported once, as a plain message, while the window is still open.
        QCOMPARE(messagesWhileShown, QStringList{ArchiveFailureMessage()});
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
    }

    // A load that cannot read the archive still closes the window, but says so: the card
    // left on screen is not the chosen one.
    void loadThatCannotReadSaysSo()
    {
        TestEnvironment env;
        Append(env, "Rossi", "auto");
        Append(env, "Abate", "casa");
        QList<FoundRecord> loaded;
        TfrmElenco window(nullptr, InstalmentList(loaded));
        bool closed = false;
        Open(window, [&](QDialog &dialog) {
            QVERIFY(env.messages.shown.isEmpty());
            QVERIFY(QFile::remove(env.path("Clienti.pro")));
            // A folder under the archive's name makes the read at load time fail, after the fill
            // has succeeded.
            QVERIFY(QDir(env.folder()).mkdir("Clienti.pro"));
            DoubleClickRow(dialog, 1);
            closed = !dialog.isVisible();
        });
        QVERIFY(closed);
        // The load callback never runs, and a single plain failure message is shown.
        QVERIFY(loaded.isEmpty());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
    }
};

QTEST_MAIN(TestElenco)
#include "tst_elenco.moc"

/*
 * Tests the search and unpaid-services dialogs opened from the service window. MakeRecord fills a
 * record in the service layout, Append writes it to 2024.ser in the test folder, and Built gives
 * the list line that the dialog's builder produces for it. ServiceWindow::run installs a modal
 * driver that activates the dialog, checks its parent and hands it to the caller's callback. The
 * callbacks then search, read and double-click the list through Cerca, ListedLines and
 * DoubleClickRow. A double click loads a record's values and position into the window, where Save
 * writes that position back.
 */
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "services/SchedaServizio.h"
#include "services/TfrmServizi.h"
#include "services/ServiceLines.h"
#include "services/TfrmTrovaServizi.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace SchedaServizio;

namespace {

// The six values a list line shows, held as the strings stored in the record.
struct Line {
    QString id, descrizione, data, cliente, codFisc, tariffa;
};

} // namespace

// Needed so Line can be a QTest data column; the macro must sit at global scope, hence the
// namespace is closed around it.
Q_DECLARE_METATYPE(Line)

namespace {

// Tipologia is always "Consulenza" here; pagato defaults to "No", so a record counts as unpaid
// unless a test passes another value.
Record MakeRecord(const Line &line, const QString &pagato = QStringLiteral("No"), const QString &note = QString())
{
    Record record(Layout());
    record.setText(ID, line.id);
    record.setText(Tipologia, u"Consulenza");
    record.setText(Descrizione, line.descrizione);
    record.setText(DataRic, line.data);
    record.setText(Cliente, line.cliente);
    record.setText(CodFisc, line.codFisc);
    record.setText(Tariffa, line.tariffa);
    record.setText(Pagato, pagato);
    record.setText(Note, note);
    return record;
}

// The expected line comes from the same builder the dialogs use, so list checks elsewhere need not
// restate the format; lineIsFixedWidthThenTheFeeAsStored pins the format itself.
QString Built(const Line &line)
{
    const Record record = MakeRecord(line);
    return BuildResultLine(ServiceResultColumns(), RecordView(Layout(), record.bytes()));
}

void Append(const TestEnvironment &env, const Line &line, const QString &pagato = QStringLiteral("No"),
            const QString &note = QString())
{
    // Records keep the order they are appended in, so the first Append is position 1, the second 2
    // and so on, as later checks on position() rely on.
    QVERIFY(ArchiveFile(env.path("2024.ser"), Layout()).append(MakeRecord(line, pagato, note)));
}

// The service window on 2024, as the year chooser leaves it, and a command of it that
// opens a dialog driven by drive.
struct ServiceWindow : ShownScheda<TfrmServizi> {
    ServiceWindow() { window.openYear(QStringLiteral("2024")); }
    void run(const char *command, const std::function<void(QDialog &)> &drive)
    {
        SetModalDriverForTests([&](QDialog &dialog) {
            // Activated first, so that focusWidget checks and key clicks land in the dialog.
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // Each dialog must be owned by the service window.
            QCOMPARE(dialog.parentWidget(), &window);
            drive(dialog);
        });
        click(command);
        // Cleared so no later dialog is driven by a stale callback.
        SetModalDriverForTests({});
    }
    // For chkPagato the field text is "Sì" or "No", not a checked state.
    QString text(const char *field) const { return window.fieldText(QString::fromLatin1(field)); }
};

const Line rossi{"S-1", "Parere", "01/02/2024", "Rossi Mario", "RSSMRA80A01H501U", "100,00"};
const Line bianchi{"S-2", "Ricorso", "03/02/2024", "Bianchi Luca", "BNCLCU70C03L219K", "250,50"};
// This fiscal code is lower-case, while the first one is upper-case; a search for "rss" finds both
// and not the second service.
const Line russo{"S-3", "Diffida", "05/02/2024", "Russo Anna", "rssnna75b02f205x", "80,00"};

} // namespace

class TestTrovaServizi : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts at a fixed time so dates filled in by the window do not vary.
    void init() { FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0))); }
    void cleanup()
    {
        FixClock({});
        SetModalDriverForTests({});
    }

    // Each field is trimmed, then cut or padded to a fixed width: ID 20, description 35, date 10,
    // name 28, fiscal code 16, separated by two spaces. For the first row "S-1" takes 3 + 17
    // blanks and "Parere" 6 + 29. A 36-character description loses its last character "!", and "
    // rss " becomes "rss" + 13 blanks. The fee is only trimmed.
    void lineIsFixedWidthThenTheFeeAsStored_data()
    {
        QTest::addColumn<Line>("service");
        QTest::addColumn<QString>("line");
        const QString longName = QStringLiteral("Bartolomei Giovanni Francesc");
        const QString description36 = QStringLiteral("Ricorso al giudice di pace di Parma!");
        // The cut cases depend on these exact lengths, so they are checked before the rows use
        // them.
        QCOMPARE(longName.size(), 28);
        QCOMPARE(description36.size(), 36);
        QTest::newRow("an empty date is ten blanks")
            << Line{"S-1", "Parere", "", "Rossi Mario", "RSSMRA80A01H501U", "100,00"}
            << QStringLiteral("ID: S-1") + QString(17, ' ') + QStringLiteral("  Parere") + QString(29, ' ')
                   + QStringLiteral("  Data: ") + QString(10, ' ') + QStringLiteral("  Rossi Mario") + QString(17, ' ')
                   + QStringLiteral("  CF: RSSMRA80A01H501U  Tariffa: € 100,00");
        QTest::newRow("a long name and description are cut, values trimmed")
            << Line{" ABCDEFGHIJKLMNOPQRSTUVWXYZ ", description36, "01/02/2024", longName + "o Maria", " rss ", " 7,5 "}
            << QStringLiteral("ID: ABCDEFGHIJKLMNOPQRST  Ricorso al giudice di pace di Parma  Data: 01/02/2024  ")
                   + longName + QStringLiteral("  CF: rss") + QString(13, ' ') + QStringLiteral("  Tariffa: € 7,5");
        // A fee of 15 characters is kept whole, and every empty field is just its width in blanks.
        QTest::newRow("the fee is neither padded nor cut")
            << Line{"S-9", "", "", "", "", "123456789012,12"}
            << QStringLiteral("ID: S-9") + QString(17, ' ') + QStringLiteral("  ") + QString(35, ' ')
                   + QStringLiteral("  Data: ") + QString(10, ' ') + QStringLiteral("  ") + QString(28, ' ')
                   + QStringLiteral("  CF: ") + QString(16, ' ') + QStringLiteral("  Tariffa: € 123456789012,12");
    }
    void lineIsFixedWidthThenTheFeeAsStored()
    {
        QFETCH(Line, service);
        QFETCH(QString, line);
        const QString built = Built(service);
        QCOMPARE(built, line);
        // 144 characters before the fee, whatever the values.
        QCOMPARE(built.indexOf(QStringLiteral("  Tariffa: € ")) + 13, 144);
    }

    void searchLooksAsItsRowAndFindsAFiscalCodeInAnyCase()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        Append(env, rossi);
        Append(env, bianchi);
        Append(env, russo);
        ServiceWindow service;
        QString key;
        service.run("cmdTrova", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmTrovaServizi"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Trova servizi in archivio"));
            // The label's text is read here and checked after the dialog closes.
            key = child<QLabel>(&dialog, "lblMemory")->text();
            // Return moves focus along these fields; after the last one it goes back to txtID,
            // which the chain repeats at its end.
            const QStringList chain = {"txtID",    "txtTipologia", "txtDescrizione", "txtStato",     "txtCliente", "txtCodFisc",
                                       "txtDitta", "txtIva",       "txtQuestioni",   "txtNote",      "txtID"};
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, chain.first()));
            for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, chain.at(i + 1)));
            }
            // Taken as typed: no upper-casing, no limit of its own.
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtCodFisc"), "rss");
            QCOMPARE(child<QLineEdit>(&dialog, "txtCodFisc")->text(), QStringLiteral("rss"));
            Cerca(dialog);
            // The first and third services, in that order; the upper-case search text would not
            // match the third one unless case were ignored.
            QCOMPARE(ListedLines(&dialog), QStringList({Built(rossi), Built(russo)}));
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 2 schede."));
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
        });
        QCOMPARE(key, QStringLiteral("servizi"));
        QCOMPARE(printed.files.size(), 1);
        QVERIFY(printed.text().contains("Registro servizi"));
        // In the printed register the fields are matched with single spaces between them, not the
        // padding of the list line.
        QVERIFY(printed.text().contains(QStringLiteral("ID: S-3 Diffida Data: 05/02/2024 Russo Anna CF: "
                                                       "rssnna75b02f205x Tariffa: € 80,00")));
    }

    // Two services that give the same line: either line loads the later one, with its
    // position, into the service window, where Save then overwrites it.
    void identicalLinesLoadTheLaterService()
    {
        TestEnvironment env;
        Append(env, bianchi);
        // Two services with the same listed values but a different note and paid flag, at
        // positions 2 and 3.
        Append(env, rossi, "No", "prima");
        Append(env, rossi, "Sì", "seconda");
        ServiceWindow service;
        // An unsaved edit, which loading a record must replace.
        service.edit("txtNote")->setText("non salvata");
        for (int row : {0, 1}) {
            service.run("cmdTrova", [&](QDialog &dialog) {
                Cerca(dialog);
                // The two identical lines come first; the other service is listed third, at row 2.
                QCOMPARE(ListedLines(&dialog).mid(0, 2), QStringList({Built(rossi), Built(rossi)}));
                DoubleClickRow(dialog, row);
                QVERIFY(!dialog.isVisible());
            });
            // Either identical row loads position 3, the later record, with its own note and paid
            // flag.
            QCOMPARE(service.position(), QStringLiteral("3"));
            QCOMPARE(service.text("txtNote"), QStringLiteral("seconda"));
            QCOMPARE(service.text("chkPagato"), QStringLiteral("Sì"));
            // Clears the card so the next pass starts from an empty window.
            service.window.cmdNuovoClick();
        }
        service.run("cmdTrova", [&](QDialog &dialog) {
            Cerca(dialog);
            DoubleClickRow(dialog, 2);
        });
        QCOMPARE(service.position(), QStringLiteral("1"));
        QCOMPARE(service.text("txtID"), QStringLiteral("S-2"));
        service.type("txtNote", "rivista");
        // Save writes back to the loaded position 1; the count check shows it overwrote rather
        // than appended.
        service.click("cmdSalva");
        QCOMPARE(ArchiveFile(env.path("2024.ser"), Layout()).read(1)->text(Note), QStringLiteral("rivista"));
        QCOMPARE(ArchiveFile(env.path("2024.ser"), Layout()).count(), 3);
    }

    // Only a flag reading "No" is unpaid; a service unticked and saved is listed the next
    // time the list opens, and a double click shows it in the service window.
    void unpaidListShowsTheServicesMarkedNo()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        Append(env, rossi, "Sì");
        Append(env, bianchi, "No");
        Append(env, russo, "");
        // Paid flags "Sì", "No", empty and lower-case "no": only the exact "No" makes a service
        // unpaid.
        Append(env, {"S-4", "Atto", "06/02/2024", "Verdi Ugo", "VRDGUO", "10,00"}, "no");
        ServiceWindow service;
        QStringList lines;
        service.run("cmdNonPagati", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmNonPagati"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Riepilogo servizi non saldati"));
            // This dialog starts with focus in its own search field.
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "txtTrova"));
            lines = ListedLines(&dialog);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
        });
        QCOMPARE(lines, QStringList{Built(bianchi)});
        QVERIFY(printed.text().contains("Riepilogo servizi non saldati"));

        // The paid service, loaded, unticked and saved.
        service.run("cmdTrova", [&](QDialog &dialog) {
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtID"), "S-1");
            Cerca(dialog);
            DoubleClickRow(dialog, 0);
        });
        QCOMPARE(service.position(), QStringLiteral("1"));
        auto *paid = child<QCheckBox>(&service.window, "chkPagato");
        // Clicked 8 pixels in, on the box, so the flag toggles from "Sì" to "No".
        QTest::mouseClick(paid, Qt::LeftButton, {}, QPoint(8, paid->height() / 2)); // on its box
        QCOMPARE(service.text("chkPagato"), QStringLiteral("No"));
        service.click("cmdSalva");
        service.window.cmdNuovoClick();
        service.run("cmdNonPagati", [&](QDialog &dialog) {
            lines = ListedLines(&dialog);
            DoubleClickRow(dialog, 0); // Rossi, before Bianchi
            QVERIFY(!dialog.isVisible());
        });
        // After the save the first service is unpaid too, and it is listed before the second.
        QCOMPARE(lines, QStringList({Built(rossi), Built(bianchi)}));
        QCOMPARE(service.position(), QStringLiteral("1"));
        QCOMPARE(service.text("txtCliente"), QStringLiteral("Rossi Mario"));
        QCOMPARE(service.text("chkPagato"), QStringLiteral("No"));
    }
};

QTEST_MAIN(TestTrovaServizi)
#include "tst_trovaservizi.moc"

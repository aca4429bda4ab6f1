#include "common/platform/Modal.h"
#include "common/print/Report.h"
#include "deadlines/DeadlineLists.h"
#include "tests/deadlines/DeadlineRecords.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QListWidget>

#include <memory>

using namespace SchedaScadenza;
using deadlines::Deadline;

namespace {

const QString Year = QStringLiteral("2026.sca");

// The three lists by their objectName, made over the archive at path.
std::unique_ptr<TfrmElenco> MakeList(const QString &name, const QString &path)
{
    if (name == QLatin1String("frmDaConfermare"))
        return std::make_unique<TfrmDaConfermare>(nullptr, path);
    if (name == QLatin1String("frmConfermati"))
        return std::make_unique<TfrmConfermati>(nullptr, path);
    return std::make_unique<TfrmNonConfermati>(nullptr, path);
}

// Shows a list modally and hands it to drive.
void Open(QDialog &window, const std::function<void(QDialog &)> &drive)
{
    DriveModal([&] { ExecModal(window); }, drive);
}

QStringList Listed(const QString &name, const QString &path)
{
    std::unique_ptr<TfrmElenco> list = MakeList(name, path);
    QStringList lines;
    Open(*list, [&](QDialog &dialog) {
        lines = ListedLines(&dialog);
        dialog.close();
    });
    return lines;
}

} // namespace

class TestElenchiScadenze : public QObject
{
    Q_OBJECT
private slots:
    // The deadline line, column by column: the reason and the client cut to their width,
    // the service code filling its 20 columns, the cost never cut, from column 137.
    void lineOfADeadline()
    {
        TestEnvironment env;
        deadlines::Append(env.path(Year), {
            Deadline(QDate(2026, 3, 2), "09:05",
                     {{Dettagli, "Deposito memoria difensiva presso la Corte d'Appello"},
                      {Cliente, "Bianchi Giovanni Battista Maria Luisa"}, {ID, "CIV-0123456789-ABCDEF"},
                      {Costo, "1234567,8901"}, {DaConfermare, SiText}}),
            Deadline(QDate(2026, 3, 2), "14:30",
                     {{Dettagli, "  Udienza "}, {Cliente, " Rossi"}, {ID, ""}, {Costo, " 80,00 "}, {DaConfermare, SiText}}),
        });
        const QStringList lines = Listed("frmDaConfermare", env.path(Year));
        QCOMPARE(lines, QStringList({
            QStringLiteral("Deposito memoria difensiva presso l  Data: 02/03/2026  Ora: 09:05  "
                           "Cliente: Bianchi Giovanni Battista Mari  ID: CIV-0123456789-ABCDE  € 1234567,8901"),
            QStringLiteral("Udienza                              Data: 02/03/2026  Ora: 14:30  "
                           "Cliente: Rossi                           ID:                       € 80,00"),
        }));
        QCOMPARE(lines[0].indexOf(QStringLiteral("1234567,8901")), 136);
        QCOMPARE(lines[1].indexOf(QStringLiteral("80,00")), 136);
    }

    // The lines sort as text: by reason, then by the date read as text, day first.
    void sortedByReasonThenDateText()
    {
        TestEnvironment env;
        deadlines::Append(env.path(Year), {
            Deadline(QDate(2026, 1, 15), "10:00", {{Dettagli, "udienza"}}),
            Deadline(QDate(2026, 3, 2), "10:00", {{Dettagli, "Udienza"}}),
            Deadline(QDate(2026, 2, 1), "10:00", {{Dettagli, "Appello"}}),
        });
        const QStringList lines = Listed("frmConfermati", env.path(Year));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("Appello"));
        QVERIFY(lines[1].contains("02/03/2026"));
        QVERIFY(lines[2].contains("15/01/2026"));
    }

    // Which list shows a record, by its two flags trimmed and compared exactly.
    void flagsAgainstTheThreeLists_data()
    {
        QTest::addColumn<QString>("daConfermare");
        QTest::addColumn<QString>("effettuata");
        QTest::addColumn<QStringList>("lists");
        QTest::newRow("to confirm, paid") << SiText << SiText << QStringList{"frmDaConfermare", "frmNonConfermati"};
        QTest::newRow("to confirm, to pay") << SiText << NoText << QStringList{"frmDaConfermare", "frmConfermati"};
        QTest::newRow("confirmed, to pay") << NoText << NoText << QStringList{"frmConfermati"};
        QTest::newRow("blanks around") << " Sì" << "No " << QStringList{"frmDaConfermare", "frmConfermati"};
        QTest::newRow("small letters") << "sì" << "sì" << QStringList{};
        QTest::newRow("capitals") << "SÌ" << "NO" << QStringList{};
        QTest::newRow("empty") << "" << "" << QStringList{};
    }

    void flagsAgainstTheThreeLists()
    {
        QFETCH(QString, daConfermare);
        QFETCH(QString, effettuata);
        QFETCH(QStringList, lists);
        TestEnvironment env;
        deadlines::Append(env.path(Year), {Deadline(QDate(2026, 4, 20), "11:00",
                                                    {{DaConfermare, daConfermare}, {Effettuata, effettuata}})});
        for (const char *name : {"frmDaConfermare", "frmConfermati", "frmNonConfermati"})
            QCOMPARE(Listed(name, env.path(Year)).size(), lists.contains(name) ? 1 : 0);
    }

    void captionsAndPrintTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("to confirm") << "frmDaConfermare" << "Riepilogo appuntamenti da confermare";
        QTest::newRow("to pay") << "frmConfermati" << "Riepilogo pagamenti da effettuare";
        QTest::newRow("paid") << "frmNonConfermati" << "Riepilogo pagamenti effettuati";
    }

    void captionsAndPrintTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        TestEnvironment env;
        PrintCapture printed(env.folder());
        deadlines::Append(env.path(Year), {Deadline(QDate(2026, 5, 4), "08:15",
                                                    {{DaConfermare, SiText}, {Effettuata, NoText}}),
                                           Deadline(QDate(2026, 5, 5), "08:15",
                                                    {{DaConfermare, SiText}, {Effettuata, SiText}})});
        std::unique_ptr<TfrmElenco> list = MakeList(name, env.path(Year));
        QString caption;
        Open(*list, [&](QDialog &dialog) {
            caption = dialog.windowTitle();
            QCOMPARE(dialog.objectName(), name);
            QTest::mouseClick(child<QWidget>(&dialog, "btnStampa"), Qt::LeftButton);
            dialog.close();
        });
        QCOMPARE(caption, QLatin1Char(' ') + title);
        QCOMPARE(printed.files.size(), 1);
        const QString text = printed.text();
        QVERIFY2(text.startsWith(title) || text.contains(title + '\n'), qPrintable(text));
        QVERIFY(text.contains("Udienza Data: 0"));
    }

    // A chosen line goes to what is registered under the deadline window's key, with the
    // last equal record in the archive and its position; a list with a record the
    // condition leaves out but that gives the same line loads that one.
    void chosenLineLoadsTheLastEqualRecord()
    {
        TestEnvironment env;
        deadlines::Append(env.path(Year), {
            Deadline(QDate(2026, 6, 1), "09:00", {{Effettuata, NoText}, {Note, "prima"}}),
            Deadline(QDate(2026, 6, 1), "10:00", {{Effettuata, NoText}}),
            Deadline(QDate(2026, 6, 1), "09:00", {{Effettuata, SiText}, {Note, "seconda"}}),
        });
        QObject target;
        QList<FoundRecord> loaded;
        DeadlineKeys().Register(DeadlineWindowKey, &target, [&](const FoundRecord &found) { loaded.append(found); });
        TfrmConfermati list(nullptr, env.path(Year));
        Open(list, [&](QDialog &dialog) {
            QCOMPARE(ListedLines(&dialog).size(), 2);
            DoubleClickRow(dialog, 0);
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded.last().position, 3);
        QCOMPARE(loaded.last().record.text(Note), QStringLiteral("seconda"));
    }
};

QTEST_MAIN(TestElenchiScadenze)
#include "tst_elenchiscadenze.moc"

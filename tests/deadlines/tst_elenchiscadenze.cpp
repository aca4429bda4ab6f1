/*
 * Tests the three deadline lists built over a year's archive file: which records each list shows
 * by its two flags, how a record becomes a fixed-width text line, how those lines sort, the
 * caption and printed title, and how a chosen line is sent back to the deadline window. Each test
 * writes records with deadlines::Append into a TestEnvironment folder. It then opens a list
 * modally through DriveModal, whose driver reads the lines or clicks, and each driver here ends by
 * closing or hiding the dialog. The later tests go through DeadlineWindow, so its commands pick
 * both the list and the year.
 */
#include "common/platform/Modal.h"
#include "common/print/Report.h"
#include "deadlines/DeadlineLists.h"
#include "tests/deadlines/DeadlineRecords.h"
#include "tests/deadlines/DeadlineWindow.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QListView>
#include <QRegularExpression>

#include <memory>

using namespace SchedaScadenza;

namespace {

const QString Year = QStringLiteral("2026.sca");

// The three lists by their objectName, made over the archive at path.
std::unique_ptr<TfrmElenco> MakeList(const QString &name, const QString &path)
{
    // Any name other than the first two, even a misspelt one, falls through to TfrmNonConfermati,
    // so data rows must spell the names exactly.
    if (name == QLatin1String("frmDaConfermare"))
        return std::make_unique<TfrmDaConfermare>(nullptr, path);
    if (name == QLatin1String("frmConfermati"))
        return std::make_unique<TfrmConfermati>(nullptr, path);
    return std::make_unique<TfrmNonConfermati>(nullptr, path);
}

// Shows a list modally and hands it to drive.
void Open(QDialog &window, const std::function<void(QDialog &)> &drive)
{
    // drive is handed the dialog while ExecModal runs, and every driver in this file ends by
    // closing it or by a double click that hides it.
    DriveModal([&] { ExecModal(window); }, drive);
}

// Makes the list fresh on each call, so it reads the archive as it stands at that moment, then
// returns its lines and closes it.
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

// A deadline with every field written, each text its own, as the window saves them.
Record EveryField()
{
    // Both flags are Sì, so this record is left out of frmConfermati; Costo is set here and
    // skipped by the loop so it keeps a number.
    Record record = deadlines::Deadline(QDate(2026, 7, 7), "16:45", {{Avviso, "12"}, {Costo, "99,90"},
                                                                      {DaConfermare, SiText}, {Effettuata, SiText}});
    // Each field number from Cliente to Note gets its own text, for example the Cliente field's
    // name followed by ' della terza'.
    for (int field = Cliente; field <= Note; ++field) {
        if (field != Costo)
            record.setText(field, Layout().field(field).name + QStringLiteral(" della terza"));
    }
    return record;
}

// The deadline window on the card of a year.
bool OpenYear(DeadlineWindow &deadlines, const QString &year)
{
    // False when the window cannot be shown, in which case no year is opened.
    if (!deadlines.show())
        return false;
    deadlines.open(year);
    // True only if opening the year moved the window onto its card.
    return deadlines.showsCard();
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
        // The first record has every text longer than its column. The second has blanks around its
        // texts, which the expected line shows trimmed ('  Udienza ' as 'Udienza', ' 80,00 ' as
        // '80,00'), and an empty ID left as blanks.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 3, 2), "09:05",
                     {{Dettagli, "Deposito memoria difensiva presso la Corte d'Appello"},
                      {Cliente, "Bianchi Giovanni Battista Maria Luisa"}, {ID, "CIV-0123456789-ABCDEF"},
                      {Costo, "1234567,8901"}, {DaConfermare, SiText}}),
            deadlines::Deadline(QDate(2026, 3, 2), "14:30",
                     {{Dettagli, "  Udienza "}, {Cliente, " Rossi"}, {ID, ""}, {Costo, " 80,00 "}, {DaConfermare, SiText}}),
        });
        const QStringList lines = Listed("frmDaConfermare", env.path(Year));
        // Widths come from the expected lines. The reason is cut to 35 characters ('Deposito
        // memoria difensiva presso l'), the client to 30 ('Bianchi Giovanni Battista Mari') and
        // the 21-character ID to 20 ('CIV-0123456789-ABCDE'). The cost after '€ ' keeps all twelve
        // characters.
        QCOMPARE(lines, QStringList({
            QStringLiteral("Deposito memoria difensiva presso l  Data: 02/03/2026  Ora: 09:05  "
                           "Cliente: Bianchi Giovanni Battista Mari  ID: CIV-0123456789-ABCDE  € 1234567,8901"),
            QStringLiteral("Udienza                              Data: 02/03/2026  Ora: 14:30  "
                           "Cliente: Rossi                           ID:                       € 80,00"),
        }));
        // indexOf counts from zero, so 136 is column 137. A 12-character cost and a 5-character
        // one both start there, so the columns before it pad to the same width whatever their
        // texts.
        QCOMPARE(lines[0].indexOf(QStringLiteral("1234567,8901")), 136);
        QCOMPARE(lines[1].indexOf(QStringLiteral("80,00")), 136);
    }

    // The lines sort as text: by reason, then by the date read as text, day first.
    void sortedByReasonThenDateText()
    {
        TestEnvironment env;
        // No flags are set on these records, and frmConfermati must still show all three.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 1, 15), "10:00", {{Dettagli, "udienza"}}),
            deadlines::Deadline(QDate(2026, 3, 2), "10:00", {{Dettagli, "Udienza"}}),
            deadlines::Deadline(QDate(2026, 2, 1), "10:00", {{Dettagli, "Appello"}}),
        });
        const QStringList lines = Listed("frmConfermati", env.path(Year));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("Appello"));
        // The March line comes before the January one because, read as text, '02/03/2026' precedes
        // '15/01/2026', since '0' precedes '1'.
        QVERIFY(lines[1].contains("02/03/2026"));
        QVERIFY(lines[2].contains("15/01/2026"));
    }

    // Which list shows a record, by its two flags trimmed and compared exactly.
    void flagsAgainstTheThreeLists_data()
    {
        QTest::addColumn<QString>("daConfermare");
        QTest::addColumn<QString>("effettuata");
        QTest::addColumn<QStringList>("lists");
        // The rows show the rule for each list. frmDaConfermare takes a record whose DaConfermare
        // is Sì, frmConfermati one whose Effettuata is No, and frmNonConfermati one whose
        // Effettuata is Sì. The lists overlap, so one record can show in two of them.
        QTest::newRow("to confirm, paid") << SiText << SiText << QStringList{"frmDaConfermare", "frmNonConfermati"};
        QTest::newRow("to confirm, to pay") << SiText << NoText << QStringList{"frmDaConfermare", "frmConfermati"};
        QTest::newRow("confirmed, to pay") << NoText << NoText << QStringList{"frmConfermati"};
        // Blanks are trimmed before comparing, so ' Sì' and 'No ' count as Sì and No.
        QTest::newRow("blanks around") << " Sì" << "No " << QStringList{"frmDaConfermare", "frmConfermati"};
        // Case is not folded: 'sì', 'SÌ' and 'NO' match nothing, and neither do empty flags, so
        // such a record shows in none of the lists.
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
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 4, 20), "11:00",
                                                    {{DaConfermare, daConfermare}, {Effettuata, effettuata}})});
        // One record per run, so each list shows either one line or none.
        for (const char *name : {"frmDaConfermare", "frmConfermati", "frmNonConfermati"})
            QCOMPARE(Listed(name, env.path(Year)).size(), lists.contains(name) ? 1 : 0);
    }

    void captionsAndPrintTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // Each caption is its title with one leading space, and the same title heads the printed
        // text.
        QTest::newRow("to confirm") << "frmDaConfermare" << "Riepilogo appuntamenti da confermare";
        QTest::newRow("to pay") << "frmConfermati" << "Riepilogo pagamenti da effettuare";
        QTest::newRow("paid") << "frmNonConfermati" << "Riepilogo pagamenti effettuati";
    }

    void captionsAndPrintTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        TestEnvironment env;
        // Collects what the print button writes into the test folder; exactly one file is expected
        // for the one click.
        PrintCapture printed(env.folder());
        // Both records are to confirm, one to pay and one paid, so each of the three lists has at
        // least one line to print.
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 5, 4), "08:15",
                                                    {{DaConfermare, SiText}, {Effettuata, NoText}}),
                                           deadlines::Deadline(QDate(2026, 5, 5), "08:15",
                                                    {{DaConfermare, SiText}, {Effettuata, SiText}})});
        std::unique_ptr<TfrmElenco> list = MakeList(name, env.path(Year));
        QString caption;
        Open(*list, [&](QDialog &dialog) {
            caption = dialog.windowTitle();
            QCOMPARE(dialog.objectName(), name);
            // The print is clicked while the dialog is shown and is checked only after the modal
            // call returns.
            QTest::mouseClick(child<QWidget>(&dialog, "btnStampa"), Qt::LeftButton);
            dialog.close();
        });
        QCOMPARE(caption, QLatin1Char(' ') + title);
        QCOMPARE(printed.files.size(), 1);
        const QString text = printed.text();
        // The title may open the text or stand on its own line further down; the whole text is the
        // failure message.
        QVERIFY2(text.startsWith(title) || text.contains(title + '\n'), qPrintable(text));
        // In the print the reason is followed by a single space before 'Data:', unlike the padded
        // screen line, and '0' is the first digit of day 04 or 05.
        QVERIFY(text.contains("Udienza Data: 0"));
    }

    // A chosen line goes to what is registered under the deadline window's key, with the
    // last equal record in the archive and its position; a list with a record the
    // condition leaves out but that gives the same line loads that one.
    void chosenLineLoadsTheLastEqualRecord()
    {
        TestEnvironment env;
        // Records one and three share date, time and every text the line shows, differing only in
        // Note and Effettuata, so they give the same line. The third is paid, so frmConfermati
        // lists only records one and two.
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 6, 1), "09:00", {{Effettuata, NoText}, {Note, "prima"}}),
            deadlines::Deadline(QDate(2026, 6, 1), "10:00", {{Effettuata, NoText}}),
            deadlines::Deadline(QDate(2026, 6, 1), "09:00", {{Effettuata, SiText}, {Note, "seconda"}}),
        });
        QObject target;
        QList<FoundRecord> loaded;
        // The list sends a chosen record to what is registered under DeadlineWindowKey; target is
        // the object it is registered with and outlives the dialog.
        DeadlineKeys().Register(DeadlineWindowKey, &target, [&](const FoundRecord &found) { loaded.append(found); });
        TfrmConfermati list(nullptr, env.path(Year));
        Open(list, [&](QDialog &dialog) {
            QCOMPARE(ListedLines(&dialog).size(), 2);
            DoubleClickRow(dialog, 0);
            // A double click on a line is expected to close the list.
            QVERIFY(!dialog.isVisible());
        });
        // Two calls are expected to reach the callback. The last carries position 3, counted from
        // one in archive order, and Note 'seconda', so it is the third record, not the one the
        // list showed.
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded.last().position, 3);
        QCOMPARE(loaded.last().record.text(Note), QStringLiteral("seconda"));
    }

    // Each command opens its list on the year open in the window, not on another year.
    void commandsOpenTheirListOnTheOpenYear_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("client");
        // Only one of a year's three records shows in each list, so a single line naming 2025
        // shows the list read the open year and not 2026.
        QTest::newRow("Da confermare") << "cmdDaConfermare" << "frmDaConfermare" << "Da confermare 2025";
        QTest::newRow("Da effettuare") << "cmdDaEffettuare" << "frmConfermati" << "Da pagare 2025";
        QTest::newRow("Effettuati") << "cmdEffettuate" << "frmNonConfermati" << "Pagato 2025";
    }

    void commandsOpenTheirListOnTheOpenYear()
    {
        QFETCH(QString, command);
        QFETCH(QString, list);
        QFETCH(QString, client);
        TestEnvironment env;
        const auto year = [](int y) {
            const QString suffix = QStringLiteral(" %1").arg(y);
            const QDate date(y, 5, 5);
            // '?' for Effettuata is neither Sì nor No, so the first record shows only in
            // frmDaConfermare. The second sets no flags, and the third is paid.
            return QList<Record>{
                deadlines::Deadline(date, "09:00", {{Cliente, "Da confermare" + suffix}, {DaConfermare, SiText},
                                                    {Effettuata, "?"}}),
                deadlines::Deadline(date, "10:00", {{Cliente, "Da pagare" + suffix}}),
                deadlines::Deadline(date, "11:00", {{Cliente, "Pagato" + suffix}, {Effettuata, SiText}}),
            };
        };
        deadlines::Append(env.path("2025.sca"), year(2025));
        deadlines::Append(env.path("2026.sca"), year(2026));
        DeadlineWindow deadlines;
        // The window opens 2025 while 2026.sca, the archive Year names, also holds records.
        QVERIFY(OpenYear(deadlines, "2025"));
        QString name;
        QStringList lines;
        // click takes the command's objectName as a Latin-1 C string.
        DriveModal([&] { deadlines.click(command.toLatin1().constData()); }, [&](QDialog &dialog) {
            name = dialog.objectName();
            lines = ListedLines(&dialog);
            dialog.close();
        });
        QCOMPARE(name, list);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("Cliente: " + client), qPrintable(lines[0]));
    }

    // Two deadlines give the same line, the later one not in the list: a double click
    // shows the later one, every field, the year, date and time labels and its position.
    void doubleClickShowsTheLaterEqualRecordInTheWindow()
    {
        TestEnvironment env;
        const Record third = EveryField();
        // first copies from third the reason, client, ID and cost, the texts the line is made of,
        // with the same date and time, so both give one line. Being to pay it is listed, while
        // third, with Effettuata Sì, is not.
        Record first = deadlines::Deadline(QDate(2026, 7, 7), "16:45", {{Effettuata, NoText}, {Note, "prima"}});
        for (int field : {Dettagli, Cliente, ID, Costo})
            first.setText(field, third.text(field));
        // third is stored last, at position 3, after a 1 January record that is also listed, which
        // is why the list has two lines.
        deadlines::Append(env.path(Year), {first, deadlines::Deadline(QDate(2026, 1, 1), "08:00"), third});
        DeadlineWindow deadlines;
        QVERIFY(OpenYear(deadlines, "2026"));
        DriveModal([&] { deadlines.click("cmdDaEffettuare"); }, [&](QDialog &dialog) {
            QCOMPARE(ListedLines(&dialog).size(), 2);
            // The row is found by its reason beginning 'Dettagli', the one copied from third, so
            // the test does not depend on where the other line sorts; indexOf returns a qsizetype,
            // hence the cast.
            DoubleClickRow(dialog, int(ListedLines(&dialog).indexOf(QRegularExpression("^Dettagli.*"))));
            QVERIFY(!dialog.isVisible());
        });
        // The window shows position 3, the third record's, though the line clicked came from the
        // first.
        QCOMPARE(deadlines.position(), QStringLiteral("3"));
        // Each control is paired with the field whose text it must show, including the year, date
        // and time labels and the two check boxes.
        const std::pair<const char *, int> shown[] = {
            {"txtGiorno", Giorno}, {"txtMese", Mese}, {"lblAnno", Anno}, {"lblData", Data},
            {"txtOreApp", OreApp}, {"txtMinutiApp", MinutiApp}, {"lblOra", Ora}, {"txtAvviso", Avviso},
            {"txtCliente", Cliente}, {"txtCodFisc", CodFisc}, {"txtRecapito", Recapito}, {"txtID", ID},
            {"txtTipologia", Tipologia}, {"txtDescrizione", Descrizione}, {"txtUffici", Uffici},
            {"txtRequisiti", Requisiti}, {"txtDocumenti", Documenti}, {"txtPersona", Persona},
            {"txtDettagli", Dettagli}, {"txtPagamento", Pagamento}, {"txtCosto", Costo}, {"txtSpese", Spese},
            {"txtNote", Note}, {"chkDaConfermare", DaConfermare}, {"chkEffettuata", Effettuata}};
        // Every control is compared with third's own text, so a field taken from the first record,
        // such as Note 'prima' or its Effettuata No, fails the test.
        for (const auto &[control, field] : shown)
            QCOMPARE(deadlines.text(control), third.text(field));
    }
};

QTEST_MAIN(TestElenchiScadenze)
#include "tst_elenchiscadenze.moc"

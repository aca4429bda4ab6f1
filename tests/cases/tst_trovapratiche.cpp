/*
 * Tests the two case lists, the filtered search and the open-cases list, and how a chosen line
 * reaches the case window. Each test builds a fresh archive through TestEnvironment and Append. It
 * then opens a dialog with Drive, which installs a modal driver so the test body runs while the
 * dialog is modal, and removes that driver once the dialog returns. Expected lines come from Line,
 * which formats a record through BuildResultLine and CaseResultColumns, so only caseLine pins the
 * exact layout against literal text. A load is observed through Received, registered under the key
 * "pratiche", or through a shown case window, CaseWindow.
 */
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratiche.h"
#include "cases/TfrmPraticheAperte.h"
#include "cases/TfrmTrovaPratiche.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace SchedaPratica;

namespace {

using Fields = QList<std::pair<int, QString>>;

// Starts from a new record of Layout() and sets each listed field in order. A field listed twice
// keeps its last text, and fields not listed keep what the new record holds.
Record MakeCase(const Fields &fields)
{
    Record record(Layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    return record;
}

void Append(const TestEnvironment &env, const Fields &fields)
{
    // The append must report a value. If it does not, the test is marked failed here rather than
    // going on with a shorter archive.
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(MakeCase(fields)).has_value());
}

QString Line(const Fields &fields)
{
    const Record record = MakeCase(fields);
    // Formats the record as one list line. The name is padded or cut to 38 characters, then come
    // Data, Cliente and Contro in fixed widths, and Stato last.
    return BuildResultLine(CaseResultColumns(), RecordView(Layout(), record.bytes()));
}

// Runs drive inside whichever dialog is opened modally by open.
void Drive(const std::function<void()> &open, const std::function<void(QDialog &)> &drive)
{
    // The driver runs once the opened dialog is modal. Activating it and waiting for activation
    // lets focus checks and key clicks inside drive reach the dialog.
    SetModalDriverForTests([&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    // The tests read what drive recorded as soon as this call returns.
    open();
    // Clearing the driver keeps a later modal dialog in the same test from running this drive
    // again.
    SetModalDriverForTests({});
}

void Search(const QString &key, const std::function<void(QDialog &)> &drive)
{
    // The search dialog gets a parent widget that lives only for this call.
    QWidget owner;
    Drive([&] { OpenSearch<TfrmTrovaPratiche>(&owner, key); }, drive);
}

void OpenCases(const std::function<void(QDialog &)> &drive)
{
    Drive([] {
        // Opened with no parent, unlike the list the case window opens from its own command.
        TfrmPraticheAperte window(nullptr);
        ExecModal(window);
    }, drive);
}

// What the case window would receive under "pratiche", while the test lives.
struct Received {
    QObject target;
    QList<FoundRecord> records;
    Received()
    {
        // Each record delivered for the key "pratiche" is appended to records. A test can then
        // count the deliveries and read the last one's position and record.
        CaseFindKeys().Register(QStringLiteral("pratiche"), &target,
                                [this](const FoundRecord &found) { records.append(found); });
    }
};

// Every field of a case holding its name and the case's mark ("Pratica 2"); tables empty
// unless asked for.
Fields NamedCase(const QString &mark, bool withTables)
{
    Fields fields;
    for (int field = 0; field < FieldCount; ++field) {
        // Cells are the table fields from FirstCell up to, but not including, Chiusa, and they
        // stay empty unless withTables is set. Example: mark "2" gives the Pratica field the text
        // "Pratica 2", its name followed by a space and the mark.
        const bool cell = field >= FirstCell && field < Chiusa;
        if (!cell || withTables)
            fields.append({field, Layout().fields().at(field).name + ' ' + mark});
    }
    return fields;
}

using CaseWindow = ShownScheda<TfrmPratiche>;

// Runs drive inside the dialog that the window's command opens.
void FromCommand(CaseWindow &cases, const char *command, const std::function<void(QDialog &)> &drive)
{
    // The click is the open step that Drive waits on, since the command opens the dialog.
    Drive([&] { cases.click(command); }, drive);
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies rows, and the slot of the same
// name runs once per row.
class TestTrovaPratiche : public QObject
{
    Q_OBJECT
private slots:
    void caseLine_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("line");
        const QString longName = "Causa di risarcimento danni per infiltrazioni nel condominio";
        // Padding example: the name "Rossi c/ Bianchi" has 16 characters and gets 22 spaces to
        // reach 38. The client's 11 characters get 14 to reach 25, and the other party's 14 get
        // 11.
        QTest::newRow("every column") << Fields{{Pratica, "Rossi c/ Bianchi"}, {DataInizio, "12/01/2026"},
                                                {Cliente, "Rossi Mario"}, {Controparte, "Bianchi S.p.A."},
                                                {Stato, "In attesa"}}
                                      << "Rossi c/ Bianchi" + QString(22, ' ') + "  Data: 12/01/2026  Cliente: Rossi Mario"
                                             + QString(14, ' ') + "  Contro: Bianchi S.p.A." + QString(11, ' ')
                                             + "  Stato: In attesa";
        // The name is cut to its first 38 characters, ending in "infilt". The date loses its
        // surrounding spaces, client and other party are cut to 25, and the state is trimmed but
        // kept whole.
        QTest::newRow("long values cut, state whole")
            << Fields{{Pratica, longName}, {DataInizio, " 12/01/2026 "}, {Cliente, "Amministrazione Condominio Via Roma 5"},
                      {Controparte, "Impresa Edile Costruzioni Generali S.r.l."},
                      {Stato, "  In attesa della consulenza tecnica d'ufficio  "}}
            << "Causa di risarcimento danni per infilt  Data: 12/01/2026  Cliente: Amministrazione Condomini"
               "  Contro: Impresa Edile Costruzioni  Stato: In attesa della consulenza tecnica d'ufficio";
        // With nothing set, every fixed column is spaces and the line ends right after the Stato
        // caption.
        QTest::newRow("empty fields are blank columns, the state nothing")
            << Fields{} << QString(38, ' ') + "  Data: " + QString(10, ' ') + "  Cliente: " + QString(25, ' ')
                               + "  Contro: " + QString(25, ' ') + "  Stato: ";
    }
    void caseLine()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, line);
        QCOMPARE(Line(fields), line);
        // The captions and fixed columns give 38 + 8 + 10 + 11 + 25 + 10 + 25 + 9 = 136
        // characters, and the one-letter state makes 137.
        QCOMPARE(Line({{Stato, "x"}}).size(), 137);
    }

    void filterPageAsTheOfficeKnowsIt()
    {
        TestEnvironment env;
        // The title begins with a space. Each of the ten filters is checked for its label caption,
        // a bold Verdana edit, an eff highlight widget, and its place beside its pair.
        Search("pratiche", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmTrovaPratiche"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Trova pratiche in archivio"));
            const QStringList order = {"Pratica", "Categoria", "Oggetto", "Stato", "Cliente",
                                       "Difensore", "Controparte", "Avversario", "Soggetti", "Note"};
            const QStringList captions = {"Nome pratica:", "Categoria:", "Oggetto:", "Stato attuale:", "Cliente:",
                                          "Avvocato difensore:", "Controparte:", "Avvocato avversario:",
                                          "Altri soggetti interessati:", "Note:"};
            for (qsizetype i = 0; i < order.size(); ++i) {
                auto *edit = child<QLineEdit>(&dialog, "txt" + order[i]);
                QCOMPARE(child<QLabel>(&dialog, "lbl" + order[i])->text(), captions[i]);
                QVERIFY(edit->font().bold());
                QCOMPARE(edit->font().family(), QStringLiteral("Verdana"));
                QVERIFY(child<QWidget>(&dialog, "eff" + order[i]));
                // Left column: Pratica, Oggetto, Cliente, Controparte, Soggetti, top to bottom.
                auto *pair = child<QLineEdit>(&dialog, "txt" + order[i % 2 ? i - 1 : i + 1]);
                // An even index sits left of the next filter and an odd one right of the previous,
                // on the same row. Each row lies below the one two filters earlier.
                QCOMPARE(edit->x() < pair->x(), i % 2 == 0);
                QCOMPARE(edit->y(), pair->y());
                if (i >= 2)
                    QVERIFY(edit->y() > child<QLineEdit>(&dialog, "txt" + order[i - 2])->y());
                // Enter leads on in filter order, the last back to the first.
                QCOMPARE(QApplication::focusWidget(), edit);
                // Enter moves the focus to the next filter, which the next pass checks.
                QTest::keyClick(edit, Qt::Key_Return);
            }
            // After Enter on Note, the focus is back on the name filter.
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "txtPratica"));
        });
    }

    // A filter typed in small letters finds the client's name in capitals; the line shows
    // the name's first 25 characters.
    void smallLettersFindCapitalsAndTheCountFollows()
    {
        TestEnvironment env;
        Append(env, {{Pratica, "Successione"}, {Cliente, "EREDI DI GIOVANNI ROSSI E FIGLI"}});
        Append(env, {{Pratica, "Sfratto"}, {Cliente, "Bianchi Anna"}});
        Append(env, {{Pratica, "Divisione"}, {Cliente, "Rossini Carla"}, {Note, "rossi"}});
        Search("pratiche", [&](QDialog &dialog) {
            // Typed in lower case with a trailing space, this lists only the first case. Neither
            // the client Rossini Carla nor the note rossi gets the third case listed.
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtCliente"), "rossi ");
            Cerca(dialog);
            const QStringList lines = ListedLines(&dialog);
            QCOMPARE(lines.size(), 1);
            // The client column is cut to its 25 characters, "EREDI DI GIOVANNI ROSSI E", and the
            // padded Contro column follows.
            QVERIFY(lines.first().contains("  Cliente: EREDI DI GIOVANNI ROSSI E  Contro: "));
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 1 schede."));
        });
        // A fresh search with no filter lists all three cases. Divisione, appended last, comes
        // first, so the list is not in file order.
        Search("pratiche", [&](QDialog &dialog) {
            Cerca(dialog);
            QCOMPARE(ListedLines(&dialog).size(), 3);
            QVERIFY(ListedLines(&dialog).first().startsWith("Divisione "));
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 3 schede."));
        });
    }

    // Two cases giving the same line: either line loads the later case; a key the
    // search does not know writes nothing and closes all the same.
    void doubleClickLoadsTheLaterEqualCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("writes");
        // The key matches after its surrounding spaces are trimmed and with its case kept, so
        // "Pratiche" and "clienti" deliver nothing.
        QTest::newRow("pratiche") << "pratiche" << 2;
        QTest::newRow("trimmed") << "  pratiche " << 2;
        QTest::newRow("Pratiche") << "Pratiche" << 0;
        QTest::newRow("clienti") << "clienti" << 0;
    }
    void doubleClickLoadsTheLaterEqualCase()
    {
        QFETCH(QString, key);
        QFETCH(int, writes);
        TestEnvironment env;
        Received received;
        // Equal in the name's first 38 characters and the client's first 25.
        Append(env, {{Pratica, "Condominio Via Roma 5 contro Impresa Edile A"}, {Cliente, "Amministrazione Condominio A"},
                     {Note, "prima"}});
        // "Altra" takes the first row, so the two equal lines are rows 1 and 2.
        Append(env, {{Pratica, "Altra"}});
        Append(env, {{Pratica, "Condominio Via Roma 5 contro Impresa Edile B"}, {Cliente, "Amministrazione Condominio B"},
                     {Note, "seconda"}});
        // Read before the search, to prove that a load writes nothing to the archive.
        const QByteArray before = env.readFile(FileName);
        bool closed = false;
        Search(key, [&](QDialog &dialog) {
            Cerca(dialog);
            const QStringList lines = ListedLines(&dialog);
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines[1], lines[2]);
            // Row 1 is the first of the two equal lines, yet the delivery carries the later case.
            DoubleClickRow(dialog, 1);
            closed = !dialog.isVisible();
        });
        QVERIFY(closed);
        // A known key gets two deliveries for one double-click, and only the last one is checked.
        // Position 3 is the third appended case, counted from 1.
        QCOMPARE(received.records.size(), writes);
        if (writes) {
            QCOMPARE(received.records.last().position, 3);
            QCOMPARE(received.records.last().record.text(Note), QStringLiteral("seconda"));
        }
        QCOMPARE(env.readFile(FileName), before);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void openCasesAreThoseFlaggedNo_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("listed");
        // Only the exact text No counts as open. Lower-case no, an empty flag, Sì and any other
        // text keep the case off the list.
        QTest::newRow("No") << "No" << true;
        QTest::newRow("Sì") << "Sì" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("X") << "X" << false;
        QTest::newRow("no") << "no" << false;
    }
    void openCasesAreThoseFlaggedNo()
    {
        QFETCH(QString, flag);
        QFETCH(bool, listed);
        TestEnvironment env;
        Append(env, {{Pratica, "Aperta"}, {Chiusa, "No"}});
        Append(env, {{Pratica, "In prova"}, {Chiusa, flag}});
        QStringList lines;
        OpenCases([&](QDialog &list) {
            QCOMPARE(list.objectName(), QStringLiteral("frmPraticheAperte"));
            QCOMPARE(list.windowTitle(), QStringLiteral(" Riepilogo pratiche aperte"));
            // This list has no count label, and its focus starts in the find box.
            QVERIFY(!list.findChild<QLabel *>("lblTrovate"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&list, "txtTrova"));
            lines = ListedLines(&list);
            QTest::mouseClick(child<QWidget>(&list, "btnChiudi"), Qt::LeftButton);
        });
        // The expected lines carry only the name, so the Chiusa flag takes no part in a list line.
        QStringList expected = {Line({{Pratica, "Aperta"}})};
        if (listed)
            expected.append(Line({{Pratica, "In prova"}}));
        QCOMPARE(lines, expected);
    }

    // A closed case giving an open case's line, later in the file, is the one loaded.
    void openCaseLineLoadsTheLaterClosedCase()
    {
        TestEnvironment env;
        Received received;
        Append(env, {{Pratica, "Eredità Neri"}, {Chiusa, "No"}, {Note, "aperta"}});
        Append(env, {{Pratica, "Eredità Neri"}, {Chiusa, "Sì"}, {Note, "chiusa"}});
        Append(env, {{Pratica, "Altra"}, {Chiusa, "Sì"}});
        bool closed = false;
        OpenCases([&](QDialog &list) {
            // Only the open case is listed. Its line also matches the closed case at position 2,
            // and that case is the last one delivered.
            QCOMPARE(ListedLines(&list).size(), 1);
            DoubleClickRow(list, 0);
            closed = !list.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(received.records.size(), 2);
        QCOMPARE(received.records.last().position, 2);
        QCOMPARE(received.records.last().record.text(Chiusa), QStringLiteral("Sì"));
        QCOMPARE(received.records.last().record.text(Note), QStringLiteral("chiusa"));
    }

    // The list shows what it could read and says the archive failed, on the fill and on
    // the load; the load's window closes all the same.
    void unreadableArchiveIsSaidOnFillAndOnLoad()
    {
        TestEnvironment env;
        Received received;
        // A directory under the archive's name makes the file unreadable while the rest of the
        // environment keeps working.
        QVERIFY(QDir(env.folder()).mkdir(FileName));
        int listed = -1;
        OpenCases([&](QDialog &list) {
            listed = int(ListedLines(&list).size());
            QTest::mouseClick(child<QWidget>(&list, "btnChiudi"), Qt::LeftButton);
        });
        // The list opens empty and the failure is shown once, as a plain message.
        QCOMPARE(listed, 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());

        // The directory must go before Append, which could not write over it.
        QVERIFY(QDir(env.folder()).rmdir(FileName));
        Append(env, {{Pratica, "Aperta"}, {Chiusa, "No"}});
        env.messages.shown.clear();
        bool closed = false;
        OpenCases([&](QDialog &list) {
            // The list was filled from a readable file. Swapping the file for a directory now
            // makes only the load fail.
            QVERIFY(QFile::remove(env.path(FileName)));
            QVERIFY(QDir(env.folder()).mkdir(FileName));
            DoubleClickRow(list, 0);
            closed = !list.isVisible();
        });
        QVERIFY(closed);
        // A failed load delivers nothing, shows the failure once and still closes the list.
        QVERIFY(received.records.isEmpty());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
    }

    // Find in the case window: the chosen case replaces every control, the cells the
    // previous case had filled included, and its position; the section and the focus
    // stay, nothing is saved until Save, which then overwrites that position.
    void findLoadsTheWholeCaseIntoTheWindow()
    {
        TestEnvironment env;
        Append(env, NamedCase("1", true));
        // Case 2 lists Chiusa twice, first with the NamedCase text and last with Sì. MakeCase
        // keeps the last, so case 2 is stored closed.
        Fields second = NamedCase("2", false);
        second.append({Chiusa, "Sì"});
        Append(env, second);
        Append(env, NamedCase("3", true));
        const QByteArray archive = env.readFile(FileName);

        CaseWindow cases;
        // Loading case 1 fills the cells, so the later checks prove that case 2's empty cells
        // replace them.
        cases.click("cmdPrimo");
        QCOMPARE(cases.edit("txtImportoPag18")->text(), QStringLiteral("ImportoPag18 1"));
        // Switches to the Udienze section and puts the focus in one of its edits; the load must
        // leave both as they are.
        cases.click("bluUdienze");
        cases.edit("txtOggettoUd03")->setFocus();
        QString key;
        FromCommand(cases, "cmdTrova", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmTrovaPratiche"));
            QCOMPARE(dialog.parentWidget(), &cases.window);
            key = child<QLabel>(&dialog, "lblMemory")->text();
            // Only "Pratica 2" contains "pratica 2" when case is ignored, so the single listed row
            // is case 2.
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtPratica"), "pratica 2");
            Cerca(dialog);
            DoubleClickRow(dialog, 0);
        });
        QCOMPARE(key, QStringLiteral("pratiche"));
        const Record loaded = MakeCase(second);
        // For each control before Chiusa, fields before FirstCell show case 2's text and the cells
        // show nothing.
        for (int field = 0; field < Chiusa; ++field) {
            const QString name = Layout().fields().at(field).name;
            QCOMPARE(cases.edit(qPrintable("txt" + name))->text(), field < FirstCell ? loaded.text(field) : QString());
        }
        QVERIFY(child<QCheckBox>(&cases.window, "chkChiusa")->isChecked());
        // The file and description slots lie past Chiusa and carry their NamedCase text, such as
        // "File01 2".
        for (const char *slot : {"File01", "File03", "Desc01", "Desc03"})
            QCOMPARE(child<QLabel>(&cases.window, QStringLiteral("lbl") + slot)->text(), QStringLiteral("%1 2").arg(slot));
        // The window now holds position 2, so Save overwrites that record instead of appending.
        QCOMPARE(cases.position(), QStringLiteral("2"));
        QVERIFY(child<QWidget>(&cases.window, "panUdienze")->isVisible());
        QVERIFY(!child<QWidget>(&cases.window, "panGenerali")->isVisible());
        QCOMPARE(cases.window.focusWidget(), cases.edit("txtOggettoUd03"));
        // Loading alone changed no byte of the archive and showed no message.
        QCOMPARE(env.readFile(FileName), archive);
        QVERIFY(env.messages.shown.isEmpty());

        cases.edit("txtNote")->setText("Rivista");
        cases.click("cmdSalva");
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        const ArchiveFile file(env.path(FileName), Layout());
        // Save overwrote record 2: there are still three records, the new note is stored, the name
        // is kept and record 3 is untouched.
        QCOMPARE(file.count(), 3);
        QCOMPARE(file.read(2)->text(Note), QStringLiteral("Rivista"));
        QCOMPARE(file.read(2)->text(Pratica), QStringLiteral("Pratica 2"));
        QCOMPARE(file.read(3)->text(Note), QStringLiteral("Note 3"));
    }

    // From the case window's open cases: a closed case with an open case's line, later in
    // the file, loads with its box checked.
    void openCasesLoadTheLaterClosedCaseChecked()
    {
        TestEnvironment env;
        Append(env, {{Pratica, "Eredità Neri"}, {DataInizio, "01/02/2024"}, {Chiusa, "No"}, {Note, "aperta"}});
        Append(env, {{Pratica, "Eredità Neri"}, {DataInizio, "01/02/2024"}, {Chiusa, "Sì"}, {Note, "chiusa"}});
        CaseWindow cases;
        auto *closed = child<QCheckBox>(&cases.window, "chkChiusa");
        QVERIFY(!closed->isChecked());
        QStringList lines;
        // The open-cases command opens the list as a child of the case window.
        FromCommand(cases, "cmdScadute", [&](QDialog &list) {
            QCOMPARE(list.objectName(), QStringLiteral("frmPraticheAperte"));
            QCOMPARE(list.parentWidget(), &cases.window);
            lines = ListedLines(&list);
            DoubleClickRow(list, 0);
        });
        QCOMPARE(lines.size(), 1);
        // The listed line belongs to the open case, but the window receives the closed case at
        // position 2 and ticks chkChiusa.
        QVERIFY(closed->isChecked());
        QCOMPARE(cases.edit("txtNote")->text(), QStringLiteral("chiusa"));
        QCOMPARE(cases.position(), QStringLiteral("2"));
    }

    void bothListsPrintUnderTheirTitles()
    {
        TestEnvironment env;
        // PrintCapture collects what each list prints, in order, as files whose text can be read
        // back.
        PrintCapture printed(env.folder());
        Append(env, {{Pratica, "Sfratto Via Po"}, {Cliente, "Neri Ada"}, {Chiusa, "No"}, {Stato, "Udienza [DATE]"}});
        Append(env, {{Pratica, "Divisione"}, {Chiusa, "Sì"}});
        Search("pratiche", [&](QDialog &dialog) {
            Cerca(dialog);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
        });
        OpenCases([&](QDialog &list) { QTest::mouseClick(child<QPushButton>(&list, "btnStampa"), Qt::LeftButton); });
        QCOMPARE(printed.files.size(), 2);
        // The first print is the search list. It shows its title, Divisione ahead of Sfratto Via
        // Po, and the open case's client, empty other party and state as single-spaced text.
        const QString search = PrintCapture::text(printed.files[0]);
        QVERIFY(search.contains("Riepilogo pratiche in archivio"));
        QVERIFY(search.indexOf("Divisione Data:") < search.indexOf("Sfratto Via Po Data:"));
        QVERIFY(search.contains("Cliente: Neri Ada Contro: Stato: Udienza [DATE]\n"));
        // The second print is the open-cases list, which holds only the case flagged No.
        const QString open = PrintCapture::text(printed.files[1]);
        QVERIFY(open.contains("Riepilogo pratiche aperte"));
        QVERIFY(open.contains("Sfratto Via Po Data:"));
        QVERIFY(!open.contains("Divisione"));
    }
};

// Creates the application object the widgets need and runs each private slot as a test. The moc
// include supplies this class's meta-object.
QTEST_MAIN(TestTrovaPratiche)
#include "tst_trovapratiche.moc"

/*
 * Drives the shared record window TfrmScheda through TfrmProva, a small member described by one
 * SchedaMember with fields, a panel, buttons, commands, checks and hooks on testLayout. Tests show
 * the window, type into its controls and click its commands. They then read the year's archive
 * file to see what Save wrote. TestEnvironment provides the folder, the message log, the answers
 * to file dialogs and the list of opened files; FixClock and SetModalDriverForTests stand in for
 * the clock and the date picker. The hooks append their names to steps, so tests can check which
 * ran and in what order.
 */
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/scheda/TfrmScheda.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A small yearly member with what the client window does not have: Duplicate, a
// pick list, a yes/no box, a date field, a file field, a chain that does not wrap and
// its archive named by lblFile.
namespace {

// The one list is expanded twice, by CAUSARIA_FIELD_INDEX into the Field enumerators and by
// CAUSARIA_FIELD_SPEC into the FieldSpec table, so the enum and the table come from the same names
// in the same order.
#define TEST_RECORD(FIELD)                                                                                       \
    FIELD(Codice, 10) FIELD(Mese, 10) FIELD(Importo, 15) FIELD(Fatto, 2) FIELD(Nota, 20) FIELD(Data, 10)         \
    FIELD(Copia, 250) FIELD(File01, 250) FIELD(File02, 250) FIELD(File03, 250) FIELD(Desc01, 250)                \
    FIELD(Desc02, 250) FIELD(Desc03, 250) FIELD(Ufficio, 20) FIELD(Chiave, 40)
enum Field : int { TEST_RECORD(CAUSARIA_FIELD_INDEX) FieldCount };
constexpr FieldSpec table[] = {TEST_RECORD(CAUSARIA_FIELD_SPEC)};

// Built once from table on first call and shared by every window and archive here, which lets
// SchedaMember keep a pointer to it.
const RecordLayout &testLayout()
{
    static const RecordLayout kind(table);
    return kind;
}

// Test member whose constructor fills one SchedaMember and hands it to build; steps records the
// hooks as they run.
class TfrmProva : public TfrmScheda
{
public:
    // The lifecycle steps run, in order.
    QStringList steps;

    explicit TfrmProva(bool startPanel = false)
    {
        SchedaMember prova;
        prova.objectName = QStringLiteral("frmProva");
        prova.title = QStringLiteral("Prova");
        prova.layout = &testLayout();
        // Each entry is exercised below. Codice and Copia are emptied on Duplicate. Data takes
        // today on New and on Duplicate, and opens the picker under the key dataprova. Fatto
        // stands in panDati. Ufficio survives New and becomes "Sede" on Duplicate.
        prova.fields = {
            {.field = "Codice", .kind = FieldKind::Plain, .caption = "Codice:", .geometry = QRect(16, 30, 100, 24),
             .onDuplicate = {DuplicateRule::Empty}},
            {.field = "Data", .control = "txtData", .kind = FieldKind::Date, .caption = "Data:",
             .geometry = QRect(16, 140, 100, 24), .todayOnNew = true, .callerKey = "dataprova",
             .onDuplicate = {DuplicateRule::Today}},
            {.field = "Copia", .control = "txtCopia", .kind = FieldKind::File, .caption = "Copia:",
             .geometry = QRect(130, 140, 300, 24),
             .buttonHints = {"Seleziona il file.", "Apri il file.", "Cancella il file."},
             .onDuplicate = {DuplicateRule::Empty}},
            {"Mese", "txtMese", FieldKind::PickList, "Mese:", QRect(130, 30, 120, 24), {}, false, 0,
             {"Gennaio", "Febbraio"}},
            {"Importo", "txtImporto", FieldKind::Money, "Importo:", QRect(270, 30, 100, 24), "0,00"},
            {.field = "Fatto", .control = "chkFatto", .kind = FieldKind::YesNo, .caption = "Fatto",
             .geometry = QRect(0, 0, 100, 24), .hint = "Spunta questa casella se fatto.", .panel = "panDati"},
            {"Nota", "lblNota", FieldKind::Hidden},
            {.field = "Ufficio", .control = "lblUfficio", .kind = FieldKind::Hidden, .keptOnNew = true,
             .onDuplicate = {DuplicateRule::Text, "Sede"}},
            {.field = "Chiave", .control = "lblChiave", .kind = FieldKind::Hidden},
        };
        // makeCard creates panDati on the card; the field and the button that name panel panDati
        // are placed inside it.
        prova.makeCard = [](QWidget *card) {
            auto *panel = new QWidget(card);
            panel->setObjectName("panDati");
            panel->setGeometry(16, 80, 300, 30);
        };
        prova.buttons = {{.name = "btnFatto", .geometry = QRect(110, 0, 24, 24), .picture = ":/pictures/btn_controlla.svg",
                          .hint = "Controlla.", .action = {}, .panel = "panDati"}};
        // With this extension, openYear("2024") names the archive 2024.prv in the environment
        // folder and puts that path in lblFile.
        prova.yearExtension = QStringLiteral(".prv");
        // Each hook appends its name to steps, so the lifecycle tests can compare the order in
        // which they ran.
        prova.onShow = [this] { steps << "show"; };
        prova.onClose = [this] { steps << "close"; };
        // startShown is set only when asked for, so the other tests see just show and close.
        if (startPanel)
            prova.startShown = [this] { steps << "start panel"; };
        // The key is built from the card at Save, after the checks and the money field.
        prova.beforeChecks = [this] { steps << "before checks"; };
        prova.beforeCompile = [this] {
            steps << "before compile";
            // Runs after the checks, when txtImporto already holds the normalised amount: "A1" and
            // "12" give "A1-12,00".
            setFieldText("lblChiave", fieldText("txtCodice") + "-" + fieldText("txtImporto"));
        };
        // lblPosizione shows the record's position: empty on a card not yet saved, then 1, 2 after
        // each Save that appends.
        prova.commands = {{"cmdNuovo"}, {"cmdDuplica"}, {"cmdSalva"}, {"cmdPrimo"}, {"lblPosizione"}, {"cmdUltimo"}};
        // The first check reports its text when txtImporto is empty. The custom one logs "check"
        // and passes, so a Save stopped by the first check shows no "check" in steps.
        prova.checks = {{"txtImporto", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo.")},
                        {.custom = [this] {
                             steps << "check";
                             return true;
                         }}};
        prova.attachmentKey = QStringLiteral("prova");
        prova.recordHeight = 200;
        build(std::move(prova));
    }
};

// Waits until the window system reports the window active; the focus and key tests below depend on
// it.
bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Shown and active on the year's archive 2024.prv, as the year chooser leaves it.
bool showYear(TfrmProva &window, const TestEnvironment &env)
{
    // lblFile is set before showing, because the window takes its archive path from that label.
    window.lblFile->setText(env.path("2024.prv"));
    return showActive(window);
}

} // namespace

class TestScheda : public QObject
{
    Q_OBJECT
private slots:
    void yearlyArchiveFollowsLblFileAndDuplicateAppendsACopy()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showYear(window, env));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Causaria - Prova"));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));

        // Duplicate before any Save is refused with a warning.
        QTest::mouseClick(child<QWidget>(&window, "cmdDuplica"), Qt::LeftButton);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                         "soltanto dopo che questa è stata inserita in archivio."));

        // Save is prepared with a visible field, the checkbox, a hidden field, a description field
        // outside the member's own list and a file path, to see which of them survive Duplicate.
        QTest::keyClicks(child<QLineEdit>(&window, "txtCodice"), "A1");
        child<QCheckBox>(&window, "chkFatto")->setChecked(true);
        window.setFieldText("lblNota", "nascosta");
        window.setFieldText("lblDesc01", "Mandato");
        window.setFieldText("txtCopia", "/doc/copia.pdf");
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(window.lblPosizione->text(), QStringLiteral("1"));
        // Duplicate clears the position, so the next Save appends. It empties the Empty-rule
        // fields and Desc01 and puts focus on txtCodice. The hidden Nota and the checked box are
        // kept, as record 2 shows below.
        QTest::mouseClick(child<QWidget>(&window, "cmdDuplica"), Qt::LeftButton);
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                         "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                         "scheda in archivio."));
        QCOMPARE(window.lblPosizione->text(), QString());
        QCOMPARE(child<QLineEdit>(&window, "txtCodice")->text(), QString());
        QCOMPARE(window.fieldText("txtCopia"), QString());
        QCOMPARE(window.fieldText("lblDesc01"), QString());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCodice"));
        QTest::keyClicks(child<QLineEdit>(&window, "txtCodice"), "A2");
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(window.lblPosizione->text(), QStringLiteral("2"));

        const ArchiveFile archive(env.path("2024.prv"), testLayout());
        QCOMPARE(archive.count(), std::optional<int>(2));
        const Record copy = *archive.read(2);
        QCOMPARE(copy.text(Codice), QStringLiteral("A2"));
        // A checked yes/no field is stored as "Sì".
        QCOMPARE(copy.text(Fatto), QStringLiteral("Sì"));
        QCOMPARE(copy.text(Nota), QStringLiteral("nascosta"));
        QCOMPARE(copy.text(Desc01), QString());
        QCOMPARE(archive.read(1)->text(Desc01), QStringLiteral("Mandato"));
        QCOMPARE(archive.read(1)->text(Copia), QStringLiteral("/doc/copia.pdf"));
    }

    void dateFieldTakesThePickedDateUnderItsKey()
    {
        TestEnvironment env;
        // The fixed clock gives todayOnNew the date 10/05/2024, which the field shows as soon as
        // the window opens.
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        TfrmProva window;
        QVERIFY(showYear(window, env));
        auto *date = child<QLineEdit>(&window, "txtData");
        QCOMPARE(date->text(), QStringLiteral("10/05/2024"));
        QTest::mouseMove(date);
        QCOMPARE(window.panInfo->text(), QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per "
                                                        "importare una data dal calendario."));

        QStringList keys;
        // The driver stands in for the picker. It records the lblMemory text, which the check
        // below shows is the callerKey dataprova, then presses btnImportaData, which puts today's
        // date in the field.
        SetModalDriverForTests([&](QDialog &picker) {
            keys << child<QLabel>(&picker, "lblMemory")->text();
            child<QPushButton>(&picker, "btnImportaData")->click();
        });
        QTest::keyClick(child<QLineEdit>(&window, "txtCodice"), Qt::Key_Return); // the chain leads in
        QCOMPARE(QApplication::focusWidget(), date);
        // Backspace empties the field without opening the picker. A bare Shift opens nothing, X
        // opens the picker once, Delete empties the field, and Return opens the picker again: two
        // keys recorded.
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QString());
        QTest::keyClick(date, Qt::Key_Shift); // a bare modifier is no key
        QCOMPARE(keys, QStringList());
        QTest::keyClick(date, Qt::Key_X);
        QCOMPARE(date->text(), QStringLiteral("10/05/2024"));
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClick(date, Qt::Key_Return); // Enter is one more key that opens the picker
        QCOMPARE(keys, QStringList({"dataprova", "dataprova"}));
        QCOMPARE(QApplication::focusWidget(), date);

        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(ArchiveFile(env.path("2024.prv"), testLayout()).read(1)->text(Data), QStringLiteral("10/05/2024"));
    }

    void fileFieldBrowsesOpensAndClears()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showYear(window, env));
        auto *path = child<QLineEdit>(&window, "txtCopia");
        auto *apri = child<QPushButton>(&window, "btnApri");
        // The path cannot be typed into, and Apri stays disabled while the path is empty.
        QVERIFY(path->isReadOnly());
        QVERIFY(!apri->isEnabled());

        // chosenFiles answers the file dialogs in turn. The third browse finds none left and is
        // treated as cancelled, leaving the path unchanged.
        env.chosenFiles << "/doc/uno.pdf" << "/doc/due.pdf";
        path->setFocus();
        QTest::keyClick(path, Qt::Key_Return); // any key browses, Enter too
        QCOMPARE(path->text(), QStringLiteral("/doc/uno.pdf"));
        QCOMPARE(env.fileDialogs, QStringList({"Selezionare il file da allegare:|Tutti i file (*)"}));
        QVERIFY(apri->isEnabled());
        QTest::mouseClick(apri, Qt::LeftButton);
        QCOMPARE(env.opened, QStringList({"/doc/uno.pdf"}));
        QCOMPARE(QApplication::focusWidget(), path); // the buttons take no focus
        QTest::keyClick(path, Qt::Key_Backspace);
        QCOMPARE(path->text(), QString());
        QVERIFY(!apri->isEnabled());

        QTest::mouseClick(child<QPushButton>(&window, "btnSfoglia"), Qt::LeftButton);
        QCOMPARE(path->text(), QStringLiteral("/doc/due.pdf"));
        QTest::mouseClick(child<QPushButton>(&window, "btnSfoglia"), Qt::LeftButton); // cancelled
        QCOMPARE(path->text(), QStringLiteral("/doc/due.pdf"));
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        // clicked() is emitted directly, after the Save, so the emptied path is only on the card
        // until Primo shows the stored record again.
        child<ClickableLabel>(&window, "imgCancella01")->clicked();
        QCOMPARE(path->text(), QString());

        // What is stored comes back with the card, and New empties it.
        QTest::mouseClick(child<QWidget>(&window, "cmdPrimo"), Qt::LeftButton);
        QCOMPARE(path->text(), QStringLiteral("/doc/due.pdf"));
        QVERIFY(apri->isEnabled());
        QTest::mouseClick(child<QWidget>(&window, "cmdNuovo"), Qt::LeftButton);
        QCOMPARE(path->text(), QString());
        QVERIFY(!apri->isEnabled());

        // The hints are the member's buttonHints: the first for browse, the third for clear.
        for (const auto &[button, hint] : {std::pair{"btnSfoglia", "Seleziona il file."}, {"imgCancella01", "Cancella il file."}}) {
            QTest::mouseMove(child<QWidget>(&window, button));
            QCOMPARE(window.panInfo->text(), QString::fromUtf8(hint));
        }
    }

    void flagsMoveOnlyForTheirTwoTexts()
    {
        TestEnvironment env;
        TfrmProva window;
        Record record(testLayout());
        auto *box = child<QCheckBox>(&window, "chkFatto");
        // Only "Sì" and "No" move the box. "si", empty and "SI" leave it as the previous record
        // left it, which is why their expected states repeat the row before.
        for (const auto &[stored, checked] : {std::pair{"Sì", true}, {"si", true}, {"", true}, {"No", false},
                                              {"SI", false}}) {
            record.setText(Fatto, QString::fromUtf8(stored));
            window.showRecord(record, 1);
            QCOMPARE(box->isChecked(), checked);
        }
    }

    void pickListTakesNoTypingAndForgetsAnUnknownText()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showActive(window));
        auto *month = child<QComboBox>(&window, "txtMese");
        month->setFocus();
        // Typing selects nothing. Backspace on Febbraio leaves "Febbrai", which is not in the
        // list, and that text is dropped when Return moves the focus on to txtImporto.
        QTest::keyClicks(month, "Ma");
        QCOMPARE(month->currentText(), QString());
        month->setCurrentIndex(1);
        QTest::keyClick(month, Qt::Key_Backspace);
        QCOMPARE(month->currentText(), QStringLiteral("Febbrai"));
        QTest::keyClick(month, Qt::Key_Return); // the chain moves on
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImporto"));
        QCOMPARE(month->currentText(), QString());

        // An item chosen from the list is kept when the focus leaves.
        month->setFocus();
        month->setCurrentIndex(0);
        child<QLineEdit>(&window, "txtImporto")->setFocus();
        QCOMPARE(month->currentText(), QStringLiteral("Gennaio"));
        // The last field of a chain that does not wrap keeps the focus on Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImporto"));
    }

    void aRequiredMoneyFieldEmptiedIsReportedNotFilledIn()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showYear(window, env));
        auto *amount = child<QLineEdit>(&window, "txtImporto");
        amount->setFocus();
        // The cursor goes to the end, and four Backspaces clear the default "0,00". Save then
        // stops on the required check and leaves 2024.prv empty.
        amount->end(false);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo."));
        QCOMPARE(env.readFile("2024.prv").size(), 0);
    }

    void lifecycleStepsRunFromTheRow()
    {
        TestEnvironment env;
        SetLauncher([] {});
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        TfrmProva window;
        // openYear sets lblFile and the year title before the window is shown. Showing runs only
        // the show hook, since no startShown is set.
        window.openYear("2024");
        QCOMPARE(window.lblFile->text(), env.path("2024.prv"));
        QCOMPARE(window.archivePath(), env.path("2024.prv"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Causaria - Prova anno 2024"));
        QVERIFY(showActive(window));
        QCOMPARE(window.steps, QStringList({"show"}));

        // A kept field survives New; the key is built at Save from the normalised amount.
        window.setFieldText("lblUfficio", "Roma");
        window.setFieldText("txtCodice", "A1");
        window.setFieldText("txtImporto", "12");
        // New empties txtCodice but keeps lblUfficio, which is marked keptOnNew.
        QTest::mouseClick(child<QWidget>(&window, "cmdNuovo"), Qt::LeftButton);
        QCOMPARE(window.fieldText("lblUfficio"), QStringLiteral("Roma"));
        QCOMPARE(window.fieldText("txtCodice"), QString());
        window.setFieldText("txtCodice", "A1");
        window.setFieldText("txtImporto", "12");
        window.steps.clear();
        // steps is cleared so that only Save's hooks are compared: before checks, the custom
        // check, then before compile.
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(window.steps, QStringList({"before checks", "check", "before compile"}));
        const Record saved = *ArchiveFile(env.path("2024.prv"), testLayout()).read(1);
        QCOMPARE(saved.text(Chiave), QStringLiteral("A1-12,00"));
        QCOMPARE(saved.text(Ufficio), QStringLiteral("Roma"));

        // Duplicate: today's date, a given text, an emptied field, the rest kept.
        window.setFieldText("txtData", "01/01/2020");
        window.setFieldText("txtImporto", "7,00");
        // Duplicate applies each onDuplicate rule: Today gives Data the fixed clock's date,
        // Ufficio gets the text "Sede", and Codice is emptied. Importo has no rule and keeps 7,00.
        QTest::mouseClick(child<QWidget>(&window, "cmdDuplica"), Qt::LeftButton);
        QCOMPARE(window.fieldText("txtData"), QStringLiteral("10/05/2024"));
        QCOMPARE(window.fieldText("lblUfficio"), QStringLiteral("Sede"));
        QCOMPARE(window.fieldText("txtCodice"), QString());
        QCOMPARE(window.fieldText("txtImporto"), QStringLiteral("7,00"));

        // A failed check stops the Save before the record is built.
        window.steps.clear();
        // An empty amount fails the first check, so neither the custom check nor beforeCompile
        // runs.
        window.setFieldText("txtImporto", "");
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(window.steps, QStringList({"before checks"}));

        // Closing runs the close hook last. The launcher is then reset, so later tests do not
        // inherit it.
        window.close();
        QCOMPARE(window.steps.last(), QStringLiteral("close"));
        SetLauncher({});
    }

    void aMemberStartReplacesTheBlankCardOnShow()
    {
        TestEnvironment env;
        TfrmProva window(true);
        // startShown runs before onShow, and text set on txtCodice before showing is still there
        // afterwards.
        window.setFieldText("txtCodice", "rimasto");
        QVERIFY(showYear(window, env));
        QCOMPARE(window.steps, QStringList({"start panel", "show"}));
        QCOMPARE(window.fieldText("txtCodice"), QStringLiteral("rimasto"));
    }

    void fieldsAndButtonsStandInTheMembersPanelWithTheirHints()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showActive(window));
        // Both stand in the member's own panel.
        QCOMPARE(child<QWidget>(&window, "chkFatto")->parentWidget()->objectName(), QStringLiteral("panDati"));
        QCOMPARE(child<QWidget>(&window, "btnFatto")->parentWidget()->objectName(), QStringLiteral("panDati"));
        QTest::mouseMove(child<QWidget>(&window, "chkFatto"));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Spunta questa casella se fatto."));
        // Moving over the record panel, which has no hint, clears the hint line.
        QTest::mouseMove(window.panRecord, QPoint(5, 5));
        QCOMPARE(window.panInfo->text(), QString());
    }
};

QTEST_MAIN(TestScheda)
#include "tst_scheda.moc"

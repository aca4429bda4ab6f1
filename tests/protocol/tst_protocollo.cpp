/*
 * Tests the protocol register window for one year's archive. The areas covered are office and
 * operator kept in the settings file, the proposed protocol number, the checks Save runs in order,
 * browsing stored records, Enter chains, field widths, hints, toolbar order, help text and layout.
 * writeRecords builds archive records through the register's own record layout, and storedAt reads
 * fields back from the raw archive bytes. The Register fixture opens a year, shows and activates
 * the window, and counts launcher calls in place of a launcher window. Each test freezes the clock
 * at 15 March 2026, and cleanup restores the clock and the modal driver.
 */
#include "protocol/TfrmProtocollo.h"

#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "protocol/ProtocolloHelp.h"
#include "protocol/ProtocolSettings.h"
#include "protocol/SchedaProtocollo.h"
#include "shell/Manual.h"
#include "tests/support/FormTable.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray Si("S\xC3\xAC");
// Taken from the shared helper, so tests compare against the same text the register shows when the
// archive or its numbering cannot be used.
const QString archiveFailure = ArchiveFailureMessage();
// The common opening of every Save warning; each check appends what is missing.
const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

// The stored text of a field: its length byte and that many bytes after it.
QByteArray storedAt(const QByteArray &record, int offset)
{
    // The quint8 cast keeps a length byte above 127 from turning negative. For example, a byte of
    // 6 followed by 1/2026 yields those six bytes.
    return record.mid(offset + 1, quint8(record.at(offset)));
}

// The four fields that vary per record; writeRecords derives the subject and the attachment path
// from the number.
struct Stored {
    QString numero;
    QString tipologia;
    QString ufficio;
    QString operatore;
};

void writeRecords(const QString &path, const QList<Stored> &records)
{
    // Each call appends to the file at path, so repeated calls add records after those already
    // there; newProposesTheNextNumber relies on this to build its archive one record at a time.
    const ArchiveFile archive(path, SchedaProtocollo::Layout());
    for (const Stored &stored : records) {
        Record record(SchedaProtocollo::Layout());
        record.setText(SchedaProtocollo::Numero, stored.numero);
        record.setText(SchedaProtocollo::Tipologia, stored.tipologia);
        record.setText(SchedaProtocollo::Ufficio, stored.ufficio);
        record.setText(SchedaProtocollo::Operatore, stored.operatore);
        record.setText(SchedaProtocollo::Oggetto, QStringLiteral("Oggetto ") + stored.numero);
        record.setText(SchedaProtocollo::File01, QStringLiteral("/documenti/") + stored.numero + QStringLiteral(".pdf"));
        // On failure, QVERIFY marks the test failed but returns only from writeRecords.
        QVERIFY(archive.append(record));
    }
}

// The register as the year chooser leaves it: its year named, shown and active. The
// settings file and the archive are to be in place before it is made.
struct Register {
    TfrmProtocollo window;
    int launcherShown = 0;
    // The settings file is read when the window is shown, so a test must write it before
    // constructing this fixture. The counting callback is installed first so that every return to
    // the launcher is counted.
    explicit Register(const QString &year = QStringLiteral("2019"))
    {
        SetLauncher([this] { ++launcherShown; });
        window.openYear(year);
        window.show();
        window.activateWindow();
        // Waiting for activation means focus checks such as focused() hold from a test's first
        // line.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~Register() { SetLauncher({}); }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(&window, name); }
    QString text(const char *name) { return edit(name)->text(); }
    QRadioButton *radio(const char *name) { return child<QRadioButton>(&window, name); }
    void click(const char *name) { QTest::mouseClick(child<QWidget>(&window, name), Qt::LeftButton); }
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        // Returns an empty name when nothing has focus, so the comparison fails with a readable
        // value instead of dereferencing null.
        return focus ? focus->objectName() : QString();
    }
    QString position() const { return window.lblPosizione->text(); }
    // Clears the field with select-all and Backspace, then types key by key, so the field's own
    // length limits and key handlers apply as they would for a user.
    void type(const char *name, const QString &typed)
    {
        QLineEdit *field = edit(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
    }
    // Every field a Save checks, filled.
    void fill()
    {
        type("txtNumero", "7");
        type("txtCategoria", "Corrispondenza");
        type("txtOggetto", "Ricorso");
        radio("optInterna")->click();
    }
};

} // namespace

class TestProtocollo : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so the proposed date is 15/03/2026 and the year suffix is 2026
    // throughout.
    void init()
    {
        FixClock(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    }
    // Runs after every test, failed ones included, so neither the frozen clock nor a modal driver
    // reaches the next test.
    void cleanup()
    {
        FixClock({});
        SetModalDriverForTests({});
    }

    void yearNamesTheArchiveAndTheCaption()
    {
        TestEnvironment env;
        Register reg("2019");
        QCOMPARE(reg.window.objectName(), "frmProtocollo");
        QCOMPARE(reg.window.windowTitle(), " Causaria - Protocollo Documenti anno 2019");
        QCOMPARE(reg.window.archivePath(), env.path("2019.prt"));
        QCOMPARE(reg.window.panInfo->text(), "Pronto per archiviare una nuova scheda...");
    }

    // Showing reads office and operator and rewrites the file; it proposes no number and
    // opens no archive. Closing writes both back, trimmed, and returns to the launcher.
    void firstShowAndCloseLayOutTheSettingsFile()
    {
        TestEnvironment env;
        {
            Register reg;
            // In a fresh environment, showing rewrites the settings file as the byte-order mark
            // alone; the register's section is added only on close.
            QCOMPARE(env.readFile("Causaria.ini"), Bom);
            QCOMPARE(reg.text("txtNumero"), QString());
            QCOMPARE(reg.text("txtDataReg"), "15/03/2026");
            QCOMPARE(reg.focused(), "txtNumero");
            QVERIFY(!QFile::exists(env.path("2019.prt")));
            reg.click("cmdEsci");
            QCOMPARE(reg.launcherShown, 1);
            QVERIFY(!reg.window.isVisible());
            // Close writes the section with both values empty, followed by the blank line that
            // ends it.
            QCOMPARE(env.readFile("Causaria.ini"), Bom + "[Protocollo Documenti]\nUfficio=\nOperatore=\n\n");

            reg.type("txtUfficio", "x"); // typed while hidden: the next show replaces it
            // The file is replaced by one with lower-case names and blanks around a value. The
            // next show must still find both values, and the close must keep the file's own
            // spelling of the section and key names while trimming the values.
            env.writeFile("Causaria.ini", "[protocollo documenti]\nufficio = Segreteria \nOperatore=Rossi\n");
            reg.window.show();
            QCOMPARE(reg.text("txtUfficio"), "Segreteria");
            QCOMPARE(reg.text("txtOperatore"), "Rossi");
            // Typed with blanks around it; the close below stores it trimmed.
            reg.type("txtOperatore", "  Bianchi ");
            reg.window.close();
            // Each close calls the launcher once, so two closes give a count of 2.
            QCOMPARE(reg.launcherShown, 2);
        }
        QCOMPARE(env.readFile("Causaria.ini"),
                 Bom + "[protocollo documenti]\nufficio=Segreteria\nOperatore=Bianchi\n\n");
        QVERIFY(env.messages.shown.isEmpty());
    }

    // What the fields hold when the window closes is remembered, also from a record
    // browsed and not saved; New keeps both and empties the rest.
    void officeAndOperatorComeFromTheCardOnClose()
    {
        TestEnvironment env;
        writeRecords(env.path("2019.prt"), {{"1", "In entrata", "Protocollo", "Verdi"}});
        Register reg;
        // Browsing to the first record loads its office and operator into the card, and its stored
        // type checks the matching radio button.
        reg.click("cmdPrimo");
        QCOMPARE(reg.text("txtOperatore"), "Verdi");
        QVERIFY(reg.radio("optEntrata")->isChecked());
        QCOMPARE(child<QLabel>(&reg.window, "lblFile01")->text(), "/documenti/1.pdf");
        // This unsaved edit is dropped by New along with the rest of the browsed record.
        reg.type("txtCategoria", "Varie");
        // New keeps the office and operator the browsed record put on the card and clears
        // everything else, including the attachment label, all three type buttons and the
        // position.
        reg.click("cmdNuovo");
        QCOMPARE(reg.text("txtUfficio"), "Protocollo");
        QCOMPARE(reg.text("txtOperatore"), "Verdi");
        QCOMPARE(reg.text("txtCategoria"), QString());
        QCOMPARE(reg.text("txtOggetto"), QString());
        QCOMPARE(child<QLabel>(&reg.window, "lblFile01")->text(), QString());
        for (const char *name : {"optEntrata", "optUscita", "optInterna"})
            QVERIFY(!reg.radio(name)->isChecked());
        QCOMPARE(reg.position(), QString());
        reg.click("cmdEsci");
        // Close saves the office and operator shown on the card, which here come from the browsed
        // record, not from the file.
        QCOMPARE(env.readFile("Causaria.ini"), Bom + "[Protocollo Documenti]\nUfficio=Protocollo\nOperatore=Verdi\n\n");
    }

    // Losing the defaults is said, and the window still returns to the launcher; a file
    // that could not be read is never replaced.
    void closeThatCannotWriteTheSettingsWarns_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("write fails") << false;
        QTest::newRow("file unreadable") << true;
    }
    void closeThatCannotWriteTheSettingsWarns()
    {
        QFETCH(bool, unreadable);
        TestEnvironment env;
        // Two failure cases: either the file cannot be read, or the write is cut to 4 bytes by the
        // size limit while Esci runs.
        if (unreadable)
            QVERIFY(MakeUnreadableFile(ProtocolSettings::FilePath()));
        Register reg;
        reg.type("txtUfficio", "Segreteria");
        {
            // The limit covers only the click on Esci and is lifted before the file is read back.
            FileSizeLimit limit(4);
            reg.click("cmdEsci");
        }
        // Esci still hides the window and returns to the launcher despite the failed write.
        QCOMPARE(reg.launcherShown, 1);
        QVERIFY(!reg.window.isVisible());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(),
                 u"Attenzione: non \u00e8 stato possibile salvare l'ufficio e l'operatore nel file delle impostazioni."
                 u"\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_qs);
        if (unreadable)
            QVERIFY(IsUnreadableFile(ProtocolSettings::FilePath()));
        else
            QCOMPARE(env.readFile("Causaria.ini"), Bom);
        QVERIFY(!QFile::exists(env.path("2019.prt")));
    }

    void newProposesTheNextNumber_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("proposed");
        // The proposal is the start plus the number of stored records, with /year appended when
        // the flag is set. For example, start 100 with three records gives 103/2026, and start 40
        // with two records gives 42.
        QTest::newRow("no settings, empty archive") << QByteArray() << 0 << "1";
        QTest::newRow("start 100, year, three records")
            << "[Numerazione Protocollo]\nInizio=100\nIndicazione Anno Solare=" + Si + "\n" << 3 << "103/2026";
        QTest::newRow("names in any case, blanks around")
            << QByteArray("[NUMERAZIONE PROTOCOLLO]\ninizio = 40\n") << 2 << "42";
        QTest::newRow("flag unaccented")
            << QByteArray("[Numerazione Protocollo]\nIndicazione Anno Solare=si\n") << 0 << "1";
        QTest::newRow("flag lower case")
            << QByteArray("[Numerazione Protocollo]\nIndicazione Anno Solare=s\xC3\xAC\n") << 0 << "1";
        // A start of 0 with an empty archive proposes 0, while a blank start falls back to 1, so
        // four records give 5.
        QTest::newRow("start zero") << QByteArray("[Numerazione Protocollo]\nInizio=0\n") << 0 << "0";
        QTest::newRow("start blank") << QByteArray("[Numerazione Protocollo]\nInizio= \n") << 4 << "5";
    }
    void newProposesTheNextNumber()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, records);
        QFETCH(QString, proposed);
        TestEnvironment env;
        if (!settings.isEmpty())
            env.writeFile("Causaria.ini", settings);
        // One call per record, so the archive ends up holding exactly records entries, numbered
        // from 1.
        for (int i = 1; i <= records; ++i)
            writeRecords(env.path("2019.prt"), {{QString::number(i), "Interna", "", ""}});
        Register reg;
        // Typed before New to show that New empties the category.
        reg.type("txtCategoria", "scritta prima");
        reg.click("cmdNuovo");
        QCOMPARE(reg.text("txtNumero"), proposed);
        QCOMPARE(reg.text("txtDataReg"), "15/03/2026");
        QCOMPARE(reg.text("txtCategoria"), QString());
        // After filling in the number, New puts the focus on the category.
        QCOMPARE(reg.focused(), "txtCategoria");
        QVERIFY(env.messages.shown.isEmpty());
        // Only proposed: a second New proposes it again.
        reg.click("cmdNuovo");
        QCOMPARE(reg.text("txtNumero"), proposed);
        // Neither New appended anything: the archive is still 3403 bytes per record written above,
        // and absent or empty when there were none.
        QCOMPARE(env.readFile("2019.prt").size(), 3403 * records);
    }

    void numberFollowsTheSavedRecords()
    {
        TestEnvironment env;
        Register reg;
        reg.click("cmdNuovo");
        QCOMPARE(reg.text("txtNumero"), "1");
        reg.type("txtCategoria", "Corrispondenza");
        reg.type("txtOggetto", "Ricorso");
        reg.radio("optEntrata")->click();
        // Save appends the card and shows its position as 1. The next New then proposes 2 from the
        // grown archive and clears the position.
        reg.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), u"La scheda corrente \u00e8 stata inserita in archivio."_qs);
        QCOMPARE(reg.position(), "1");
        reg.click("cmdNuovo");
        QCOMPARE(reg.text("txtNumero"), "2");
        QCOMPARE(reg.position(), QString());
    }

    // A start that is no whole number of at least 0 (a file edited by hand), or a file that
    // could not be read: the blank card, then the archive failure message, no number.
    void newWithoutAStartNumberReportsAFailure_data()
    {
        QTest::addColumn<QByteArray>("start"); // empty: the file cannot be read
        QTest::newRow("letters") << QByteArray("abc");
        QTest::newRow("negative") << QByteArray("-3");
        QTest::newRow("decimal") << QByteArray("12,5");
        // This is 2^63, one above the largest signed 64-bit integer, so it cannot be read as a
        // whole number.
        QTest::newRow("too large") << QByteArray("9223372036854775808");
        QTest::newRow("unreadable file") << QByteArray();
    }
    void newWithoutAStartNumberReportsAFailure()
    {
        QFETCH(QByteArray, start);
        TestEnvironment env;
        if (start.isEmpty())
            QVERIFY(MakeUnreadableFile(ProtocolSettings::FilePath()));
        else
            env.writeFile("Causaria.ini", "[Numerazione Protocollo]\nInizio=" + start + "\n");
        Register reg;
        // The number, subject and date are changed first, to show that the failing New still
        // blanks the card and restores today's date.
        reg.type("txtNumero", "99");
        reg.type("txtOggetto", "scritto prima");
        reg.edit("txtDataReg")->clear();
        reg.click("cmdNuovo");
        QCOMPARE(env.messages.shown.size(), 1);
        // Exactly one error message is shown, and the card is left blank with focus on the number.
        QCOMPARE(env.messages.lastKind(), MessageKind::Error);
        QCOMPARE(env.messages.lastText(), archiveFailure);
        QCOMPARE(reg.text("txtNumero"), QString());
        QCOMPARE(reg.text("txtOggetto"), QString());
        QCOMPARE(reg.text("txtDataReg"), "15/03/2026");
        QCOMPARE(reg.focused(), "txtNumero");
        if (start.isEmpty())
            QVERIFY(IsUnreadableFile(ProtocolSettings::FilePath()));
    }

    void newThatCannotCountLeavesTheCard()
    {
        TestEnvironment env;
        // A directory at the archive path lets the settings read succeed but makes counting the
        // records fail.
        QVERIFY(QDir(env.folder()).mkdir("2019.prt"));
        Register reg;
        reg.type("txtOggetto", "scritto prima");
        reg.click("cmdNuovo");
        QCOMPARE(env.messages.lastText(), archiveFailure);
        // Unlike a bad start number, a failed count leaves the card as it was, subject and focus
        // included.
        QCOMPARE(reg.text("txtOggetto"), "scritto prima");
        QCOMPARE(reg.text("txtNumero"), QString());
        QCOMPARE(reg.focused(), "txtOggetto");
    }

    // The five checks in their order, each with its message and focus; nothing is written
    // until all pass.
    void saveChecksInOrder()
    {
        TestEnvironment env;
        Register reg;
        // Each step holds the warning's suffix, the widget that must get focus, and the edit that
        // satisfies that check, so the next Save reaches the following check.
        struct Step {
            const char *message;
            const char *focus;
            std::function<void()> mend;
        };
        const QList<Step> steps = {
            {"il numero di protocollo del documento.", "txtNumero", [&] { reg.type("txtNumero", "1/2026"); }},
            {"la data di registrazione del documento.", "txtDataReg", [&] { reg.edit("txtDataReg")->setText("14/03/2026"); }},
            {"la categoria del documento.", "txtCategoria", [&] { reg.type("txtCategoria", "Atti"); }},
            {"l'oggetto del documento.", "txtOggetto", [&] { reg.type("txtOggetto", "Citazione"); }},
            {"la tipologia di posta (in entrata, in uscita o interna).", "optEntrata",
             [&] { reg.radio("optInterna")->click(); }},
        };
        // Backspace in the read-only date empties it.
        reg.edit("txtDataReg")->setFocus();
        QTest::keyClick(reg.edit("txtDataReg"), Qt::Key_Backspace);
        QCOMPARE(reg.text("txtDataReg"), QString());
        // Each Save stops at the first failing check, so mending one field per round walks the
        // checks in order: number, date, category, subject, post type. The post-type check puts
        // focus on the first radio button.
        for (const Step &step : steps) {
            reg.click("cmdSalva");
            QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
            QCOMPARE(env.messages.lastText(), required + QString::fromUtf8(step.message));
            QCOMPARE(reg.focused(), QString::fromLatin1(step.focus));
            // Checked after every failed Save: no failed check writes even part of a record.
            QVERIFY(!QFile::exists(env.path("2019.prt")));
            step.mend();
        }
        // Cleared so that lastKind reflects only the successful Save.
        env.messages.clear();
        reg.click("cmdSalva");
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        const QByteArray bytes = env.readFile("2019.prt");
        // One record of 3403 bytes. The field offsets follow the layout: the number's length byte
        // at 0 plus its 16-character width puts the type at 17.
        QCOMPARE(bytes.size(), 3403);
        QCOMPARE(storedAt(bytes, 0), "1/2026");
        QCOMPARE(storedAt(bytes, 17), "Interna");
        // The stored date is the one the mend set, not today's, because Backspace had emptied the
        // proposed date.
        QCOMPARE(storedAt(bytes, 38), "14/03/2026");
        QCOMPARE(storedAt(bytes, 151), "Atti");
        QCOMPARE(storedAt(bytes, 323), "Citazione");
    }

    // Only a stored type's exact text moves the buttons; any other leaves them as they
    // were.
    void storedTypeChecksItsButtonOnlyWhenExact()
    {
        TestEnvironment env;
        // Record 2's type differs from the Interna button's caption only in case.
        writeRecords(env.path("2019.prt"),
                     {{"1", "In uscita", "", ""}, {"2", "interna", "", ""}, {"3", "In entrata", "", ""}});
        Register reg;
        reg.click("cmdPrimo");
        QVERIFY(reg.radio("optUscita")->isChecked());
        reg.click("cmdAvanti");
        QCOMPARE(reg.text("txtNumero"), "2");
        // The lower-case type matches no button, so the check left by record 1 on optUscita stays;
        // record 3 then moves the check to optEntrata.
        QVERIFY(reg.radio("optUscita")->isChecked());
        QVERIFY(!reg.radio("optInterna")->isChecked());
        reg.click("cmdAvanti");
        QVERIFY(reg.radio("optEntrata")->isChecked());
        QVERIFY(!reg.radio("optUscita")->isChecked());
    }

    void enterFollowsTheTwoChains()
    {
        TestEnvironment env;
        Register reg;
        QStringList keys;
        // The date picker is a modal dialog; instead of blocking, the driver records its lblMemory
        // key.
        SetModalDriverForTests([&](QDialog &picker) { keys << child<QLabel>(&picker, "lblMemory")->text(); });
        // The first chain runs from the number to the date only; Enter in the date opens the
        // picker instead of moving on.
        QTest::keyClick(reg.edit("txtNumero"), Qt::Key_Return);
        QCOMPARE(reg.focused(), "txtDataReg");
        QTest::keyClick(reg.edit("txtDataReg"), Qt::Key_Return); // a key like any other: the picker
        QCOMPARE(keys, QStringList{"datareg"});
        // The second chain starts at the office field. Each Enter moves focus to the next name,
        // ending at the digital copy field.
        const QStringList chain = {"txtUfficio", "txtOperatore", "txtCategoria", "txtCollocazione", "txtOggetto",
                                   "txtDataSpe", "txtDataRic", "txtFormato", "txtPagine", "txtRiferimenti", "txtNote",
                                   "txtMittente", "txtRecapitoMit", "txtDestinatario", "txtRecapitoDes", "txtCopia"};
        reg.edit("txtUfficio")->setFocus();
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(reg.focused(), chain.at(i));
        }
    }

    // Each field takes up to its record width by typing: nothing is cut on Save.
    void fieldsTakeTheirWidth_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("width");
        QTest::newRow("number") << "txtNumero" << 16;
        QTest::newRow("subject") << "txtOggetto" << 250;
        QTest::newRow("pages") << "txtPagine" << 12;
        QTest::newRow("dispatch date") << "txtDataSpe" << 10;
    }
    void fieldsTakeTheirWidth()
    {
        QFETCH(QString, field);
        QFETCH(int, width);
        TestEnvironment env;
        Register reg;
        // Three characters past the width, so a field that accepts more would show a longer text.
        // For example, 19 characters are typed into the number and 16 must remain.
        reg.type(field.toLatin1().constData(), QString(width + 3, QLatin1Char('a')));
        QCOMPARE(reg.text(field.toLatin1().constData()).size(), width);
    }

    void commandsShowTheirHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo" << "Prepara la schermata per l'inserimento di una nuova scheda.";
        QTest::newRow("summary") << "cmdRiepilogo"
                                 << "Visualizza il riepilogo dei documenti protocollati in un intervallo di tempo.";
        QTest::newRow("numbering") << "cmdNumerazione" << "Imposta il numero iniziale per la numerazione del protocollo.";
        QTest::newRow("date") << "txtDataReg"
                              << "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";
        QTest::newRow("browse") << "btnSfoglia" << "Seleziona il file del documento da allegare alla scheda corrente.";
        QTest::newRow("open") << "btnApri" << "Apri il file del documento allegato alla scheda corrente.";
        QTest::newRow("clear") << "imgCancella01" << "Cancella la copia digitale del documento protocollato.";
        QTest::newRow("section") << "shpDocumento" << "";
        QTest::newRow("post type") << "panTipo" << "";
    }
    void commandsShowTheirHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        TestEnvironment env;
        Register reg;
        reg.edit("txtCopia")->setText("/documenti/lettera.pdf"); // "Apri" is enabled with a path
        // Earlier text in the info panel shows that moving onto a control without a hint replaces
        // it with an empty text rather than leaving it in place.
        reg.window.panInfo->setText("prima");
        QWidget *widget = child<QWidget>(&reg.window, control);
        const QPoint at(3, 3);
        // The mouse is moved for real only when the point (3, 3) inside the control lies on the
        // screen.
        if (QRect(QPoint(), widget->screen()->size()).contains(widget->mapToGlobal(at))) {
            QTest::mouseMove(widget, at);
        } else {
            // The test screen is narrower than the card: the mouse cannot reach its right end.
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QCOMPARE(reg.window.panInfo->text(), hint);
    }

    void toolbarHasTheRegistersCommandsInOrder()
    {
        TestEnvironment env;
        Register reg;
        QStringList names;
        QWidget *bar = child<QWidget>(&reg.window, "panComandi");
        QList<QWidget *> commands;
        // Matches every child whose name starts with cmd or lblPosizione, then sorts them by x so
        // the list follows the visual left-to-right order rather than creation order.
        for (QWidget *command : bar->findChildren<QWidget *>(QRegularExpression("^(cmd|lblPosizione)")))
            commands.append(command);
        std::sort(commands.begin(), commands.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        for (QWidget *command : commands)
            names.append(command->objectName());
        QCOMPARE(names, QStringList({"cmdNuovo", "cmdSalva", "cmdTrova", "cmdRiepilogo", "cmdFile", "cmdStampa",
                                     "cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo", "cmdEsporta",
                                     "cmdNumerazione", "cmdGuida", "cmdEsci"}));
    }

    // The numbering command opens the dialog with the register's key; the next New reads
    // what it applied.
    void numberingAppliesToTheNextNew()
    {
        TestEnvironment env;
        writeRecords(env.path("2019.prt"), {{"1", "Interna", "", ""}});
        Register reg;
        QString key;
        SetModalDriverForTests([&](QDialog &dialog) {
            key = child<QLabel>(&dialog, "lblMemory")->text();
            // The dialog is parented to the register and opened with the register's key.
            QCOMPARE(dialog.parentWidget(), &reg.window);
            auto *start = child<QLineEdit>(&dialog, "txtInizio");
            start->setText("250");
            // Setting the property, unlike a click, leaves the box checked whatever its state was
            // before.
            child<QWidget>(&dialog, "chkTipo")->setProperty("checked", true);
            child<QPushButton>(&dialog, "btnApplica")->click();
        });
        reg.click("cmdNumerazione");
        QCOMPARE(key, "protocollo");
        QCOMPARE(env.readFile("Causaria.ini"),
                 Bom + "[Numerazione Protocollo]\nInizio=250\nIndicazione Anno Solare=" + Si + "\n\n");
        reg.click("cmdNuovo");
        // New reads what Apply stored: start 250 plus the one stored record gives 251, with the
        // year appended because the flag was set.
        QCOMPARE(reg.text("txtNumero"), "251/2026");
    }

    void helpShowsTheTopicTheManualPrints()
    {
        TestEnvironment env;
        Register reg;
        QString title, text;
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        reg.click("cmdGuida");
        QCOMPARE(title, "Applicazione Protocollo Documenti.");
        QVERIFY(text.startsWith("Il Protocollo Documenti di Causaria"));
        // The help text has seven CRLF blank-line separators between its paragraphs.
        QCOMPARE(ProtocolloHelpText().count("\r\n\r\n"), 7);
        // The manual must hold a topic with the same title and the very same text that the
        // window's help shows.
        const QList<HelpTopicText> topics = ManualTopics();
        QVERIFY(std::any_of(topics.cbegin(), topics.cend(), [](const HelpTopicText &topic) {
            return topic.title == "Applicazione Protocollo Documenti." && topic.text == ProtocolloHelpText();
        }));
    }

    // Every field's caption as the register's table gives it, by its own field; and the
    // fields in the bands the register's layout gives: the post type top left, a band of
    // two rows right of it, a wide middle band, sender and addressee side by side under
    // it, the digital copy at the bottom.
    void formAsItsTable()
    {
        TestEnvironment env;
        Register reg;
        // QVERIFY2 fails on a non-empty result and prints it as the failure message.
        QString wrong = CaptionsMismatch(&reg.window, {
            {"txtNumero", "N. protocollo:"},
            {"txtDataReg", "Data registrazione:"},
            {"txtUfficio", "Ufficio:"},
            {"txtOperatore", "Operatore:"},
            {"txtCategoria", "Categoria:"},
            {"txtCollocazione", "Collocazione documento cartaceo:"},
            {"txtOggetto", "Oggetto:"},
            {"txtDataSpe", "Data spedizione:"},
            {"txtDataRic", "Data ricezione:"},
            {"txtFormato", "Formato:"},
            {"txtPagine", "N. pagine:"},
            {"txtRiferimenti", "Riferimenti:"},
            {"txtNote", "Note:"},
            {"txtMittente", "Mittente:"},
            {"txtRecapitoMit", "Recapito:"},
            {"txtDestinatario", "Destinatario:"},
            {"txtRecapitoDes", "Recapito:"},
            {"txtCopia", "Copia digitale documento:"},
            {"optEntrata", "In entrata"},
            {"optUscita", "In uscita"},
            {"optInterna", "Interna"},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Each inner list is one band of fields, side by side, with the bands given top to bottom.
        wrong = RowsMismatch(&reg.window, {
            {{"txtNumero", "txtDataReg", "txtUfficio", "txtOperatore"}},
            {{"txtCategoria", "txtCollocazione"}},
            {{"txtOggetto"}},
            {{"txtDataSpe", "txtDataRic", "txtFormato", "txtPagine"}},
            {{"txtRiferimenti"}},
            {{"txtNote"}},
            {{"txtMittente", "txtDestinatario"}},
            {{"txtRecapitoMit", "txtRecapitoDes"}},
            {{"txtCopia"}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Each list must be stacked vertically: the three type buttons, and each of sender and
        // addressee above its own address field.
        for (const QStringList &stack : {QStringList{"optEntrata", "optUscita", "optInterna"},
                                         QStringList{"txtMittente", "txtRecapitoMit"},
                                         QStringList{"txtDestinatario", "txtRecapitoDes"}}) {
            wrong = StackMismatch(&reg.window, stack);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        // The post-type panel holds its buttons, left of the top band and above the middle one.
        QWidget *type = child<QWidget>(&reg.window, "panTipo");
        QVERIFY(type->isAncestorOf(reg.radio("optEntrata")));
        // Places are computed in window coordinates, so widgets inside different parent panels can
        // be compared directly.
        const auto placeOf = [&](const char *name) {
            QWidget *widget = child<QWidget>(&reg.window, name);
            return QRect(widget->mapTo(&reg.window, QPoint(0, 0)), widget->size());
        };
        // The comparisons are strict: the type panel may not even touch the number field on its
        // right or the subject field below it.
        QVERIFY(placeOf("panTipo").right() < placeOf("txtNumero").left());
        QVERIFY(placeOf("panTipo").bottom() < placeOf("txtOggetto").top());
    }
};

QTEST_MAIN(TestProtocollo)
#include "tst_protocollo.moc"

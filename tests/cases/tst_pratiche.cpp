/*
 * Drives the TfrmPratiche case window through Qt Test: each slot builds a TestEnvironment, opens
 * the window through CaseWindow, types, clicks and presses keys, then checks the messages the
 * environment recorded, the focus, the visible section panel and the bytes of Pratiche.pro. Modal
 * dialogs are answered by a driver set with SetModalDriverForTests, which runs a lambda on the
 * dialog in place of a user; CaseWindow clears it after each date pick and on destruction, so a
 * lambda that captures a test's locals by reference never outlives them. writeCases seeds an
 * archive before the window opens, so the navigation tests find cards to recall. Each data-driven
 * slot pairs with a _data function of the same name.
 */
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratiche.h"
#include "clients/SchedaCliente.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "tests/support/FormTable.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The exact texts the window's message box shows after a save or a failed check; the tests compare
// them character by character, so any change to the window's wording must be repeated here.
const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString needName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome della pratica.");
const QString needStart =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di apertura della pratica.");
// Section suffixes: each one names three widgets, "pan" + suffix for the panel and "red" + suffix
// and "blu" + suffix for its two pictures. visibleSections reports sections in this order.
const QStringList sections = {"Generali", "Giudiziali", "Attivita", "Udienze", "Documenti", "Pagamenti"};

// The stored text of a field: its length byte and that many bytes after it.
QByteArray storedAt(const QByteArray &record, int offset)
{
    // Worked example: the name "Rossi contro Bianchi" stored at offset 0 has the length byte 20
    // there, so mid(1, 20) returns the text. The quint8 cast reads a length byte above 127 as 128
    // to 255 rather than as a negative char; mid clamps a length that runs past the end of the
    // record.
    return record.mid(offset + 1, quint8(record.at(offset)));
}

// The colour a line edit shows at its right end, away from its text.
QColor groundOf(QWidget *field)
{
    // grab renders the field as it stands now, so the sample follows focus changes made just
    // before; the point 4 pixels in from the right edge at mid height stays clear of the short
    // texts these tests type.
    const QImage image = field->grab().toImage();
    return image.pixelColor(image.width() - 4, image.height() / 2);
}

// The mouse moving over a widget. The offscreen screen is smaller than the window, so the
// move is given to the widget itself rather than to the screen.
void hover(QWidget *widget, QPoint at = QPoint(2, 2))
{
    // No button is held, so Qt treats this as a plain move; sendEvent delivers it at once, so the
    // hint label has already changed when hover returns.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The window, shown and active, as the launcher's tile leaves it.
struct CaseWindow {
    TfrmPratiche window;
    CaseWindow()
    {
        window.show();
        window.activateWindow();
        // QVERIFY returns early on failure; wrapped in a lambda, that return leaves only the
        // lambda, so the failure is recorded and the constructor still finishes.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
    }
    // Clears any driver a test left set, because its lambda may capture that test's locals by
    // reference and would dangle in the next test.
    ~CaseWindow() { SetModalDriverForTests({}); }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(&window, name); }
    QWidget *widget(const QString &name) { return child<QWidget>(&window, name); }
    // A left click at the centre of the named widget, as a user would make it.
    void click(const QString &name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
    QString focused() const
    {
        // An empty name when nothing has focus, so a comparison fails instead of dereferencing a
        // null widget.
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    QString position() const { return window.lblPosizione->text(); }
    // The section whose panel is visible, and its pictures as they should stand.
    QStringList visibleSections()
    {
        // The tests expect exactly one section to be shown, so the list they compare against has a
        // single entry.
        QStringList shown;
        for (const QString &section : sections) {
            if (widget("pan" + section)->isVisible())
                shown << section;
        }
        return shown;
    }
    bool picturesShow(const QString &active)
    {
        for (const QString &section : sections) {
            const bool isActive = section == active;
            if (widget("red" + section)->isVisible() != isActive || widget("blu" + section)->isVisible() == isActive)
                return false;
        }
        return true;
    }
    void type(const QString &name, const QString &text)
    {
        // Replaces the field's text: select all and Backspace empty it, then the text goes in key
        // by key, so the field's own key handling (upper-casing, filtering, width limits) applies
        // as it would for a user. An empty text simply leaves the field empty, and the focus stays
        // on the field.
        QLineEdit *field = edit(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Opens the date picker from a date field with a key and picks date.
    void pickDate(const QString &name, QDate date)
    {
        // The driver answers the date picker: it selects the date on the calendar and presses the
        // import button. Space opens the picker, because a date field opens it on any key; the
        // driver is cleared right after, so later dialogs get no answer from it. The field then
        // shows the date as day/month/year, e.g. 5 March 2024 becomes 05/03/2024.
        SetModalDriverForTests([date](QDialog &dialog) {
            child<QCalendarWidget>(&dialog, "calAppuntamenti")->setSelectedDate(date);
            child<QPushButton>(&dialog, "btnImportaData")->click();
        });
        edit(name)->setFocus();
        QTest::keyClick(edit(name), Qt::Key_Space);
        SetModalDriverForTests({});
    }
};

// Appends one card per pair, with the name, a fixed opening date, the closed flag as given and the
// hearing subject of row 3, so a recalled card can be told apart in both Generali and Udienze. A
// failed append returns from this helper only; the caller carries on.
void writeCases(const QString &path, const QList<QPair<QString, QString>> &nameAndFlag)
{
    const ArchiveFile archive(path, SchedaPratica::Layout());
    for (const auto &[name, flag] : nameAndFlag) {
        Record record(SchedaPratica::Layout());
        record.setText(SchedaPratica::Pratica, name);
        record.setText(SchedaPratica::DataInizio, QStringLiteral("01/02/2024"));
        record.setText(SchedaPratica::Chiusa, flag);
        record.setText(SchedaPratica::Cell(SchedaPratica::OggettoUd, 3), QStringLiteral("Udienza di ") + name);
        QVERIFY(archive.append(record));
    }
}

} // namespace

// Each private slot is one test; a slot with the _data suffix supplies the rows for the slot with
// the same name.
class TestPratiche : public QObject
{
    Q_OBJECT
private slots:
    // The first save has no position, so the card is appended and the position becomes "1"; the
    // second save with position "1" overwrites that card in place and the file keeps its size.
    void typedCaseIsAppendedThenOverwritten()
    {
        TestEnvironment env;
        CaseWindow cases;
        QCOMPARE(cases.focused(), QStringLiteral("txtPratica"));
        // The window opens with the focus on txtPratica, so the name can be typed with no click
        // first.
        QTest::keyClicks(cases.edit("txtPratica"), "Rossi contro Bianchi");
        cases.pickDate("txtDataInizio", QDate(2024, 3, 5));
        QCOMPARE(cases.edit("txtDataInizio")->text(), QStringLiteral("05/03/2024"));
        cases.click("bluPagamenti");
        cases.type("txtImportoPag18", "1.234,50");
        // Answers the attachments dialog that cmdFile opens: fills the row 3 description and
        // applies it, which is the text later found at offset 22288.
        SetModalDriverForTests([](QDialog &dialog) {
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtDesc03"), "Procura");
            child<QPushButton>(&dialog, "btnApplica")->click();
        });
        cases.click("cmdFile");
        cases.click("cmdSalva");

        // One message only, the save's; opening and applying the attachments dialog showed none.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), appended);
        QCOMPARE(cases.position(), QStringLiteral("1"));
        QCOMPARE(cases.visibleSections(), QStringList{"Pagamenti"}); // Save keeps the section
        QCOMPARE(cases.focused(), QStringLiteral("txtImportoPag18"));
        QByteArray bytes = env.readFile("Pratiche.pro");
        // One card makes the file this many bytes; the overwrite below must keep it.
        QCOMPARE(bytes.size(), 22539);
        QCOMPARE(storedAt(bytes, 0), QByteArray("Rossi contro Bianchi"));
        // Every stored field is read as a length byte followed by its text, at fixed offsets
        // within the card.
        QCOMPARE(storedAt(bytes, 172), QByteArray("05/03/2024"));
        QCOMPARE(storedAt(bytes, 21014), QByteArray("1.234,50")); // as typed, never normalised
        // With the box unchecked the closed flag is stored as the text "No".
        QCOMPARE(storedAt(bytes, 21030), QByteArray("No"));
        QCOMPARE(storedAt(bytes, 22288), QByteArray("Procura"));

        cases.click("bluGenerali");
        child<QCheckBox>(&cases.window, "chkChiusa")->setChecked(true);
        cases.type("txtStato", "Sentenza passata in giudicato");
        cases.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        QCOMPARE(cases.position(), QStringLiteral("1"));
        bytes = env.readFile("Pratiche.pro");
        QCOMPARE(bytes.size(), 22539);
        QCOMPARE(storedAt(bytes, 445), QByteArray("Sentenza passata in giudicato"));
        // Once the box is checked, the flag field holds these two bytes, compared literally.
        QCOMPARE(storedAt(bytes, 21030), QByteArray("\x53\xEC"));
        QCOMPARE(storedAt(bytes, 21014), QByteArray("1.234,50"));
    }

    void failedCheckShowsDatiGenerali_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Three ways to fail the check: an empty name, a name of blanks only (treated as missing)
        // and a name with no opening date.
        QTest::newRow("no name") << "" << needName << "txtPratica";
        QTest::newRow("blank name") << "   " << needName << "txtPratica";
        QTest::newRow("no opening date") << "Eredita Verdi" << needStart << "txtDataInizio";
    }

    void failedCheckShowsDatiGenerali()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestEnvironment env;
        CaseWindow cases;
        // An empty name row leaves txtPratica empty, because type clears the field before typing
        // nothing.
        cases.type("txtPratica", name);
        // Moving to Documenti first makes the failed check bring Dati generali back and move the
        // focus off the cell.
        cases.click("bluDocumenti");
        QCOMPARE(cases.focused(), QStringLiteral("txtProtDoc01"));
        cases.type("txtOggettoDoc02", "Atto di citazione");
        cases.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(cases.visibleSections(), QStringList{"Generali"});
        QVERIFY(cases.picturesShow("Generali"));
        QCOMPARE(cases.focused(), focus);
        // The check fails before any write, so the archive file is not even created.
        QVERIFY(!QFile::exists(env.path("Pratiche.pro")));
        QCOMPARE(cases.position(), QString());
        // A failed check keeps the text typed in the other sections.
        QCOMPARE(cases.edit("txtOggettoDoc02")->text(), QStringLiteral("Atto di citazione"));
    }

    // An overwrite names a card that is not in the archive: nothing is written, least of
    // all a run of empty cards up to that position.
    void saveAtAPositionOutsideTheArchiveWritesNothing_data()
    {
        QTest::addColumn<QString>("position");
        // Past the end of a one-card archive, zero, negative and not a number: each must be
        // refused the same way.
        QTest::newRow("past the end") << "3";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1";
        QTest::newRow("not a number") << "1a";
    }

    void saveAtAPositionOutsideTheArchiveWritesNothing()
    {
        QFETCH(QString, position);
        TestEnvironment env;
        writeCases(env.path("Pratiche.pro"), {{"Prima", "No"}});
        const QByteArray before = env.readFile("Pratiche.pro");
        CaseWindow cases;
        cases.type("txtPratica", "Altra");
        cases.pickDate("txtDataInizio", QDate(2024, 1, 1));
        // Writing the position label directly makes the save an overwrite of that position.
        cases.window.lblPosizione->setText(position);
        cases.click("cmdSalva");
        QCOMPARE(env.messages.lastKind(), MessageKind::Error);
        QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
        // The archive is byte for byte as it was, and the label still shows the rejected position.
        QCOMPARE(env.readFile("Pratiche.pro"), before);
        QCOMPARE(cases.position(), position);
    }

    // Saving a card recalled from the middle of the archive rewrites that card and no other
    // byte; every field read back is written back as it was.
    void overwriteChangesOnlyItsCard()
    {
        TestEnvironment env;
        // Three cards; cmdPrimo then cmdAvanti recall the second, which lies from byte Size to
        // byte 2 * Size.
        writeCases(env.path("Pratiche.pro"), {{"Prima", "Sì"}, {"Seconda", "No"}, {"Terza", "No"}});
        const QByteArray before = env.readFile("Pratiche.pro");
        CaseWindow cases;
        cases.click("cmdPrimo");
        cases.click("cmdAvanti");
        cases.click("bluDocumenti");
        cases.type("txtDestinatarioDoc09", "Cancelleria");
        cases.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        const QByteArray after = env.readFile("Pratiche.pro");
        QCOMPARE(after.size(), before.size());
        const int size = SchedaPratica::Size;
        // The first and third cards must be untouched byte for byte.
        QCOMPARE(after.left(size), before.left(size));
        QCOMPARE(after.mid(2 * size), before.mid(2 * size));
        // Both versions of the second card are decoded, so a field that is read back and written
        // differently is caught by name, not just as a byte difference.
        const Record saved = Record::fromBytes(SchedaPratica::Layout(), QByteArrayView(after).sliced(size, size));
        const Record old = Record::fromBytes(SchedaPratica::Layout(), QByteArrayView(before).sliced(size, size));
        // The one field the test edits: row 9 of the DestinatarioDoc column.
        const int changed = SchedaPratica::Cell(SchedaPratica::DestinatarioDoc, 9);
        QCOMPARE(saved.text(changed), QStringLiteral("Cancelleria"));
        for (int index = 0; index < SchedaPratica::FieldCount; ++index) {
            if (index != changed)
                QCOMPARE(saved.text(index), old.text(index));
        }
    }

    // An archive that cannot be opened: every command says so and the card stays as typed.
    void archiveFailureLeavesTheCardAsItWas()
    {
        TestEnvironment env;
        // A directory at the archive's path makes every attempt to open it as a file fail.
        QVERIFY(QDir().mkpath(env.path("Pratiche.pro")));
        CaseWindow cases;
        cases.type("txtPratica", "Prima");
        cases.pickDate("txtDataInizio", QDate(2024, 1, 1));
        cases.click("bluAttivita");
        cases.type("txtEsitoAtt04", "Positivo");
        // Three navigation commands and a save; the messages are cleared on each pass so lastKind
        // and lastText belong to the command just clicked.
        for (const char *command : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdSalva"}) {
            env.messages.clear();
            cases.click(command);
            QCOMPARE(env.messages.lastKind(), MessageKind::Error);
            QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
            // No position is set by a failed recall, and the typed card and the shown section stay
            // as they were.
            QCOMPARE(cases.position(), QString());
            QCOMPARE(cases.edit("txtPratica")->text(), QStringLiteral("Prima"));
            QCOMPARE(cases.edit("txtEsitoAtt04")->text(), QStringLiteral("Positivo"));
            QCOMPARE(cases.visibleSections(), QStringList{"Attivita"});
        }
    }

    // Only "Sì" and "No" move the box; navigation keeps the section and the focus.
    void navigationKeepsSectionFocusAndUnknownFlags()
    {
        TestEnvironment env;
        // "X" and "" are neither "Sì" nor "No", so they leave the box as the previous card set it.
        // Trace: Prima checks it, Seconda keeps it checked, Terza unchecks it, Quarta keeps it
        // unchecked, which is the list of steps below.
        writeCases(env.path("Pratiche.pro"), {{"Prima", "Sì"}, {"Seconda", "X"}, {"Terza", "No"}, {"Quarta", ""}});
        CaseWindow cases;
        auto *closed = child<QCheckBox>(&cases.window, "chkChiusa");
        cases.click("bluUdienze");
        // The focus is put in a cell of Udienze; each recall must leave it there.
        cases.edit("txtOggettoUd03")->setFocus();
        const QList<std::pair<const char *, bool>> steps = {
            {"Prima", true}, {"Seconda", true}, {"Terza", false}, {"Quarta", false}};
        cases.click("cmdPrimo");
        for (const auto &[name, checked] : steps) {
            QCOMPARE(cases.edit("txtPratica")->text(), QString::fromUtf8(name));
            QCOMPARE(cases.edit("txtOggettoUd03")->text(), QStringLiteral("Udienza di ") + QString::fromUtf8(name));
            QCOMPARE(closed->isChecked(), checked);
            QCOMPARE(cases.visibleSections(), QStringList{"Udienze"});
            QCOMPARE(cases.focused(), QStringLiteral("txtOggettoUd03"));
            // The last click steps past Quarta, the final card.
            cases.click("cmdAvanti");
        }
        // None of the steps, including the one past the last card, showed a message.
        QVERIFY(env.messages.shown.isEmpty());
        // A new card returns to Dati generali with the focus on the name, clears the box and
        // empties the cells.
        cases.click("cmdNuovo");
        QCOMPARE(cases.visibleSections(), QStringList{"Generali"});
        QVERIFY(cases.picturesShow("Generali"));
        QCOMPARE(cases.focused(), QStringLiteral("txtPratica"));
        QVERIFY(!closed->isChecked());
        QCOMPARE(cases.edit("txtOggettoUd03")->text(), QString());
    }

    void bluePicturesShowTheirSection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("hint");
        QTest::newRow("generali") << "Generali" << "txtPratica" << "Visualizza la sezione Dati generali.";
        QTest::newRow("giudiziali") << "Giudiziali" << "txtRegistro" << "Visualizza la sezione Dati giudiziali.";
        QTest::newRow("attivita") << "Attivita" << "txtDataAtt01" << "Visualizza la sezione Attività svolte.";
        QTest::newRow("udienze") << "Udienze" << "txtDataUd01" << "Visualizza la sezione Calendario udienze.";
        QTest::newRow("documenti") << "Documenti" << "txtProtDoc01" << "Visualizza la sezione Documenti prodotti.";
        QTest::newRow("pagamenti") << "Pagamenti" << "txtDataPag01" << "Visualizza la sezione Stato pagamenti.";
    }

    void bluePicturesShowTheirSection()
    {
        QFETCH(QString, section);
        QFETCH(QString, first);
        QFETCH(QString, hint);
        TestEnvironment env;
        CaseWindow cases;
        // Another section is shown, its own picture does nothing.
        const QString other = section == "Giudiziali" ? "Documenti" : "Giudiziali";
        const QString otherField = section == "Giudiziali" ? "txtOggettoDoc03" : "txtRuolo";
        cases.click("blu" + other);
        cases.edit(otherField)->setFocus();
        // Clicking the red picture of the section already shown changes neither the focus nor the
        // section.
        cases.click("red" + other);
        QCOMPARE(cases.focused(), otherField);
        QCOMPARE(cases.visibleSections(), QStringList{other});

        QWidget *blue = cases.widget("blu" + section);
        // The blue picture takes no focus, shows a pointing hand, is 156 by 26 and lies exactly
        // under its red picture.
        QCOMPARE(blue->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(blue->focusPolicy(), Qt::NoFocus);
        QCOMPARE(blue->size(), QSize(156, 26));
        QCOMPARE(cases.widget("red" + section)->geometry(), blue->geometry());
        // Hovering the blue picture shows its hint; hovering the section's panel clears it.
        hover(blue);
        QCOMPARE(cases.window.panInfo->text(), hint);
        hover(cases.widget("pan" + section));
        QCOMPARE(cases.window.panInfo->text(), QString());
        // Clicking the blue picture shows its section and puts the focus on that section's first
        // field.
        cases.click("blu" + section);
        QCOMPARE(cases.visibleSections(), QStringList{section});
        QVERIFY(cases.picturesShow(section));
        QCOMPARE(cases.focused(), first);
    }

    void enterChains_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("chain");
        // Each row lists the fields reached by pressing Return from the first one onwards;
        // "parties" runs back round to txtPratica and "anti-laundering" back to txtRegistro.
        QTest::newRow("name") << "Generali" << QStringList{"txtPratica", "txtCategoria", "txtDataInizio"};
        QTest::newRow("subject") << "Generali"
                                 << QStringList{"txtOggetto",     "txtStato",     "txtProtocolloInt", "txtProtocolloGen",
                                                "txtNumArchivio", "txtPosizione", "txtDataArc"};
        QTest::newRow("parties") << "Generali" << QStringList{
            "txtDettagli",   "txtTariffa",      "txtCliente",     "txtCodFiscCli", "txtDittaCli",  "txtIvaCli",
            "txtDifensore",  "txtTelDifensore", "txtControparte", "txtCodFiscCon", "txtDittaCon",  "txtIvaCon",
            "txtAvversario", "txtTelAvversario", "txtSoggetti",   "txtQuestioni",  "txtNote",      "txtPratica"};
        QTest::newRow("register") << "Giudiziali" << QStringList{
            "txtRegistro", "txtAtto",       "txtDeposito", "txtRG",      "txtAutorita", "txtForo",    "txtUfficio",
            "txtSezione",  "txtIstruttore", "txtRuolo",    "txtGiudice", "txtGrado",    "txtDataIsc"};
        QTest::newRow("hearing") << "Giudiziali"
                                 << QStringList{"txtComparizione", "txtContributo", "txtMediazione", "txtValore",
                                                "txtDomanda",      "txtMezzi",      "txtAttore",     "txtConvenuto",
                                                "txtSentenza",     "txtDataSen"};
        QTest::newRow("appeal") << "Giudiziali" << QStringList{"txtRicorso", "txtDataRic"};
        QTest::newRow("anti-laundering") << "Giudiziali" << QStringList{"txtAntiriciclaggio", "txtRegistro"};
        // Cells have no chain: Enter leaves the focus and the text where they are.
        QTest::newRow("cell") << "Attivita" << QStringList{"txtDescAtt05", "txtDescAtt05"};
    }

    void enterChains()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, chain);
        TestEnvironment env;
        CaseWindow cases;
        cases.click("blu" + section);
        // Text is typed in the first field so the test can check that Return moves on without
        // changing it.
        cases.type(chain.first(), "abc");
        QStringList visited = {cases.focused()};
        for (int i = 1; i < chain.size(); ++i) {
            // Return goes to whichever widget has the focus now, so the chain followed is the
            // window's own.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited << cases.focused();
        }
        QCOMPARE(visited, chain);
        QCOMPARE(cases.edit(chain.first())->text(), QStringLiteral("abc"));
        QCOMPARE(cases.visibleSections(), QStringList{section});
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Enter at the end of a chain is a date field's key like any other: the picker opens
    // with the field's own key and nothing is typed; Backspace and Delete empty it.
    void dateFieldKeys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // The last column is the text the picker's lblMemory label must show for that field, a
        // different one for each date field.
        QTest::newRow("opening") << "txtDataInizio" << "Generali" << "datainizio";
        QTest::newRow("closing") << "txtDataFine" << "Generali" << "datafine";
        QTest::newRow("archiving") << "txtDataArc" << "Generali" << "dataarc";
        QTest::newRow("enrolment") << "txtDataIsc" << "Giudiziali" << "dataisc";
        QTest::newRow("judgement") << "txtDataSen" << "Giudiziali" << "datasen";
        QTest::newRow("appeal") << "txtDataRic" << "Giudiziali" << "datarico";
    }

    void dateFieldKeys()
    {
        QFETCH(QString, field);
        QFETCH(QString, section);
        QFETCH(QString, key);
        TestEnvironment env;
        CaseWindow cases;
        cases.click("blu" + section);
        QLineEdit *date = cases.edit(field);
        // The date fields are read-only and centred, so keys open the picker rather than typing.
        QVERIFY(date->isReadOnly());
        QCOMPARE(date->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        hover(date);
        QCOMPARE(cases.window.panInfo->text(),
                 QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."));

        cases.pickDate(field, QDate(2023, 12, 1));
        QCOMPARE(date->text(), QStringLiteral("01/12/2023"));
        QStringList keys;
        // This driver only records the dialog's name and key text; it picks nothing, so the
        // field's date must stay as it was.
        SetModalDriverForTests([&](QDialog &dialog) {
            keys << dialog.objectName() + ":" + child<QLabel>(&dialog, "lblMemory")->text();
        });
        // Return, a letter and an arrow each open the picker once, giving three entries.
        for (Qt::Key pressed : {Qt::Key_Return, Qt::Key_A, Qt::Key_Down})
            QTest::keyClick(date, pressed);
        QCOMPARE(keys, QStringList(3, "frmCalendario:" + key));
        QCOMPARE(date->text(), QStringLiteral("01/12/2023"));
        // Backspace empties the field; the recording driver is still set here, and keys still has
        // three entries at the end, so it opened no picker.
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QString());
        // pickDate replaces the recording driver with its own and then clears it, so the Delete
        // press below is not recorded.
        cases.pickDate(field, QDate(2023, 12, 2));
        QTest::keyClick(date, Qt::Key_Delete);
        QCOMPARE(date->text(), QString());
        QCOMPARE(keys.size(), 3);
    }

    void typingRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Fiscal codes are upper-cased with blanks dropped; VAT numbers keep digits only up to 11
        // of them; plain fields keep case and blanks; the name stops at 120 characters; time cells
        // at 5; date, amount and protocol cells take any text.
        QTest::newRow("client fiscal code") << "txtCodFiscCli" << "Generali" << " rssmra 80a01" << "RSSMRA80A01";
        QTest::newRow("counterparty fiscal code") << "txtCodFiscCon" << "Generali" << "vrd a1" << "VRDA1";
        QTest::newRow("client vat") << "txtIvaCli" << "Generali" << "12a3 ,4" << "1234";
        QTest::newRow("counterparty vat") << "txtIvaCon" << "Generali" << "0-9x8" << "098";
        QTest::newRow("vat width") << "txtIvaCli" << "Generali" << "123456789012" << "12345678901";
        QTest::newRow("plain keeps case") << "txtCliente" << "Generali" << " Verdi anna " << " Verdi anna ";
        QTest::newRow("name width") << "txtPratica" << "Generali" << QString(121, 'p') << QString(120, 'p');
        QTest::newRow("tariff is free text") << "txtTariffa" << "Generali" << "1.500,5 euro" << "1.500,5 euro";
        QTest::newRow("value is free text") << "txtValore" << "Giudiziali" << "EUR 10.000" << "EUR 10.000";
        QTest::newRow("time cell width") << "txtOraUd01" << "Udienze" << "09:30x" << "09:30";
        QTest::newRow("date cell any text") << "txtDataAtt07" << "Attivita" << "circa 2023" << "circa 2023";
        QTest::newRow("amount cell") << "txtImportoPag01" << "Pagamenti" << "1.234,5a" << "1.234,5a";
        QTest::newRow("protocol cell lower case") << "txtProtDoc18" << "Documenti" << "prot. 12/a" << "prot. 12/a";
    }

    void typingRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, section);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestEnvironment env;
        CaseWindow cases;
        cases.click("blu" + section);
        cases.edit(field)->setFocus();
        // Typed straight into the focused field, with no select-all first, so the field starts
        // empty.
        QTest::keyClicks(cases.edit(field), typed);
        QCOMPARE(cases.edit(field)->text(), shown);
    }

    void vatFieldKeys()
    {
        TestEnvironment env;
        CaseWindow cases;
        QLineEdit *vat = cases.edit("txtIvaCli");
        vat->setFocus();
        // The letter is refused, leaving "123".
        QTest::keyClicks(vat, "12a3");
        QCOMPARE(vat->text(), QStringLiteral("123"));
        // Two Left presses from the end of "123" put the cursor at 1, and one Right at 2: arrows
        // move as usual.
        QTest::keyClick(vat, Qt::Key_Left);
        QTest::keyClick(vat, Qt::Key_Left);
        QCOMPARE(vat->cursorPosition(), 1);
        QTest::keyClick(vat, Qt::Key_Right);
        QCOMPARE(vat->cursorPosition(), 2);
        // Tab does not leave this field.
        QTest::keyClick(vat, Qt::Key_Tab);
        QCOMPARE(cases.focused(), QStringLiteral("txtIvaCli"));
        QApplication::clipboard()->setText(QStringLiteral("45 b"));
        // Pasting by keyboard and by the context menu's action both leave the text as it was.
        QTest::keyClick(vat, Qt::Key_V, Qt::ControlModifier);
        vat->paste(); // the context menu's Paste
        QCOMPARE(vat->text(), QStringLiteral("123"));
        // Enter follows the field's chain to txtDifensore.
        QTest::keyClick(vat, Qt::Key_Enter);
        QCOMPARE(cases.focused(), QStringLiteral("txtDifensore"));

        // Blanks that reached the field go when it is left.
        QLineEdit *other = cases.edit("txtIvaCon");
        other->setFocus();
        // setText bypasses the key handling, so blanks reach the field that typing could not put
        // there.
        other->setText(QStringLiteral("   "));
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(cases.focused(), QStringLiteral("txtAvversario"));
        QCOMPARE(other->text(), QString());
    }

    void codeFieldIsUpperCasedAtEveryKeyRelease()
    {
        TestEnvironment env;
        CaseWindow cases;
        QLineEdit *code = cases.edit("txtCodFiscCli");
        code->setFocus();
        // A leading Space leaves the field empty.
        QTest::keyClick(code, Qt::Key_Space);
        QCOMPARE(code->text(), QString());
        QStringList shown;
        // Trace: "r" gives "R", "s" gives "RS", the blank is dropped at its release because it
        // trails, and "m" gives "RSM".
        for (const char c : QByteArray("rs m")) {
            QTest::keyClick(code, c);
            shown << code->text();
        }
        QCOMPARE(shown, QStringList({"R", "RS", "RS", "RSM"})); // a blank between letters goes when it trails
    }

    void tabOrderFollowsTheFieldsWithinTheSection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("order");
        QStringList generali = {
            "txtPratica",      "txtCategoria",    "txtDataInizio",  "txtDataFine",      "txtOggetto",    "txtStato",
            "txtProtocolloInt", "txtProtocolloGen", "txtNumArchivio", "txtPosizione",     "txtDataArc",    "txtDettagli",
            "txtTariffa",      "txtCliente",      "txtCodFiscCli",  "txtDittaCli",      "txtIvaCli",     "txtDifensore",
            "txtTelDifensore", "txtControparte",  "txtCodFiscCon",  "txtDittaCon",      "txtIvaCon",     "txtAvversario",
            "txtTelAvversario", "txtSoggetti",    "txtQuestioni",   "txtNote",          "chkChiusa"};
        // The Giudiziali order is the layout's field order from Registro to Antiriciclaggio, each
        // name prefixed with "txt".
        QStringList giudiziali;
        for (int index = SchedaPratica::Registro; index <= SchedaPratica::Antiriciclaggio; ++index)
            giudiziali << "txt" + SchedaPratica::Layout().field(index).name;
        QStringList attivita;
        // Row by row, four cells each, with two-digit row numbers: row 5 gives txtDataAtt05,
        // txtDescAtt05, txtPersonaAtt05, txtEsitoAtt05; 18 rows give 72 names.
        for (int row = 1; row <= 18; ++row) {
            for (const char *column : {"DataAtt", "DescAtt", "PersonaAtt", "EsitoAtt"})
                attivita << QStringLiteral("txt%1%2").arg(QLatin1String(column)).arg(row, 2, 10, QLatin1Char('0'));
        }
        QTest::newRow("generali") << "Generali" << generali;
        QTest::newRow("giudiziali") << "Giudiziali" << giudiziali;
        QTest::newRow("attivita") << "Attivita" << attivita;
    }

    // The focus chain of the visible section, from its first field round to it again.
    void tabOrderFollowsTheFieldsWithinTheSection()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, order);
        TestEnvironment env;
        CaseWindow cases;
        cases.click("blu" + section);
        QStringList chain;
        QWidget *start = cases.widget(order.first());
        QWidget *at = start;
        // Walks the focus chain from the section's first field, keeping only visible, enabled
        // widgets that take Tab; the walk stops back at the start or once the list is longer than
        // expected, so a cycle that never returns to the start cannot loop for ever.
        do {
            if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
                chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != start && chain.size() <= order.size());
        QCOMPARE(chain, order);
        // By the keyboard, across a row of cells.
        if (section == "Attivita") {
            // Tab from the last cell of row 5 goes to the first cell of row 6.
            cases.edit("txtEsitoAtt05")->setFocus();
            QTest::keyClick(cases.edit("txtEsitoAtt05"), Qt::Key_Tab);
            QCOMPARE(cases.focused(), QStringLiteral("txtDataAtt06"));
        }
    }

    // The single fields are recoloured in place; cells keep the plain look.
    void highlightRecoloursTheFocusedField()
    {
        TestEnvironment env;
        CaseWindow cases;
        const QColor yellow(0xFF, 0xFF, 0x00), white(0xFF, 0xFF, 0xFF), aliceBlue(0xF0, 0xF8, 0xFF);
        QLineEdit *client = cases.edit("txtCliente");
        QLineEdit *name = cases.edit("txtPratica");
        // At opening txtPratica has the focus and shows yellow, while the client field rests white
        // with a blue strip at its left edge.
        QCOMPARE(groundOf(name), yellow);
        QCOMPARE(groundOf(client), white);
        QCOMPARE(client->grab().toImage().pixelColor(0, client->height() / 2), QColor(0x87, 0xCE, 0xEB));
        client->setFocus();
        QCOMPARE(groundOf(client), yellow);
        // Once the focus moves away, the name and the opening date show the third colour, not
        // white.
        QCOMPARE(groundOf(name), aliceBlue);
        QCOMPARE(groundOf(cases.edit("txtDataInizio")), aliceBlue);
        cases.edit("txtNote")->setFocus();
        QCOMPARE(groundOf(client), white);
        cases.click("bluGiudiziali");
        QCOMPARE(groundOf(cases.edit("txtRegistro")), yellow);
        QCOMPARE(groundOf(cases.edit("txtAntiriciclaggio")), white);

        cases.click("bluAttivita");
        QLineEdit *cell = cases.edit("txtDescAtt02");
        // A cell shows the same colour with or without the focus, and that colour is not the
        // highlight.
        const QColor resting = groundOf(cell);
        cell->setFocus();
        QCOMPARE(groundOf(cell), resting);
        QVERIFY(resting != yellow);

        // A thousand moves leave one highlight, on the field that has the focus.
        cases.click("bluGenerali");
        // Counts the two fields' child objects first, so that 1000 focus moves can be shown to
        // leave no extra objects behind.
        const qsizetype children = client->findChildren<QObject *>().size() + name->findChildren<QObject *>().size();
        for (int i = 0; i < 1000; ++i)
            (i % 2 ? client : name)->setFocus();
        QCOMPARE(client->findChildren<QObject *>().size() + name->findChildren<QObject *>().size(), children);
        QCOMPARE(cases.focused(), QStringLiteral("txtCliente"));
        int yellowFields = 0;
        for (QLineEdit *field : cases.widget("panGenerali")->findChildren<QLineEdit *>())
            yellowFields += groundOf(field) == yellow ? 1 : 0;
        QCOMPARE(yellowFields, 1);
        QCOMPARE(groundOf(client), yellow);
        // No widget whose name starts with "eff" is left in the window.
        QVERIFY(cases.window.findChildren<QWidget *>(QRegularExpression("^eff")).isEmpty());
    }

    // A focus moved behind a message box (a failed check) moves the highlight with it.
    void failedCheckMovesTheHighlight()
    {
        TestEnvironment env;
        CaseWindow cases;
        cases.type("txtPratica", "Eredita Verdi");
        cases.type("txtCliente", "Verdi");
        // Another window is made active, so the save runs while the case window is inactive.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        cases.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), needStart);
        // The failed check moved the focus to the opening date, and the highlight moved with it
        // off the client field.
        QCOMPARE(groundOf(cases.edit("txtDataInizio")), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(groundOf(cases.edit("txtCliente")), QColor(0xFF, 0xFF, 0xFF));
    }

    void tableCellsStandUnderTheirHeaders()
    {
        TestEnvironment env;
        CaseWindow cases;
        int columns = 0;
        for (int column = 0; column < SchedaPratica::ColumnCount; ++column) {
            // A column's row 1 cell name minus its two digits gives the column base, e.g.
            // DataAtt01 gives DataAtt, and "tit" + base names its header.
            const QString name = SchedaPratica::Layout().field(SchedaPratica::Cell(SchedaPratica::Column(column), 1)).name;
            const QString base = name.left(name.size() - 2);
            QWidget *header = cases.widget("tit" + base);
            QCOMPARE(header->height(), 26);
            for (int row = 1; row <= 18; ++row) {
                QWidget *cell = cases.widget(QStringLiteral("txt%1%2").arg(base).arg(row, 2, 10, QLatin1Char('0')));
                QCOMPARE(cell->parentWidget(), header->parentWidget());
                QCOMPARE(cell->x(), header->x());
                QCOMPARE(cell->width(), header->width());
                // Row 1 stands 26 + 2 = 28 pixels below the header's top, and each later row 26
                // pixels further down.
                QCOMPARE(cell->y(), header->y() + 26 * row + 2);
                QCOMPARE(cell->height(), 22);
            }
            ++columns;
        }
        QCOMPARE(columns, 18);
        const auto alignmentOf = [&](const char *name) { return cases.edit(name)->alignment() & Qt::AlignHorizontal_Mask; };
        QCOMPARE(alignmentOf("txtProtDoc04"), Qt::AlignHCenter);
        QCOMPARE(alignmentOf("txtOraUd04"), Qt::AlignHCenter);
        QCOMPARE(alignmentOf("txtDataPag04"), Qt::AlignHCenter);
        QCOMPARE(alignmentOf("txtImportoPag04"), Qt::AlignRight);
        QCOMPARE(alignmentOf("txtOggettoUd04"), Qt::AlignLeft);
        // 18 columns of 18 cells give 324 edits; the other 54 are the 28 Generali and 26
        // Giudiziali fields listed in formAsItsTable.
        QCOMPARE(cases.window.findChildren<QLineEdit *>(QRegularExpression("^txt")).size(), 378);
    }

    void importKeysWriteTheirFourFields_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("untouched");
        QTest::newRow("client") << "btnCliente" << QStringList{"txtCliente", "txtCodFiscCli", "txtDittaCli", "txtIvaCli"}
                                << QStringList{"txtControparte", "txtDifensore", "txtTelDifensore"};
        QTest::newRow("counterparty") << "btnControparte"
                                      << QStringList{"txtControparte", "txtCodFiscCon", "txtDittaCon", "txtIvaCon"}
                                      << QStringList{"txtCliente", "txtAvversario", "txtTelAvversario"};
    }

    void importKeysWriteTheirFourFields()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, untouched);
        TestEnvironment env;
        {
            using namespace SchedaCliente;
            Record client(Layout());
            client.setText(Cognome, QStringLiteral("Verdi"));
            client.setText(CodFisc, QStringLiteral("VRDNNA70A41H501X"));
            client.setText(Zona, QStringLiteral("Verdi & Figli snc"));
            client.setText(Iva, QStringLiteral("01234567890"));
            client.setText(Recapito, QStringLiteral("075 123456"));
            client.setText(Email, QStringLiteral("anna@verdi.it"));
            QVERIFY(ArchiveFile(env.path("Clienti.pro"), Layout()).append(client));
        }
        CaseWindow cases;
        for (const QString &field : untouched)
            cases.type(field, "prima");
        cases.type("txtPratica", "Eredita Verdi");
        QString key;
        // The driver records the dialog's key, runs the search and double-clicks the first row.
        SetModalDriverForTests([&](QDialog &dialog) {
            key = child<QLabel>(&dialog, "lblMemory")->text();
            Cerca(dialog);
            DoubleClickRow(dialog, 0);
        });
        cases.click(button);
        // Each button opens the import dialog with its own key.
        QCOMPARE(key, button == "btnCliente" ? QStringLiteral("pracliente") : QStringLiteral("pracontroparte"));
        QStringList shown;
        for (const QString &field : targets)
            shown << cases.edit(field)->text();
        // The name arrives with a trailing blank, yet the saved field read at the end holds
        // "Verdi" without it.
        QCOMPARE(shown, QStringList({"Verdi ", "VRDNNA70A41H501X", "Verdi & Figli snc", "01234567890"}));
        for (const QString &field : untouched)
            QCOMPARE(cases.edit(field)->text(), QStringLiteral("prima"));
        QCOMPARE(cases.edit("txtPratica")->text(), QStringLiteral("Eredita Verdi"));
        // An import neither saves nor sets a position.
        QCOMPARE(cases.position(), QString());
        QVERIFY(!QFile::exists(env.path("Pratiche.pro")));

        cases.pickDate("txtDataInizio", QDate(2024, 1, 1));
        cases.click("cmdSalva");
        // Fixed offsets of the client's and the counterparty's name fields within the card.
        const int nameOffset = button == "btnCliente" ? 933 : 1146;
        QCOMPARE(storedAt(env.readFile("Pratiche.pro"), nameOffset), QByteArray("Verdi"));
    }

    void checkButtonsOpenTheirChecker_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checker");
        // A code field holding only digits opens the VAT checker; an empty one or one with any
        // letter opens the code checker; the VAT buttons open the VAT checker.
        QTest::newRow("empty client code") << "btnCodFiscCli" << "txtCodFiscCli" << "" << "frmCodFisc";
        QTest::newRow("client code") << "btnCodFiscCli" << "txtCodFiscCli" << "RSSMRA80A01H501U" << "frmCodFisc";
        QTest::newRow("client code of digits") << "btnCodFiscCli" << "txtCodFiscCli" << "12345678901" << "frmPartitaIva";
        QTest::newRow("digits and a letter") << "btnCodFiscCon" << "txtCodFiscCon" << "1234567890A" << "frmCodFisc";
        QTest::newRow("counterparty digits") << "btnCodFiscCon" << "txtCodFiscCon" << "02345678901" << "frmPartitaIva";
        QTest::newRow("client vat") << "btnIvaCli" << "txtIvaCli" << "12345678901" << "frmPartitaIva";
        QTest::newRow("empty counterparty vat") << "btnIvaCon" << "txtIvaCon" << "" << "frmPartitaIva";
    }

    void checkButtonsOpenTheirChecker()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, checker);
        TestEnvironment env;
        CaseWindow cases;
        cases.type(field, text);
        QStringList opened;
        SetModalDriverForTests([&](QDialog &dialog) {
            // Records the checker's name with the text of its first line edit, i.e. the text
            // handed over from the field.
            opened << dialog.objectName() + ":" + dialog.findChild<QLineEdit *>()->text();
        });
        cases.click(button);
        QCOMPARE(opened, QStringList{checker + ":" + text});
        // The check changes neither the field's text nor the focus.
        QCOMPARE(cases.edit(field)->text(), text);
        QCOMPARE(cases.focused(), field);
    }

    void folderNeedsASavedCard()
    {
        TestEnvironment env;
        CaseWindow cases;
        QStringList positions;
        // Records the position shown by the folder dialog and presses its open button.
        const auto openFolder = [&](QDialog &dialog) {
            positions << child<QLabel>(&dialog, "lblMemory")->text();
            child<QPushButton>(&dialog, "btnApriCartella")->click();
        };
        SetModalDriverForTests(openFolder);
        // Before any save there is no position, so a warning is shown and the dialog never opens.
        cases.click("cmdCartella");
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Attenzione: l'abbinamento di una cartella ad una pratica può avvenire soltanto dopo "
                                "che la scheda è stata inserita in archivio."));
        QVERIFY(positions.isEmpty());

        cases.type("txtPratica", "Eredita Verdi");
        cases.pickDate("txtDataInizio", QDate(2024, 1, 1));
        cases.click("cmdSalva");
        SetModalDriverForTests(openFolder);
        cases.click("cmdCartella");
        QCOMPARE(positions, QStringList{"1"});
        // The environment records each opened path; the folder is named after the card's position,
        // here 1, and is created if missing.
        QCOMPARE(env.opened, QStringList{env.path("Pratica_1")});
        QVERIFY(QDir(env.path("Pratica_1")).exists());
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo" << "Prepara la schermata per l'inserimento di una nuova scheda.";
        QTest::newRow("save") << "cmdSalva" << "Salva la scheda corrente in archivio.";
        QTest::newRow("find") << "cmdTrova" << "Trova una scheda in archivio.";
        QTest::newRow("folder") << "cmdCartella" << "Gestisci la cartella abbinata alla scheda corrente.";
        QTest::newRow("attach") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("print") << "cmdStampa" << "Stampa la scheda corrente.";
        QTest::newRow("first") << "cmdPrimo" << "Visualizza la prima scheda in archivio.";
        QTest::newRow("previous") << "cmdIndietro" << "Visualizza la scheda precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti" << "Visualizza la scheda successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo" << "Visualizza l'ultima scheda in archivio.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("open cases") << "cmdScadute" << "Visualizza il riepilogo delle pratiche attualmente aperte.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la guida in linea.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
        QTest::newRow("client import") << "btnCliente" << "Importa i dati dall'archivio anagrafico dei Clienti.";
        QTest::newRow("counterparty import") << "btnControparte" << "Importa i dati dall'archivio anagrafico dei Clienti.";
        QTest::newRow("client code") << "btnCodFiscCli" << "Controlla il codice fiscale.";
        QTest::newRow("counterparty code") << "btnCodFiscCon" << "Controlla il codice fiscale.";
        QTest::newRow("client vat") << "btnIvaCli" << "Controlla il numero di partita IVA.";
        QTest::newRow("counterparty vat") << "btnIvaCon" << "Controlla il numero di partita IVA.";
        QTest::newRow("closed") << "chkChiusa" << "Spunta questa casella per indicare che la pratica è stata chiusa.";
        // Backgrounds clear it: the container, the section panel, a tinted block.
        QTest::newRow("container") << "panContainer" << "";
        QTest::newRow("panel") << "panGenerali" << "";
        QTest::newRow("client block") << "shpCliente" << "";
        QTest::newRow("counterparty block") << "shpControparte" << "";
    }

    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        TestEnvironment env;
        CaseWindow cases;
        QLabel *info = cases.window.panInfo;
        // The hint shown when the window opens with a blank card.
        QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QWidget *widget = cases.widget(control);
        hover(widget);
        QCOMPARE(info->text(), hint);
        // A plain field leaves the hint as it was.
        hover(cases.edit("txtCategoria"));
        QCOMPARE(info->text(), hint);
        // Command buttons never take the focus from the fields.
        if (control.startsWith("cmd"))
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }

    void hintOverTheAntiLaunderingBandIsCleared()
    {
        TestEnvironment env;
        CaseWindow cases;
        cases.click("bluGiudiziali");
        hover(cases.widget("cmdSalva"));
        QVERIFY(!cases.window.panInfo->text().isEmpty());
        hover(cases.widget("shpAntiriciclaggio"));
        QCOMPARE(cases.window.panInfo->text(), QString());
    }

    void closingAndReopeningShowsABlankCardInDatiGenerali()
    {
        TestEnvironment env;
        int launcherShown = 0;
        // Counts each time the launcher is brought back; the window lives in an inner block so it
        // is destroyed before the callback that captures launcherShown is cleared.
        SetLauncher([&] { ++launcherShown; });
        {
            CaseWindow cases;
            QCOMPARE(cases.window.windowTitle(), QStringLiteral(" Causaria - Gestione Pratiche"));
            cases.type("txtPratica", "Non salvata");
            child<QCheckBox>(&cases.window, "chkChiusa")->setChecked(true);
            cases.click("bluPagamenti");
            cases.type("txtCausalePag03", "Acconto");
            cases.click("cmdEsci");
            QCOMPARE(launcherShown, 1);
            QVERIFY(!cases.window.isVisible());
            // Reopening shows a blank card in Dati generali: the unsaved name, cell and box are
            // all gone and nothing was written.
            cases.window.show();
            cases.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&cases.window));
            QCOMPARE(cases.visibleSections(), QStringList{"Generali"});
            QVERIFY(cases.picturesShow("Generali"));
            QCOMPARE(cases.focused(), QStringLiteral("txtPratica"));
            QCOMPARE(cases.edit("txtPratica")->text(), QString());
            QCOMPARE(cases.edit("txtCausalePag03")->text(), QString());
            QVERIFY(!child<QCheckBox>(&cases.window, "chkChiusa")->isChecked());
            QCOMPARE(cases.position(), QString());
            QVERIFY(!QFile::exists(env.path("Pratiche.pro")));
        }
        SetLauncher({});
    }

    void helpShowsTheTopic()
    {
        TestEnvironment env;
        CaseWindow cases;
        QString title, text;
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        cases.click("cmdGuida");
        QCOMPARE(title, QStringLiteral("Applicazione Gestione Pratiche."));
        QVERIFY(text.startsWith("La Gestione Pratiche di Causaria"));
        // Paragraphs are split at blank lines made of CRLF pairs; there must be 14 and none may
        // hold a line break of its own.
        const QStringList paragraphs = PraticheHelpText().split("\r\n\r\n");
        QCOMPARE(paragraphs.size(), 14);
        for (const QString &paragraph : paragraphs)
            QVERIFY(!paragraph.isEmpty() && !paragraph.contains('\n') && !paragraph.contains('\r'));
    }

    // Every single field's caption as the case card's table gives it, by its own field in its
    // own section; every column's title over its cells in its own section; and the rows and
    // display widths the sections are arranged in.
    void formAsItsTable()
    {
        TestEnvironment env;
        CaseWindow cases;
        const QList<Captioned> generali = {
            {"txtPratica", "Nome pratica:"},
            {"txtCategoria", "Categoria:"},
            {"txtDataInizio", "Data apertura:"},
            {"txtDataFine", "Data chiusura:"},
            {"txtOggetto", "Oggetto:"},
            {"txtStato", "Stato attuale:"},
            {"txtProtocolloInt", "Protocollo interno:"},
            {"txtProtocolloGen", "Protocollo generale:"},
            {"txtNumArchivio", "Numero archivio:"},
            {"txtPosizione", "Posizione:"},
            {"txtDataArc", "Data archiviazione:"},
            {"txtDettagli", "Dettagli:"},
            {"txtTariffa", "Tariffa applicata:"},
            {"txtCliente", "Cliente:"},
            {"txtCodFiscCli", "Codice fiscale:"},
            {"txtDittaCli", "Denominazione Ditta:"},
            {"txtIvaCli", "Partita IVA:"},
            {"txtDifensore", "Avvocato difensore:"},
            {"txtTelDifensore", "Recapito telefonico:"},
            {"txtControparte", "Controparte:"},
            {"txtCodFiscCon", "Codice fiscale:"},
            {"txtDittaCon", "Denominazione Ditta:"},
            {"txtIvaCon", "Partita IVA:"},
            {"txtAvversario", "Avvocato avversario:"},
            {"txtTelAvversario", "Recapito telefonico:"},
            {"txtSoggetti", "Altri soggetti interessati:"},
            {"txtQuestioni", "Questioni in sospeso:"},
            {"txtNote", "Note:"},
            {"chkChiusa", "Pratica chiusa"},
        };
        const QList<Captioned> giudiziali = {
            {"txtRegistro", "Registro:"},
            {"txtAtto", "Tipo atto:"},
            {"txtDeposito", "Deposito atto:"},
            {"txtRG", "N. RG / RF:"},
            {"txtAutorita", "Autorità competente:"},
            {"txtForo", "Foro:"},
            {"txtUfficio", "Ufficio Giudiziario:"},
            {"txtSezione", "Sezione:"},
            {"txtIstruttore", "Giudice Istruttore:"},
            {"txtRuolo", "Ruolo:"},
            {"txtGiudice", "Giudice:"},
            {"txtGrado", "Grado di giudizio:"},
            {"txtDataIsc", "Data iscrizione:"},
            {"txtComparizione", "Prima comparizione:"},
            {"txtContributo", "Contributo unificato:"},
            {"txtMediazione", "Mediazione / Conciliazione:"},
            {"txtValore", "Valore causa:"},
            {"txtDomanda", "Domanda giudiziale avanzata dall'Attore:"},
            {"txtMezzi", "Mezzi di prova:"},
            {"txtAttore", "Telefax / E-mail dell'Attore:"},
            {"txtConvenuto", "Telefax / E-mail del Convenuto:"},
            {"txtSentenza", "Sentenza:"},
            {"txtDataSen", "Data sentenza:"},
            {"txtRicorso", "Ricorso:"},
            {"txtDataRic", "Data ricorso:"},
            {"txtAntiriciclaggio", "Dati antiriciclaggio:"},
        };
        // CaptionsMismatch returns an empty string when every caption matches, otherwise a
        // description that is printed on failure.
        QString wrong = CaptionsMismatch(&cases.window, generali + giudiziali);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Each listed control must lie inside its own section's panel.
        for (const auto &[section, table] :
             {std::pair{"panGenerali", generali}, std::pair{"panGiudiziali", giudiziali}}) {
            for (const Captioned &row : table)
                QVERIFY2(cases.widget(section)->isAncestorOf(cases.widget(row.control)), row.control);
        }

        struct ColumnTitle {
            const char *column;
            const char *section;
            const char *title;
        };
        const ColumnTitle columns[] = {
            {"ProtDoc", "Documenti", "Protocollo n."},
            {"DataDoc", "Documenti", "Data:"},
            {"OggettoDoc", "Documenti", "Oggetto del documento:"},
            {"MittenteDoc", "Documenti", "Mittente:"},
            {"DestinatarioDoc", "Documenti", "Destinatario:"},
            {"DataUd", "Udienze", "Data:"},
            {"OraUd", "Udienze", "Ora apertura:"},
            {"OggettoUd", "Udienze", "Oggetto dell'udienza:"},
            {"LuogoUd", "Udienze", "Luogo:"},
            {"GiudiceUd", "Udienze", "Giudice designato:"},
            {"DataAtt", "Attivita", "Data:"},
            {"DescAtt", "Attivita", "Descrizione dell'attività:"},
            {"PersonaAtt", "Attivita", "Persona incaricata:"},
            {"EsitoAtt", "Attivita", "Esito:"},
            {"DataPag", "Pagamenti", "Data:"},
            {"CausalePag", "Pagamenti", "Causale del pagamento:"},
            {"ModalitaPag", "Pagamenti", "Modalità:"},
            {"ImportoPag", "Pagamenti", "Importo:"},
        };
        // Each column title must exist, carry its text, sit on its section's panel and start at
        // the same x as its first cell.
        for (const ColumnTitle &column : columns) {
            auto *title = child<QLabel>(&cases.window, QStringLiteral("tit") + column.column);
            QVERIFY2(title, column.column);
            QCOMPARE(title->text(), QString::fromUtf8(column.title));
            QCOMPARE(title->parentWidget(), cases.widget(QStringLiteral("pan") + column.section));
            QWidget *first = cases.widget(QStringLiteral("txt") + column.column + QStringLiteral("01"));
            QCOMPARE(first->parentWidget(), title->parentWidget());
            QCOMPARE(first->x(), title->x());
        }

        // Each entry gives a row of controls with the display widths they must have; any mismatch
        // comes back as text.
        wrong = RowsMismatch(&cases.window, {
            {{"txtPratica", "txtCategoria", "txtDataInizio", "txtDataFine"}, {309, 205, 124, 124}},
            {{"txtOggetto", "txtStato"}, {523, 257}},
            {{"txtProtocolloInt", "txtProtocolloGen", "txtNumArchivio", "txtPosizione", "txtDataArc"},
             {160, 160, 183, 124, 124}},
            {{"txtDettagli", "txtTariffa"}, {661, 257}},
            {{"txtCliente", "txtCodFiscCli", "txtControparte", "txtCodFiscCon"}, {194, 164, 194, 164}},
            {{"txtDittaCli", "txtIvaCli", "txtDittaCon", "txtIvaCon"}, {220, 164, 220, 164}},
            {{"txtDifensore", "txtTelDifensore", "txtAvversario", "txtTelAvversario"}, {220, 190, 220, 190}},
            {{"txtSoggetti"}, {775}},
            {{"txtQuestioni"}, {792}},
            {{"txtNote", "chkChiusa"}, {709}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = RowsMismatch(&cases.window, {
            {{"txtRegistro", "txtAtto", "txtDeposito", "txtRG"}, {190, 224, 201, 150}},
            {{"txtAutorita", "txtForo", "txtUfficio", "txtSezione"}, {190, 224, 201, 150}},
            {{"txtIstruttore", "txtRuolo", "txtGiudice", "txtGrado"}, {190, 224, 201, 150}},
            {{"txtDataIsc", "txtComparizione", "txtContributo", "txtMediazione", "txtValore"},
             {130, 190, 224, 201, 150}},
            {{"txtDomanda"}, {927}},
            {{"txtMezzi"}, {927}},
            {{"txtAttore", "txtConvenuto"}, {459, 459}},
            {{"txtSentenza", "txtDataSen"}, {768, 150}},
            {{"txtRicorso", "txtDataRic"}, {768, 150}},
            {{"txtAntiriciclaggio"}, {781}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Rows 4 of both sections start at the left edge, left of the section picture's column.
        QCOMPARE(cases.widget("txtDettagli")->x(), cases.widget("txtDomanda")->x());
        QCOMPARE(cases.widget("txtDataIsc")->x(), cases.widget("txtDomanda")->x());
        QVERIFY(cases.widget("txtDettagli")->x() < cases.widget("txtPratica")->x());
        // The client's block left of the counterparty's, alike inside.
        for (const char *field : {"Cliente", "CodFiscCli", "DittaCli", "IvaCli", "Difensore", "TelDifensore"})
            QVERIFY2(cases.widget("shpCliente")->isAncestorOf(cases.widget(QStringLiteral("txt") + field)), field);
        for (const char *field : {"Controparte", "CodFiscCon", "DittaCon", "IvaCon", "Avversario", "TelAvversario"})
            QVERIFY2(cases.widget("shpControparte")->isAncestorOf(cases.widget(QStringLiteral("txt") + field)), field);
        // Fixed sizes of the client block and of the anti-laundering band.
        QCOMPARE(cases.widget("shpCliente")->size(), QSize(450, 166));
        QCOMPARE(cases.widget("shpAntiriciclaggio")->size(), QSize(927, 50));
    }
};

// Builds the QApplication and runs every slot of TestPratiche.
QTEST_MAIN(TestPratiche)
#include "tst_pratiche.moc"

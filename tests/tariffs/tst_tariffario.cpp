/*
 * Tests the tariff card window TfrmTariffario as a user drives it. Each test starts from an empty
 * program folder, seeds the tariff archive where needed, and drives the shown window through typed
 * keys and clicks. It then checks the messages, focus, position label and the fixed-size records
 * in the file. Each record is 4042 bytes, and each field is a length byte followed by room for its
 * text at a fixed offset. storedAt and recordAt read the file back directly, writeTariffs seeds
 * records, and modal dialogs are answered through the modal driver or ChooseInSearch.
 */
#include "clients/SchedaCliente.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/records/ValueTexts.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TariffHelp.h"
#include "tariffs/TfrmTariffario.h"
#include "tests/support/FormTable.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace SchedaTariffa;

namespace {

const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

// The stored text of a field: its length byte and that many bytes after it.
QByteArray storedAt(const QByteArray &record, int offset)
{
    // The length byte is read unsigned, so lengths run from 0 to 255. For example, offset 0 with
    // length 6 returns bytes 1 to 6, "CIV-01".
    return record.mid(offset + 1, quint8(record.at(offset)));
}

// The window as the launcher's tile leaves it, with the steps these tests repeat.
struct TariffWindow : ShownScheda<TfrmTariffario> {
    QCheckBox *flag() { return child<QCheckBox>(&window, "chkTarScontata"); }
    // The three fields every Save needs besides the tariffs.
    void typeRequired(const QString &id)
    {
        type("txtID", id);
        type("txtTipologia", "Civile");
        type("txtDescrizione", "Consulenza");
    }
};

// Records whose ID is "T" + their position, with the given flag texts.
void writeTariffs(const TestEnvironment &env, int count, const QStringList &flags = {})
{
    // Record i gets ID "Ti", Ordinaria i*100 and Scontata i*80. Record 4 holds "400,00" and
    // "320,00", and flags past the given list default to "No".
    const ArchiveFile archive(env.path(FileName), Layout());
    for (int i = 1; i <= count; ++i) {
        Record record(Layout());
        record.setText(ID, QStringLiteral("T%1").arg(i));
        record.setText(Tipologia, QStringLiteral("Tipo %1").arg(i));
        record.setText(Descrizione, QStringLiteral("Servizio %1").arg(i));
        record.setText(Ordinaria, QStringLiteral("%1,00").arg(i * 100));
        record.setText(Scontata, QStringLiteral("%1,00").arg(i * 80));
        record.setText(TarScontata, flags.value(i - 1, QStringLiteral("No")));
        QVERIFY(archive.append(record));
    }
}

Record recordAt(const TestEnvironment &env, int position)
{
    // Positions are 1-based, and the read is assumed to succeed, since the test wrote the record
    // itself.
    return *ArchiveFile(env.path(FileName), Layout()).read(position);
}

} // namespace

class TestTariffario : public QObject
{
    Q_OBJECT
private slots:
    void newCardIsBlankWithZeroTariffs()
    {
        TestEnvironment env;
        TariffWindow tariff;
        QCOMPARE(tariff.window.objectName(), QStringLiteral("frmTariffario"));
        QCOMPARE(tariff.window.windowTitle(), QStringLiteral(" Causaria - Tariffario Servizi"));
        QCOMPARE(tariff.window.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(tariff.focused(), QStringLiteral("txtID"));
        QCOMPARE(tariff.edit("txtOrdinaria")->text(), QStringLiteral("0,00"));
        QCOMPARE(tariff.edit("txtScontata")->text(), QStringLiteral("0,00"));
        // A new card starts with the box cleared, and btnApri stays disabled while there is no
        // request form path.
        QVERIFY(!tariff.flag()->isChecked());
        QCOMPARE(tariff.flag()->text(), QStringLiteral("Tariffa scontata"));
        QCOMPARE(tariff.position(), QString());
        QVERIFY(!child<QPushButton>(&tariff.window, "btnApri")->isEnabled());

        // New empties what a shown record left, the flag included.
        writeTariffs(env, 1, {"Sì"});
        // Showing a record whose flag text is "Sì" checks the box, so cmdNuovo below has a checked
        // box to clear.
        tariff.click("cmdPrimo");
        QVERIFY(tariff.flag()->isChecked());
        child<QLabel>(&tariff.window, "lblFile01")->setText("/doc/a.pdf");
        tariff.window.setFieldText("txtCopia", "/doc/modulo.pdf");
        tariff.click("cmdNuovo");
        for (const char *name : {"txtID", "txtTipologia", "txtDescrizione", "txtCopia"})
            QCOMPARE(tariff.edit(name)->text(), QString());
        QCOMPARE(tariff.edit("txtOrdinaria")->text(), QStringLiteral("0,00"));
        QVERIFY(!tariff.flag()->isChecked());
        QCOMPARE(child<QLabel>(&tariff.window, "lblFile01")->text(), QString());
        QCOMPARE(tariff.position(), QString());
        QCOMPARE(tariff.focused(), QStringLiteral("txtID"));
    }

    void firstCardIsAppendedWithTheRecordBytesThenOverwritten()
    {
        TestEnvironment env;
        TariffWindow tariff;
        tariff.typeRequired("CIV-01");
        tariff.flag()->setChecked(true);
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), appended);
        QCOMPARE(tariff.position(), QStringLiteral("1"));

        QByteArray bytes = env.readFile(FileName);
        // One record is 4042 bytes. The offsets follow from the field sizes: ID at 0 takes 1+20
        // bytes, so Tipologia is at 21, and Tipologia's 1+50 bytes put Descrizione at 72.
        QCOMPARE(bytes.size(), 4042);
        QCOMPARE(storedAt(bytes, 0), QByteArray("CIV-01"));
        QCOMPARE(storedAt(bytes, 21), QByteArray("Civile"));
        QCOMPARE(storedAt(bytes, 72), QByteArray("Consulenza"));
        // Both tariffs are stored as the window's default "0,00", in 16-byte slots at 323 and 339,
        // so at most 15 characters each.
        QCOMPARE(storedAt(bytes, 323), QByteArray("0,00"));
        QCOMPARE(storedAt(bytes, 339), QByteArray("0,00"));
        // The flag occupies three bytes at 2533, a length byte and two text bytes, just before
        // File01 at 2536.
        QCOMPARE(bytes.mid(2533, 3), QByteArray("\x02\x53\xEC"));

        // The same card saved again overwrites position 1 in place; the size stays one record and
        // only the flag bytes change.
        tariff.flag()->setChecked(false);
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        QCOMPARE(tariff.position(), QStringLiteral("1"));
        bytes = env.readFile(FileName);
        QCOMPARE(bytes.size(), 4042);
        QCOMPARE(bytes.mid(2533, 3), QByteArray("\x02\x4E\x6F"));
    }

    void savingCardSevenOfTwelveRewritesOnlyIt()
    {
        TestEnvironment env;
        writeTariffs(env, 12);
        const QByteArray before = env.readFile(FileName);
        TariffWindow tariff;
        // Last is 12, and five steps back land on record 7.
        tariff.click("cmdUltimo");
        for (int i = 0; i < 5; ++i)
            tariff.click("cmdIndietro");
        QCOMPARE(tariff.position(), QStringLiteral("7"));
        QCOMPARE(tariff.edit("txtID")->text(), QStringLiteral("T7"));
        tariff.type("txtNote", "rivista");
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);

        const QByteArray after = env.readFile(FileName);
        QCOMPARE(after.size(), 12 * 4042);
        // Record 7 spans bytes 6*4042 to 7*4042, so the six records before it and the five after
        // it must be byte-identical.
        QCOMPARE(after.left(6 * 4042), before.left(6 * 4042));
        QCOMPARE(after.mid(7 * 4042), before.mid(7 * 4042));
        QCOMPARE(recordAt(env, 7).text(Note), QStringLiteral("rivista"));
        QCOMPARE(recordAt(env, 7).text(ID), QStringLiteral("T7"));
    }

    void saveChecks_data()
    {
        QTest::addColumn<QStringList>("values"); // ID, Tipologia, Descrizione, Ordinaria, Scontata
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row gives the five typed values, then the expected warning and the field that must
        // get focus. The first empty required field in order decides the warning.
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << need + "il codice identificativo del servizio."
                                   << "txtID";
        QTest::newRow("blank code") << QStringList{"   ", "Civile", "Consulenza", "1,00", "1,00"}
                                    << need + "il codice identificativo del servizio." << "txtID";
        QTest::newRow("type") << QStringList{"C1", "", "Consulenza", "1,00", "1,00"}
                              << need + "la tipologia di servizio." << "txtTipologia";
        QTest::newRow("description") << QStringList{"C1", "Civile", " ", "1,00", "1,00"}
                                     << need + "la descrizione del servizio." << "txtDescrizione";
        QTest::newRow("ordinary emptied, not left") << QStringList{"C1", "Civile", "Consulenza", "", "1,00"}
                                                    << need + "la tariffa ordinaria." << "txtOrdinaria";
        QTest::newRow("discounted emptied, not left") << QStringList{"C1", "Civile", "Consulenza", "1,00", ""}
                                                      << need + "la tariffa scontata." << "txtScontata";
    }
    void saveChecks()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestEnvironment env;
        TariffWindow tariff;
        // An emptied tariff is typed last, so that it is still being typed in (never left)
        // when Save is clicked: leaving it would show "0,00".
        const char *fields[] = {"txtID", "txtTipologia", "txtDescrizione", "txtOrdinaria", "txtScontata"};
        // The three text fields are always typed, even when empty. Non-empty tariffs are typed in
        // place.
        for (int i = 0; i < 5; ++i) {
            if (i < 3 || !values.at(i).isEmpty())
                tariff.type(fields[i], values.at(i));
        }
        // Emptied tariffs are typed after everything else. In the "ordinary emptied" row,
        // txtOrdinaria is emptied last and still has focus when Save is clicked.
        for (int i = 3; i < 5; ++i) {
            if (values.at(i).isEmpty())
                tariff.type(fields[i], QString());
        }
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(tariff.focused(), focus);
        // A refused save creates no archive file.
        QVERIFY(!QFileInfo::exists(env.path(FileName)));
        QCOMPARE(tariff.position(), QString());
    }

    void tariffsAreNormalisedWhenLeftAndWhenSaved()
    {
        TestEnvironment env;
        TariffWindow tariff;
        tariff.type("txtOrdinaria", "12");
        // Return leaves the field: "12" becomes "12,00" and focus moves on to txtScontata.
        QTest::keyClick(tariff.edit("txtOrdinaria"), Qt::Key_Return);
        QCOMPARE(tariff.edit("txtOrdinaria")->text(), QStringLiteral("12,00"));
        QCOMPARE(tariff.focused(), QStringLiteral("txtScontata"));
        tariff.type("txtScontata", "");
        QTest::keyClick(tariff.edit("txtScontata"), Qt::Key_Return);
        // A field left empty is filled back with "0,00".
        QCOMPARE(tariff.edit("txtScontata")->text(), QStringLiteral("0,00"));
        tariff.type("txtScontata", "9a.5,5");
        // The field takes only digits and the comma as typed, so "9a.5,5" shows "95,5" before it
        // is left.
        QCOMPARE(tariff.edit("txtScontata")->text(), QStringLiteral("95,5"));

        // Still being typed in when Save is clicked: stored as leaving would show it.
        tariff.typeRequired("C1");
        // typeRequired moved focus away from txtScontata, so "95,5" was left and normalized.
        // "1,2,3" is still being typed when Save is clicked.
        tariff.type("txtOrdinaria", "1,2,3");
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        const QByteArray bytes = env.readFile(FileName);
        // The unleft "1,2,3" is stored as leaving it shows it, "0,00", and the earlier "95,5" is
        // stored as "95,50".
        QCOMPARE(storedAt(bytes, 323), QByteArray("0,00"));
        QCOMPARE(storedAt(bytes, 339), QByteArray("95,50"));
        QCOMPARE(tariff.edit("txtOrdinaria")->text(), QStringLiteral("0,00"));
    }

    // A click into the default "0,00" selects it wherever it lands, so what is typed
    // replaces it; a click into any other amount puts the caret where it lands.
    void clickIntoTheDefaultTariffTypesOverIt()
    {
        TestEnvironment env;
        TariffWindow tariff;
        tariff.typeRequired("C1");
        QLineEdit *ordinary = tariff.edit("txtOrdinaria");
        QCOMPARE(ordinary->text(), QStringLiteral("0,00"));
        // Clicks near the right edge, past the text. The default is still selected as a whole, so
        // "500" replaces it rather than being appended to it.
        QTest::mouseClick(ordinary, Qt::LeftButton, {}, QPoint(ordinary->width() - 6, ordinary->height() / 2));
        QCOMPARE(tariff.focused(), QStringLiteral("txtOrdinaria"));
        QTest::keyClicks(ordinary, "500");
        QTest::keyClick(ordinary, Qt::Key_Return);
        QCOMPARE(ordinary->text(), QStringLiteral("500,00"));

        QLineEdit *discounted = tariff.edit("txtScontata");
        // Focus came here from the Return in txtOrdinaria, so the typed text replaces this field's
        // default "0,00".
        QTest::keyClicks(discounted, "12,5");
        QTest::keyClick(discounted, Qt::Key_Return);
        QCOMPARE(discounted->text(), QStringLiteral("12,50"));
        QPoint betweenTwoAndComma(0, discounted->height() / 2);
        // Scans rightward for the first x whose caret position is 2, between "12" and the comma,
        // and stops at the field's width if none is found.
        while (discounted->cursorPositionAt(betweenTwoAndComma) != 2 && betweenTwoAndComma.x() < discounted->width())
            betweenTwoAndComma.rx()++;
        QTest::mouseClick(discounted, Qt::LeftButton, {}, betweenTwoAndComma);
        QCOMPARE(tariff.focused(), QStringLiteral("txtScontata"));
        // A non-default amount is not selected on click, and the caret lands where clicked.
        QVERIFY(!discounted->hasSelectedText());
        QCOMPARE(discounted->cursorPosition(), 2);

        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        const QByteArray bytes = env.readFile(FileName);
        QCOMPARE(storedAt(bytes, 323), QByteArray("500,00"));
        QCOMPARE(storedAt(bytes, 339), QByteArray("12,50"));
    }

    void duplicateNeedsAnArchivedCardAndKeepsTheTariffs()
    {
        TestEnvironment env;
        // Only the fourth record has its flag set, so duplicating it must carry a checked box.
        writeTariffs(env, 5, {"No", "No", "No", "Sì", "No"});
        Record fourth = recordAt(env, 4);
        fourth.setText(Copia, u"/moduli/richiesta.pdf");
        fourth.setText(File02, u"/doc/allegato.pdf");
        fourth.setText(Desc02, u"Allegato");
        fourth.setText(Note, u"nota");
        // Gives record 4 a request form, an attachment and a note in place, so the test can tell
        // which of them the duplicate keeps.
        QVERIFY(ArchiveFile(env.path(FileName), Layout()).overwrite(4, fourth));
        const QByteArray before = env.readFile(FileName);

        TariffWindow tariff;
        tariff.type("txtID", "non salvata");
        // The typed card is not archived, so duplicating is refused with a warning and the typed
        // ID stays.
        tariff.click("cmdDuplica");
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                         "soltanto dopo che questa è stata inserita in archivio."));
        QCOMPARE(tariff.edit("txtID")->text(), QStringLiteral("non salvata"));

        tariff.click("cmdUltimo");
        tariff.click("cmdIndietro");
        QCOMPARE(tariff.position(), QStringLiteral("4"));
        QVERIFY(child<QPushButton>(&tariff.window, "btnApri")->isEnabled());
        env.messages.clear();
        // Cleared first, so the last message can only come from this duplicate.
        tariff.click("cmdDuplica");
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                "Al termine premere Salva per inserire la scheda in archivio."));
        QCOMPARE(tariff.focused(), QStringLiteral("txtID"));
        // The duplicate is a new card: no position, and ID, request form and attachments cleared,
        // which also disables btnApri.
        QCOMPARE(tariff.position(), QString());
        QCOMPARE(tariff.edit("txtID")->text(), QString());
        QCOMPARE(tariff.edit("txtCopia")->text(), QString());
        QVERIFY(!child<QPushButton>(&tariff.window, "btnApri")->isEnabled());
        for (const char *slot : {"lblFile02", "lblDesc02"})
            QCOMPARE(child<QLabel>(&tariff.window, slot)->text(), QString());
        // Tariffs, type, note and flag are carried over from record 4.
        QCOMPARE(tariff.edit("txtOrdinaria")->text(), QStringLiteral("400,00"));
        QCOMPARE(tariff.edit("txtScontata")->text(), QStringLiteral("320,00"));
        QCOMPARE(tariff.edit("txtTipologia")->text(), QStringLiteral("Tipo 4"));
        QCOMPARE(tariff.edit("txtNote")->text(), QStringLiteral("nota"));
        QVERIFY(tariff.flag()->isChecked());

        tariff.type("txtID", "T6");
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        QCOMPARE(tariff.position(), QStringLiteral("6"));
        // Saving the duplicate appends it as record 6, and the first five records stay
        // byte-identical.
        QCOMPARE(env.readFile(FileName).left(5 * 4042), before);
        const Record copy = recordAt(env, 6);
        QCOMPARE(copy.text(ID), QStringLiteral("T6"));
        QCOMPARE(copy.text(Copia), QString());
        QCOMPARE(copy.text(File02), QString());
        QCOMPARE(copy.text(Scontata), QStringLiteral("320,00"));
        QCOMPARE(copy.text(TarScontata), QStringLiteral("Sì"));
    }

    // Only "Sì" and "No" move the box; any other stored text leaves it as it was.
    void flagFollowsOnlyItsTwoTexts()
    {
        TestEnvironment env;
        // Stored flags in order: "Sì", a lowercase variant, "No", empty, and an uppercase-accent
        // variant.
        writeTariffs(env, 5, {"Sì", "si", "No", "", "SÌ"});
        TariffWindow tariff;
        QList<bool> shown;
        tariff.click("cmdPrimo");
        shown.append(tariff.flag()->isChecked());
        for (int i = 0; i < 4; ++i) {
            tariff.click("cmdAvanti");
            shown.append(tariff.flag()->isChecked());
        }
        // Record 1 checks the box. Record 2's text is neither of the two known texts, so the box
        // stays checked. "No" clears it, and the two after leave it cleared.
        QCOMPARE(shown, QList<bool>({true, true, false, false, false}));
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Every field typed with a value of its own lands at its own offset and comes back
    // into its own control: two fields swapped in the window's table would show here.
    void everyFieldIsStoredAtItsOwnOffsetAndShownBack()
    {
        struct Typed {
            const char *control;
            const char *value;
            int offset;
        };
        // Each value is distinct, so a stored field that lands at the wrong offset or control
        // shows up. Each offset is the previous one plus that field's length byte and room.
        static const Typed typed[] = {
            {"txtID", "ID1", 0},                {"txtTipologia", "Tipologia2", 21},
            {"txtDescrizione", "Descr3", 72},   {"txtOrdinaria", "4,00", 323},
            {"txtScontata", "5,00", 339},       {"txtSpese", "Spese6", 355},
            {"txtPersona", "Persona7", 606},    {"txtCodFisc", "CF8", 657},
            {"txtRecapito", "Tel9", 674},       {"txtEmail", "e10@x.it", 725},
            {"txtUffici", "Uffici11", 776},     {"txtRequisiti", "Requisiti12", 1027},
            {"txtDocumenti", "Documenti13", 1278}, {"txtPagamento", "Pagamento14", 1529},
            {"txtTempi", "Tempi15", 1780},      {"txtNote", "Note16", 2031},
        };
        // The attachment labels have no key input, so their texts are set directly. Each slot is
        // 251 bytes: 2536, 2787 and so on, ending at 3791 + 251 = 4042.
        static const Typed labels[] = {
            {"lblFile01", "/f/19", 2536}, {"lblFile02", "/f/20", 2787}, {"lblFile03", "/f/21", 3038},
            {"lblDesc01", "Desc22", 3289}, {"lblDesc02", "Desc23", 3540}, {"lblDesc03", "Desc24", 3791},
        };
        TestEnvironment env;
        TariffWindow tariff;
        for (const Typed &field : typed)
            tariff.type(field.control, QString::fromUtf8(field.value));
        // The request form is set directly, at offset 2282, between Note (2031 + 251) and the flag
        // at 2533.
        tariff.window.setFieldText("txtCopia", "/moduli/17.pdf");
        for (const Typed &label : labels)
            child<QLabel>(&tariff.window, label.control)->setText(QString::fromUtf8(label.value));
        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);

        const QByteArray bytes = env.readFile(FileName);
        QCOMPARE(bytes.size(), 4042);
        for (const Typed &field : typed)
            QVERIFY2(storedAt(bytes, field.offset) == QByteArray(field.value), field.control);
        for (const Typed &label : labels)
            QVERIFY2(storedAt(bytes, label.offset) == QByteArray(label.value), label.control);
        QCOMPARE(storedAt(bytes, 2282), QByteArray("/moduli/17.pdf"));

        // cmdNuovo blanks the card first, so every value checked below must have come back from
        // the file.
        tariff.click("cmdNuovo");
        tariff.click("cmdPrimo");
        for (const Typed &field : typed)
            QVERIFY2(tariff.window.fieldText(field.control) == QString::fromUtf8(field.value), field.control);
        for (const Typed &label : labels)
            QCOMPARE(child<QLabel>(&tariff.window, label.control)->text(), QString::fromUtf8(label.value));
        QCOMPARE(tariff.edit("txtCopia")->text(), QStringLiteral("/moduli/17.pdf"));
        // A record loaded with a request form path enables btnApri.
        QVERIFY(child<QPushButton>(&tariff.window, "btnApri")->isEnabled());
    }

    void enterWalksTheFieldsToTheRequestForm()
    {
        TestEnvironment env;
        TariffWindow tariff;
        // Seventeen fields in Enter order. Starting on txtID, sixteen presses reach txtCopia.
        const QStringList order = {"txtID", "txtTipologia", "txtDescrizione", "txtOrdinaria", "txtScontata",
                                   "txtSpese", "txtPersona", "txtCodFisc", "txtRecapito", "txtEmail",
                                   "txtUffici", "txtRequisiti", "txtDocumenti", "txtPagamento", "txtTempi",
                                   "txtNote", "txtCopia"};
        QStringList visited = {tariff.focused()};
        for (int i = 1; i < order.size(); ++i) {
            // Each Return goes to whichever widget has focus at that moment, as the user's key
            // would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited.append(tariff.focused());
        }
        QCOMPARE(visited, order);
        // With focus on the request form, effCopia is shown and effNote is hidden.
        QVERIFY(child<QWidget>(&tariff.window, "effCopia")->isVisible());
        QVERIFY(!child<QWidget>(&tariff.window, "effNote")->isVisible());
        // Enter in the request form is one of the keys that browse: cancelled, nothing changes.
        QTest::keyClick(tariff.edit("txtCopia"), Qt::Key_Return);
        // Return in txtCopia opened the file chooser once, with this title and filter. No path was
        // queued, so it counts as cancelled.
        QCOMPARE(env.fileDialogs, QStringList({"Selezionare il file da allegare:|Tutti i file (*)"}));
        QCOMPARE(tariff.focused(), QStringLiteral("txtCopia"));
    }

    void keyRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each row gives a field, what is typed and what the field then shows: capitals for the
        // fiscal code, trimming for the e-mail, and only digits and comma for money.
        QTest::newRow("fiscal code in capitals") << "txtCodFisc" << " rssmra80a01h501u" << "RSSMRA80A01H501U";
        QTest::newRow("e-mail trimmed") << "txtEmail" << " Ada@Studio.it " << "Ada@Studio.it";
        QTest::newRow("money takes digits and comma") << "txtOrdinaria" << "1.250,5 e" << "1250,5";
        // One character past the limit is dropped: ID holds 20 and each tariff 15, matching their
        // record slots.
        QTest::newRow("code limit") << "txtID" << QString(21, 'x') << QString(20, 'x');
        QTest::newRow("tariff limit") << "txtScontata" << QString(16, '9') << QString(15, '9');
        QTest::newRow("plain text as typed") << "txtNote" << " a b " << " a b ";
    }
    void keyRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestEnvironment env;
        TariffWindow tariff;
        // type replaces the whole text by selecting it and typing, so what shows is only what the
        // key rules kept.
        tariff.type(qPrintable(field), typed);
        QCOMPARE(tariff.edit(qPrintable(field))->text(), shown);
    }

    void requestFormKeysAndApri()
    {
        TestEnvironment env;
        TariffWindow tariff;
        QLineEdit *path = tariff.edit("txtCopia");
        auto *apri = child<QPushButton>(&tariff.window, "btnApri");
        path->setFocus();
        // Any letter key in the request form opens the chooser, here with M, and takes the queued
        // path.
        env.chosenFiles << "/moduli/richiesta servizio.pdf";
        QTest::keyClick(path, Qt::Key_M);
        QCOMPARE(path->text(), QStringLiteral("/moduli/richiesta servizio.pdf"));
        QVERIFY(apri->isEnabled());
        QTest::mouseClick(apri, Qt::LeftButton);
        // Apri sends the stored path to the opener unchanged, spaces included.
        QCOMPARE(env.opened, QStringList({"/moduli/richiesta servizio.pdf"}));

        // A path the record could not hold whole is refused with a word; the old one stays.
        env.chosenFiles << QStringLiteral("/moduli/申请.pdf") << "/" + QString(250, 'a');
        // The button takes the non-Latin path, and Return takes the 251-character path, one past
        // the 250 Copia holds (2282 + 251 = 2533). Both are refused.
        QTest::mouseClick(child<QPushButton>(&tariff.window, "btnSfoglia"), Qt::LeftButton);
        QTest::keyClick(path, Qt::Key_Return);
        // One warning for each refused path, with the old path kept.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(path->text(), QStringLiteral("/moduli/richiesta servizio.pdf"));

        // A cancelled dialog keeps the path; Backspace empties it and disables Apri.
        QTest::keyClick(path, Qt::Key_Enter);
        // Enter opens the chooser a fourth time. The queue is empty, so the dialog answers as
        // cancelled.
        QCOMPARE(path->text(), QStringLiteral("/moduli/richiesta servizio.pdf"));
        QTest::keyClick(path, Qt::Key_Backspace);
        QCOMPARE(path->text(), QString());
        QVERIFY(!apri->isEnabled());
        // Four chooser openings: the M key, btnSfoglia, Return and Enter. Backspace did not open
        // one.
        QCOMPARE(env.fileDialogs.size(), 4);

        tariff.window.setFieldText("txtCopia", "/moduli/b.pdf");
        QVERIFY(apri->isEnabled());
        // The clear image empties the request form and disables Apri, just like Backspace.
        QTest::mouseClick(child<QWidget>(&tariff.window, "imgCancella01"), Qt::LeftButton);
        QCOMPARE(path->text(), QString());
        QVERIFY(!apri->isEnabled());
    }

    void fiscalCodeButtonOpensItsChecker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QString>("preset");
        // An empty field opens the fiscal code checker with nothing preset.
        QTest::newRow("empty") << "" << "frmCodFisc" << "";
        QTest::newRow("fiscal code") << "rssmra80a01h501u" << "frmCodFisc" << "RSSMRA80A01H501U";
        // Eleven digits open the VAT number checker instead, preset with the digits.
        QTest::newRow("eleven digits") << "12345678901" << "frmPartitaIva" << "12345678901";
    }
    void fiscalCodeButtonOpensItsChecker()
    {
        QFETCH(QString, text);
        QFETCH(QString, checker);
        QFETCH(QString, preset);
        TestEnvironment env;
        TariffWindow tariff;
        tariff.type("txtCodFisc", text);
        QString opened, shown;
        SetModalDriverForTests([&](QDialog &dialog) {
            opened = dialog.objectName();
            // Reads the first line edit found in the checker, which the test takes to hold the
            // preset.
            shown = dialog.findChild<QLineEdit *>()->text();
        });
        tariff.click("btnCodFisc");
        SetModalDriverForTests({});
        QCOMPARE(opened, checker);
        QCOMPARE(shown, preset);
    }

    void emailButtonHandsTheAddressToTheOpener()
    {
        TestEnvironment env;
        TariffWindow tariff;
        // An empty address still goes to the opener, as a bare "mailto:".
        tariff.click("btnEmail");
        tariff.type("txtEmail", "ada@studio.it");
        tariff.click("btnEmail");
        QCOMPARE(env.opened, QStringList({"mailto:", "mailto:ada@studio.it"}));
    }

    // The red arrow fills the person in charge from the client chosen in the client
    // search, and touches nothing else of the card.
    void clientImportFillsThePersonInChargeOnly()
    {
        TestEnvironment env;
        Record client(SchedaCliente::Layout());
        const QString surname = QStringLiteral("Abbondanzieri-Montecatini de' Medici");
        const QString name = QStringLiteral("Giovanni Battista Maria");
        // Surname, space and name make 60 characters, ten more than Persona's 50-character slot
        // (606 to 657).
        QCOMPARE(surname.size() + 1 + name.size(), 60);
        client.setText(SchedaCliente::Cognome, surname);
        client.setText(SchedaCliente::Nome, name);
        client.setText(SchedaCliente::CodFisc, u"BBNGNN70A01H501Z");
        client.setText(SchedaCliente::Recapito, u"333 1234567");
        client.setText(SchedaCliente::Email, u"gb@medici.it");
        client.setText(SchedaCliente::Note, u"non importata");
        QVERIFY(ArchiveFile(env.path("Clienti.pro"), SchedaCliente::Layout()).append(client));
        writeTariffs(env, 2);

        TariffWindow tariff;
        tariff.click("cmdUltimo");
        tariff.type("txtNote", "a mano");
        // Imports through the client search by choosing the only client. The search's key label
        // reads "tariffario" as the caller.
        const QString key = ChooseInSearch([&] { tariff.click("impPersona"); });
        QCOMPARE(key, QStringLiteral("tariffario"));
        QCOMPARE(tariff.edit("txtPersona")->text(), surname + ' ' + name);
        QCOMPARE(tariff.edit("txtCodFisc")->text(), QStringLiteral("BBNGNN70A01H501Z"));
        QCOMPARE(tariff.edit("txtRecapito")->text(), QStringLiteral("333 1234567"));
        QCOMPARE(tariff.edit("txtEmail")->text(), QStringLiteral("gb@medici.it"));
        // The note typed by hand and the shown record's ID survive the import.
        QCOMPARE(tariff.edit("txtNote")->text(), QStringLiteral("a mano"));
        QCOMPARE(tariff.edit("txtID")->text(), QStringLiteral("T2"));
        QCOMPARE(tariff.position(), QStringLiteral("2"));

        tariff.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        // The window shows all 60 characters, but the record keeps only the first 50.
        QCOMPARE(recordAt(env, 2).text(Persona), (surname + ' ' + name).left(50));
    }

    void archiveFailureLeavesTheCardAsItWas()
    {
        TestEnvironment env;
        // A folder at the archive's path makes every open of it fail.
        QVERIFY(QDir().mkpath(env.path(FileName))); // cannot be opened as a file
        TariffWindow tariff;
        tariff.typeRequired("C1");
        tariff.flag()->setChecked(true);
        // Navigation and Save each report the archive error, and the typed card, its flag and its
        // empty position stay untouched.
        for (const char *command : {"cmdPrimo", "cmdAvanti", "cmdUltimo", "cmdSalva"}) {
            env.messages.clear();
            tariff.click(command);
            QCOMPARE(env.messages.lastKind(), MessageKind::Error);
            QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
            QCOMPARE(tariff.position(), QString());
            QCOMPARE(tariff.edit("txtID")->text(), QStringLiteral("C1"));
            QVERIFY(tariff.flag()->isChecked());
        }
    }

    // A record cut short at the end of the file is not counted: navigation never shows
    // half a record over the card.
    void partialLastRecordIsNotShown()
    {
        TestEnvironment env;
        writeTariffs(env, 2);
        QByteArray bytes = env.readFile(FileName);
        // Two whole records plus 2000 bytes make 10084 bytes, and 10084 / 4042 counts only 2 whole
        // records.
        env.writeFile(FileName, bytes + bytes.left(2000));
        TariffWindow tariff;
        tariff.click("cmdUltimo");
        QCOMPARE(tariff.position(), QStringLiteral("2"));
        QCOMPARE(tariff.edit("txtID")->text(), QStringLiteral("T2"));
        tariff.click("cmdAvanti");
        // Forward from the last whole record stays on 2, with no message about the trailing
        // partial record.
        QCOMPARE(tariff.position(), QStringLiteral("2"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void toolbarHintsAndHelp()
    {
        TestEnvironment env;
        TariffWindow tariff;
        // The six groups, in order: no folder command in this window.
        QStringList commands;
        QList<QWidget *> bar = child<QWidget>(&tariff.window, "panComandi")->findChildren<QWidget *>();
        // Sorted by x, so the list follows the toolbar's order on screen rather than the order the
        // children were created.
        std::sort(bar.begin(), bar.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        for (QWidget *widget : bar) {
            // Only commands and the position label are kept, so separators and other bar widgets
            // are left out.
            if (widget->objectName().startsWith("cmd") || widget->objectName() == "lblPosizione")
                commands.append(widget->objectName());
        }
        QCOMPARE(commands, QStringList({"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa",
                                        "cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo",
                                        "cmdEsporta", "cmdScontate", "cmdGuida", "cmdEsci"}));

        const std::pair<const char *, const char *> hints[] = {
            {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
            {"cmdScontate", "Visualizza il riepilogo dei servizi con tariffa scontata."},
            {"impPersona", "Importa i dati dall'archivio anagrafico dei Clienti."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"btnSfoglia", "Seleziona il file del modulo da allegare alla scheda corrente."},
            {"btnApri", "Apri il file del modulo allegato alla scheda corrente."},
            {"imgCancella01", "Cancella la copia digitale del modulo per la richiesta del servizio."},
            {"chkTarScontata", "Spunta questa casella per indicare che il servizio viene fornito a tariffa scontata."},
            {"panRecord", ""},
        };
        for (const auto &[control, hint] : hints) {
            // Sent to the control itself: the offscreen screen is narrower than the card.
            QWidget *widget = child<QWidget>(&tariff.window, control);
            // A mouse move at (3, 3) inside each control makes panInfo show that control's hint.
            // Over panRecord the hint is empty.
            QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
            QVERIFY2(tariff.window.panInfo->text() == QString::fromUtf8(hint), qPrintable(QString(control) + ": " + tariff.window.panInfo->text()));
        }

        QString title, text;
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        tariff.click("cmdGuida");
        SetModalDriverForTests({});
        QCOMPARE(title, QStringLiteral("Applicazione Tariffario Servizi."));
        QVERIFY(text.startsWith("Il Tariffario Servizi di Causaria"));
        // The help texts are split into paragraphs by blank lines: nine for the card and three for
        // the export window.
        QCOMPARE(TariffarioHelpText().split("\r\n\r\n").size(), 9);
        QCOMPARE(ExpTariffarioHelpText().split("\r\n\r\n").size(), 3);
    }

    void commandsOpenTheirDialogsOverTheWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("find") << "cmdTrova" << "frmTrovaTariffario";
        QTest::newRow("attachments") << "cmdFile" << "frmAllegaCartella";
        QTest::newRow("print") << "cmdStampa" << "frmStampaTariffa";
        QTest::newRow("export") << "cmdEsporta" << "frmExpTariffario";
        QTest::newRow("discounted list") << "cmdScontate" << "frmTariffeScontate";
        QTest::newRow("client import") << "impPersona" << "frmTrovaClienti";
    }
    void commandsOpenTheirDialogsOverTheWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        TestEnvironment env;
        TariffWindow tariff;
        QString opened, key;
        QWidget *owner = nullptr;
        SetModalDriverForTests([&](QDialog &shown) {
            opened = shown.objectName();
            owner = shown.parentWidget();
            // Not every dialog has a key label, so the key stays empty for those.
            if (auto *memory = shown.findChild<QLabel *>("lblMemory"))
                key = memory->text();
        });
        tariff.click(qPrintable(command));
        SetModalDriverForTests({});
        QCOMPARE(opened, dialog);
        // Each dialog is parented to the tariff window, not opened on its own.
        QCOMPARE(owner, &tariff.window);
        // Only find, attachments and client import are opened with the caller key "tariffario".
        if (command == "cmdTrova" || command == "cmdFile" || command == "impPersona")
            QCOMPARE(key, QStringLiteral("tariffario"));
    }

    // Every field's caption as the tariff card's table gives it, by its own field.
    void captionsStandByTheirFields()
    {
        TestEnvironment env;
        TariffWindow tariff;
        // CaptionsMismatch returns an empty string when every caption stands by its field, and
        // otherwise a text naming the mismatches, which the failure message shows.
        const QString wrong = CaptionsMismatch(&tariff.window, {
            {"txtID", "Codice ID servizio:"},
            {"txtTipologia", "Tipologia:"},
            {"txtDescrizione", "Descrizione:"},
            {"txtOrdinaria", "Tariffa ordinaria:"},
            {"txtScontata", "Tariffa scontata:"},
            {"txtSpese", "Spese accessorie:"},
            {"txtPersona", "Persona addetta:"},
            {"txtCodFisc", "Codice fiscale:"},
            {"txtRecapito", "Tel. preferenziale:"},
            {"txtEmail", "E-mail:"},
            {"txtUffici", "Uffici interessati:"},
            {"txtRequisiti", "Requisiti necessari:"},
            {"txtDocumenti", "Documenti richiesti:"},
            {"txtPagamento", "Modalità pagamento:"},
            {"txtTempi", "Tempi occorrenti:"},
            {"txtNote", "Note:"},
            {"txtCopia", "Modulo richiesta servizio:"},
            {"chkTarScontata", "Tariffa scontata"},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestTariffario)
#include "tst_tariffario.moc"

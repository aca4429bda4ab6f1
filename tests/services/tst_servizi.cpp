/*
 * Drives the service-register window through its real widgets, as a user would, and checks what
 * each action leaves behind. Each test builds a TestEnvironment and a ServiceWindow on the 2024
 * archive. It then types, clicks or presses keys, and compares the messages shown, the focused
 * field, the card position and the raw bytes in 2024.ser. Archives are seeded beforehand with
 * ArchiveFile so navigation, overwrite and import tests start from known records. storedAt and
 * recordAt read fields back by fixed offsets. init fixes the clock before every test, and cleanup
 * clears it along with any modal driver, so no dialog answer leaks into the next test.
 */
#include "clients/SchedaCliente.h"
#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "services/SchedaServizio.h"
#include "services/ServiziHelp.h"
#include "services/TfrmServizi.h"
#include "shell/Manual.h"
#include "tests/support/FormTable.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"
#include "tariffs/SchedaTariffa.h"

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

// Expected confirmation after Save appends a new record to the archive.
const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Expected confirmation after Save rewrites the record the card was loaded from.
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shared prefix of every required-field warning; each check in saveChecksInOrder_data appends the
// name of the missing field.
const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// Derived from the offsets below: text fields are 251 bytes apart (a length byte plus 250 bytes),
// and the last one starts at 3507, so 3507 + 251 = 3758. File sizes are checked as multiples of
// this.
constexpr int recordSize = 3758;

// The stored text of a field: its length byte and that many bytes after it.
QByteArray storedAt(const QByteArray &bytes, int offset)
{
    // The cast to quint8 keeps a length byte above 127 from reading as negative. For example,
    // length byte 6 at offset 0 yields bytes 1 to 6, "S-0042".
    return bytes.mid(offset + 1, quint8(bytes.at(offset)));
}

QByteArray recordAt(const QByteArray &bytes, int position)
{
    // Positions are 1-based, like the card's position field, so position 7 starts at 6 * 3758 =
    // 22548.
    return bytes.mid((position - 1) * recordSize, recordSize);
}

// A service record with the seven required fields and whatever else is given.
Record service(const QString &id, const QHash<int, QString> &more = {})
{
    // Fills the fields Save requires, plus Pagato, so seeded records look like cards saved through
    // the window.
    Record record(SchedaServizio::Layout());
    record.setText(SchedaServizio::ID, id);
    record.setText(SchedaServizio::Tipologia, QStringLiteral("Consulenza"));
    record.setText(SchedaServizio::Descrizione, QStringLiteral("Parere di ") + id);
    record.setText(SchedaServizio::Tariffa, QStringLiteral("100,00"));
    record.setText(SchedaServizio::DataRic, QStringLiteral("01/02/2024"));
    record.setText(SchedaServizio::Cliente, QStringLiteral("Rossi Mario"));
    record.setText(SchedaServizio::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    record.setText(SchedaServizio::Pagato, QStringLiteral("No"));
    // Applied after the defaults, so a caller can override any of them, such as Pagato or DataEsp.
    // Distinct keys make the hash order irrelevant.
    for (auto field = more.cbegin(); field != more.cend(); ++field)
        record.setText(field.key(), field.value());
    return record;
}

void writeServices(const QString &path, const QList<Record> &records)
{
    // Appends in list order, so the first record lands at position 1.
    const ArchiveFile archive(path, SchedaServizio::Layout());
    // A failing QVERIFY here returns only from this helper; the failure is still recorded against
    // the running test.
    for (const Record &record : records)
        QVERIFY(archive.append(record));
}

// The window on the 2024 archive, shown and active, as the year chooser leaves it.
struct ServiceWindow : ShownScheda<TfrmServizi> {
    // Opening year 2024 makes 2024.ser in the environment's directory the file every test reads
    // back.
    ServiceWindow() { window.openYear(QStringLiteral("2024")); }
    // Looked up by object name on each call, rather than cached.
    QCheckBox *paid() { return child<QCheckBox>(&window, "chkPagato"); }
    QString text(const char *name) const { return window.fieldText(QString::fromLatin1(name)); }
    // The seven fields Save requires (the request date is there on a new card).
    void fillRequired()
    {
        // txtDataRic is left alone because a new card already shows the fixed clock's date there,
        // so all seven required fields end up filled.
        type("txtID", "S-1");
        type("txtTipologia", "Consulenza");
        type("txtDescrizione", "Parere scritto");
        type("txtTariffa", "150");
        type("txtCliente", "Rossi Mario");
        type("txtCodFisc", "RSSMRA80A01H501U");
    }
};

} // namespace

// QtTest runs each private slot as a test function, and each _data slot supplies the rows of the
// slot with the same name.
class TestServizi : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so new cards and duplicates always show
    // 10/05/2024.
    void init() { FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0))); }
    void cleanup()
    {
        // An empty clock and an empty driver undo the test's overrides; a driver left installed
        // would answer dialogs in later tests.
        FixClock({});
        SetModalDriverForTests({});
    }

    // Follows one new card from its defaults, through a refused save and a full save, to an
    // overwrite of the same record.
    void newCardSavedThenOverwritten()
    {
        TestEnvironment env;
        ServiceWindow card;
        // Only the first 28 characters are compared, leading space included.
        QCOMPARE(card.window.windowTitle().left(28), QStringLiteral(" Causaria - Registro Servizi"));
        QCOMPARE(card.window.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(card.text("txtTariffa"), QStringLiteral("0,00"));
        QCOMPARE(card.text("txtDataRic"), QStringLiteral("10/05/2024"));
        QCOMPARE(card.focused(), QStringLiteral("txtID"));
        // On a blank card the first check, the ID, fails, and no archive file is created.
        card.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), need + "il codice identificativo del servizio.");
        QVERIFY(!QFile::exists(env.path("2024.ser")));

        // Every field typed, picked or attached lands at its place in the record.
        struct Entry {
            // A null value means the control is filled some other way (picker, browse button,
            // direct set) or keeps its default. stored is the expected text at offset.
            const char *control;
            const char *value;
            int offset;
            const char *stored;
        };
        // The pairs tariff 250,5 to 250,50 and lowercase code to uppercase show the normalising
        // done on save.
        const Entry entries[] = {
            {"txtID", "S-0042", 0, "S-0042"},
            {"txtTipologia", "Consulenza civile", 21, "Consulenza civile"},
            {"txtDescrizione", "Parere su locazione", 72, "Parere su locazione"},
            {"txtTariffa", "250,5", 323, "250,50"},
            {"txtDataRic", nullptr, 339, "10/05/2024"},
            {"txtDataEsp", nullptr, 350, "20/05/2024"},
            {"txtPagamento", "Bonifico", 361, "Bonifico"},
            {"txtCliente", "Verdi Anna", 612, "Verdi Anna"},
            {"txtCodFisc", "vrdnna85b41f205x", 663, "VRDNNA85B41F205X"},
            {"txtDitta", "Verdi S.r.l.", 680, "Verdi S.r.l."},
            {"txtIva", "01234567890", 731, "01234567890"},
            {"txtStato", "In corso", 743, "In corso"},
            {"txtUffici", "Tribunale", 994, "Tribunale"},
            {"txtDocumenti", "Memoria", 1245, "Memoria"},
            {"txtQuestioni", "Nessuna", 1496, "Nessuna"},
            {"txtNote", "Urgente", 1747, "Urgente"},
            {"txtCopia", nullptr, 1998, "/doc/fattura.pdf"},
            {"chkPagato", nullptr, 2249, "No"},
            {"lblFile01", nullptr, 2252, "/doc/a.pdf"},
            {"lblFile02", nullptr, 2503, "/doc/b.pdf"},
            {"lblFile03", nullptr, 2754, "/doc/c.pdf"},
            {"lblDesc01", nullptr, 3005, "Incarico"},
            {"lblDesc02", nullptr, 3256, "Delega"},
            {"lblDesc03", nullptr, 3507, "Ricevuta"},
        };
        for (const Entry &entry : entries) {
            if (entry.value)
                card.type(entry.control, QString::fromLatin1(entry.value));
        }
        // Set directly because a key press in this field opens the date picker, as
        // datesComeFromThePicker shows.
        card.window.setFieldText(QStringLiteral("txtDataEsp"), QStringLiteral("20/05/2024")); // as the picker writes it
        // The queued path answers the file dialog that btnSfoglia opens, and it ends up in
        // txtCopia at offset 1998.
        env.chosenFiles << QStringLiteral("/doc/fattura.pdf");
        card.click("btnSfoglia");
        // The attachment labels are filled from the entries table, so each value is written once
        // and checked once.
        for (const char *slot : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"}) {
            for (const Entry &entry : entries) {
                if (qstrcmp(entry.control, slot) == 0)
                    card.window.setFieldText(QString::fromLatin1(slot), QString::fromLatin1(entry.stored));
            }
        }
        // Cleared so that lastKind reports this save, not the earlier warning.
        env.messages.clear();
        card.click("cmdSalva");
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), appended);
        // An append to an empty archive gives the card position 1.
        QCOMPARE(card.position(), QStringLiteral("1"));
        QByteArray bytes = env.readFile("2024.ser");
        // Exactly one record was written.
        QCOMPARE(bytes.size(), recordSize);
        for (const Entry &entry : entries)
            QCOMPARE(storedAt(bytes, entry.offset), QByteArray(entry.stored));
        // The raw three bytes pin the length byte as well as the flag text of an unchecked box.
        QCOMPARE(bytes.mid(2249, 3), QByteArray("\x02\x4E\x6F", 3));

        // The card now has a position, so this Save rewrites record 1 in place instead of
        // appending.
        card.paid()->setChecked(true);
        card.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        QCOMPARE(card.position(), QStringLiteral("1"));
        bytes = env.readFile("2024.ser");
        // The size is unchanged, which proves no second record was appended.
        QCOMPARE(bytes.size(), recordSize);
        // These are the two flag bytes that duplicateOfAPaidService also expects for a checked
        // box.
        QCOMPARE(bytes.mid(2249, 3), QByteArray("\x02\x53\xEC", 3));
        QCOMPARE(storedAt(bytes, 0), QByteArray("S-0042"));
    }

    void saveChecksInOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        // Rows follow the order in which Save checks the fields; the first empty one is reported.
        QTest::newRow("ID") << "txtID" << need + "il codice identificativo del servizio.";
        QTest::newRow("Tipologia") << "txtTipologia" << need + "la tipologia di servizio.";
        QTest::newRow("Descrizione") << "txtDescrizione" << need + "la descrizione del servizio.";
        // After Backspace the focus stays in the tariff field, so Save reads a value still being
        // edited.
        QTest::newRow("Tariffa, still being typed") << "txtTariffa" << need + "la tariffa.";
        QTest::newRow("DataRic, emptied by Backspace") << "txtDataRic" << need + "la data di richiesta del servizio.";
        QTest::newRow("Cliente") << "txtCliente" << need + "il nome del Cliente.";
        QTest::newRow("CodFisc") << "txtCodFisc" << need + "il codice fiscale del Cliente.";
    }
    // Each row also expects focus to move to the offending field and nothing to be written.
    void saveChecksInOrder()
    {
        QFETCH(QString, control);
        QFETCH(QString, message);
        TestEnvironment env;
        ServiceWindow card;
        card.fillRequired();
        // The field emptied by its own keys, and every later required field too: the
        // first empty one in the order is reported.
        QLineEdit *field = card.edit(qPrintable(control));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Spaces typed after emptying show that a blank-only value counts as empty; the date row
        // is tested emptied alone.
        if (control != QLatin1String("txtDataRic"))
            QTest::keyClicks(field, "   ");
        // Emptying the code as well leaves a later empty field, so the test proves the earlier one
        // wins. For the code's own row, it is the only empty field.
        if (control != QLatin1String("txtCodFisc"))
            card.window.setFieldText(QStringLiteral("txtCodFisc"), QString());
        card.click("cmdSalva");
        // Only one warning is shown, even when two fields are empty.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(card.focused(), control);
        // An empty position means the card is still unsaved.
        QCOMPARE(card.position(), QString());
        QVERIFY(!QFile::exists(env.path("2024.ser")));
    }

    void feeIsStoredAsAnAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // 12,5 gains a second decimal, and 7 gains ",00".
        QTest::newRow("decimals completed") << "12,5" << "12,50";
        QTest::newRow("whole") << "7" << "7,00";
        // Text that isn't a single amount, such as a lone comma or two commas, is stored as zero.
        QTest::newRow("a lone comma") << "," << "0,00";
        QTest::newRow("no amount") << "1,2,3" << "0,00";
    }
    void feeIsStoredAsAnAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestEnvironment env;
        ServiceWindow card;
        card.fillRequired();
        card.type("txtTariffa", typed); // Save is clicked with the focus still here
        card.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        // The same normalised amount is both stored at offset 323 and shown back in the field.
        QCOMPARE(storedAt(env.readFile("2024.ser"), 323), stored.toLatin1());
        QCOMPARE(card.text("txtTariffa"), stored);
    }

    void fieldsTakeOnlyWhatTheyHold()
    {
        TestEnvironment env;
        ServiceWindow card;
        // The VAT field takes digits only, up to eleven.
        QLineEdit *vat = card.edit("txtIva");
        vat->setFocus();
        // Letters, the dash and the space are dropped, so "01a2-3 4" becomes "01234".
        QTest::keyClicks(vat, "01a2-3 4");
        QCOMPARE(vat->text(), QStringLiteral("01234"));
        QApplication::clipboard()->setText(QStringLiteral("56x"));
        // Paste through both the method and Ctrl+V is rejected as a whole, not filtered down to
        // "56".
        vat->paste();
        QTest::keyClick(vat, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(vat->text(), QStringLiteral("01234"));
        // Only six of these ten digits fit: 5 + 6 = 11 characters, giving "01234567890".
        QTest::keyClicks(vat, "5678901234");
        QCOMPARE(vat->text(), QStringLiteral("01234567890"));

        // Return moves the focus on to the next field in the chain.
        QTest::keyClick(vat, Qt::Key_Return);
        QCOMPARE(card.focused(), QStringLiteral("txtStato"));
        // A code is trimmed and upper-cased as it is typed, A to Z only.
        card.type("txtCodFisc", " rssmr");
        QTest::sendKeyEvent(QTest::Click, card.edit("txtCodFisc"), Qt::Key_Agrave, QStringLiteral("à"), Qt::NoModifier);
        QTest::keyClicks(card.edit("txtCodFisc"), "80 ");
        QCOMPARE(card.text("txtCodFisc"), QStringLiteral("RSSMRà80"));
    }

    // Return is never pressed on a chain's last field; on txtDataRic it would open the date
    // picker.
    void enterFollowsTheChain()
    {
        TestEnvironment env;
        ServiceWindow card;
        const QStringList chain = {"txtID", "txtTipologia", "txtDescrizione", "txtTariffa", "txtDataRic"};
        for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(card.focused(), chain.at(i));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(card.focused(), chain.last());
        const QStringList rest = {"txtPagamento", "txtCliente", "txtCodFisc", "txtDitta", "txtIva", "txtStato",
                                  "txtUffici", "txtDocumenti", "txtQuestioni", "txtNote", "txtCopia"};
        // The second chain is entered by hand because txtDataEsp opens the picker on any key.
        card.edit("txtPagamento")->setFocus();
        for (qsizetype i = 0; i + 1 < rest.size(); ++i) {
            QCOMPARE(card.focused(), rest.at(i));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(card.focused(), rest.last());
    }

    void datesComeFromThePicker()
    {
        TestEnvironment env;
        ServiceWindow card;
        QStringList keys;
        // Answers each picker by choosing 3 April 2024 and importing it. It records the dialog's
        // lblMemory text so the test can tell which field opened it.
        SetModalDriverForTests([&](QDialog &dialog) {
            keys << child<QLabel>(&dialog, "lblMemory")->text();
            child<QCalendarWidget>(&dialog, "calAppuntamenti")->setSelectedDate(QDate(2024, 4, 3));
            child<QPushButton>(&dialog, "btnImportaData")->click();
        });
        card.edit("txtDataRic")->setFocus();
        // Return in txtDataRic opens the picker instead of moving on, and the focus stays in the
        // field.
        QTest::keyClick(card.edit("txtDataRic"), Qt::Key_Return);
        QCOMPARE(card.text("txtDataRic"), QStringLiteral("03/04/2024"));
        QCOMPARE(card.focused(), QStringLiteral("txtDataRic"));
        card.edit("txtDataEsp")->setFocus();
        // Any key in txtDataEsp opens the picker; X itself is not typed.
        QTest::keyClick(card.edit("txtDataEsp"), Qt::Key_X);
        QCOMPARE(card.text("txtDataEsp"), QStringLiteral("03/04/2024"));
        QCOMPARE(keys, QStringList({"dataric", "dataesp"}));
        // Delete clears the date without opening the picker, so the count of openings stays at 2.
        QTest::keyClick(card.edit("txtDataEsp"), Qt::Key_Delete);
        QCOMPARE(card.text("txtDataEsp"), QString());
        QCOMPARE(keys.size(), 2);
    }

    // Overwriting a middle record must leave its neighbours byte for byte as they were.
    void positionSevenIsOverwritten()
    {
        TestEnvironment env;
        QList<Record> records;
        for (int i = 1; i <= 9; ++i)
            records << service(QStringLiteral("S-%1").arg(i));
        writeServices(env.path("2024.ser"), records);
        const QByteArray before = env.readFile("2024.ser");
        ServiceWindow card;
        // Last goes to position 9, and two Back clicks reach 7.
        card.click("cmdUltimo");
        card.click("cmdIndietro");
        card.click("cmdIndietro");
        QCOMPARE(card.position(), QStringLiteral("7"));
        QCOMPARE(card.text("txtID"), QStringLiteral("S-7"));
        card.type("txtNote", "Rivisto");
        card.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        QCOMPARE(card.position(), QStringLiteral("7"));
        const QByteArray after = env.readFile("2024.ser");
        // Nine records, the same size as before the save.
        QCOMPARE(after.size(), 9 * recordSize);
        // Notes sit at offset 1747 within record 7.
        QCOMPARE(storedAt(recordAt(after, 7), 1747), QByteArray("Rivisto"));
        // Record 7 is not in this list; every other record is compared with the bytes read before
        // opening the window.
        for (int position : {1, 6, 8, 9})
            QCOMPARE(recordAt(after, position), recordAt(before, position));
    }

    // Each record's stored Pagato text decides whether the box is checked when the record is
    // loaded.
    void onlySiOrNoMoveTheBox()
    {
        TestEnvironment env;
        const auto flagged = [](const char *id, const QString &flag) {
            return service(QString::fromLatin1(id), {{SchedaServizio::Pagato, flag}});
        };
        writeServices(env.path("2024.ser"),
                      {flagged("a", QStringLiteral("Sì")), flagged("b", QStringLiteral("si")), flagged("c", QStringLiteral("No")),
                       flagged("d", QString()), flagged("e", QStringLiteral("Sì")), flagged("f", QStringLiteral("SÌ"))});
        ServiceWindow card;
        QList<bool> boxes;
        // From the new card, the first Forward click loads record 1, so the six clicks visit a to
        // f in order.
        for (int i = 0; i < 6; ++i) {
            card.click("cmdAvanti");
            boxes << card.paid()->isChecked();
        }
        // The spellings Sì, si and SÌ check the box; No and an empty flag leave it clear.
        QCOMPARE(boxes, QList<bool>({true, true, false, false, true, true}));
    }

    void duplicateOfAPaidService()
    {
        TestEnvironment env;
        writeServices(env.path("2024.ser"),
                      {service("S-1", {{SchedaServizio::Pagato, QStringLiteral("Sì")},
                                       {SchedaServizio::DataEsp, QStringLiteral("15/02/2024")},
                                       {SchedaServizio::Copia, QStringLiteral("/doc/fattura.pdf")},
                                       {SchedaServizio::File01, QStringLiteral("/doc/a.pdf")},
                                       {SchedaServizio::Desc03, QStringLiteral("Ricevuta")}})});
        ServiceWindow card;
        // The window opens on a new card, so Duplicate is refused until a stored record is loaded.
        card.click("cmdDuplica");
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                         "soltanto dopo che questa è stata inserita in archivio."));
        card.click("cmdPrimo");
        // Focus is parked elsewhere so that the check below shows Duplicate moving it to txtID.
        card.edit("txtNote")->setFocus();
        card.click("cmdDuplica");
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                "Al termine premere Salva per inserire la scheda in archivio."));
        // The duplicate has no position, so the next Save appends rather than overwrites.
        QCOMPARE(card.position(), QString());
        QCOMPARE(card.focused(), QStringLiteral("txtID"));
        QVERIFY(card.paid()->isChecked());
        // The request date is reset to the clock's date, while the done date, ID, tariff and paid
        // flag are carried over.
        QCOMPARE(card.text("txtDataRic"), QStringLiteral("10/05/2024"));
        QCOMPARE(card.text("txtDataEsp"), QStringLiteral("15/02/2024"));
        QCOMPARE(card.text("txtID"), QStringLiteral("S-1"));
        QCOMPARE(card.text("txtTariffa"), QStringLiteral("100,00"));
        // The invoice copy and the attachment fields are cleared in the duplicate.
        for (const char *emptied : {"txtCopia", "lblFile01", "lblDesc03"})
            QCOMPARE(card.text(emptied), QString());

        card.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        // The duplicate is appended after the original as record 2.
        QCOMPARE(card.position(), QStringLiteral("2"));
        const QByteArray bytes = env.readFile("2024.ser");
        QCOMPARE(bytes.size(), 2 * recordSize);
        // Record 1 keeps its own date and attachment; only the new record holds the reset date and
        // the checked flag.
        QCOMPARE(storedAt(recordAt(bytes, 1), 339), QByteArray("01/02/2024"));
        QCOMPARE(storedAt(recordAt(bytes, 1), 1998), QByteArray("/doc/fattura.pdf"));
        QCOMPARE(storedAt(recordAt(bytes, 2), 339), QByteArray("10/05/2024"));
        QCOMPARE(storedAt(recordAt(bytes, 2), 2249), QByteArray("S\xEC"));
    }

    void clientImportFillsTheClientFieldsOnly()
    {
        TestEnvironment env;
        // One client record in Clienti.pro is the only row the search dialog can offer.
        Record client(SchedaCliente::Layout());
        client.setText(SchedaCliente::Cognome, QStringLiteral("Bianchi"));
        client.setText(SchedaCliente::Nome, QStringLiteral("Luca"));
        client.setText(SchedaCliente::CodFisc, QStringLiteral("BNCLCU70C03F205Y"));
        client.setText(SchedaCliente::Zona, QStringLiteral("Bianchi Costruzioni"));
        client.setText(SchedaCliente::Iva, QStringLiteral("09876543210"));
        client.setText(SchedaCliente::Recapito, QStringLiteral("Milano"));
        QVERIFY(ArchiveFile(env.path("Clienti.pro"), SchedaCliente::Layout()).append(client));
        ServiceWindow card;
        card.fillRequired();
        card.type("txtPagamento", "Contanti");
        // ChooseInSearch performs the click and returns the key the search dialog was opened with;
        // this window opens it with "servizi".
        const QString key = ChooseInSearch([&] { card.click("impCliente"); });
        QCOMPARE(key, QStringLiteral("servizi"));
        // The client name is built from the surname and first name joined by a space, and Zona
        // feeds the company field.
        QCOMPARE(card.text("txtCliente"), QStringLiteral("Bianchi Luca"));
        QCOMPARE(card.text("txtCodFisc"), QStringLiteral("BNCLCU70C03F205Y"));
        QCOMPARE(card.text("txtDitta"), QStringLiteral("Bianchi Costruzioni"));
        QCOMPARE(card.text("txtIva"), QStringLiteral("09876543210"));
        // Fields outside the client block keep what was typed, including the tariff already shown
        // as an amount.
        QCOMPARE(card.text("txtID"), QStringLiteral("S-1"));
        QCOMPARE(card.text("txtTariffa"), QStringLiteral("150,00"));
        QCOMPARE(card.text("txtPagamento"), QStringLiteral("Contanti"));
        QCOMPARE(card.position(), QString());
    }

    void tariffImportFillsTheServiceFieldsOnly_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fee");
        QTest::newRow("ordinary") << "impServizioOrd" << "serviziord" << "120,00";
        // The discounted fee is shown exactly as the tariff list stores it, without the ",50"
        // completion a typed fee gets.
        QTest::newRow("discounted") << "impServizioSco" << "servizisco" << "95,5";
    }
    void tariffImportFillsTheServiceFieldsOnly()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(QString, fee);
        TestEnvironment env;
        Record tariff(SchedaTariffa::Layout());
        tariff.setText(SchedaTariffa::ID, QStringLiteral("T-9"));
        tariff.setText(SchedaTariffa::Tipologia, QStringLiteral("Successioni"));
        tariff.setText(SchedaTariffa::Descrizione, QStringLiteral("Dichiarazione di successione"));
        tariff.setText(SchedaTariffa::Ordinaria, QStringLiteral("120,00"));
        tariff.setText(SchedaTariffa::Scontata, QStringLiteral("95,5")); // as the tariff list stores it
        tariff.setText(SchedaTariffa::Pagamento, QStringLiteral("Acconto e saldo"));
        tariff.setText(SchedaTariffa::Persona, QStringLiteral("Neri Paolo"));
        tariff.setText(SchedaTariffa::CodFisc, QStringLiteral("NRIPLA60A01H501Z"));
        tariff.setText(SchedaTariffa::Note, QStringLiteral("Nota del tariffario"));
        QVERIFY(ArchiveFile(env.path("Tariffario.pro"), SchedaTariffa::Layout()).append(tariff));
        ServiceWindow card;
        card.fillRequired();
        card.type("txtDitta", "Rossi S.r.l.");
        card.type("txtNote", "Nota del servizio");
        QString opened;
        // Records which list was opened, then searches and double-clicks the first row to import
        // it.
        SetModalDriverForTests([&](QDialog &dialog) {
            opened = child<QLabel>(&dialog, "lblMemory")->text();
            Cerca(dialog);
            DoubleClickRow(dialog, 0);
        });
        card.click(qPrintable(button));
        QCOMPARE(opened, key);
        QCOMPARE(card.text("txtID"), QStringLiteral("T-9"));
        QCOMPARE(card.text("txtTipologia"), QStringLiteral("Successioni"));
        QCOMPARE(card.text("txtDescrizione"), QStringLiteral("Dichiarazione di successione"));
        QCOMPARE(card.text("txtPagamento"), QStringLiteral("Acconto e saldo"));
        QCOMPARE(card.text("txtTariffa"), fee);
        // Client fields and notes keep what was typed; the tariff's own person, code and note are
        // not copied.
        QCOMPARE(card.text("txtCliente"), QStringLiteral("Rossi Mario"));
        QCOMPARE(card.text("txtCodFisc"), QStringLiteral("RSSMRA80A01H501U"));
        QCOMPARE(card.text("txtDitta"), QStringLiteral("Rossi S.r.l."));
        QCOMPARE(card.text("txtNote"), QStringLiteral("Nota del servizio"));
        QCOMPARE(card.position(), QString());
        // Importing only fills the card and writes nothing.
        QVERIFY(!QFile::exists(env.path("2024.ser")));
    }

    void checkButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checker");
        QTest::newRow("empty fiscal code") << "btnCodFisc" << "txtCodFisc" << "" << "frmCodFisc";
        // The checker is chosen by content: eleven digits typed as a fiscal code open the VAT
        // checker.
        QTest::newRow("eleven digits as fiscal code") << "btnCodFisc" << "txtCodFisc" << "12345678901" << "frmPartitaIva";
        QTest::newRow("VAT number") << "btnIva" << "txtIva" << "12345678901" << "frmPartitaIva";
    }
    void checkButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, checker);
        TestEnvironment env;
        ServiceWindow card;
        card.type(qPrintable(field), text);
        QString opened, preset;
        SetModalDriverForTests([&](QDialog &dialog) {
            opened = dialog.objectName();
            // The checker opens preset with the field's current text, even when that text is
            // empty.
            preset = dialog.findChild<QLineEdit *>()->text();
        });
        card.click(qPrintable(button));
        QCOMPARE(opened, checker);
        QCOMPARE(preset, text);
    }

    void hintsOfTheWindow()
    {
        TestEnvironment env;
        ServiceWindow card;
        const QList<QPair<const char *, const char *>> hints = {
            {"cmdNonPagati", "Visualizza il riepilogo dei servizi non ancora saldati dai Clienti."},
            {"impServizioOrd", "Importa i dati dal tariffario dei servizi con tariffa ordinaria."},
            {"impServizioSco", "Importa i dati dal tariffario dei servizi con tariffa scontata."},
            {"impCliente", "Importa i dati dall'archivio anagrafico dei Clienti."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnIva", "Controlla il numero di partita IVA."},
            {"btnSfoglia", "Seleziona il file della fattura da allegare alla scheda corrente."},
            {"btnApri", "Apri il file della fattura allegata alla scheda corrente."},
            {"imgCancella01", "Cancella la copia digitale della fattura rilasciata al Cliente."},
            {"chkPagato", "Spunta questa casella per indicare che il servizio è stato saldato dal Cliente."},
            {"txtDataEsp", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        };
        // Sent to the control itself: the offscreen screen is narrower than the card.
        const auto hover = [](QWidget *widget) {
            // A point just inside the top-left corner keeps the event on the widget itself.
            const QPointF at(2, 2);
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        };
        for (const auto &[control, hint] : hints) {
            // Hovering the record panel first clears the info line, so each hint is shown to be
            // set by its own control.
            hover(card.window.panRecord);
            QCOMPARE(card.window.panInfo->text(), QString());
            hover(child<QWidget>(&card.window, control));
            QCOMPARE(card.window.panInfo->text(), QString::fromUtf8(hint));
        }
    }

    void oneHelpForWindowChooserAndManual()
    {
        TestEnvironment env;
        ServiceWindow card;
        QString title, text;
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        card.click("cmdGuida");
        QCOMPARE(title, QStringLiteral("Applicazione Registro Servizi."));
        // The dialog shows the help with CRLF line ends turned into LF.
        QCOMPARE(text, QString(ServiziHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The help text is ten paragraphs separated by blank CRLF lines, and none of them holds a
        // line break of its own.
        const QStringList paragraphs = ServiziHelpText().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 10);
        for (const QString &paragraph : paragraphs)
            QVERIFY(!paragraph.isEmpty() && !paragraph.contains(QLatin1Char('\n')));
        bool inManual = false;
        // The manual must hold a topic with the same title and the same text as the window's help.
        for (const HelpTopicText &topic : ManualTopics())
            inManual = inManual || (topic.title == title && topic.text == ServiziHelpText());
        QVERIFY(inManual);
    }

    void anInaccessibleArchiveLeavesTheCard()
    {
        TestEnvironment env;
        // A directory at the archive's path makes every open fail.
        QVERIFY(QDir().mkpath(env.path("2024.ser")));
        ServiceWindow card;
        card.fillRequired();
        // Save, Last and Forward each report the error and leave the typed card unsaved and in
        // place.
        for (const char *command : {"cmdSalva", "cmdUltimo", "cmdAvanti"}) {
            env.messages.clear();
            card.click(command);
            QCOMPARE(env.messages.lastKind(), MessageKind::Error);
            QVERIFY(env.messages.lastText().startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
            QCOMPARE(card.position(), QString());
            QCOMPARE(card.text("txtID"), QStringLiteral("S-1"));
        }
    }

    void closingShowsTheLauncher()
    {
        TestEnvironment env;
        int launcherShown = 0;
        // Counts how often the launcher is shown; it is reset at the end so later tests get the
        // default.
        SetLauncher([&] { ++launcherShown; });
        ServiceWindow card;
        card.click("cmdEsci");
        QCOMPARE(launcherShown, 1);
        // Exit shows the launcher once and hides the window.
        QVERIFY(!card.window.isVisible());
        SetLauncher({});
    }

    // Every field's caption as the service card's table gives it, by its own field.
    void captionsStandByTheirFields()
    {
        TestEnvironment env;
        ServiceWindow service;
        // CaptionsMismatch returns a description of every caption that does not match its field;
        // an empty result means all of them match.
        const QString wrong = CaptionsMismatch(&service.window, {
            {"txtID", "Codice ID servizio:"},
            {"txtTipologia", "Tipologia:"},
            {"txtDescrizione", "Descrizione:"},
            {"txtTariffa", "Tariffa:"},
            {"txtDataRic", "Data richiesta:"},
            {"txtDataEsp", "Data espletamento:"},
            {"txtPagamento", "Modalità di pagamento:"},
            {"txtCliente", "Cognome e nome Cliente:"},
            {"txtCodFisc", "Codice fiscale:"},
            {"txtDitta", "Denominazione Ditta:"},
            {"txtIva", "Partita IVA:"},
            {"txtStato", "Stato avanzamento:"},
            {"txtUffici", "Uffici contattati:"},
            {"txtDocumenti", "Documenti prodotti:"},
            {"txtQuestioni", "Questioni in sospeso:"},
            {"txtNote", "Note:"},
            {"txtCopia", "Fattura rilasciata al Cliente:"},
            {"chkPagato", "Pagato"},
        });
        // The mismatch text becomes the failure message.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestServizi)
#include "tst_servizi.moc"

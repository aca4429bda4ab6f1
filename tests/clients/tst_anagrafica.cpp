/*
 * Tests the client card window, TfrmAnagrafica, against its archive file Clienti.pro. It covers
 * how Save appends or overwrites a record, how navigation moves through stored records, and what
 * each control accepts, highlights and shows. Each test opens a ShownScheda window over a fresh
 * TestEnvironment, drives it with clicks and typed keys, and checks the window together with the
 * raw file bytes read back through storedAt. A record is 4043 bytes, each field stored as a length
 * byte followed by its text, and several tests pin field offsets. Modal dialogs are answered
 * through SetModalDriverForTests, and the clock and launcher are replaced where a test depends on
 * them.
 */
#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/records/ValueTexts.h"
#include "tests/support/FormTable.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <span>

namespace {

// The information texts expected after an append, after an overwrite, and after a move in an empty
// archive.
const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

// The stored text of a field: its length byte and that many bytes after it.
QByteArray storedAt(const QByteArray &record, int offset)
{
    // The length byte is read unsigned, so values above 127 do not turn negative, and mid clips at
    // the end of the array. Example: bytes 5, 'R', 'o', 's', 's', 'i' at offset 0 give "Rossi".
    return record.mid(offset + 1, quint8(record.at(offset)));
}

using ClientWindow = ShownScheda<TfrmAnagrafica>;

void writeClients(const QString &path, const QStringList &surnames)
{
    // Each surname becomes one appended record whose name is "Nome di " plus the surname, so a
    // test can check both fields after a move.
    const ArchiveFile archive(path, SchedaCliente::Layout());
    for (const QString &surname : surnames) {
        Record record(SchedaCliente::Layout());
        record.setText(SchedaCliente::Cognome, surname);
        record.setText(SchedaCliente::Nome, QStringLiteral("Nome di ") + surname);
        // Each append must succeed, or the test is marked failed.
        QVERIFY(archive.append(record));
    }
}

} // namespace

class TestAnagrafica : public QObject
{
    Q_OBJECT
private slots:
    void newClientIsAppendedThenOverwrittenInPlace()
    {
        TestEnvironment env;
        // The fixed clock makes today 10/05/2024, the date the card's two untyped date fields are
        // stored with.
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        ClientWindow client;
        QCOMPARE(client.focused(), QStringLiteral("txtCognome"));
        QTest::keyClicks(client.edit("txtCognome"), "Rossi");
        QTest::keyClick(client.edit("txtCognome"), Qt::Key_Return);
        QCOMPARE(client.focused(), QStringLiteral("txtNome"));
        QTest::keyClicks(client.edit("txtNome"), "Mario");
        // A card with no position is appended.
        client.click("cmdSalva");

        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), appended);
        // The new record is position 1.
        QCOMPARE(client.position(), QStringLiteral("1"));
        QCOMPARE(client.focused(), QStringLiteral("txtNome")); // the command took no focus
        QByteArray bytes = env.readFile("Clienti.pro");
        // One record of 4043 bytes: the surname's length byte sits at 0 and the name's at 51.
        QCOMPARE(bytes.size(), 4043);
        QCOMPARE(storedAt(bytes, 0), QByteArray("Rossi"));
        QCOMPARE(storedAt(bytes, 51), QByteArray("Mario"));
        // Both dates default to today, the notice days to 0 and both money fields to 0,00. An
        // untouched field, such as the fiscal code at 102, stays empty.
        QCOMPARE(storedAt(bytes, 2393), QByteArray("10/05/2024"));
        QCOMPARE(storedAt(bytes, 2404), QByteArray("10/05/2024"));
        QCOMPARE(storedAt(bytes, 2415), QByteArray("0"));
        QCOMPARE(storedAt(bytes, 2419), QByteArray("0,00"));
        QCOMPARE(storedAt(bytes, 2486), QByteArray("0,00"));
        QCOMPARE(storedAt(bytes, 102), QByteArray());

        // The typed text is added to the name, and the second Save overwrites position 1, so the
        // file stays one record long.
        QTest::keyClicks(client.edit("txtNome"), " Luigi");
        client.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        QCOMPARE(client.position(), QStringLiteral("1"));
        bytes = env.readFile("Clienti.pro");
        QCOMPARE(bytes.size(), 4043);
        QCOMPARE(storedAt(bytes, 51), QByteArray("Mario Luigi"));
    }

    void navigationFollowsTheRules()
    {
        TestEnvironment env;
        ClientWindow client;
        // An empty archive: only Next empties the position.
        client.window.lblPosizione->setText("3");
        for (const char *command : {"cmdPrimo", "cmdIndietro", "cmdUltimo"}) {
            env.messages.clear();
            client.click(command);
            QCOMPARE(env.messages.lastText(), emptyArchive);
            QCOMPARE(env.messages.lastKind(), MessageKind::Information);
            QCOMPARE(client.position(), QStringLiteral("3"));
        }
        // Next in an empty archive shows the same message but empties the position.
        client.click("cmdAvanti");
        QCOMPARE(env.messages.lastText(), emptyArchive);
        QCOMPARE(client.position(), QString());

        writeClients(env.path("Clienti.pro"), {"Alfa", "Beta", "Gamma"});
        env.messages.clear();
        // Each step clicks a command, then checks the position and the surname shown.
        const auto step = [&](const char *command, const char *position, const char *surname) {
            client.click(command);
            QCOMPARE(client.position(), QString::fromLatin1(position));
            QCOMPARE(client.edit("txtCognome")->text(), QString::fromLatin1(surname));
        };
        step("cmdAvanti", "1", "Alfa"); // from a new card
        step("cmdAvanti", "2", "Beta");
        step("cmdAvanti", "3", "Gamma");
        step("cmdAvanti", "3", "Gamma"); // past the end: nothing
        step("cmdIndietro", "2", "Beta");
        step("cmdIndietro", "1", "Alfa");
        step("cmdIndietro", "1", "Alfa"); // on the first: nothing
        step("cmdUltimo", "3", "Gamma");
        step("cmdPrimo", "1", "Alfa");
        client.click("cmdNuovo");
        QCOMPARE(client.position(), QString());
        step("cmdIndietro", "1", "Alfa"); // from a new card
        // None of these moves showed a message, including those that could go no further.
        QVERIFY(env.messages.shown.isEmpty());
        // A move loads every field, not only the surname.
        QCOMPARE(client.edit("txtNome")->text(), QStringLiteral("Nome di Alfa"));
    }

    void unsavedTypingIsDroppedOnNavigation()
    {
        TestEnvironment env;
        writeClients(env.path("Clienti.pro"), {"Alfa", "Beta"});
        const QByteArray before = env.readFile("Clienti.pro");
        ClientWindow client;
        client.click("cmdPrimo");
        client.type("txtCognome", "Cambiato");
        // Moving away drops the typed surname without asking and without writing.
        client.click("cmdAvanti");
        client.click("cmdIndietro");
        QCOMPARE(client.edit("txtCognome")->text(), QStringLiteral("Alfa"));
        QCOMPARE(env.readFile("Clienti.pro"), before);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void archiveFailureLeavesTheCardAsItWas()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(env.path("Clienti.pro"))); // cannot be opened as a file
        ClientWindow client;
        QTest::keyClicks(client.edit("txtCognome"), "Rossi");
        QTest::keyClicks(client.edit("txtNome"), "Mario");
        // Each command that reads or writes the archive shows an error, leaves the position empty
        // and keeps the typed surname.
        for (const char *command : {"cmdPrimo", "cmdAvanti", "cmdSalva"}) {
            env.messages.clear();
            client.click(command);
            QCOMPARE(env.messages.lastKind(), MessageKind::Error);
            QVERIFY(env.messages.lastText().startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
            QCOMPARE(client.position(), QString());
            QCOMPARE(client.edit("txtCognome")->text(), QStringLiteral("Rossi"));
        }
    }

    void saveWhoseBytesMayNotBeOnTheDiskIsReportedAsFailed()
    {
        TestEnvironment env;
        ClientWindow client;
        QTest::keyClicks(client.edit("txtCognome"), "Rossi");
        QTest::keyClicks(client.edit("txtNome"), "Mario");
        client.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        const QByteArray before = env.readFile("Clienti.pro");

        // From here the archive sync hook reports failure for any path, so a save whose write
        // cannot be confirmed counts as failed.
        SetArchiveSyncForTests([](const QString &) { return false; });
        env.messages.clear();
        client.type("txtNome", "Cambiato");
        client.click("cmdSalva"); // a saved card: overwrite
        // The failed overwrite keeps position 1, and the failed append below leaves no position.
        QCOMPARE(client.position(), QStringLiteral("1"));
        client.click("cmdNuovo");
        QTest::keyClicks(client.edit("txtCognome"), "Bianchi");
        QTest::keyClicks(client.edit("txtNome"), "Anna");
        client.click("cmdSalva"); // a new card: append
        QCOMPARE(client.position(), QString());
        // Both saves show the failure text as an error, and the file reads back as it was before
        // them.
        QCOMPARE(env.messages.shown.size(), 2);
        for (const ShownMessage &message : std::as_const(env.messages.shown)) {
            QCOMPARE(message.kind, MessageKind::Error);
            QCOMPARE(message.text, ArchiveFailureMessage());
        }
        QCOMPARE(env.readFile("Clienti.pro"), before);
    }

    void saveChecks_data()
    {
        QTest::addColumn<QStringList>("values"); // cognome, nome, decorrenza, scadenza, preavviso
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString need = "Attenzione: per salvare la scheda è necessario indicare ";
        const QString format = " non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
                               "valida nel formato gg/mm/aaaa.";
        const int warning = int(MessageKind::Warning);
        const int plain = int(MessageKind::Plain);
        QTest::newRow("surname") << QStringList{"", "Mario", "10/05/2024", "10/05/2024", "0"} << warning
                                 << need + "il cognome del Cliente." << "txtCognome";
        // The surname is checked first: a surname of spaces gives the surname message even with
        // every other field empty.
        QTest::newRow("blank surname") << QStringList{"   ", "", "", "", ""} << warning
                                       << need + "il cognome del Cliente." << "txtCognome";
        QTest::newRow("name") << QStringList{"Rossi", "", "10/05/2024", "10/05/2024", "0"} << warning
                              << need + "il nome del Cliente." << "txtNome";
        QTest::newRow("start") << QStringList{"Rossi", "Mario", "", "", ""} << warning
                               << need + "la data di decorrenza dell'acquisto rateale effettuato."
                               << "txtDecorrenza";
        // Both dates must be present before either is read as a date. A start of "x" with an empty
        // due date gives the due-date message.
        QTest::newRow("due") << QStringList{"Rossi", "Mario", "x", "", ""} << warning
                             << need + "la data di scadenza della prossima rata." << "txtScadenza";
        // 31/02/2024 is refused as a date that does not exist. The message is plain and the focus
        // goes to the bad field.
        QTest::newRow("start not a date") << QStringList{"Rossi", "Mario", "31/02/2024", "10/05/2024", ""} << plain
                                          << "Attenzione: la data di decorrenza 31/02/2024" + format
                                          << "txtDecorrenza";
        QTest::newRow("due not a date") << QStringList{"Rossi", "Mario", "10/05/2024", "1/13/2024", ""} << plain
                                        << "Attenzione: la data di scadenza 1/13/2024" + format << "txtScadenza";
        // The order of the dates is checked after their validity and before the notice, which is
        // empty here. On this error the focus stays in txtRata.
        QTest::newRow("interval") << QStringList{"Rossi", "Mario", "10/05/2024", "09/05/2024", ""} << plain
                                  << "Attenzione: la data di scadenza della prossima rata (09/05/2024) non può "
                                     "essere anteriore a quella di decorrenza (10/05/2024).\n\r\n\rPer poter "
                                     "salvare la scheda è necessario indicare un intervallo di tempo valido."
                                  << "txtRata"; // the focus stays where it was
        QTest::newRow("notice") << QStringList{"Rossi", "Mario", "10/05/2024", "10/05/2024", ""} << warning
                                << need + "i giorni di preavviso." << "txtPreavviso";
        // Equal dates pass, so the card is appended and the focus stays put.
        QTest::newRow("equal dates pass") << QStringList{"Rossi", "Mario", "10/05/2024", "10/05/2024", "5"}
                                          << int(MessageKind::Information) << appended << "txtRata";
    }

    void saveChecks()
    {
        QFETCH(QStringList, values);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestEnvironment env;
        ClientWindow client;
        const char *fields[] = {"txtCognome", "txtNome", "txtDecorrenza", "txtScadenza", "txtPreavviso"};
        for (int i = 0; i < 5; ++i)
            client.type(fields[i], values.at(i));
        // The focus starts in txtRata so each row can show whether a check moves it.
        client.edit("txtRata")->setFocus();
        client.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(int(env.messages.lastKind()), kind);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(client.focused(), focus);
        const bool saved = kind == int(MessageKind::Information);
        // A refused save writes nothing, so the file reads back empty. An accepted save writes one
        // record and gives position 1.
        QCOMPARE(env.readFile("Clienti.pro").size(), saved ? 4043 : 0);
        QCOMPARE(client.position(), saved ? QStringLiteral("1") : QString());
    }

    void keyRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Fiscal code and IBAN are upper-cased with spaces dropped, sex and province are
        // upper-cased, and the e-mail is trimmed but keeps its case.
        QTest::newRow("fiscal code") << "txtCodFisc" << "rssmra 80a01" << "RSSMRA80A01";
        QTest::newRow("sex") << "txtSesso" << "m " << "M";
        QTest::newRow("province") << "txtProvNasc" << "rm " << "RM";
        QTest::newRow("iban") << "txtIban" << "it60 x054" << "IT60X054";
        QTest::newRow("e-mail") << "txtEmail" << " Mario@Rossi.it " << "Mario@Rossi.it";
        // Digit fields drop everything else. Money fields keep digits and the comma, so "1.234,5a"
        // becomes "1234,5".
        QTest::newRow("vat digits") << "txtIva" << "12a,3 4." << "1234";
        QTest::newRow("card digits") << "txtCarta" << "4x5-6" << "456";
        QTest::newRow("notice digits") << "txtPreavviso" << "1,5" << "15";
        QTest::newRow("total money") << "txtTotale" << "1.234,5a" << "1234,5";
        // The instalment takes at most 15 characters and the surname 50.
        QTest::newRow("instalment limit") << "txtRata" << "1234567890123456" << "123456789012345";
        QTest::newRow("surname limit") << "txtCognome" << QString(51, 'a') << QString(50, 'a');
    }

    void keyRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestEnvironment env;
        ClientWindow client;
        QWidget *control = child<QWidget>(&client.window, field);
        control->setFocus();
        // A control that is not a line edit is handled as a combo box, and its current text is
        // compared.
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            edit->clear();
            QTest::keyClicks(edit, typed);
            QCOMPARE(edit->text(), shown);
        } else {
            auto *combo = qobject_cast<QComboBox *>(control);
            QTest::keyClicks(combo, typed);
            QCOMPARE(combo->currentText(), shown);
        }
    }

    void tabDoesNothingInDigitAndMoneyFields()
    {
        TestEnvironment env;
        ClientWindow client;
        for (const char *name : {"txtIva", "txtTotale"}) {
            client.edit(name)->setFocus();
            // Tab leaves the focus where it was in these two fields.
            QTest::keyClick(client.edit(name), Qt::Key_Tab);
            QCOMPARE(client.focused(), QString::fromLatin1(name));
        }
    }

    void enterFollowsTheRecordOrderAndWraps()
    {
        TestEnvironment env;
        ClientWindow client;
        const QStringList order = {
            "txtCognome", "txtNome", "txtCodFisc", "txtSesso", "txtDataNasc", "txtComuneNasc", "txtProvNasc",
            "txtIva", "txtIndirizzo", "txtCap", "txtComuneRes", "txtProvRes", "txtStato", "txtFamiliari",
            "txtRecapito", "txtTelCasa", "txtTelCel", "txtTelUff", "txtFax", "txtEmail", "txtQualifiche",
            "txtProfessione", "txtIban", "txtIntestatario", "txtBanca", "txtCarta", "txtScadeCarta", "txtProdotti",
            "txtPagamento", "txtNote", "txtTipoDoc", "txtNumDoc", "txtEnteRil", "txtDataRil", "txtDataSca",
            "txtCodice", "txtCategoria", "txtZona", "txtAcquisto", "txtDecorrenza", "txtScadenza", "txtPreavviso",
            "txtTotale", "txtFrazionamento", "txtRata", "txtCognome"};
        // Starts from the focus a new window gives, the surname, and presses Enter 45 times. The
        // last press wraps back to the surname.
        QStringList visited = {client.focused()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited.append(client.focused());
        }
        QCOMPARE(visited, order);
        // Only the focused field shows its highlight.
        const auto highlights = client.window.findChildren<QWidget *>(QRegularExpression("^eff"));
        // There is one highlight per field, 45 in all, and only the focused field's is visible.
        QCOMPARE(highlights.size(), 45);
        int shown = 0;
        for (QWidget *highlight : highlights)
            shown += highlight->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
        QVERIFY(child<QWidget>(&client.window, "effCognome")->isVisible());
    }

    // Every field typed with a value of its own lands at its own offset, and comes back
    // into its own control: two fields swapped in the window's table would show here.
    void everyFieldIsStoredAtItsOwnOffsetAndShownBack()
    {
        struct Typed {
            const char *control;
            const char *value;
            int offset;
        };
        // Each offset follows from the previous field's width plus its length byte; the surname's
        // 50 characters put the name at 51.
        static const Typed typed[] = {
            {"txtCognome", "Cognome1", 0},          {"txtNome", "Nome2", 51},
            {"txtCodFisc", "CF3", 102},             {"txtSesso", "F", 119},
            {"txtDataNasc", "05/05/1955", 121},     {"txtComuneNasc", "Nascita6", 132},
            {"txtProvNasc", "RM", 183},             {"txtIva", "88888888", 186},
            {"txtIndirizzo", "Via9", 198},          {"txtCap", "10101", 249},
            {"txtComuneRes", "Residenza11", 255},   {"txtProvRes", "MI", 306},
            {"txtStato", "Stato13", 309},           {"txtFamiliari", "Familiari14", 360},
            {"txtRecapito", "Recapito15", 611},     {"txtTelCasa", "Casa16", 662},
            {"txtTelCel", "Cel17", 713},            {"txtTelUff", "Uff18", 764},
            {"txtFax", "Fax19", 815},               {"txtEmail", "e20@x.it", 866},
            {"txtQualifiche", "Titolo21", 917},     {"txtProfessione", "Professione22", 1168},
            {"txtIban", "IT23", 1219},              {"txtIntestatario", "Intestatario24", 1247},
            {"txtBanca", "Banca25", 1298},          {"txtCarta", "2626", 1349},
            {"txtScadeCarta", "27/2027", 1400},     {"txtProdotti", "Servizi28", 1411},
            {"txtPagamento", "Pagamento29", 1662},  {"txtNote", "Note30", 1783},
            {"txtTipoDoc", "Tipo31", 2034},         {"txtNumDoc", "Numero32", 2085},
            {"txtEnteRil", "Ente33", 2136},         {"txtDataRil", "03/04/2034", 2187},
            {"txtDataSca", "03/05/2035", 2198},     {"txtCodice", "Codice36", 2209},
            {"txtCategoria", "Categoria37", 2240},  {"txtZona", "Ditta38", 2291},
            {"txtAcquisto", "Acquisto39", 2342},    {"txtDecorrenza", "01/04/2040", 2393},
            {"txtScadenza", "01/04/2041", 2404},    {"txtPreavviso", "42", 2415},
            {"txtTotale", "43,00", 2419},           {"txtFrazionamento", "Frazionamento44", 2435},
            {"txtRata", "45,00", 2486},
        };
        // The slots are labels set directly, 251 bytes apart. The last one, at 3792 with one
        // length byte and 250 characters, ends the record at 4043.
        static const Typed slotLabels[] = {
            {"lblFile01", "/f/46", 2537}, {"lblFile02", "/f/47", 2788}, {"lblFile03", "/f/48", 3039},
            {"lblDesc01", "Desc49", 3290}, {"lblDesc02", "Desc50", 3541}, {"lblDesc03", "Desc51", 3792},
        };
        TestEnvironment env;
        ClientWindow client;
        for (const Typed &field : typed) {
            QWidget *control = child<QWidget>(&client.window, field.control);
            // A combo box gets the focus first and then takes the value as typed keys.
            if (auto *combo = qobject_cast<QComboBox *>(control)) {
                combo->setFocus();
                QTest::keyClicks(combo, field.value);
            } else {
                client.type(field.control, QString::fromUtf8(field.value));
            }
        }
        for (const Typed &slot : slotLabels)
            child<QLabel>(&client.window, slot.control)->setText(QString::fromUtf8(slot.value));
        client.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);

        const QByteArray bytes = env.readFile("Clienti.pro");
        QCOMPARE(bytes.size(), 4043);
        // Each value must sit at its offset, and a failure names the control.
        for (std::span<const Typed> fields : {std::span<const Typed>(typed), std::span<const Typed>(slotLabels)}) {
            for (const Typed &field : fields)
                QVERIFY2(storedAt(bytes, field.offset) == QByteArray(field.value), field.control);
        }

        // Clearing with New and then loading the first record proves that each control reads back
        // its own field.
        client.click("cmdNuovo");
        client.click("cmdPrimo");
        for (const Typed &field : typed)
            QVERIFY2(client.window.fieldText(field.control) == QString::fromUtf8(field.value), field.control);
        for (const Typed &slot : slotLabels)
            QCOMPARE(child<QLabel>(&client.window, slot.control)->text(), QString::fromUtf8(slot.value));
    }

    // Records written by a damaged or foreign file: every byte value in the texts and
    // length bytes above the width. Shown and saved over unchanged, every field keeps
    // its text (money fields are normalised by Save) and nothing else of the file moves.
    void damagedRecordsShownAndSavedOverKeepEveryField()
    {
        using namespace SchedaCliente;
        TestEnvironment env;
        QByteArray file;
        for (int copy = 0; copy < 2; ++copy) {
            QByteArray bytes(Size, '\0');
            for (const RecordField &field : Layout().fields()) {
                // Copy 0 sets each length byte to its field's width and copy 1 sets it to 255.
                bytes[field.offset] = char(copy == 0 ? field.width : 255);
                for (int i = 1; i <= field.width; ++i)
                    bytes[field.offset + i] = char((field.offset + i + copy * 128) % 256);
            }
            // Valid texts for the fields Save checks, so both records pass. The due date 1/6/2024
            // is read from the file and accepted.
            const QList<std::pair<Field, QByteArray>> valid = {
                {Cognome, "Rossi"}, {Decorrenza, "01/01/2024"}, {Scadenza, "1/6/2024"}, {Preavviso, "5"},
                {Rata, "123456789012345678901234567890,25"}}; // longer than its edit takes typed
            for (const auto &[index, text] : valid) {
                const RecordField &field = Layout().field(index);
                bytes[field.offset] = char(text.size());
                bytes.replace(field.offset + 1, text.size(), text);
            }
            file += bytes;
        }
        file += QByteArray(100, '\xEE'); // a partial record after them
        env.writeFile("Clienti.pro", file);

        ClientWindow client;
        client.click("cmdPrimo");
        // Each record is shown, saved over and then compared field by field with the bytes it
        // started with.
        for (int position = 1; position <= 2; ++position) {
            QCOMPARE(client.position(), QString::number(position));
            client.click("cmdSalva");
            QCOMPARE(env.messages.lastText(), overwritten);
            const QByteArray after = env.readFile("Clienti.pro");
            QCOMPARE(after.size(), file.size());
            // The partial record after the two whole ones stays as it was.
            QCOMPARE(after.right(100), file.right(100));
            const qsizetype at = (position - 1) * Size;
            const Record before = Record::fromBytes(Layout(), QByteArrayView(file).sliced(at, Size));
            const Record saved = Record::fromBytes(Layout(), QByteArrayView(after).sliced(at, Size));
            for (int index = 0; index < FieldCount; ++index) {
                const bool money = index == Totale || index == Rata;
                // Money fields are compared with NormalizeMoneyText of their old text; every other
                // field must come back unchanged.
                QCOMPARE(saved.text(index), money ? NormalizeMoneyText(before.text(index)) : before.text(index));
            }
            client.click("cmdAvanti");
        }
    }

    void moneyIsNormalisedWhenLeftAndWhenSaved()
    {
        TestEnvironment env;
        ClientWindow client;
        client.type("txtRata", "150");
        // Leaving the field with Enter adds two decimals, so 150 becomes 150,00.
        QTest::keyClick(client.edit("txtRata"), Qt::Key_Return);
        QCOMPARE(client.edit("txtRata")->text(), QStringLiteral("150,00"));

        client.type("txtCognome", "Rossi");
        client.type("txtNome", "Mario");
        // Texts with several commas or only a comma are stored as 0,00, and after Save the window
        // shows the stored value.
        client.type("txtRata", "1,2,3");
        client.type("txtTotale", ",");
        client.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        const QByteArray bytes = env.readFile("Clienti.pro");
        QCOMPARE(storedAt(bytes, 2419), QByteArray("0,00"));
        QCOMPARE(storedAt(bytes, 2486), QByteArray("0,00"));
        QCOMPARE(client.edit("txtTotale")->text(), QStringLiteral("0,00"));
    }

    void checkButtonsOpenTheirChecker_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checker");
        // The fiscal code button opens the VAT checker when the code is all digits. Each checker
        // starts with the field's text, and the field is left as typed.
        QTest::newRow("empty fiscal code") << "btnCodFisc" << "txtCodFisc" << "" << "frmCodFisc";
        QTest::newRow("fiscal code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U" << "frmCodFisc";
        QTest::newRow("digits in fiscal code") << "btnCodFisc" << "txtCodFisc" << "12345678901" << "frmPartitaIva";
        QTest::newRow("vat") << "btnIva" << "txtIva" << "12345678901" << "frmPartitaIva";
        QTest::newRow("iban") << "btnIban" << "txtIban" << "IT60X0542811101000000123456" << "frmIban";
        QTest::newRow("card") << "btnCarta" << "txtCarta" << "4111111111111111" << "frmCarta";
    }

    void checkButtonsOpenTheirChecker()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, checker);
        TestEnvironment env;
        ClientWindow client;
        client.type(qPrintable(field), text);
        QString opened, preset;
        // Records the dialog's name and its first line edit's text, then returns without touching
        // either.
        SetModalDriverForTests([&](QDialog &dialog) {
            opened = dialog.objectName();
            preset = dialog.findChild<QLineEdit *>()->text();
        });
        client.click(qPrintable(button));
        QCOMPARE(opened, checker);
        QCOMPARE(preset, text);
        QCOMPARE(client.edit(qPrintable(field))->text(), text);
    }

    void emailButtonHandsTheAddressToTheOpener()
    {
        TestEnvironment env;
        ClientWindow client;
        client.click("btnEmail");
        client.type("txtEmail", "mario@rossi.it");
        client.click("btnEmail");
        // Each click hands mailto: plus the current address to the opener, even when the address
        // is empty.
        QCOMPARE(env.opened, QStringList({"mailto:", "mailto:mario@rossi.it"}));
    }

    void hintsFollowTheMouse()
    {
        TestEnvironment env;
        ClientWindow client;
        QLabel *info = client.window.panInfo;
        QCOMPARE(info->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
        QTest::mouseMove(child<QWidget>(&client.window, "cmdNuovo"));
        QCOMPARE(info->text(), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
        QTest::mouseMove(child<QWidget>(&client.window, "btnCodFisc"));
        QCOMPARE(info->text(), QStringLiteral("Controlla il codice fiscale."));
        // Moving over an edit leaves the last hint, while the record panel's empty area clears it.
        QTest::mouseMove(client.edit("txtCognome"));
        QCOMPARE(info->text(), QStringLiteral("Controlla il codice fiscale."));
        QTest::mouseMove(client.window.panRecord, QPoint(5, 5));
        QCOMPARE(info->text(), QString());
        QTest::mouseMove(child<QWidget>(&client.window, "cmdScaduti"));
        QCOMPARE(info->text(), QStringLiteral("Visualizza il riepilogo delle rate in scadenza o scadute."));
        QTest::mouseMove(child<QWidget>(&client.window, "cmdFile"));
        QCOMPARE(info->text(), QStringLiteral("Allega file alla scheda corrente."));
        QTest::mouseMove(child<QWidget>(&client.window, "cmdCartella"));
        QCOMPARE(info->text(), QStringLiteral("Gestisci la cartella abbinata alla scheda corrente."));
        // No command label takes focus, which is why clicking one leaves the focus in the field
        // being typed.
        for (QWidget *command : client.window.findChildren<ClickableLabel *>())
            QCOMPARE(command->focusPolicy(), Qt::NoFocus);
    }

    void closingReturnsToTheLauncherAndReopeningIsBlank()
    {
        TestEnvironment env;
        int launcherShown = 0;
        SetLauncher([&] { ++launcherShown; });
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        writeClients(env.path("Clienti.pro"), {"Alfa"});
        {
            ClientWindow client;
            client.click("cmdPrimo");
            client.type("txtNome", "Cambiato");
            // Exit hides the window and shows the launcher once. The typed text stays until the
            // window is shown again.
            client.click("cmdEsci");
            QCOMPARE(launcherShown, 1);
            QVERIFY(!client.window.isVisible());
            QCOMPARE(client.edit("txtNome")->text(), QStringLiteral("Cambiato"));
            // Showing the window again resets it to a blank card: empty fields, today's date in
            // the due date and no position.
            client.window.show();
            QCOMPARE(client.edit("txtCognome")->text(), QString());
            QCOMPARE(client.edit("txtNome")->text(), QString());
            QCOMPARE(client.edit("txtScadenza")->text(), QStringLiteral("10/05/2024"));
            QCOMPARE(client.position(), QString());
            QCOMPARE(client.window.windowTitle(), QStringLiteral(" Causaria - Anagrafica Clienti"));
        }
        SetLauncher({});
    }

    // A focus given while the window is not active (reopened from hidden, or behind the
    // message box of a Save check) must leave one highlight, on the field given it.
    void oneHighlightWhenTheFocusMovesInAnInactiveWindow()
    {
        TestEnvironment env;
        // Exit calls the launcher, and an empty one lets the test show the same window again.
        SetLauncher([] {});
        ClientWindow client;
        auto shownHighlights = [&client] {
            QStringList shown;
            for (QWidget *highlight : client.window.findChildren<QWidget *>(QRegularExpression("^eff"))) {
                if (highlight->isVisible())
                    shown.append(highlight->objectName());
            }
            return shown;
        };
        client.type("txtNome", "Mario");
        QCOMPARE(shownHighlights(), QStringList{"effNome"});
        client.click("cmdEsci");
        client.window.show();
        client.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&client.window));
        QCOMPARE(client.focused(), QStringLiteral("txtCognome"));
        QCOMPARE(shownHighlights(), QStringList{"effCognome"});

        client.type("txtRata", "5");
        // Another active window leaves the card inactive when Save runs.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        client.click("cmdSalva");
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."));
        // The refused save puts the focus on the surname, and only that field's highlight shows.
        QCOMPARE(shownHighlights(), QStringList{"effCognome"});
        SetLauncher({});
    }

    void attachmentsTravelWithTheCard()
    {
        TestEnvironment env;
        ClientWindow client;
        client.type("txtCognome", "Rossi");
        client.type("txtNome", "Mario");
        QStringList presets;
        // The attachment dialog's first description records its preset, takes "Contratto" and is
        // applied.
        SetModalDriverForTests([&](QDialog &dialog) {
            auto *description = child<QLineEdit>(&dialog, "txtDesc01");
            presets << description->text();
            QTest::keyClicks(description, "Contratto");
            child<QPushButton>(&dialog, "btnApplica")->click();
        });
        client.click("cmdFile");
        // The description comes back to the card's label.
        QCOMPARE(child<QLabel>(&client.window, "lblDesc01")->text(), QStringLiteral("Contratto"));
        QCOMPARE(client.focused(), QStringLiteral("txtNome")); // the command took no focus
        client.click("cmdSalva");
        // Stored with the card in the first description slot, at offset 3290.
        QCOMPARE(storedAt(env.readFile("Clienti.pro"), 3290), QByteArray("Contratto"));

        client.click("cmdNuovo");
        QCOMPARE(child<QLabel>(&client.window, "lblDesc01")->text(), QString());
        client.click("cmdPrimo");
        client.click("cmdFile");
        // The first open had nothing to preset; the second, on the loaded record, starts from
        // Contratto.
        QCOMPARE(presets, QStringList({QString(), QStringLiteral("Contratto")}));
    }

    void folderNeedsASavedCard()
    {
        TestEnvironment env;
        writeClients(env.path("Clienti.pro"), {"Alfa", "Beta"});
        ClientWindow client;
        QStringList positions;
        // Records the position the folder dialog is given.
        SetModalDriverForTests([&](QDialog &dialog) { positions << child<QLabel>(&dialog, "lblMemory")->text(); });
        client.click("cmdCartella");
        // An unsaved card gets a warning, and no dialog opens.
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può "
                                                         "avvenire soltanto dopo che la scheda è stata inserita in archivio."));
        QCOMPARE(positions, QStringList());
        client.click("cmdUltimo");
        client.click("cmdCartella");
        QCOMPARE(positions, QStringList({"2"}));
        // Opening the dialog creates no folder in the environment.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void helpShowsTheTopic()
    {
        TestEnvironment env;
        ClientWindow client;
        QString title, text;
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        client.click("cmdGuida");
        QCOMPARE(title, QStringLiteral("Applicazione Anagrafica Clienti."));
        QVERIFY(text.startsWith("L'Anagrafica Clienti di Causaria"));
        // The help text has six blank-line breaks and no line break at either end.
        QCOMPARE(AnagraficaHelpText().count("\r\n\r\n"), 6);
        QVERIFY(!AnagraficaHelpText().startsWith("\r") && !AnagraficaHelpText().endsWith("\n"));
    }

    void provincesAreTheListInOrder()
    {
        // There are 112 codes from AG to VV. NA at index 61 in both combos shows that both hold
        // the list in the same order.
        QCOMPARE(ProvinceCodes().size(), 112);
        QCOMPARE(ProvinceCodes().first(), QStringLiteral("AG"));
        QCOMPARE(ProvinceCodes().last(), QStringLiteral("VV"));
        TfrmAnagrafica window;
        for (const char *name : {"txtProvNasc", "txtProvRes"}) {
            auto *combo = child<QComboBox>(&window, name);
            QCOMPARE(combo->count(), 112);
            QCOMPARE(combo->itemText(61), QStringLiteral("NA"));
        }
    }

    // Every field's caption as the client card's table gives it, by its own field.
    void captionsStandByTheirFields()
    {
        TestEnvironment env;
        ClientWindow client;
        // Returns text that is empty when every caption matches its field and otherwise is printed
        // as the failure.
        const QString wrong = CaptionsMismatch(&client.window, {
            {"txtCognome", "Cognome:"},
            {"txtNome", "Nome:"},
            {"txtCodFisc", "Codice fiscale:"},
            {"txtSesso", "Sesso:"},
            {"txtDataNasc", "Data di nascita:"},
            {"txtComuneNasc", "Comune di nascita:"},
            {"txtProvNasc", "Prov."},
            {"txtIva", "Partita IVA:"},
            {"txtIndirizzo", "Via e numero civico:"},
            {"txtCap", "CAP:"},
            {"txtComuneRes", "Comune di residenza:"},
            {"txtProvRes", "Prov."},
            {"txtStato", "Stato civile:"},
            {"txtFamiliari", "Familiari a carico:"},
            {"txtRecapito", "Recapito preferenziale:"},
            {"txtTelCasa", "Tel. casa:"},
            {"txtTelCel", "Tel. cellulare:"},
            {"txtTelUff", "Tel. ufficio:"},
            {"txtFax", "Fax:"},
            {"txtEmail", "E-mail:"},
            {"txtQualifiche", "Titolo di studio:"},
            {"txtProfessione", "Professione:"},
            {"txtIban", "IBAN:"},
            {"txtIntestatario", "Intestatario C/C:"},
            {"txtBanca", "Banca:"},
            {"txtCarta", "Carta di credito n."},
            {"txtScadeCarta", "Scadenza:"},
            {"txtProdotti", "Servizi richiesti:"},
            {"txtPagamento", "Modalità di pagamento:"},
            {"txtNote", "Note:"},
            {"txtTipoDoc", "Tipo di documento:"},
            {"txtNumDoc", "Numero:"},
            {"txtEnteRil", "Ente di rilascio:"},
            {"txtDataRil", "Data di rilascio:"},
            {"txtDataSca", "Data di scadenza:"},
            {"txtCodice", "Codice cliente:"},
            {"txtCategoria", "Categoria:"},
            {"txtZona", "Denominazione Ditta:"},
            {"txtAcquisto", "Pagamento rateale in corso:"},
            {"txtDecorrenza", "Data decorrenza:"},
            {"txtScadenza", "Prossima scadenza:"},
            {"txtPreavviso", "Giorni di preavviso:"},
            {"txtTotale", "Importo totale: €"},
            {"txtFrazionamento", "Frazionamento:"},
            {"txtRata", "Importo rata: €"},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TestAnagrafica)
#include "tst_anagrafica.moc"

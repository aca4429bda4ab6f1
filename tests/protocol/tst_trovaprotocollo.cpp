/*
 * Tests the protocol search dialog over one year's archive file. The fixture appends entries, the
 * dialog is opened with a key and driven inside the modal hook, and the tests check its listed
 * lines, its printout and what a double click hands back. Each result line is made of fixed-width
 * columns for number, date, post type, subject and sender, followed by the addressee with no
 * padding. Several tests rely on those widths, either to read a column out of a line or to make
 * two lines equal. The last test runs the search from the register window and checks that the
 * chosen entry fills the register and that the next save overwrites it.
 */
#include "common/platform/Modal.h"
#include "protocol/TfrmTrovaProtocollo.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace protocolfixture;

namespace {

// Formats one record the way the search lists it, without opening a dialog: the record built from
// the fields is viewed through the protocol layout and passed to the same line builder and column
// set the dialog uses.
QString Line(const Fields &fields)
{
    const Record record = Entry(fields);
    return BuildResultLine(ProtocolResultColumns(), RecordView(Layout(), record.bytes()));
}

// Opens the search over the fixture's year with key and runs drive inside it.
void Open(const TestEnvironment &env, const QString &key, const std::function<void(QDialog &)> &drive)
{
    QWidget owner;
    SetModalDriverForTests([&](QDialog &dialog) {
        // The dialog is made the active window and the hook waits for it, because the tests then
        // read and move keyboard focus, which only the active window holds.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    // The dialog searches only the file at the given path, so entries in any other year's file in
    // the folder stay out of the list.
    OpenSearch<TfrmTrovaProtocollo>(&owner, key, env.path(Year));
    SetModalDriverForTests({});
}

// The post type of each listed line, in the order listed.
QStringList PostTypes(QDialog &dialog)
{
    QStringList types;
    for (const QString &line : ListedLines(&dialog))
        types.append(line.mid(QStringLiteral("Prot. n. ").size() + 14 + 8 + 10 + 9, 10).trimmed());
    return types;
}

} // namespace

class TestTrovaProtocollo : public QObject
{
    Q_OBJECT
private slots:
    void lineHasFixedColumnsThenTheAddressee_data()
    {
        QTest::addColumn<Fields>("entry");
        QTest::addColumn<QString>("line");
        const QString subject40 = QStringLiteral("Richiesta di documentazione integrativa");
        // The subject Diffida (7 characters) is padded with 28 spaces to 35 and the sender Studio
        // (6) with 18 to 24; In uscita (9) gets one space to reach 10, then the two-space
        // separator follows.
        QTest::newRow("outgoing post padded to 10")
            << Fields{{Numero, "12/2026"}, {DataReg, "03/02/2026"}, {Tipologia, "In uscita"}, {Oggetto, "Diffida"},
                      {Mittente, "Studio"}, {Destinatario, "Rossi Mario"}}
            << QStringLiteral("Prot. n. 12/2026         Data: 03/02/2026  Posta: In uscita   Diffida")
                   + QString(28, ' ') + QStringLiteral("  Da: Studio") + QString(18, ' ')
                   + QStringLiteral("  A: Rossi Mario");
        // Each value is trimmed, then cut to its width: the number 123456789012345/26 keeps its
        // first 14 characters, the subject keeps 35 and ends at integra, and the sender keeps 24;
        // the addressee is trimmed but never cut or padded.
        QTest::newRow("long number, type, subject and sender cut; values trimmed")
            << Fields{{Numero, "  123456789012345/26"}, {DataReg, " 3/2/2026"}, {Tipologia, "In entrata"},
                      {Oggetto, subject40}, {Mittente, "Agenzia delle Entrate di Perugia"},
                      {Destinatario, "  Avv. Neri  "}}
            << QStringLiteral("Prot. n. 12345678901234  Data: 3/2/2026    Posta: In entrata  Richiesta di "
                              "documentazione integra  Da: Agenzia delle Entrate di  A: Avv. Neri");
        // With no fields, every column is all spaces at its full width, and the line ends right
        // after the addressee's label.
        QTest::newRow("empty entry")
            << Fields{}
            << QStringLiteral("Prot. n. ") + QString(14, ' ') + QStringLiteral("  Data: ") + QString(10, ' ')
                   + QStringLiteral("  Posta: ") + QString(10, ' ') + QStringLiteral("  ") + QString(35, ' ')
                   + QStringLiteral("  Da: ") + QString(24, ' ') + QStringLiteral("  A: ");
    }
    void lineHasFixedColumnsThenTheAddressee()
    {
        QFETCH(Fields, entry);
        QFETCH(QString, line);
        QCOMPARE(Line(entry), line);
    }

    void searchLooksAsItsRow()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        Append(env.path(Year), {{Numero, "1/2026"}, {Tipologia, "Interna"}, {Oggetto, "Circolare"}});
        Append(env.path(Year), {{Numero, "2/2026"}, {Tipologia, "In uscita"}, {Oggetto, "Lettera"}});
        Open(env, "protocollo", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmTrovaProtocollo"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Trova documenti protocollati"));
            const QList<std::pair<QString, QString>> filters = {
                {"txtNumero", "N. protocollo:"},
                {"txtTipologia", "Tipologia posta (in entrata, in uscita, interna):"},
                {"txtDataReg", "Data registrazione (gg/mm/aaaa):"},
                {"txtOperatore", "Operatore:"},
                {"txtCategoria", "Categoria:"},
                {"txtOggetto", "Oggetto:"},
                {"txtMittente", "Mittente:"},
                {"txtDestinatario", "Destinatario:"},
                {"txtRiferimenti", "Riferimenti:"},
                {"txtNote", "Note:"},
            };
            // Focus starts on the first filter in the list.
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, filters.first().first));
            for (qsizetype i = 0; i < filters.size(); ++i) {
                // A filter's label and its eff control share the filter's name minus the txt
                // prefix: txtNumero pairs with lblNumero and effNumero.
                const QString rest = filters.at(i).first.mid(3);
                QCOMPARE(child<QLabel>(&dialog, "lbl" + rest)->text(), filters.at(i).second);
                QVERIFY(child<QWidget>(&dialog, "eff" + rest));
                // Return moves focus to the next filter; (i + 1) % 10 makes the last one, txtNote,
                // wrap back to the first.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, filters.at((i + 1) % 10).first));
            }
            // There is no office filter, although the register has an office field.
            QVERIFY(!dialog.findChild<QLineEdit *>("txtUfficio"));
            // No limit and no key filter: a long text is taken as typed.
            const QString typed(60, 'x');
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtNote"), typed);
            QCOMPARE(child<QLineEdit>(&dialog, "txtNote")->text(), typed);
            // Cleared so the search runs with no filter and lists both entries.
            child<QLineEdit>(&dialog, "txtNote")->clear();
            Cerca(dialog);
            QCOMPARE(ListedLines(&dialog).size(), 2);
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 2 schede."));
            // The print is started from inside the dialog; its output is checked once the dialog
            // has closed.
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
        });
        QCOMPARE(printed.files.size(), 1);
        QVERIFY(printed.text().contains("Protocollo documenti"));
        QVERIFY(printed.text().contains("Prot. n. 2/2026"));
    }

    // The post type is searched as text, in any case: "uscita" finds the outgoing post,
    // "in" every type.
    void postTypeSearchedAsText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("uscita") << "uscita" << QStringList{"In uscita"};
        QTest::newRow("USCITA") << "USCITA" << QStringList{"In uscita"};
        // in matches as a substring in any case, so all three types are listed, in file order.
        QTest::newRow("in") << "in" << QStringList({"In entrata", "In uscita", "Interna"});
        QTest::newRow("entrata") << "entrata" << QStringList{"In entrata"};
    }
    void postTypeSearchedAsText()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, types);
        TestEnvironment env;
        // The first entry's subject contains uscita, yet it must not appear for that filter: only
        // the post type field is matched.
        Append(env.path(Year), {{Numero, "1"}, {Tipologia, "In entrata"}, {Oggetto, "uscita di sicurezza"}});
        Append(env.path(Year), {{Numero, "2"}, {Tipologia, "In uscita"}});
        Append(env.path(Year), {{Numero, "3"}, {Tipologia, "Interna"}});
        Open(env, "protocollo", [&](QDialog &dialog) {
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtTipologia"), filter);
            Cerca(dialog);
            // The count in the summary label follows the number of lines listed.
            QCOMPARE(PostTypes(dialog), types);
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(types.size()));
        });
    }

    // Two entries whose numbers differ only after the 14th character, and agree in the
    // rest of the line, show equal lines: either loads the later one. Only the key the
    // caller gave, exactly, gets the entry.
    void equalLinesLoadTheLaterEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("writes");
        QTest::newRow("first line") << "prova" << 0 << 1;
        QTest::newRow("second line") << "prova" << 1 << 1;
        // The key is trimmed before it is looked up, so the spaced variant still reaches the
        // registered handler; Prova, in another case, and servizi, which nothing registered, get
        // no write, though the dialog still closes.
        QTest::newRow("key trimmed") << " prova " << 0 << 1;
        QTest::newRow("another case") << "Prova" << 0 << 0;
        QTest::newRow("unknown key") << "servizi" << 1 << 0;
    }
    void equalLinesLoadTheLaterEntry()
    {
        QFETCH(QString, key);
        QFETCH(int, row);
        QFETCH(int, writes);
        TestEnvironment env;
        const Fields shared = {{DataReg, "10/02/2026"}, {Tipologia, "In entrata"}, {Oggetto, "Fattura"}};
        // These numbers are 17 characters long and agree in their first 14, so the number column
        // shows 2026/PROT/0000 for both; with the shared fields, their lines are identical.
        Append(env.path(Year), Fields{{Numero, "2026/PROT/00001-A"}, {Note, "prima"}} + shared);
        Append(env.path(Year), Fields{{Numero, "2026/PROT/00001-B"}, {Note, "seconda"}} + shared);
        // This number is cut to 2026/PROT/0010, which keeps its line distinct and makes three
        // lines.
        Append(env.path(Year), {{Numero, "2026/PROT/00100"}, {Note, "altra"}});
        QObject target;
        QList<FoundRecord> written;
        // The handler keeps only the last record handed to it, so written holds at most one entry.
        ProtocolImportKeys().Register("prova", &target, [&](const FoundRecord &found) { written = {found}; });
        QStringList lines;
        Open(env, key, [&](QDialog &dialog) {
            Cerca(dialog);
            lines = ListedLines(&dialog);
            DoubleClickRow(dialog, row);
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), lines.at(1));
        QCOMPARE(written.size(), writes);
        if (writes) {
            // Whichever of the equal lines was double-clicked, the entry delivered is the second
            // one appended, at position 2, with note seconda.
            QCOMPARE(written.first().position, 2);
            QCOMPARE(written.first().record.text(Note), QStringLiteral("seconda"));
        }
        // Neither a match nor a miss on the key shows a message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The register's Find searches the year open in it and shows the chosen entry as the
    // register shows its own: every field, the post type's button, the attachment labels
    // and the position, which the next Save overwrites.
    void findLoadsTheEntryIntoTheRegister_data()
    {
        QTest::addColumn<QString>("tipologia");
        QTest::addColumn<QString>("radio");
        QTest::newRow("incoming") << "In entrata" << "optEntrata";
        QTest::newRow("outgoing") << "In uscita" << "optUscita";
        QTest::newRow("internal") << "Interna" << "optInterna";
    }
    void findLoadsTheEntryIntoTheRegister()
    {
        QFETCH(QString, tipologia);
        QFETCH(QString, radio);
        TestEnvironment env;
        const Fields required = {{DataReg, "10/02/2026"}, {Categoria, "Posta"}, {Oggetto, "Varie"}};
        Append(env.path(Year), Fields{{Numero, "1/2026"}, {Tipologia, "Interna"}} + required);
        Append(env.path(Year),
               {{Numero, "2/2026"}, {Tipologia, tipologia}, {DataReg, "11/02/2026"}, {Ufficio, "Segreteria"},
                {Operatore, "Anna"}, {Categoria, "Contratti"}, {Collocazione, "Armadio 3"}, {Oggetto, "Diffida"},
                {DataSpe, "12/02/2026"}, {DataRic, "13/02/2026"}, {Formato, "A4"}, {Pagine, "3"},
                {Riferimenti, "Prot. 1/2026"}, {Note, "urgente"}, {Mittente, "Rossi & C."},
                {RecapitoMit, "Via Roma 1"}, {Destinatario, "Bianchi"}, {RecapitoDes, "Milano"},
                {Copia, "/doc/diffida.pdf"}, {File01, "/doc/a.pdf"}, {Desc01, "Ricevuta"}, {File03, "/doc/c.pdf"}});
        Append(env.path(Year), Fields{{Numero, "3/2026"}, {Tipologia, "In entrata"}} + required);
        // Another year's file also has a sender matching the filter; it must not be listed, since
        // the register searches only the year it has open.
        Append(env.path("2025.prt"), Fields{{Numero, "2/2025"}, {Mittente, "Rossi"}} + required);

        Register reg;
        // An unsaved note on screen must be replaced by the note of the loaded entry.
        reg.setText("txtNote", "non salvata");
        QString key;
        QStringList lines;
        reg.run("cmdTrova", [&](QDialog &dialog) {
            QCOMPARE(dialog.parentWidget(), &reg.window);
            // The label shows the key the register opened the search with.
            key = child<QLabel>(&dialog, "lblMemory")->text();
            // The lowercase filter matches the stored sender written with a capital letter: the
            // sender filter ignores case.
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtMittente"), "rossi");
            Cerca(dialog);
            lines = ListedLines(&dialog);
            DoubleClickRow(dialog, 0);
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(key, QStringLiteral("protocollo"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("Prot. n. 2/2026"));
        // The position label holds the loaded entry's 1-based place in the file, counted in append
        // order; Save later writes back to that place.
        QCOMPARE(reg.window.lblPosizione->text(), QStringLiteral("2"));
        const QList<std::pair<const char *, const char *>> shown = {
            {"txtNumero", "2/2026"}, {"txtDataReg", "11/02/2026"}, {"txtUfficio", "Segreteria"},
            {"txtOperatore", "Anna"}, {"txtCategoria", "Contratti"}, {"txtCollocazione", "Armadio 3"},
            {"txtOggetto", "Diffida"}, {"txtDataSpe", "12/02/2026"}, {"txtDataRic", "13/02/2026"},
            {"txtFormato", "A4"}, {"txtPagine", "3"}, {"txtRiferimenti", "Prot. 1/2026"}, {"txtNote", "urgente"},
            {"txtMittente", "Rossi & C."}, {"txtRecapitoMit", "Via Roma 1"}, {"txtDestinatario", "Bianchi"},
            {"txtRecapitoDes", "Milano"}, {"txtCopia", "/doc/diffida.pdf"}, {"lblFile01", "/doc/a.pdf"},
            {"lblDesc01", "Ricevuta"}, {"lblFile02", ""}, {"lblFile03", "/doc/c.pdf"},
        };
        // lblFile02 is expected empty because the entry has no second attachment, while the first
        // and third are shown.
        for (const auto &[control, text] : shown)
            QCOMPARE(reg.text(control), QString::fromUtf8(text));
        // Only the button matching the stored post type is checked.
        for (const char *button : {"optEntrata", "optUscita", "optInterna"})
            QCOMPARE(child<QRadioButton>(&reg.window, button)->isChecked(), radio == QLatin1String(button));

        reg.setText("txtNote", "rivista");
        QTest::mouseClick(child<QWidget>(&reg.window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        // The count stays at three: Save overwrote the entry at the loaded position instead of
        // appending a new one.
        QCOMPARE(*ArchiveFile(env.path(Year), Layout()).count(), 3);
        const Record saved = *ArchiveFile(env.path(Year), Layout()).read(2);
        QCOMPARE(saved.text(Note), QStringLiteral("rivista"));
        // The post type comes through the save unchanged, so the radio button set by Find maps
        // back to the same text.
        QCOMPARE(saved.text(Tipologia), tipologia);
    }
};

QTEST_MAIN(TestTrovaProtocollo)
#include "tst_trovaprotocollo.moc"

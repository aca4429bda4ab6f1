/*
 * Checks that the client information sheet is built and printed from the client card's fields. A
 * reader closure maps control names such as "txtCognome" to card keys and feeds both
 * ClientSheetRows and PrintClientSheet. The row tests check labels, trimming and the fixed texts
 * between values. The print tests read the captured PDF text back and compare it with a golden
 * file, and the last test drives the real client window. Each print test creates a TestEnvironment
 * and a PrintCapture on its folder before printing, and FixClock pins the time shown in the
 * footer.
 */
#include "clients/ClientSheet.h"
#include "clients/TfrmAnagrafica.h"
#include "common/platform/Clock.h"
#include "tests/support/Golden.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

// The client card's fields as they stand, blanks around them as typed.
QHash<QString, QString> typedCard()
{
    // The blanks around " Rossi " and "Mario " are there to test trimming: the row expects "Rossi
    // Mario", with exactly one space between the names.
    return {{"Cognome", " Rossi "},       {"Nome", "Mario "},          {"DataNasc", "01/01/1980"},
            {"ComuneNasc", "Roma"},       {"ProvNasc", "RM"},          {"Sesso", "M"},
            {"Stato", "Coniugato"},       {"Recapito", "06 1234567"},  {"Indirizzo", "Via del Corso 12"},
            {"ComuneRes", "Milano"},      {"ProvRes", "MI"},           {"Professione", "Ingegnere"},
            {"TelCasa", "06 111"},        {"TelUff", "06 222"},        {"TelCel", "333 444"},
            {"Fax", "06 555"},            {"Email", "m.rossi@example.it"}, {"CodFisc", "RSSMRA80A01H501U"},
            {"Iva", "12345678901"},       {"Carta", "4111111111111111"}, {"ScadeCarta", "12/2028"},
            {"Iban", "IT60X0542811101000000123456"}, {"Intestatario", "Mario Rossi"},
            {"TipoDoc", "Patente"},       {"NumDoc", "AX123"},         {"DataSca", "01/01/2030"},
            {"Codice", "C-0001"},         {"Categoria", "Privato"},    {"Zona", "Rossi S.r.l."},
            {"Prodotti", "Consulenza"},   {"Acquisto", "Causa"},       {"Rata", "150,00"},
            {"Totale", "1800,00"},        {"Decorrenza", "01/01/2026"}, {"Scadenza", "01/04/2026"},
            {"Note", "Vedi [DATE] e [Nota]"},
            // Typed on the card but never printed.
            {"Familiari", "due figli"},   {"Banca", "Banca Uno"},      {"Cap", "00100"}};
}

// The card read as the window reads it, by control name.
FieldReader reader(const QHash<QString, QString> &card)
{
    // The lambda captures the card by value, so the reader stays valid after typedCard()'s
    // temporary is gone. For example, "txtCognome" loses its first three characters and reads "
    // Rossi ". Any other control reads "not a field", and that text appears in no expected row, so
    // the sheet must read only txt controls.
    return [card](const QString &control) {
        return control.startsWith("txt") ? card.value(control.mid(3)) : QStringLiteral("not a field");
    };
}

} // namespace

class TestClientSheet : public QObject
{
    Q_OBJECT
private slots:
    void rowsFromTheCardFields()
    {
        const QList<SheetRow> rows = ClientSheetRows(reader(typedCard()));
        // The card has 39 keys but the sheet has 24 rows. Some rows join several fields, such as
        // Comune with Prov or Sesso with Stato, and three fields are never printed.
        QCOMPARE(rows.size(), 24);
        const QStringList expected{
            "Cognome e nome:|Rossi Mario",
            "Data di nascita:|01/01/1980",
            "Comune di nascita:|Roma RM",
            "Sesso:|M  Stato civile: Coniugato",
            "Recapito preferenziale:|06 1234567",
            "Indirizzo di residenza:|Via del Corso 12",
            "Comune di residenza:|Milano MI",
            "Professione:|Ingegnere",
            "Tel. casa:|06 111",
            "Tel. ufficio:|06 222",
            "Tel. cellulare:|333 444",
            "Fax:|06 555",
            "E-mail:|m.rossi@example.it",
            "Codice fiscale:|RSSMRA80A01H501U",
            "Partita IVA:|12345678901",
            "Carta di credito:|N. 4111111111111111  Scadenza: 12/2028",
            "IBAN:|IT60X0542811101000000123456  -  Intestatario C/C: Mario Rossi",
            "Estremi documento:|Tipo: Patente  N. AX123  Scadenza: 01/01/2030",
            "Codice Cliente:|C-0001",
            "Categoria:|Privato  Ditta: Rossi S.r.l.",
            "Servizi richiesti:|Consulenza",
            "Pagamento rateale:|Causa  Importo rata: € 150,00",
            "Totale:|Importo: € 1800,00  Decorrenza: 01/01/2026  Scadenza: 01/04/2026",
            "Note:|Vedi [DATE] e [Nota]"};
        for (int n = 0; n < 24; ++n)
            QCOMPARE(rows[n].label + "|" + rows[n].value, expected[n]);
    }

    void emptyCardKeepsTheFixedTexts()
    {
        // Every control reads as three blanks, which trimming turns into empty values, so only the
        // fixed texts remain. Row 0 keeps the single space that joins surname and name. Row 1
        // holds one field, so it is empty. Row 15 keeps "N. " and "  Scadenza: " with nothing
        // between them.
        const QList<SheetRow> rows = ClientSheetRows([](const QString &) { return QStringLiteral("   "); });
        QCOMPARE(rows[0].value, QStringLiteral(" "));
        QCOMPARE(rows[1].value, QString());
        QCOMPARE(rows[15].value, QStringLiteral("N.   Scadenza: "));
        QCOMPARE(rows[22].value, QStringLiteral("Importo: €   Decorrenza:   Scadenza: "));
    }

    void printedSheetReadsBackFromThePdf()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(16, 45, 30)));
        PrintCapture printed(env.folder());
        report::ReportTemplate repScheda = MakeSchedaInformativa();
        // Printed twice from the same template: the second print is the same sheet.
        PrintClientSheet(nullptr, repScheda, reader(typedCard()));
        PrintClientSheet(nullptr, repScheda, reader(typedCard()));
        QCOMPARE(printed.files.size(), 2);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        // The sheet fits on one A4 page.
        QCOMPARE(PrintCapture::pageSize(printed.files[0], 1), QStringLiteral("595 x 842 pts (A4)"));
        const QString text = printed.text();
        QCOMPARE(PrintCapture::text(printed.files[0]), text);
        // The text read back from the PDF has single spaces where the rows had two: "Causa
        // Importo rata" reads "Causa Importo rata". Each label is followed by one space and its
        // value, then a line end. "[DATE]" in the note must come out exactly as typed.
        for (const char *line : {"SCHEDA INFORMATIVA CLIENTE", "Cognome e nome: Rossi Mario\n",
                                    "Comune di residenza: Milano MI\n", "Partita IVA: 12345678901\n",
                                    "Pagamento rateale: Causa Importo rata: € 150,00\n",
                                    "Note: Vedi [DATE] e [Nota]\n",
                                    "Stampa eseguita in data 05/03/2026 alle ore 16:45:30"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\nin\n" + text));
        QVERIFY(MatchesGolden(text.toUtf8(), "clients/SchedaInformativaCliente.txt"));
        QVERIFY(text.indexOf("Cognome e nome:") < text.indexOf("Note:"));
        QVERIFY(text.indexOf("Note:") < text.indexOf("Stampa eseguita"));
        // None of the template's own scaffolding words may appear, and neither may the three card
        // fields the sheet leaves out.
        for (const char *absent : {"Campo", "Titolo Scheda", "Termine scheda", "due figli", "Banca Uno", "00100"})
            QVERIFY2(!text.contains(absent), absent);
    }

    void emptyFieldsPrintEmptyValues()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        report::ReportTemplate repScheda = MakeSchedaInformativa();
        PrintClientSheet(nullptr, repScheda, [](const QString &) { return QString(); });
        const QString text = printed.text();
        QVERIFY(text.contains("Data di nascita:\n"));
        QVERIFY(text.contains("Note:\n"));
        // The empty card-number row "N.   Scadenza: " reads back with single spaces and no
        // trailing blank.
        QVERIFY(text.contains("Carta di credito: N. Scadenza:\n"));
    }

    void clientWindowPrintsTheUnsavedCardAsItStands()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)));
        PrintCapture printed(env.folder());
        TfrmAnagrafica window;
        window.show();
        // cmdNuovo starts a new card whose default values are already on screen before anything is
        // typed.
        QTest::mouseClick(child<QWidget>(&window, "cmdNuovo"), Qt::LeftButton);
        // The leading blanks are typed into the field but do not print: the sheet line reads
        // "Verdi Giuseppe".
        QTest::keyClicks(child<QLineEdit>(&window, "txtCognome"), "  Verdi");
        QTest::keyClicks(child<QLineEdit>(&window, "txtNome"), "Giuseppe  ");
        QTest::keyClicks(child<QLineEdit>(&window, "txtNote"), "Nota [DATE]");
        QTest::mouseClick(child<QWidget>(&window, "cmdStampa"), Qt::LeftButton);
        QCOMPARE(printed.files.size(), 1);
        const QString text = printed.text();
        QVERIFY(text.contains("SCHEDA INFORMATIVA CLIENTE"));
        QVERIFY(text.contains("Cognome e nome: Verdi Giuseppe\n"));
        // The new card's defaults are on screen, so they print.
        QVERIFY(text.contains("Totale: Importo: € 0,00 Decorrenza: 05/03/2026 Scadenza: 05/03/2026"));
        QVERIFY(text.contains("Note: Nota [DATE]\n"));
        QVERIFY(text.contains("Stampa eseguita in data 05/03/2026 alle ore 10:00:00"));
        // The window stays as it was: nothing saved, nothing cleared.
        QCOMPARE(child<QLineEdit>(&window, "txtCognome")->text(), QStringLiteral("  Verdi"));
        QCOMPARE(child<QLabel>(&window, "lblPosizione")->text(), QString());
        // An empty Clienti.pro shows that printing did not save the card.
        QVERIFY(env.readFile("Clienti.pro").isEmpty());
    }
};

QTEST_MAIN(TestClientSheet)
#include "tst_clientsheet.moc"

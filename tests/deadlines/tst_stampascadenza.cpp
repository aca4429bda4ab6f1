/*
 * Tests the deadline sheet in two ways. DeadlineSheetRows is fed a reader over a hand-built card,
 * and its label and value pairs are compared in order. A whole window then prints an unsaved card
 * to a PDF captured in the test folder, and the PDF's text is read back. The reader answers every
 * control name through a closure over the card hash. The window test fixes the clock before
 * printing, so the footer's date is known.
 */
#include "common/platform/Clock.h"
#include "deadlines/DeadlineSheet.h"
#include "tests/deadlines/DeadlineWindow.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QHash>

namespace {

// The deadline card as it stands, blanks around its texts as typed.
QHash<QString, QString> typedCard()
{
    // Three values carry blanks the expected rows lack: "Marzo " ends up as "05 Marzo 2026", " 7"
    // as "7" and " Rossi Mario" as "Rossi Mario". The rows are therefore expected trimmed.
    return {{"txtGiorno", "05"},           {"txtMese", "Marzo "},         {"lblAnno", "2026"},
            {"txtOreApp", "09"},           {"txtMinutiApp", "30"},        {"txtAvviso", " 7"},
            {"txtCliente", " Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "06 1234567"},
            {"txtID", "CIV-01"},           {"txtTipologia", "Civile"},    {"txtDescrizione", "Separazione"},
            {"txtUffici", "Tribunale"},    {"txtRequisiti", "Nessuno"},   {"txtDocumenti", "Ricorso"},
            {"txtPersona", "Avv. Neri"},   {"txtDettagli", "Udienza"},    {"txtPagamento", "Bonifico"},
            {"txtCosto", "150,00"},        {"txtSpese", "Marca da bollo"}, {"txtNote", "Portare il fascicolo"},
            {"chkDaConfermare", "Sì"},     {"chkEffettuata", "No"},
            // Kept by the card but never printed.
            {"lblData", "05/03/2026"},     {"lblOra", "09:30"}};
}

FieldReader reader(const QHash<QString, QString> &card)
{
    // The card is captured by value, so the reader outlives the temporary hash it was built from.
    // A name the card lacks yields "not a field", which would surface in a row and fail the
    // comparison instead of passing as an empty text.
    return [card](const QString &control) { return card.value(control, QStringLiteral("not a field")); };
}

} // namespace

class TestStampaScadenza : public QObject
{
    Q_OBJECT
private slots:
    void rowsFromTheCard()
    {
        // lblData and lblOra are not among the expected rows. The date row is built from
        // txtGiorno, txtMese and lblAnno ("05", "Marzo", "2026" give "05 Marzo 2026"), and the
        // time row from txtOreApp and txtMinutiApp ("09", "30" give "09:30").
        const QList<SheetRow> rows = DeadlineSheetRows(reader(typedCard()));
        QStringList printed;
        for (const SheetRow &row : rows)
            printed.append(row.label + "|" + row.value);
        // Joining label and value with "|" turns each row into one string, so order and content
        // are checked together; "Descrizione" is the only expected label without a colon.
        QCOMPARE(printed, QStringList({
            "Data scadenza:|05 Marzo 2026",
            "Ora appuntamento:|09:30",
            "Giorni preavviso:|7",
            "Cognome e nome Cliente:|Rossi Mario",
            "Codice fiscale:|RSSMRA80A01H501U",
            "Recapito preferenziale:|06 1234567",
            "Codice ID servizio:|CIV-01",
            "Tipologia:|Civile",
            "Descrizione|Separazione",
            "Uffici interessati:|Tribunale",
            "Requisiti necessari:|Nessuno",
            "Documenti richiesti:|Ricorso",
            "Persona addetta:|Avv. Neri",
            "Causale scadenza:|Udienza",
            "Modalità di pagamento:|Bonifico",
            "Tariffa ordinaria:|150,00",
            "Spese accessorie:|Marca da bollo",
            "Note:|Portare il fascicolo",
            "Appuntamento da confermare:|Sì",
            "Pagamento effettuato:|No",
        }));
    }

    // The sheet of a card not saved, printed from the window to a PDF and read back: the
    // title, the date and time rows, the description's caption without a colon, both
    // boxes unchecked, no design text, the footer; nothing written to the archive.
    void unsavedCardPrintedFromTheWindow()
    {
        TestEnvironment env;
        // With the clock at 16:45:30 on 5 March 2026, the footer must start "Stampa eseguita in
        // data 05/03/2026 alle ore "; the time after it is not checked.
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(16, 45, 30)));
        PrintCapture printed(env.folder());
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        deadlines.open("2026");
        // Only six controls are typed, and the check boxes are left as the window opens them, so
        // both print as "No". The client is typed with blanks at both ends and must print trimmed.
        for (const auto &[control, text] : {std::pair{"txtGiorno", "05"}, {"txtMese", "Marzo"}, {"txtOreApp", "09"},
                                            {"txtMinutiApp", "30"}, {"txtCliente", " Rossi Mario "},
                                            {"txtDescrizione", "Separazione consensuale"}})
            deadlines.set(control, QString::fromUtf8(text));
        deadlines.click("cmdStampa");
        // The clock is fixed only around the click, which is where the sheet and its footer are
        // produced.
        FixClock(QDateTime());
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        // 595 by 842 points is an A4 page, and the whole sheet must fit on it.
        QCOMPARE(PrintCapture::pageSize(printed.files[0], 1), QStringLiteral("595 x 842 pts (A4)"));
        const QString text = printed.text();
        for (const char *line : {"SCHEDA SCADENZA / APPUNTAMENTO", "Data scadenza: 05 Marzo 2026\n",
                                 "Ora appuntamento: 09:30\n", "Cognome e nome Cliente: Rossi Mario\n",
                                 "Descrizione Separazione consensuale\n", "Appuntamento da confermare: No\n",
                                 "Pagamento effettuato: No\n", "Stampa eseguita in data 05/03/2026 alle ore "})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\nin\n" + text));
        // "Descrizione:" must be absent, so the description's caption prints without a colon.
        for (const char *absent : {"Campo", "Titolo Scheda", "Termine scheda", "Descrizione:"})
            QVERIFY2(!text.contains(absent), absent);
        // The footer must come after the last row, "Pagamento effettuato".
        QVERIFY(text.indexOf("Pagamento effettuato") < text.indexOf("Stampa eseguita"));
        // The 2026 archive holds no bytes after the print and the window shows no position, so
        // printing did not save the card.
        QCOMPARE(QFileInfo(env.path("2026.sca")).size(), 0);
        QCOMPARE(deadlines.position(), QString());
    }
};

QTEST_MAIN(TestStampaScadenza)
#include "tst_stampascadenza.moc"

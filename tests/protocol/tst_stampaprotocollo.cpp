/*
 * Tests the printed protocol card. A card is handed to TfrmStampaProtocollo as a FieldReader, and
 * a test hook drives the modal dialog it opens by pressing its print button. PrintCapture collects
 * the output in the test folder. The format row's text is checked directly through
 * TfrmStampaScheda::MemoText, and the whole sheet through the captured text cut down to trimmed,
 * non-empty rows. The modal hook and the fixed clock are process-wide, so each test sets them only
 * around the call that needs them and clears them after.
 */
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "protocol/TfrmStampaProtocollo.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/support/PrintCapture.h"

#include <QHash>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Row labels in the order the sheet prints them, one per row after the title; the sheet test
// builds its expected rows from this list, so its order must match the sheet's.
const char *const Labels[] = {
    "Protocollo n.", "Data registrazione:", "Ufficio:", "Operatore:", "Categoria:", "Collocazione cartaceo:",
    "Oggetto:", "Data spedizione:", "Data ricezione:", "Formato:", "Riferimenti:", "Mittente:",
    "Recapito mittente:", "Destinatario:", "Recapito destinatario:", "Note:",
};

// A card read as the register reads its fields, by control name.
FieldReader Reader(const QHash<QString, QString> &card)
{
    // The card is copied into the lambda, so the reader stays valid after the hash passed in is
    // gone; a control missing from the card reads as an empty string, which is how an empty card
    // is simulated.
    return [card](const QString &control) { return card.value(control); };
}

// The printed text, one trimmed line per row, without the empty ones.
QStringList PrintedRows(const PrintCapture &printed)
{
    QStringList rows;
    for (const QString &line : printed.text().split('\n')) {
        // Trimming both ends and dropping blank lines makes the comparison independent of
        // indentation and vertical spacing on the page.
        if (!line.trimmed().isEmpty())
            rows.append(line.trimmed());
    }
    return rows;
}

void Print(const FieldReader &reader)
{
    QString dialog;
    // The hook runs in place of the dialog's modal loop: it records which dialog was shown and
    // presses its print button, so Open returns only after printing.
    SetModalDriverForTests([&](QDialog &shown) {
        dialog = shown.objectName();
        QTest::mouseClick(child<QPushButton>(&shown, "btnStampa"), Qt::LeftButton);
    });
    QWidget owner;
    TfrmStampaProtocollo::Open(&owner, reader);
    // Cleared at once so a later test that opens a dialog does not reuse this hook.
    SetModalDriverForTests({});
    QCOMPARE(dialog, QStringLiteral("frmStampaProtocollo"));
}

} // namespace

class TestStampaProtocollo : public QObject
{
    Q_OBJECT
private slots:
    // The format row carries the pages after its fixed text, which stays when either or
    // both are empty.
    void formatRowCarriesThePages_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("pagine");
        QTest::addColumn<QString>("row");
        // Both values are trimmed before being joined: " A4 " and " 12 " become A4 and 12 around
        // the fixed text, which has two spaces on each side of the dash.
        QTest::newRow("both") << " A4 " << " 12 " << "A4  -  N. pagine: 12";
        QTest::newRow("no pages") << "A4" << "" << "A4  -  N. pagine: ";
        // A page count of two spaces trims to nothing, leaving only the fixed text.
        QTest::newRow("neither") << "" << "  " << "  -  N. pagine: ";
    }
    void formatRowCarriesThePages()
    {
        QFETCH(QString, formato);
        QFETCH(QString, pagine);
        QFETCH(QString, row);
        const FieldReader read = Reader({{"txtFormato", formato}, {"txtPagine", pagine}});
        QCOMPARE(TfrmStampaScheda::MemoText(TfrmStampaProtocollo::Member(), read, "txtFormato"), row);
    }

    // The sheet: its title, the sixteen rows in their order each with its trimmed value,
    // the footer; an empty card prints the labels and the format row's text.
    void sheetHoldsSixteenRowsInOrder()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        // The clock is pinned so the footer's timestamp is known; hour 9 must print as 09, with
        // every part zero-padded.
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(9, 5, 7)));
        Print(Reader({}));
        // Reset before any check, so a failed comparison cannot leave the clock pinned for the
        // rest of the run.
        FixClock({});
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        QVERIFY(PrintCapture::pageSize(printed.files[0], 1).startsWith("595"));
        QCOMPARE(TfrmStampaProtocollo::Member().makeTemplate().name, QStringLiteral("Scheda Protocollo"));
        QStringList expected{QStringLiteral("SCHEDA PROTOCOLLO DOCUMENTO")};
        for (const char *label : Labels)
            expected.append(QString::fromUtf8(label) + (QByteArray(label) == "Formato:" ? " - N. pagine:" : ""));
        const QStringList rows = PrintedRows(printed);
        // Index 0 is the title and 1 to 16 are the labels; an eighteenth row, the footer, closes
        // the sheet.
        QCOMPARE(rows.mid(0, 17), expected);
        QCOMPARE(rows.size(), 18);
        QVERIFY(rows.last().startsWith("Stampa eseguita in data 05/03/2026 alle ore 09:05:07"));
    }

    void valuesPrintedTrimmedBesideTheirLabels()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        Print(Reader({{"txtNumero", "  7/2026 "}, {"txtDataReg", "05/03/2026"}, {"txtUfficio", "Segreteria"},
                      {"txtOperatore", "Anna"}, {"txtCategoria", "Contratti"}, {"txtCollocazione", "Armadio 3"},
                      {"txtOggetto", "Preventivo & <offerta>"}, {"txtDataSpe", "06/03/2026"},
                      {"txtDataRic", "07/03/2026"}, {"txtFormato", "A4"}, {"txtPagine", ""},
                      {"txtRiferimenti", "Prot. 1/2026"}, {"txtMittente", "Rossi"}, {"txtRecapitoMit", "Via Roma 1"},
                      {"txtDestinatario", "Bianchi"}, {"txtRecapitoDes", "Milano"}, {"txtNote", "[DATE] resta"},
                      {"txtCopia", "/doc/x.pdf"}, {"optUscita", "In uscita"}, {"txtTipologia", "In uscita"}}));
        const QStringList rows = PrintedRows(printed);
        // Row 0 is the title, so the sixteen value rows start at index 1; the spaces around the
        // number are gone, while the ampersand, the angle brackets and the bracketed token print
        // as typed.
        QCOMPARE(rows.mid(1, 16),
                 QStringList({"Protocollo n. 7/2026", "Data registrazione: 05/03/2026", "Ufficio: Segreteria",
                              "Operatore: Anna", "Categoria: Contratti", "Collocazione cartaceo: Armadio 3",
                              "Oggetto: Preventivo & <offerta>", "Data spedizione: 06/03/2026",
                              "Data ricezione: 07/03/2026", "Formato: A4 - N. pagine:",
                              "Riferimenti: Prot. 1/2026", "Mittente: Rossi", "Recapito mittente: Via Roma 1",
                              "Destinatario: Bianchi", "Recapito destinatario: Milano", "Note: [DATE] resta"}));
        // The post type, the digital copy and the attachments are no part of the sheet.
        QVERIFY(!printed.text().contains("uscita"));
        QVERIFY(!printed.text().contains("x.pdf"));
    }

    // The register's Print command prints the card on screen, saved or not, read as
    // the register reads its fields; the chosen post type stays off the sheet.
    void registerPrintsItsCardAsItStands()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        protocolfixture::Register reg;
        reg.setText("txtNumero", " 9/2026 ");
        reg.setText("txtOggetto", "Ricorso");
        reg.setText("txtFormato", "A3 ");
        reg.setText("txtPagine", "");
        reg.setText("txtCopia", "/doc/ricorso.pdf");
        // A post type chosen on screen must not reach the sheet either.
        child<QRadioButton>(&reg.window, "optUscita")->click();
        QString dialog;
        reg.run("cmdStampa", [&](QDialog &shown) {
            dialog = shown.objectName();
            // The print dialog is owned by the register window.
            QCOMPARE(shown.parentWidget(), &reg.window);
            QTest::mouseClick(child<QPushButton>(&shown, "btnStampa"), Qt::LeftButton);
        });
        QCOMPARE(dialog, QStringLiteral("frmStampaProtocollo"));
        QCOMPARE(printed.files.size(), 1);
        const QStringList rows = PrintedRows(printed);
        // Row indices follow the label order (1 number, 7 subject, 10 format); the trailing space
        // after A3 is trimmed off.
        QCOMPARE(rows.at(1), QStringLiteral("Protocollo n. 9/2026"));
        QCOMPARE(rows.at(7), QStringLiteral("Oggetto: Ricorso"));
        QCOMPARE(rows.at(10), QStringLiteral("Formato: A3 - N. pagine:"));
        // The reader the register builds gives the raw format text, with the two-space separator
        // that the printed row shows with single spaces.
        QCOMPARE(TfrmStampaScheda::MemoText(TfrmStampaProtocollo::Member(), reg.window.fields().reader(), "txtFormato"),
                 QStringLiteral("A3  -  N. pagine: "));
        QVERIFY(!printed.text().contains("uscita"));
        QVERIFY(!printed.text().contains("ricorso.pdf"));
        // Nothing was read from the year's archive: it is not even there.
        QVERIFY(!QFileInfo::exists(env.path(protocolfixture::Year)));
    }
};

QTEST_MAIN(TestStampaProtocollo)
#include "tst_stampaprotocollo.moc"

/*
 * Tests the printout of one service card. ServiceWindow opens the 2024 year, and its print()
 * installs a modal driver that records the dialog's object name and presses its print button. It
 * then clicks cmdStampa and clears the driver. PrintCapture collects the printed files in the test
 * folder, so each test reads back the rows that reached paper. FixClock pins the time that the
 * footer and the default request date use, and cleanup() unpins it after every test.
 */
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "services/TfrmServizi.h"
#include "services/TfrmStampaServizio.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>

namespace {

// The sixteen field labels in print order; on a blank card each row is its label alone, except the
// two that the blank test appends values to.
const char *const labels[] = {
    "Codice ID servizio:", "Tipologia:", "Descrizione:", "Tariffa:", "Data richiesta:", "Data espletamento:",
    "Modalità di pagamento:", "Cognome e nome Cliente:", "Codice fiscale:", "Denominazione Ditta:", "Partita IVA:",
    "Stato avanzamento:", "Uffici contattati:", "Documenti prodotti:", "Questioni in sospeso:", "Note:",
};

struct ServiceWindow : ShownScheda<TfrmServizi> {
    ServiceWindow() { window.openYear(QStringLiteral("2024")); }
    // The Print command, then "Stampa" in its dialog.
    void print()
    {
        QString dialog;
        // The driver runs in place of the dialog's own modal loop; the name it records lets the
        // check after the click prove that the print dialog, and not another, was the one that
        // opened.
        SetModalDriverForTests([&](QDialog &shown) {
            dialog = shown.objectName();
            QTest::mouseClick(child<QPushButton>(&shown, "btnStampa"), Qt::LeftButton);
        });
        click("cmdStampa");
        // Cleared at once, so a dialog opened later in the test is not pressed automatically.
        SetModalDriverForTests({});
        QCOMPARE(dialog, QStringLiteral("frmStampaServizio"));
    }
};

} // namespace

class TestStampaServizio : public QObject
{
    Q_OBJECT
private slots:
    // Unpinned after each test, so a fixed time cannot leak into the next one.
    void cleanup() { FixClock({}); }

    void blankCardPrintsItsSixteenRows()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)));
        PrintCapture printed(env.folder());
        ServiceWindow service;
        service.print();
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        QCOMPARE(TfrmStampaServizio::Member().makeTemplate().name, QStringLiteral("Scheda Servizio"));
        const QStringList rows = PrintCapture::rows(printed.text());
        QCOMPARE(rows.first(), QStringLiteral("SCHEDA SERVIZIO PRESTATO"));
        QStringList expected;
        for (const char *label : labels)
            expected.append(QString::fromUtf8(label));
        // A blank card still prints a fee of 0,00 and a request date, taken from the pinned clock
        // (5 March 2024 gives 05/03/2024).
        expected[3] += QStringLiteral(" 0,00");
        expected[4] += QStringLiteral(" 05/03/2024");
        // Row 0 is the title, rows 1 to 16 the fields and the last row the footer, which is why
        // the total is 18.
        QCOMPARE(rows.mid(1, 16), expected);
        // Time 9:05:07 prints as 09:05:07, zero-padded.
        QVERIFY(rows.last().startsWith("Stampa eseguita in data 05/03/2024 alle ore 09:05:07"));
        QCOMPARE(rows.size(), 18);
    }

    // The card as it stands, saved or not, each value trimmed; the paid box, the invoice
    // and the attachments leave no trace.
    void unsavedEditsPrintWithoutThePaidFlag()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        ServiceWindow service;
        service.type("txtID", "  S-7 ");
        service.type("txtCliente", "Rossi Mario");
        service.type("txtNote", "[DATE] da richiamare");
        // These fields are set directly rather than typed; none of them may show up in the print.
        service.window.setFieldText("txtCopia", "/fatture/s7.pdf");
        service.window.setFieldText("lblFile01", "/doc/allegato.pdf");
        service.window.setFieldText("chkPagato", "Sì");
        service.print();
        const QString text = printed.text();
        // The ID typed as "  S-7 " prints trimmed, and the trailing newline proves nothing follows
        // it.
        QVERIFY(text.contains("Codice ID servizio: S-7\n"));
        QVERIFY(text.contains("Cognome e nome Cliente: Rossi Mario\n"));
        QVERIFY(text.contains("Note: [DATE] da richiamare\n"));
        for (const char *absent : {"Pagato", "Sì", "s7.pdf", "allegato.pdf"})
            QVERIFY2(!text.contains(QString::fromUtf8(absent)), absent);
        // The position stays empty: printing never saved the card.
        QCOMPARE(service.position(), QString());
        QVERIFY(env.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestStampaServizio)
#include "tst_stampaservizio.moc"

/*
 * Tests printing the tariff card from TfrmTariffario through the frmStampaTariffa dialog, with
 * pages captured as files in the program folder. Print opens the dialog with cmdStampa and presses
 * its "Stampa" button through the modal driver. One test prints a new card and compares each
 * printed row, with a fixed clock for the footer. The other prints unsaved typed values and checks
 * what stays off the sheet.
 */
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "tariffs/TfrmStampaTariffa.h"
#include "tariffs/TfrmTariffario.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The 16 captions in the order they print, each followed by its value on the same line.
const char *const labels[] = {
    "Codice ID servizio:", "Tipologia:", "Descrizione:", "Tariffa ordinaria:", "Tariffa scontata:",
    "Spese accessorie:", "Persona addetta:", "Codice fiscale:", "Tel. preferenziale:", "Indirizzo e-mail:",
    "Uffici interessati:", "Requisiti necessari:", "Documenti richiesti:", "Modalità pagamento:",
    "Tempi occorrenti:", "Note:",
};

// Prints the card of the tariff window through its Print command and "Stampa".
void Print(TfrmTariffario &window)
{
    QString dialog;
    // The driver records which dialog opened and presses its print button, so the dialog returns
    // without a user.
    SetModalDriverForTests([&](QDialog &shown) {
        dialog = shown.objectName();
        QTest::mouseClick(child<QPushButton>(&shown, "btnStampa"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QWidget>(&window, "cmdStampa"), Qt::LeftButton);
    SetModalDriverForTests({});
    // Fails if cmdStampa opened any dialog other than the print dialog.
    QCOMPARE(dialog, QStringLiteral("frmStampaTariffa"));
}

} // namespace

class TestStampaTariffa : public QObject
{
    Q_OBJECT
private slots:
    void blankNewCardPrintsLabelsZeroTariffsAndFooter()
    {
        TestEnvironment env;
        // Fixes the clock so the footer's date and time are known: 5 March 2026 at 09:05:07 prints
        // as 05/03/2026 and 09:05:07.
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(9, 5, 7)));
        PrintCapture printed(env.folder());
        TfrmTariffario window;
        window.show();
        Print(window);
        // Unfixed right after printing, so a failed comparison below cannot leave the clock fixed.
        FixClock({});
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        QCOMPARE(TfrmStampaTariffa::Member().makeTemplate().name, QStringLiteral("Scheda Tariffa"));

        const QStringList rows = PrintCapture::rows(printed.text());
        QCOMPARE(rows.first(), QStringLiteral("SCHEDA TARIFFA SERVIZIO"));
        QVERIFY(rows.last().startsWith("Stampa eseguita in data 05/03/2026 alle ore 09:05:07"));
        QStringList expected;
        for (const char *label : labels) {
            const QString text = QString::fromUtf8(label);
            // A new card holds "0,00" in both tariff fields, so only the two "Tariffa" captions
            // print with a value.
            expected.append(text.startsWith("Tariffa") ? text + " 0,00" : text);
        }
        QCOMPARE(rows.mid(1, 16), expected);
        // 18 rows: the title, the 16 field rows and the footer.
        QCOMPARE(rows.size(), 18);
    }

    // The card as it stands on screen, saved or not, each value trimmed; what the card
    // does not print stays off the sheet.
    void unsavedCardPrintsAsTyped()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        TfrmTariffario window;
        window.show();
        // The leading and trailing spaces are trimmed when printed, giving "CIV-01".
        window.setFieldText("txtID", "  CIV-01 ");
        window.setFieldText("txtEmail", "studio@example.it");
        // The text "[DATE]" prints literally, not replaced by a date.
        window.setFieldText("txtNote", "[DATE] resta com'è");
        window.setFieldText("txtCopia", "/moduli/richiesta.pdf");
        window.setFieldText("chkTarScontata", "Sì");
        Print(window);
        const QString text = printed.text();
        QVERIFY(text.contains("Codice ID servizio: CIV-01\n"));
        QVERIFY(text.contains("Indirizzo e-mail: studio@example.it\n"));
        QVERIFY(text.contains(QStringLiteral("Note: [DATE] resta com'è\n")));
        // Copia and the discount flag are set but print nowhere.
        QVERIFY(!text.contains("richiesta.pdf"));
        QVERIFY(!text.contains("Sì"));
        // Printing does not save the card, so it has no archive position.
        QCOMPARE(window.lblPosizione->text(), QString());
    }
};

QTEST_MAIN(TestStampaTariffa)
#include "tst_stampatariffa.moc"

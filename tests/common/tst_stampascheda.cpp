/*
 * Tests the card print dialog against a test archive window whose controls are named like the card
 * template's memos. Each test installs a modal driver that clicks buttons while
 * TfrmStampaScheda::Open shows the dialog. Afterwards it checks the print output PrintCapture
 * writes to the test folder, the messages shown, and whether the dialog closed. member() supplies
 * the dialog name, a template builder and the controls to print, and some tests copy it to add
 * computed values or prefixes. A fixed clock makes the date line in the output predictable.
 */
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/print/CardReading.h"
#include "common/print/ReportTemplates.h"
#include "common/print/TfrmStampaScheda.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// An archive window as the card members see it: its fields, named like the card's memos.
struct ArchiveWindow {
    // Members are initialized in declaration order, so the window exists before the FieldSet is
    // created with it as parent.
    QWidget window;
    FieldSet *fields = new FieldSet(&window);
    QLineEdit *txtID;
    QLineEdit *txtTipologia;
    QComboBox *txtCliente;
    ArchiveWindow()
    {
        // The lookups below find controls named txt followed by the field name, while the Pagato
        // check box gets its name explicitly.
        fields->add({{.field = "ID"},
                     {.field = "Tipologia"},
                     {.field = "Cliente", .kind = FieldKind::CodeCombo},
                     {.field = "Pagato", .control = "chkPagato", .kind = FieldKind::YesNo, .caption = "Pagato"}});
        txtID = child<QLineEdit>(&window, "txtID");
        txtTipologia = child<QLineEdit>(&window, "txtTipologia");
        txtCliente = child<QComboBox>(&window, "txtCliente");
    }
    // Gives the dialog a reader over this window's fields, so values are read from the controls as
    // they stand when printing.
    FieldReader read() const { return fields->reader(); }
};

// Builds the card member: the dialog's object name, a builder that makes the template from caption
// and control pairs, and the list of controls to print.
CardPrintMember member()
{
    return {"frmStampaServizio",
            [] {
                return MakeCardTemplate("Scheda Servizio", "SCHEDA SERVIZIO PRESTATO",
                                        {{"Codice ID servizio:", "txtID"},
                                         {"Tipologia:", "txtTipologia"},
                                         {"Cliente:", "txtCliente"},
                                         {"Pagato:", "chkPagato"}});
            },
            {"txtID", "txtTipologia", "txtCliente", "chkPagato"}};
}

} // namespace

class TestStampaScheda : public QObject
{
    Q_OBJECT
private slots:
    // The dialog must keep a fixed look: a title starting with a blank, fixed sizes, Annulla
    // placed left of Stampa and before it in the focus chain, and no default or auto-default
    // button.
    void looksAsTheFamilyWindow()
    {
        TestEnvironment env;
        ArchiveWindow archive;
        TfrmStampaScheda dialog(&archive.window, member(), archive.read());
        QCOMPARE(dialog.objectName(), QStringLiteral("frmStampaServizio"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Stampa scheda"));
        QCOMPARE(dialog.size(), QSize(364, 287));
        QCOMPARE(dialog.btnAnnulla->text(), QStringLiteral("Annulla"));
        QCOMPARE(dialog.btnStampa->text(), QStringLiteral("Stampa"));
        QCOMPARE(dialog.btnAnnulla->size(), QSize(137, 28));
        QVERIFY(dialog.btnAnnulla->x() < dialog.btnStampa->x());
        QCOMPARE(dialog.btnAnnulla->nextInFocusChain(), dialog.btnStampa);
        QVERIFY(!dialog.btnStampa->isDefault() && !dialog.btnStampa->autoDefault() && !dialog.btnAnnulla->autoDefault());
        // The template name comes from the member's builder.
        QCOMPARE(dialog.repDocumento.name, QStringLiteral("Scheda Servizio"));
    }

    void stampaPrintsTheTrimmedFieldsOnScreenAndCloses()
    {
        TestEnvironment env;
        // Fixing the clock makes the footer read 05/03/2026 at 09:05:07.
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(9, 5, 7)));
        PrintCapture printed(env.folder());
        ArchiveWindow archive;
        // A new, unsaved card: what is typed is what prints, blanks around it dropped.
        QTest::keyClicks(archive.txtID, "  0042  ");
        // A blank-only field prints its caption alone, as checked below.
        archive.txtTipologia->setText("   ");
        archive.txtCliente->setEditText(" Rossi Mario [DATE] ");
        bool wasOpen = false;
        // The driver runs while the dialog is modal. It records that the dialog was shown, prints,
        // and requires the dialog to be hidden afterwards.
        SetModalDriverForTests([&](QDialog &dialog) {
            wasOpen = dialog.isVisible();
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        });
        TfrmStampaScheda::Open(&archive.window, member(), archive.read());
        QVERIFY(wasOpen);
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        // One A4 page, measured in points.
        QCOMPARE(PrintCapture::pageSize(printed.files[0], 1), QStringLiteral("595 x 842 pts (A4)"));
        const QString text = printed.text();
        QVERIFY(text.contains("SCHEDA SERVIZIO PRESTATO"));
        // The typed value is trimmed, keeps its leading zeros, and follows the caption after one
        // blank.
        QVERIFY(text.contains("Codice ID servizio: 0042\n"));
        QVERIFY(text.contains("Tipologia:\n"));
        QVERIFY(text.contains("Cliente: Rossi Mario [DATE]\n"));
        QVERIFY(text.contains("Stampa eseguita in data 05/03/2026 alle ore 09:05:07"));
        // Only the "Stampa eseguita" footer wording may appear.
        QVERIFY(!text.contains("Data e ora stampa"));
    }

    void annullaAndACancelledPrintDialogPrintNothingAndClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("cancelPrinter");
        QTest::addColumn<int>("asked");
        // Annulla never asks for a printer, while cancelling the print dialog asks exactly once;
        // neither prints anything.
        QTest::newRow("Annulla") << "btnAnnulla" << false << 0;
        QTest::newRow("print dialog cancelled") << "btnStampa" << true << 1;
    }
    void annullaAndACancelledPrintDialogPrintNothingAndClose()
    {
        QFETCH(QString, button);
        QFETCH(bool, cancelPrinter);
        QFETCH(int, asked);
        TestEnvironment env;
        PrintCapture printed(env.folder());
        // Makes the printer dialog report a cancel.
        printed.cancel = cancelPrinter;
        ArchiveWindow archive;
        bool closed = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            child<QPushButton>(&dialog, button)->click();
            closed = !dialog.isVisible();
        });
        TfrmStampaScheda::Open(&archive.window, member(), archive.read());
        QVERIFY(closed);
        QCOMPARE(printed.asked, asked);
        QVERIFY(printed.files.isEmpty());
        // Not even a partial file may remain in the folder.
        QVERIFY(QDir(env.folder()).entryList(QDir::Files).isEmpty());
        // Closing without printing shows no message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void aPrinterThatCannotStartIsReportedAndTheDialogStaysOpen()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        // A directory with this name in the capture folder makes the first print fail to start,
        // and the later retry succeeds.
        QDir(env.folder()).mkdir("stampa-1.pdf");
        ArchiveWindow archive;
        bool openAfterFailure = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            child<QPushButton>(&dialog, "btnStampa")->click();
            openAfterFailure = dialog.isVisible();
            // Escape must not close the dialog, so after the warning the user is still on it and
            // can try again.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            // The user tries again, and this time the printer starts.
            child<QPushButton>(&dialog, "btnStampa")->click();
            QVERIFY(!dialog.isVisible());
        });
        TfrmStampaScheda::Open(&archive.window, member(), archive.read());
        QVERIFY(openAfterFailure);
        // Only the failed attempt shows a warning, and it is a single one.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: non è stato possibile avviare la stampa."));
        // One printer request for each click on Stampa.
        QCOMPARE(printed.asked, 2);
        QCOMPARE(PrintCapture::pageCount(printed.files.last()), 1);
    }

    void memberRuleJoinsTexts()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        ArchiveWindow archive;
        archive.txtID->setText(" A4 ");
        CardPrintMember joined = member();
        // The rule replaces the value printed for txtID, building it from what the reader gives
        // for that same control.
        joined.computed = {{"txtID", [](const FieldReader &read) { return CardValue(read, "txtID") + "  -  N. pagine: "; }}};
        SetModalDriverForTests([](QDialog &dialog) { child<QPushButton>(&dialog, "btnStampa")->click(); });
        TfrmStampaScheda::Open(&archive.window, joined, archive.read());
        QVERIFY(printed.text().contains("Codice ID servizio: A4 - N. pagine:"));
    }

    // A check box prints its flag, never its caption; a prefix stands before the value,
    // also before an empty one.
    void flagsPrintTheirFlagAndPrefixesStandBeforeTheValue()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        ArchiveWindow archive;
        CardPrintMember prefixed = member();
        // Prefixes are keyed by control name.
        prefixed.prefixes = {{"txtTipologia", "Tipo: "}, {"txtCliente", "Sig. "}};
        archive.txtCliente->setEditText("  Rossi ");
        SetModalDriverForTests([](QDialog &dialog) { child<QPushButton>(&dialog, "btnStampa")->click(); });
        TfrmStampaScheda::Open(&archive.window, prefixed, archive.read());
        // The second Open reads the check box after it has been checked, so the two captures
        // compare the unchecked and checked flags.
        child<QCheckBox>(&archive.window, "chkPagato")->setChecked(true);
        TfrmStampaScheda::Open(&archive.window, prefixed, archive.read());
        QCOMPARE(printed.files.size(), 2);
        const QString unpaid = PrintCapture::text(printed.files[0]);
        QVERIFY2(unpaid.contains("Pagato: No\n"), qPrintable(unpaid));
        // The empty Tipologia still gets its prefix, and the line ends right after "Tipo:" with no
        // trailing blank.
        QVERIFY(unpaid.contains("Tipologia: Tipo:\n"));
        // The prefix comes before the trimmed value.
        QVERIFY(unpaid.contains("Cliente: Sig. Rossi\n"));
        QVERIFY(PrintCapture::text(printed.files[1]).contains("Pagato: Sì\n"));
    }
};

QTEST_MAIN(TestStampaScheda)
#include "tst_stampascheda.moc"

/*
 * Tests the numbering-start dialog. When shown, the dialog reads the start number and the
 * solar-year flag from the settings file and rewrites that file; on Apply it writes both values
 * back under its own section. The open helper installs a modal driver that waits until the dialog
 * is active, collects its controls into a Dialog, and hands them to a test lambda.
 * TfrmNumerazione::Run then shows the dialog, and the helper reports whether the dialog had closed
 * by the time the lambda returned. Each test uses a fresh TestEnvironment and checks the exact
 * bytes of the settings file, including the leading byte-order mark and the blank line that ends
 * the section.
 */
#include "protocol/TfrmNumerazione.h"

#include "common/platform/Modal.h"
#include "protocol/ProtocolSettings.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The byte-order mark the rewritten settings file starts with; once the dialog is shown, a fresh
// environment's file comes back as exactly these three bytes.
const QByteArray Bom("\xEF\xBB\xBF");
// The stored affirmative value of the flag, in accented UTF-8. The data rows show that only this
// exact spelling checks the box.
const QByteArray Si("S\xC3\xAC");

// Handles to the dialog's controls, found by object name inside the modal driver. They are valid
// only while the drive callback runs.
struct Dialog {
    QDialog *window;
    QLineEdit *txtInizio;
    QCheckBox *chkTipo;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
};

// Opens the dialog as the register's Numbering command does, with key, and lets drive
// act in it while it is shown. True when the dialog closed by the time drive returned.
bool open(const QString &key, const std::function<void(Dialog &)> &drive)
{
    bool closed = false;
    SetModalDriverForTests([&](QDialog &dialog) {
        // Activating the dialog and waiting for it lets focus checks and key clicks land in the
        // dialog. If the wait fails, QVERIFY returns from the driver without calling drive.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Dialog d{&dialog, child<QLineEdit>(&dialog, "txtInizio"), child<QCheckBox>(&dialog, "chkTipo"),
                 child<QPushButton>(&dialog, "btnApplica"), child<QPushButton>(&dialog, "btnAnnulla")};
        QCOMPARE(dialog.windowTitle(), " Impostazione inizio numerazione");
        drive(d);
        // This is read before the driver returns. A dialog hidden by Apply or Annulla therefore
        // reports true, while one left open after a failed write reports false.
        closed = !dialog.isVisible();
    });
    TfrmNumerazione::Run(nullptr, key);
    // The lambda captures locals of this call, so it is removed here before a later test shows any
    // dialog.
    SetModalDriverForTests({});
    return closed;
}

} // namespace

class TestNumerazione : public QObject
{
    Q_OBJECT
private slots:
    void firstUseShowsOneAndApplyAddsTheSection()
    {
        TestEnvironment env;
        // "protocollo" is the key the register passes. With no settings, the start shows as 1 and
        // the flag is unchecked.
        QVERIFY(open("protocollo", [&](Dialog &d) {
            QCOMPARE(env.readFile("Causaria.ini"), Bom); // showing wrote the file back
            QCOMPARE(d.txtInizio->text(), "1");
            QVERIFY(!d.chkTipo->isChecked());
            QCOMPARE(QApplication::focusWidget(), d.txtInizio);
            // effInizio is visible while the start field has focus; the Enter case below shows it
            // hidden once focus moves to Apply.
            QVERIFY(d.window->findChild<QWidget *>("effInizio")->isVisible());
            d.btnApplica->click();
        }));
        // Apply adds the whole section. The unchecked flag is written as "No", and the section
        // ends with a blank line.
        QCOMPARE(env.readFile("Causaria.ini"),
                 Bom + "[Numerazione Protocollo]\nInizio=1\nIndicazione Anno Solare=No\n\n");
        QVERIFY(env.messages.shown.isEmpty());
    }

    void showReadsTheFileOnlyForTheProtocolKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("checked");
        const QByteArray set = "[Numerazione Protocollo]\nInizio=250\nIndicazione Anno Solare=" + Si + "\n";
        QTest::newRow("both set") << "protocollo" << set << "250" << true;
        // The key is trimmed before it is compared but not case-folded, so "Protocollo" in the
        // next row falls back to the defaults.
        QTest::newRow("key trimmed") << " protocollo\t" << set << "250" << true;
        QTest::newRow("other key") << "Protocollo" << set << "1" << false;
        // Section and key names match in any case and values are trimmed, but the flag value must
        // match exactly: the lower-case and unaccented rows leave the box unchecked.
        QTest::newRow("names in any case, blanks around")
            << "protocollo" << QByteArray("[numerazione protocollo]\ninizio = 40\n") << "40" << false;
        QTest::newRow("flag lower case")
            << "protocollo" << QByteArray("[Numerazione Protocollo]\nIndicazione Anno Solare=s\xC3\xAC\n") << "1" << false;
        QTest::newRow("flag unaccented")
            << "protocollo" << QByteArray("[Numerazione Protocollo]\nIndicazione Anno Solare=Si\n") << "1" << false;
        // Shown as read; leaving the field puts it right.
        QTest::newRow("longer than typing allows")
            << "protocollo" << QByteArray("[Numerazione Protocollo]\nInizio=1234567\n") << "1234567" << false;
        // A decimal start is shown exactly as stored; only leaving the field or Apply normalises
        // it.
        QTest::newRow("decimal") << "protocollo" << QByteArray("[Numerazione Protocollo]\nInizio=12,5\n") << "12,5" << false;
    }
    void showReadsTheFileOnlyForTheProtocolKey()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, file);
        QFETCH(QString, start);
        QFETCH(bool, checked);
        TestEnvironment env;
        env.writeFile("Causaria.ini", file);
        QVERIFY(open(key, [&](Dialog &d) {
            QCOMPARE(d.txtInizio->text(), start);
            QCOMPARE(d.chkTipo->isChecked(), checked);
            // Even Annulla leaves the file rewritten, because the rewrite happens when the dialog
            // is shown.
            d.btnAnnulla->click();
        }));
        // Rewritten unchanged, in the program's own layout.
        QVERIFY(env.readFile("Causaria.ini").startsWith(Bom));
        QVERIFY(env.readFile("Causaria.ini").endsWith("\n\n"));
    }

    // Apply writes what leaving the field would have made of it, however Apply is reached.
    void startIsNormalisedWhenLeftAndOnApply_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter"); // else Apply is clicked with the focus still in the field
        QTest::addColumn<QString>("stored");
        // Leading zeros are dropped, an emptied field becomes 1, and 0 is kept as it is.
        QTest::newRow("zeros, Enter") << "00250" << true << "250";
        QTest::newRow("zeros, click") << "00250" << false << "250";
        QTest::newRow("emptied, Enter") << "" << true << "1";
        QTest::newRow("zero") << "0" << true << "0";
    }
    void startIsNormalisedWhenLeftAndOnApply()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(QString, stored);
        TestEnvironment env;
        QVERIFY(open("protocollo", [&](Dialog &d) {
            // Clearing and then typing replaces the shown 1. The field holds exactly what was
            // typed until focus leaves it.
            d.txtInizio->selectAll();
            QTest::keyClick(d.txtInizio, Qt::Key_Backspace);
            QTest::keyClicks(d.txtInizio, typed);
            QCOMPARE(d.txtInizio->text(), typed);
            if (byEnter) {
                // Enter normalises the field, moves focus to Apply and hides effInizio. Enter on
                // the focused button then applies.
                QTest::keyClick(d.txtInizio, Qt::Key_Return);
                QCOMPARE(d.txtInizio->text(), stored);
                QCOMPARE(QApplication::focusWidget(), d.btnApplica);
                QVERIFY(!d.window->findChild<QWidget *>("effInizio")->isVisible());
                QTest::keyClick(d.btnApplica, Qt::Key_Return); // Enter on the button presses it
            } else {
                // Clicking Apply while focus is still in the field must store the same normalised
                // value as the Enter path.
                d.btnApplica->click();
            }
        }));
        QCOMPARE(env.readFile("Causaria.ini"),
                 Bom + "[Numerazione Protocollo]\nInizio=" + stored.toUtf8() + "\nIndicazione Anno Solare=No\n\n");
    }

    void valuesReadFromTheFileAreNormalisedOnApply_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("stored");
        // The rows fix these outcomes: 12,5 becomes 13, 1.5 and -3 both become 1, and a
        // seven-digit start is kept whole even though typing allows only five digits.
        QTest::newRow("decimal comma") << QByteArray("12,5") << QByteArray("13");
        QTest::newRow("decimal point") << QByteArray("1.5") << QByteArray("1");
        QTest::newRow("negative") << QByteArray("-3") << QByteArray("1");
        QTest::newRow("long, kept whole") << QByteArray("1234567") << QByteArray("1234567");
    }
    void valuesReadFromTheFileAreNormalisedOnApply()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, stored);
        TestEnvironment env;
        env.writeFile("Causaria.ini", "[Numerazione Protocollo]\nInizio=" + start + "\nIndicazione Anno Solare=No\n");
        QVERIFY(open("protocollo", [&](Dialog &d) {
            // Enter normalises the value read from the file before Apply. The checkbox click flips
            // the flag from No, so the flag is stored as the accented affirmative.
            QTest::keyClick(d.txtInizio, Qt::Key_Return);
            QCOMPARE(d.txtInizio->text(), QString::fromUtf8(stored));
            d.chkTipo->click();
            d.btnApplica->click();
        }));
        QCOMPARE(env.readFile("Causaria.ini"),
                 Bom + "[Numerazione Protocollo]\nInizio=" + stored + "\nIndicazione Anno Solare=" + Si + "\n\n");
    }

    // Only digits get in, five at most, by keyboard or by paste; a longer start read
    // from the file can still be shortened.
    void onlyDigitsCanBeTyped()
    {
        TestEnvironment env;
        env.writeFile("Causaria.ini", "[Numerazione Protocollo]\nInizio=1234567\n");
        QVERIFY(open("protocollo", [&](Dialog &d) {
            QTest::keyClick(d.txtInizio, Qt::Key_End); // swallowed
            QTest::keyClick(d.txtInizio, Qt::Key_Right);
            // The cursor starts at the end of 1234567. Backspace removes the 7, then after Left,
            // Delete removes the 6, leaving 12345: editing keys still work on a start longer than
            // five digits.
            QTest::keyClick(d.txtInizio, Qt::Key_Backspace);
            QTest::keyClick(d.txtInizio, Qt::Key_Left);
            QTest::keyClick(d.txtInizio, Qt::Key_Delete);
            QCOMPARE(d.txtInizio->text(), "12345");
            d.txtInizio->selectAll();
            QTest::keyClick(d.txtInizio, Qt::Key_Backspace);
            // Only the 1 and the 2 of this mixed input get in, and Tab stays in the field instead
            // of moving focus.
            QTest::keyClicks(d.txtInizio, "1a -+,.2");
            QTest::keyClick(d.txtInizio, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d.txtInizio);
            QApplication::clipboard()->setText("34");
            // Ctrl+V is refused, so the text stays 12. The context-menu paste of 34 is accepted,
            // giving 1234, and a non-digit paste changes nothing.
            QTest::keyClick(d.txtInizio, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(d.txtInizio->text(), "12");
            d.txtInizio->paste(); // the context menu's Paste
            QCOMPARE(d.txtInizio->text(), "1234");
            QApplication::clipboard()->setText("x");
            d.txtInizio->paste();
            QCOMPARE(d.txtInizio->text(), "1234");
            // Typing 567 onto 1234 stops at five digits, so only the 5 gets in.
            QTest::keyClicks(d.txtInizio, "567");
            QCOMPARE(d.txtInizio->text(), "12345");
            d.btnAnnulla->click();
        }));
    }

    void annullaLeavesTheFile()
    {
        TestEnvironment env;
        const QByteArray file = Bom + "[Numerazione Protocollo]\nInizio=40\nIndicazione Anno Solare=No\n\n";
        env.writeFile("Causaria.ini", file);
        QVERIFY(open("protocollo", [&](Dialog &d) {
            // Typing a 7, normalising it and toggling the flag must all be discarded by Annulla,
            // leaving the file byte for byte as written.
            QTest::keyClicks(d.txtInizio, "7");
            QTest::keyClick(d.txtInizio, Qt::Key_Return);
            d.chkTipo->click();
            d.btnAnnulla->click();
        }));
        QCOMPARE(env.readFile("Causaria.ini"), file);
    }

    // A failed write is not passed off as done: the dialog says so and stays open.
    void failedWriteIsReportedAndTheDialogStays_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("write fails") << false;
        QTest::newRow("file unreadable") << true;
    }
    void failedWriteIsReportedAndTheDialogStays()
    {
        QFETCH(bool, unreadable);
        TestEnvironment env;
        const QByteArray file = Bom + "[Numerazione Protocollo]\nInizio=40\n\n";
        // Two failure cases: either the file cannot be read at all, or it reads fine but the write
        // is cut off by an 8-byte size limit.
        if (unreadable)
            QVERIFY(MakeUnreadableFile(ProtocolSettings::FilePath()));
        else
            env.writeFile("Causaria.ini", file);
        // The negation asserts that the dialog was still visible when the driver returned.
        QVERIFY(!open("protocollo", [&](Dialog &d) {
            QTest::keyClicks(d.txtInizio, "1");
            // The limit lasts only until the lambda returns, so it covers Apply and is lifted
            // before the file is read back.
            FileSizeLimit limit(8);
            d.btnApplica->click();
        }));
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        // The text is compared exactly, including the \n\r\n\r separator between its two
        // sentences.
        QCOMPARE(env.messages.lastText(),
                 u"Attenzione: non \u00e8 stato possibile salvare le impostazioni della numerazione.\n\r\n\r"
                 u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_qs);
        // In both cases the failed Apply leaves the file as it was: still unreadable, or with its
        // original bytes.
        if (unreadable)
            QVERIFY(IsUnreadableFile(ProtocolSettings::FilePath()));
        else
            QCOMPARE(env.readFile("Causaria.ini"), file);
    }
};

QTEST_MAIN(TestNumerazione)
#include "tst_numerazione.moc"

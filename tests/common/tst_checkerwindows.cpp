/*
 * Tests the four checker dialogs opened by OpenFiscalCodeChecker, OpenVatChecker, OpenIbanChecker
 * and OpenCardChecker. `open` installs a modal driver that finds the dialog's edit and its
 * Controlla and Chiudi buttons, then runs the test's code while the dialog is shown.
 * TestEnvironment records every message box with its kind and text. The tests cover which checker
 * the fiscal-code button picks, the single message each Controlla gives and whether the dialog
 * then stays open, the live filtering of typed text, and the handling of Enter and Escape.
 */
#include "common/checkers/CheckerWindows.h"
#include "common/platform/Modal.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

// QFETCH needs MessageKind registered as a metatype to use it as a data column.
Q_DECLARE_METATYPE(MessageKind)

namespace {

using Opener = void (*)(QWidget *, const QString &);

// Separates the two paragraphs of the multi-part messages.
const QString crlf2 = QStringLiteral("\r\n\r\n");
const QString cfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString cfValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString cfWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString vatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Ends with the office prefix; rows append the office's name, or only "." when no office is found.
const QString vatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + crlf2
    + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString vatWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + crlf2
    + QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString ibanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString ibanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString ibanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");
const QString cardEmpty = QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString cardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + crlf2
    + QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");

// The number is echoed exactly as given, grouping blanks included (see "card Visa grouped").
QString cardValid(const QString &number, const QString &type)
{
    return QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.") + crlf2
        + QStringLiteral("La carta di credito è del tipo ") + type + QLatin1Char('.');
}

// Any name other than cf, vat or iban, "card" included, maps to the card checker.
Opener opener(const QString &checker)
{
    if (checker == QLatin1String("cf"))
        return OpenFiscalCodeChecker;
    if (checker == QLatin1String("vat"))
        return OpenVatChecker;
    if (checker == QLatin1String("iban"))
        return OpenIbanChecker;
    return OpenCardChecker;
}

// What a test sees of the checker it drives.
struct Checker {
    QDialog *window;
    QLineEdit *edit;
    QPushButton *controlla;
    QPushButton *chiudi;
};

// Opens a checker as an archive window's button does, with the field's text, and lets
// `drive` act in it while it is shown. Fails when no checker opens.
void open(Opener openChecker, const QString &fieldText, const std::function<void(Checker &)> &drive)
{
    // Stays false if the opener returns without showing a dialog, which the final QVERIFY reports.
    bool opened = false;
    SetModalDriverForTests([&](QDialog &dialog) {
        opened = true;
        // The edit is the first QLineEdit found in the dialog; the buttons are found by name.
        Checker checker{&dialog, dialog.findChild<QLineEdit *>(), child<QPushButton>(&dialog, "btnControlla"),
                        child<QPushButton>(&dialog, "btnChiudi")};
        // On failure QVERIFY returns only from this lambda, so drive is skipped and the failure is
        // still recorded.
        QVERIFY(checker.edit && checker.controlla && checker.chiudi);
        drive(checker);
    });
    openChecker(nullptr, fieldText);
    // The driver captures locals of this call by reference, so it is removed before they go out of
    // scope.
    SetModalDriverForTests({});
    QVERIFY(opened);
}

} // namespace

class TestCheckerWindows : public QObject
{
    Q_OBJECT
private slots:
    // In these rows, trimmed text made only of digits (eleven or sixteen) opens the VAT checker;
    // empty text, or text with a letter or an inner blank, opens the fiscal-code checker. The
    // preset is trimmed, but its case is kept.
    void fiscalCodeButtonChoosesTheChecker_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("preset");
        QTest::newRow("empty") << "   " << "frmCodFisc" << "txtCodFisc" << "";
        QTest::newRow("code") << " rssmra85t10a562s " << "frmCodFisc" << "txtCodFisc" << "rssmra85t10a562s";
        QTest::newRow("eleven digits") << "\t01234567897 " << "frmPartitaIva" << "txtPartitaIva" << "01234567897";
        QTest::newRow("digit and letter") << "0123456789X" << "frmCodFisc" << "txtCodFisc" << "0123456789X";
        QTest::newRow("digits with blank") << "0123 4567897" << "frmCodFisc" << "txtCodFisc" << "0123 4567897";
        // Longer than the VAT edit: kept whole, so that the length check sees it.
        QTest::newRow("sixteen digits") << "0123456789012345" << "frmPartitaIva" << "txtPartitaIva" << "0123456789012345";
    }
    void fiscalCodeButtonChoosesTheChecker()
    {
        QFETCH(QString, field);
        QFETCH(QString, window);
        QFETCH(QString, edit);
        QFETCH(QString, preset);
        TestEnvironment env;
        open(OpenFiscalCodeChecker, field, [&](Checker &c) {
            QCOMPARE(c.window->objectName(), window);
            QCOMPARE(c.edit->objectName(), edit);
            QCOMPARE(c.edit->text(), preset);
            // Focus starts in the edit, and opening shows no message.
            QCOMPARE(c.window->focusWidget(), c.edit);
        });
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Each checker's "Controlla" on a preset: the one message, its kind, and whether
    // the checker stays open (format errors) or closes (results).
    void controllaReports_data()
    {
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("staysOpen");
        const auto W = MessageKind::Warning;
        const auto I = MessageKind::Information;
        QTest::newRow("cf 15 chars") << "cf" << "RSSMRA85T10A562" << W << cfLength << true;
        QTest::newRow("cf valid") << "cf" << "RSSMRA85T10A562S" << I << cfValid << false;
        // A lower-case preset still checks as valid, even though typing upper-cases as it goes.
        QTest::newRow("cf lower-case preset") << "cf" << "rssmra85t10a562s" << I << cfValid << false;
        QTest::newRow("cf omocodia") << "cf" << "RSSMRA85T10A56NH" << I << cfValid << false;
        QTest::newRow("cf wrong") << "cf" << "RSSMRA85T10A562T" << W << cfWrong << false;
        // Right length but a character that is not alphanumeric gives the "wrong" result, not the
        // length message.
        QTest::newRow("cf colon") << "cf" << "RSSMR:85T10A562S" << W << cfWrong << false;
        QTest::newRow("vat Milano") << "vat" << "00743110157" << I << vatValid + "Milano 1." << false;
        QTest::newRow("vat 120") << "vat" << "01234561205" << I << vatValid + "Bologna 2." << false;
        QTest::newRow("vat unknown office") << "vat" << "12345679992" << I << vatValid + "." << false;
        QTest::newRow("vat wrong") << "vat" << "00743110158" << W << vatWrong << false;
        QTest::newRow("vat letter") << "vat" << "0074311015A" << W << vatWrong << false;
        // Length errors keep the checker open; a valid or wrong number closes it.
        QTest::newRow("vat short") << "vat" << "0074311015" << W << vatLength << true;
        QTest::newRow("vat 16 digits") << "vat" << "0123456789012345" << W << vatLength << true;
        QTest::newRow("iban valid") << "iban" << "IT60X0542811101000000123456" << I << ibanValid << false;
        QTest::newRow("iban wrong") << "iban" << "IT61X0542811101000000123456" << W << ibanWrong << false;
        QTest::newRow("iban punctuation") << "iban" << "IT60X054281110100000012345." << W << ibanWrong << false;
        QTest::newRow("iban 26") << "iban" << "IT60X054281110100000012345" << W << ibanLength << true;
        // A preset is not compacted, so its blanks count toward the length, unlike typed blanks
        // (see "iban grouped").
        QTest::newRow("iban with blanks") << "iban" << "IT60 X054 2811 1010 0000 0123 456" << W << ibanLength << true;
        // An empty card number has its own message and keeps the dialog open.
        QTest::newRow("card empty") << "card" << "" << W << cardEmpty << true;
        QTest::newRow("card Visa") << "card" << "4111111111111111" << I << cardValid("4111111111111111", "Visa") << false;
        QTest::newRow("card Visa grouped") << "card" << "4111 1111 1111 1111" << I
                                           << cardValid("4111 1111 1111 1111", "Visa") << false;
        QTest::newRow("card Amex") << "card" << "378282246310005" << I
                                   << cardValid("378282246310005", "American Express") << false;
        QTest::newRow("card Diners") << "card" << "36227206271667" << I
                                     << cardValid("36227206271667", "Diner's Club / Carte Blanche") << false;
        QTest::newRow("card JCB") << "card" << "3530111333300000" << I << cardValid("3530111333300000", "JCB") << false;
        QTest::newRow("card MasterCard") << "card" << "5555555555554444" << I
                                         << cardValid("5555555555554444", "MasterCard") << false;
        QTest::newRow("card Discover") << "card" << "6011111111111117" << I
                                       << cardValid("6011111111111117", "Discover") << false;
        // An unknown prefix, a failed Luhn check and a single digit all give the same message and
        // close the dialog.
        QTest::newRow("card 32 no type") << "card" << "32111111111115" << W << cardWrong << false;
        QTest::newRow("card starts 2") << "card" << "21111111111118" << W << cardWrong << false;
        QTest::newRow("card starts 9") << "card" << "91111111111113" << W << cardWrong << false;
        QTest::newRow("card Luhn fails") << "card" << "4111111111111112" << W << cardWrong << false;
        QTest::newRow("card one digit") << "card" << "0" << W << cardWrong << false;
    }
    // Each click gives exactly one message; when the dialog stays open, focus returns to the edit.
    void controllaReports()
    {
        QFETCH(QString, checker);
        QFETCH(QString, preset);
        QFETCH(MessageKind, kind);
        QFETCH(QString, text);
        QFETCH(bool, staysOpen);
        TestEnvironment env;
        open(opener(checker), preset, [&](Checker &c) {
            QTest::mouseClick(c.controlla, Qt::LeftButton);
            QCOMPARE(env.messages.shown.size(), 1);
            QCOMPARE(env.messages.lastKind(), kind);
            QCOMPARE(env.messages.lastText(), text);
            QCOMPARE(c.window->isVisible(), staysOpen);
            if (staysOpen)
                QCOMPARE(c.window->focusWidget(), c.edit);
        });
    }

    // Typed input is filtered as it arrives: the fiscal code is upper-cased and cut at 16, the
    // IBAN upper-cased with blanks closed up, and VAT and card numbers keep digits only
    // ("4111-1111 abc 1111" becomes twelve digits).
    void codesAreTrimmedAndUpperCasedAsTyped_data()
    {
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cf lower case") << "cf" << " rssmra85t10a562s" << "RSSMRA85T10A562S";
        QTest::newRow("cf cut at 16") << "cf" << "RSSMRA85T10A562SXY" << "RSSMRA85T10A562S";
        QTest::newRow("iban lower case") << "iban" << "it60x0542811101000000123456" << "IT60X0542811101000000123456";
        // A blank typed at the end is trimmed at its key release, so the groups close up.
        QTest::newRow("iban grouped") << "iban" << "it60 x054 2811 1010 0000 0123 456" << "IT60X0542811101000000123456";
        QTest::newRow("vat digits only") << "vat" << "0a0-7 4.3+1x10157" << "00743110157";
        QTest::newRow("card digits only") << "card" << "4111-1111 abc 1111" << "411111111111";
    }
    void codesAreTrimmedAndUpperCasedAsTyped()
    {
        QFETCH(QString, checker);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestEnvironment env;
        open(opener(checker), QString(), [&](Checker &c) {
            QTest::keyClicks(c.edit, typed);
            QCOMPARE(c.edit->text(), shown);
        });
    }

    // Inserting "x" at position 3 leaves the cursor at 4 instead of moving it to the end, and a
    // letter outside a to z such as "à" stays as typed.
    void upperCasingKeepsTheCursorAndAccents()
    {
        TestEnvironment env;
        open(OpenFiscalCodeChecker, "RSSMRA", [&](Checker &c) {
            c.edit->setCursorPosition(3);
            QTest::keyClicks(c.edit, "x");
            QCOMPARE(c.edit->text(), QStringLiteral("RSSXMRA"));
            QCOMPARE(c.edit->cursorPosition(), 4);
            // Only a to z are upper-cased.
            QTest::sendKeyEvent(QTest::Click, c.edit, Qt::Key_Agrave, QString::fromUtf8("à"), Qt::NoModifier);
            QCOMPARE(c.edit->text(), QString::fromUtf8("RSSXàMRA"));
        });
    }

    // Editing keys pass the digit filter: "123" with the cursor before "3" loses "2" to Backspace
    // ("13"), then "3" to Delete ("1").
    void digitFilterLetsEditingKeysPass()
    {
        TestEnvironment env;
        open(OpenVatChecker, "123", [&](Checker &c) {
            c.edit->setCursorPosition(3);
            QTest::keyClick(c.edit, Qt::Key_Left);
            QTest::keyClick(c.edit, Qt::Key_Backspace);
            QCOMPARE(c.edit->text(), QStringLiteral("13"));
            QTest::keyClick(c.edit, Qt::Key_Right);
            QTest::keyClick(c.edit, Qt::Key_Left);
            QTest::keyClick(c.edit, Qt::Key_Delete);
            QCOMPARE(c.edit->text(), QStringLiteral("1"));
            QTest::keyClick(c.edit, Qt::Key_Home);
            QTest::keyClick(c.edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(c.edit, "9");
            QCOMPARE(c.edit->text(), QStringLiteral("19"));
        });
    }

    // A preset holding other characters can still be corrected digit by digit.
    void presetWithLetterStaysEditable()
    {
        TestEnvironment env;
        open(OpenVatChecker, "0074311015A", [&](Checker &c) {
            // Backspace at 3 removes the second "7", then "9" goes in its place; the letter "A"
            // stays in the text.
            c.edit->setCursorPosition(3);
            QTest::keyClick(c.edit, Qt::Key_Backspace);
            QTest::keyClicks(c.edit, "9");
            QCOMPARE(c.edit->text(), QStringLiteral("0094311015A"));
        });
    }

    // Enter moves to "Controlla" without pressing it; Enter there runs the check.
    void enterMovesToControlla_data()
    {
        QTest::addColumn<QString>("checker");
        QTest::newRow("cf") << "cf";
        QTest::newRow("vat") << "vat";
        QTest::newRow("iban") << "iban";
        QTest::newRow("card") << "card";
    }
    void enterMovesToControlla()
    {
        QFETCH(QString, checker);
        TestEnvironment env;
        open(opener(checker), "1", [&](Checker &c) {
            QTest::keyClick(c.edit, Qt::Key_Return);
            QCOMPARE(c.window->focusWidget(), c.controlla);
            // Enter in the edit again only moves focus; it neither checks nor closes.
            QTest::keyClick(c.edit, Qt::Key_Enter);
            QVERIFY(env.messages.shown.isEmpty());
            QVERIFY(c.window->isVisible());
            // Return on Controlla runs the check, and its one message appears.
            QTest::keyClick(c.controlla, Qt::Key_Return);
            QCOMPARE(env.messages.shown.size(), 1);
        });
    }

    // After a length warning the dialog stays usable: appending "s" makes the code valid, and the
    // next check closes it.
    void wrongLengthCanBeCorrected()
    {
        TestEnvironment env;
        open(OpenFiscalCodeChecker, "RSSMRA85T10A562", [&](Checker &c) {
            QTest::mouseClick(c.controlla, Qt::LeftButton);
            QCOMPARE(env.messages.lastText(), cfLength);
            QVERIFY(c.window->isVisible());
            c.edit->end(false);
            QTest::keyClicks(c.edit, "s");
            QTest::mouseClick(c.controlla, Qt::LeftButton);
            QCOMPARE(env.messages.lastText(), cfValid);
            QVERIFY(!c.window->isVisible());
        });
    }

    // A preset longer than the edit is kept whole; once shortened, the limit holds again.
    void longPresetThenLimit()
    {
        TestEnvironment env;
        open(OpenVatChecker, "0123456789012345", [&](Checker &c) {
            // 16 digits shown whole; five Backspaces leave 11 ("01234567890"), and the
            // eleven-character limit then rejects both "9"s.
            QCOMPARE(c.edit->text().size(), 16);
            c.edit->end(false);
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(c.edit, Qt::Key_Backspace);
            QTest::keyClicks(c.edit, "99");
            QCOMPARE(c.edit->text(), QStringLiteral("01234567890"));
        });
    }

    // Escape does not close the checker; only Chiudi does, and neither shows a message.
    void closesOnlyThroughItsButtons()
    {
        TestEnvironment env;
        open(OpenIbanChecker, "IT60", [&](Checker &c) {
            QTest::keyClick(c.edit, Qt::Key_Escape);
            QVERIFY(c.window->isVisible());
            QTest::mouseClick(c.chiudi, Qt::LeftButton);
            QVERIFY(!c.window->isVisible());
        });
        QVERIFY(env.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestCheckerWindows)
#include "tst_checkerwindows.moc"

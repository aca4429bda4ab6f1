/*
 * Exercises the login and password-change windows end to end. Each test builds a Windows fixture:
 * a fresh test environment, the two windows and a launcher widget, with the password file
 * unins000.dll written into the program folder. Tests type keys and click buttons, then check the
 * messages the environment recorded, focus, enabled buttons, visibility, and the exact bytes of
 * the password file. Stored values are predicted with TCrypt::Encripta, and a FileSizeLimit makes
 * a write fail on purpose.
 */
#include "shell/Crypt.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// UTF-8 byte order mark. A rewritten password file must still start with it.
const QByteArray Bom("\xEF\xBB\xBF");
// The installed file: one [Accesso] section whose Valore holds the encrypted default password,
// followed by a blank line. Tests that must leave the file alone compare it byte for byte with
// this.
const QByteArray DefaultFile = Bom + "[Accesso]\nValore=F0C56CCECFEE96A87B8E278C6686\n\n";
// These are the exact texts the windows show. Tests compare recorded messages against them, so a
// change of wording must be made in both places.
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
const QString ReadFailed = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                          "password. Si consiglia di reinstallare il software.");
const QString ChangeFailed = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                            "password. Si consiglia di reinstallare il software.");
const QString OldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString NotAllowed = QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi.");
const QString Changed = QStringLiteral("Modifica della password completata con successo.");

// The login, a stand-in launcher and the change window, wired as the start-up wires
// them, with the installed password file in a fresh program folder.
struct Windows {
    // Members are built in declaration order, so the environment exists before the windows are
    // constructed and outlives them.
    TestEnvironment env;
    TfrmPassword login;
    QWidget launcher;
    TfrmCambiaPassword change;

    // A null array writes no file, which tests use for a missing file. An empty but non-null array
    // would still write an empty file.
    explicit Windows(const QByteArray &passwordFile = DefaultFile)
    {
        if (!passwordFile.isNull())
            env.writeFile("unins000.dll", passwordFile);
        // Login shows the launcher on success and opens change. Change hands control back to login
        // when it closes.
        login.setLauncher(&launcher);
        login.setChangeWindow(&change);
        change.setLoginWindow(&login);
        login.show();
        login.activateWindow();
        // Key events reach the field only once login is the active window, so construction waits
        // for that before any test types.
        QVERIFY(QTest::qWaitForWindowActive(&login));
    }

    QLineEdit *edit(QWidget *window, const char *name) { return child<QLineEdit>(window, name); }
    QPushButton *button(QWidget *window, const char *name) { return child<QPushButton>(window, name); }

    // Used for passwords with accented letters or the euro sign. Plain ASCII input in the tests
    // goes through keyClicks directly.
    void typeInto(QLineEdit *field, const QString &text)
    {
        // keyClicks only types Latin-1; other characters arrive as key events with text.
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(field, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Clearing first keeps repeated attempts within one test from running together. Return then
    // submits.
    void logIn(const QString &password)
    {
        QLineEdit *field = edit(&login, "txtPassword");
        field->clear();
        typeInto(field, password);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void openChange()
    {
        QTest::mouseClick(button(&login, "btnCambiaPassword"), Qt::LeftButton);
        // Opening change hides login, so the test waits until change is active before typing into
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&change));
    }

    // Typing appends, which relies on the change window opening with its fields empty.
    void fillChange(const QString &old, const QString &newPassword, const QString &confirmation)
    {
        typeInto(edit(&change, "txtPasswordOld"), old);
        typeInto(edit(&change, "txtPasswordNew"), newPassword);
        typeInto(edit(&change, "txtConferma"), confirmation);
    }
};

} // namespace

class TestPassword : public QObject
{
    Q_OBJECT
private slots:
    void controlsHaveTheirNamesAndTexts()
    {
        Windows w;
        const QList<QPair<QWidget *, QStringList>> named = {
            {&w.login, {"imgLogo", "imgTitolo", "imgPadlock", "effPassword", "lblMemory"}},
            {&w.change, {"imgLogo", "imgTitolo", "imgChiave", "effPasswordOld", "effPasswordNew", "effConferma",
                         "lblMemory"}},
        };
        // These controls are checked by object name only: images, frames and the memory label.
        for (const auto &[window, names] : named) {
            for (const QString &name : names)
                QVERIFY2(window->findChild<QWidget *>(name), qPrintable(name));
        }
        // Labels and buttons are compared alike through their "text" property.
        const QList<std::tuple<QWidget *, QString, QString>> texts = {
            {&w.login, "lblRigo01", "E' possibile proteggere l'accesso al programma"},
            {&w.login, "lblRigo02", "con una password di propria scelta."},
            {&w.login, "lblRigo03", "Per il primo accesso dopo ogni installazione del software,"},
            {&w.login, "lblRigo04", "usare la password \"girasolebianco\" (senza le virgolette)."},
            {&w.login, "lblRigo05", "Immettere la password e premere OK."},
            {&w.login, "cmdOK", "OK"},
            {&w.login, "cmdEsci", "Esci"},
            {&w.login, "btnCambiaPassword", "Cambia Password"},
            {&w.change, "lblRigo01", "Per cambiare la password, compilare i campi"},
            {&w.change, "lblRigo02", "sottostanti e premere il pulsante OK."},
            {&w.change, "cmdOK", "OK"},
            {&w.change, "cmdEsci", "Chiudi"},
        };
        for (const auto &[window, name, text] : texts) {
            QObject *control = window->findChild<QObject *>(name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->property("text").toString(), text);
        }
        for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
            QCOMPARE(w.edit(&w.change, name)->echoMode(), QLineEdit::Password);
        QCOMPARE(w.edit(&w.login, "txtPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(w.login.objectName(), "frmPassword");
        QCOMPARE(w.change.objectName(), "frmCambiaPassword");
        QVERIFY(w.login.windowTitle().startsWith(" Causaria - "));
        QCOMPARE(w.change.windowTitle(), " Modifica Password");
        // Both windows have fixed sizes.
        QCOMPARE(w.login.size(), QSize(434, 419));
        QCOMPARE(w.change.size(), QSize(434, 371));
    }

    void okNeedsANonBlankPassword()
    {
        Windows w;
        QLineEdit *field = w.edit(&w.login, "txtPassword");
        QPushButton *ok = w.button(&w.login, "cmdOK");
        // On start the field has focus, its frame is visible and OK is disabled.
        QVERIFY(field->hasFocus());
        QVERIFY(w.login.findChild<QWidget *>("effPassword")->isVisible());
        QVERIFY(!ok->isEnabled());
        // Blanks alone leave OK disabled, and Return then does nothing: no message and no
        // launcher.
        QTest::keyClicks(field, "   ");
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(w.env.messages.shown.isEmpty());
        QVERIFY(!w.launcher.isVisible());
        QTest::keyClicks(field, "a");
        QVERIFY(ok->isEnabled());
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
    }

    void rightPasswordShowsTheLauncher_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("clickOk");
        // Case and surrounding blanks are ignored, so all four forms match. Enter and Return both
        // submit, as does the OK button.
        QTest::newRow("lower case, Enter") << "girasolebianco" << false;
        QTest::newRow("upper case, OK") << "GIRASOLEBIANCO" << true;
        QTest::newRow("mixed case") << "GiraSoleBianco" << false;
        QTest::newRow("blanks around") << "  girasolebianco  " << true;
    }
    void rightPasswordShowsTheLauncher()
    {
        QFETCH(QString, typed);
        QFETCH(bool, clickOk);
        Windows w;
        QLineEdit *field = w.edit(&w.login, "txtPassword");
        QTest::keyClicks(field, typed);
        if (clickOk)
            QTest::mouseClick(w.button(&w.login, "cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(field, Qt::Key_Enter);
        QVERIFY(w.env.messages.shown.isEmpty());
        QVERIFY(w.launcher.isVisible());
        QVERIFY(!w.login.isVisible());
        // A successful login only reads the file and leaves its bytes unchanged.
        QCOMPARE(w.env.readFile("unins000.dll"), DefaultFile);
    }

    void wrongPasswordIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        // Each row reads as a wrong password rather than a read error: a wrong or blank-split
        // text, an unfolded accent, a missing file, key or section, or an empty value.
        QTest::newRow("wrong") << DefaultFile << "girasole";
        QTest::newRow("inner blank counts") << DefaultFile << "girasole bianco";
        // The accented ò is not treated as a plain O, so the match fails.
        QTest::newRow("accented letter is not folded") << DefaultFile << "GIRASOLEBIANCò";
        QTest::newRow("file missing") << QByteArray() << "girasolebianco";
        QTest::newRow("key missing") << Bom + "[Accesso]\nAltro=F0C5\n\n" << "girasolebianco";
        QTest::newRow("section missing") << Bom + "[Altro]\nValore=F0C56CCECFEE96A87B8E278C6686\n" << "girasolebianco";
        QTest::newRow("empty value") << Bom + "[Accesso]\nValore=\n" << "girasolebianco";
    }
    void wrongPasswordIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        Windows w(file);
        QLineEdit *field = w.edit(&w.login, "txtPassword");
        w.typeInto(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w.env.messages.shown.size(), 1);
        QCOMPARE(w.env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(w.env.messages.lastText(), WrongPassword);
        // The field is cleared and refocused and OK is disabled again, ready for a new attempt.
        QCOMPARE(field->text(), QString());
        QVERIFY(field->hasFocus());
        QVERIFY(!w.button(&w.login, "cmdOK")->isEnabled());
        QVERIFY(w.login.isVisible());
        QVERIFY(!w.launcher.isVisible());
        QCOMPARE(w.env.readFile("unins000.dll"), file);
        // Nothing is created: a missing file stays missing.
        QCOMPARE(QDir(w.env.folder()).entryList(QDir::Files).size(), file.isNull() ? 0 : 1);
    }

    // A stored value that is present but not valid hexadecimal is a read failure with a plain
    // message, unlike a missing value. The same holds when the file's name is taken by a folder.
    void unreadableStoredValueIsReported_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not hexadecimal") << Bom + "[Accesso]\nValore=F0C56CCECFEE96A87B8E278C66ZZ\n";
        QTest::newRow("signed pair") << Bom + "[Accesso]\nValore=+1\n";
        QTest::newRow("file is a folder") << QByteArray();
    }
    void unreadableStoredValueIsReported()
    {
        QFETCH(QByteArray, file);
        Windows w(file);
        // The fixture wrote nothing for a null array, so a folder can take the file's name.
        if (file.isNull())
            QVERIFY(QDir(w.env.folder()).mkdir("unins000.dll"));
        QLineEdit *field = w.edit(&w.login, "txtPassword");
        QTest::keyClicks(field, "girasolebianco");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w.env.messages.shown.size(), 1);
        QCOMPARE(w.env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(w.env.messages.lastText(), ReadFailed);
        // Unlike a wrong password, a read failure keeps the typed text in the field.
        QCOMPARE(field->text(), "girasolebianco");
        QVERIFY(w.login.isVisible());
        QVERIFY(!w.launcher.isVisible());
        if (!file.isNull())
            QCOMPARE(w.env.readFile("unins000.dll"), file);
    }

    void exitEndsTheProgram()
    {
        Windows w;
        // The click is queued to run once exec has started the event loop. Esci must then end that
        // loop with code 0.
        QTimer::singleShot(0, &w.login, [&w] { QTest::mouseClick(w.button(&w.login, "cmdEsci"), Qt::LeftButton); });
        QTimer watchdog;
        // If Esci never ends the loop, the watchdog exits with 1 after five seconds, so the
        // comparison fails instead of hanging.
        watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!w.login.isVisible());
    }

    void changeWindowOpensEmptyAndReturnsOnClose()
    {
        Windows w;
        QLineEdit *old = w.edit(&w.change, "txtPasswordOld");
        // Text typed into login before opening change must be gone when change closes.
        QTest::keyClicks(w.edit(&w.login, "txtPassword"), "qualcosa");
        w.openChange();
        QVERIFY(!w.login.isVisible());
        QVERIFY(old->hasFocus());
        QVERIFY(w.change.findChild<QWidget *>("effPasswordOld")->isVisible());
        w.fillChange("a", "b", "c");
        QTest::mouseClick(w.button(&w.change, "cmdEsci"), Qt::LeftButton);
        QVERIFY(w.env.messages.shown.isEmpty());
        QVERIFY(!w.change.isVisible());
        QVERIFY(w.login.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&w.login));
        QCOMPARE(w.edit(&w.login, "txtPassword")->text(), QString());
        QVERIFY(w.edit(&w.login, "txtPassword")->hasFocus());
        // The memory label is also blank on return.
        QCOMPARE(w.login.findChild<QLabel *>("lblMemory")->text(), QString());

        // On a second opening the fields are empty again, though they were filled before closing,
        // and focus is back on the old-password field.
        w.openChange();
        for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
            QCOMPARE(w.edit(&w.change, name)->text(), QString());
        QVERIFY(old->hasFocus());
        QCOMPARE(w.env.readFile("unins000.dll"), DefaultFile);
    }

    void changeOkNeedsThreeNonBlankFields()
    {
        Windows w;
        w.openChange();
        QPushButton *ok = w.button(&w.change, "cmdOK");
        QVERIFY(!ok->isEnabled());
        // A blank-only confirmation counts as empty, just as a blank password does at login.
        w.fillChange("a", "b", " ");
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(w.edit(&w.change, "txtConferma"), "c");
        QVERIFY(ok->isEnabled());
        // Clearing any one of the three fields disables OK again.
        w.edit(&w.change, "txtPasswordOld")->clear();
        QVERIFY(!ok->isEnabled());
    }

    void enterMovesAlongTheChainAndNeverSubmits()
    {
        Windows w;
        w.openChange();
        w.fillChange("girasolebianco", "nuova", "nuova");
        QLineEdit *chain[] = {w.edit(&w.change, "txtPasswordOld"), w.edit(&w.change, "txtPasswordNew"),
                              w.edit(&w.change, "txtConferma")};
        chain[0]->setFocus();
        // Return and Enter alternate, and focus wraps from the confirmation to the first field:
        // steps go 0 to 1, 1 to 2, 2 to 0, then 0 to 1. Neither key submits, so no message appears
        // and the file is unchanged.
        for (int step = 0; step < 4; ++step) {
            QLineEdit *from = chain[step % 3];
            QVERIFY(from->hasFocus());
            QTest::keyClick(from, step % 2 ? Qt::Key_Enter : Qt::Key_Return);
            QVERIFY(chain[(step + 1) % 3]->hasFocus());
        }
        QVERIFY(w.env.messages.shown.isEmpty());
        QVERIFY(w.change.isVisible());
        QCOMPARE(w.env.readFile("unins000.dll"), DefaultFile);
    }

    void successfulChangeStoresTheNewPassword_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("laterLogin");
        // The new password is stored as Encripta of the later login text: ASCII letters raised to
        // upper case, é left as is, and an inner blank kept.
        QTest::newRow("ordinary, inner blank") << "nuova pw" << "NUOVA PW";
        QTest::newRow("one character") << "x" << "X";
        QTest::newRow("latin-1 letter") << "perché" << "PERCHé";
    }
    void successfulChangeStoresTheNewPassword()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, laterLogin);
        // A second section after [Accesso] must survive the rewrite byte for byte.
        const QByteArray other = "[Altro]\nChiave=valore\n\n";
        Windows w(DefaultFile + other);
        w.openChange();
        // The old password is accepted in mixed case with blanks around it.
        w.fillChange(" GiraSoleBianco ", newPassword, newPassword);
        QTest::mouseClick(w.button(&w.change, "cmdOK"), Qt::LeftButton);
        QCOMPARE(w.env.messages.shown.size(), 1);
        QCOMPARE(w.env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(w.env.messages.lastText(), Changed);
        const QString stored = TCrypt::Encripta(laterLogin);
        // Expected bytes: the byte order mark, the section with the new value and a blank line,
        // then the other section untouched.
        QCOMPARE(w.env.readFile("unins000.dll"), Bom + "[Accesso]\nValore=" + stored.toLatin1() + "\n\n" + other);
        // Only the password file remains, with no extra file beside it.
        QCOMPARE(QDir(w.env.folder()).entryList(QDir::Files), QStringList{"unins000.dll"});

        QVERIFY(!w.change.isVisible());
        QVERIFY(w.login.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&w.login));
        QVERIFY(w.edit(&w.login, "txtPassword")->hasFocus());
        QCOMPARE(w.edit(&w.login, "txtPassword")->text(), QString());

        // The default password is now refused. That adds the second message, while the right login
        // adds none.
        w.logIn("girasolebianco");
        QCOMPARE(w.env.messages.lastText(), WrongPassword);
        w.logIn(laterLogin);
        QCOMPARE(w.env.messages.shown.size(), 2);
        QVERIFY(w.launcher.isVisible());
    }

    void refusedChangeWritesNothing_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("emptied");
        // A wrong old password empties and focuses only its own field. A mismatch empties the new
        // and confirmation fields and focuses the new one.
        const QStringList both = {"txtPasswordNew", "txtConferma"};
        QTest::newRow("old wrong") << "girasole" << "nuova" << "nuova" << OldWrong << "txtPasswordOld"
                                   << QStringList{"txtPasswordOld"};
        QTest::newRow("confirmation differs") << "girasolebianco" << "nuova" << "nuove" << NotConfirmed
                                              << "txtPasswordNew" << both;
        // The confirmation must match in case as well, even though login ignores case.
        QTest::newRow("confirmation case differs") << "girasolebianco" << "nuova" << "NUOVA" << NotConfirmed
                                                   << "txtPasswordNew" << both;
        // The euro sign lies above 255, which Encripta would reduce to its low byte, so the change
        // is refused.
        QTest::newRow("character above 255") << "girasolebianco" << "caffè€" << "caffè€" << NotAllowed
                                             << "txtPasswordNew" << both;
    }
    void refusedChangeWritesNothing()
    {
        QFETCH(QString, old);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(QStringList, emptied);
        Windows w;
        w.openChange();
        w.fillChange(old, newPassword, confirmation);
        QTest::mouseClick(w.button(&w.change, "cmdOK"), Qt::LeftButton);
        QCOMPARE(w.env.messages.shown.size(), 1);
        QCOMPARE(w.env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(w.env.messages.lastText(), message);
        QVERIFY(w.edit(&w.change, qPrintable(focused))->hasFocus());
        for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
            QCOMPARE(w.edit(&w.change, name)->text().isEmpty(), emptied.contains(name));
        QVERIFY(w.change.isVisible());
        QVERIFY(!w.login.isVisible());
        // No refusal writes anything, so the file stays exactly the installed one.
        QCOMPARE(w.env.readFile("unins000.dll"), DefaultFile);
    }

    void failedReadOrWriteKeepsTheWindowAndTheFile()
    {
        // An unreadable stored value and a valid one both end in the same change-failed message,
        // not a wrong-old-password one.
        const QByteArray badFile = Bom + "[Accesso]\nValore=XYZ\n\n";
        for (const QByteArray &file : {badFile, DefaultFile}) {
            Windows w(file);
            w.openChange();
            const QString longer = "una password più lunga";
            w.fillChange("girasolebianco", longer, longer);
            {
                // Room for the old file only: writing the longer new one fails.
                FileSizeLimit limit(DefaultFile.size());
                QTest::mouseClick(w.button(&w.change, "cmdOK"), Qt::LeftButton);
            }
            QCOMPARE(w.env.messages.shown.size(), 1);
            QCOMPARE(w.env.messages.lastKind(), MessageKind::Plain);
            QCOMPARE(w.env.messages.lastText(), ChangeFailed);
            QVERIFY(w.change.isVisible());
            // The typed fields are kept so the user can try again.
            QCOMPARE(w.edit(&w.change, "txtConferma")->text(), longer);
            QCOMPARE(w.env.readFile("unins000.dll"), file);
            // The failed write leaves the old file in place and no other file beside it.
            QCOMPARE(QDir(w.env.folder()).entryList(QDir::Files), QStringList{"unins000.dll"});
        }
    }
};

QTEST_MAIN(TestPassword)
#include "tst_password.moc"

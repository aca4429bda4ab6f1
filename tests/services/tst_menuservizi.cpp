/*
 * Drives the register chooser the way a user reaches it, through the launcher's tile. The Register
 * fixture builds the launcher, the chooser, the service window and a plain widget for the fee
 * summary, links them as start-up does, and shows the launcher. Each test enters, then types,
 * clicks or presses keys. It then checks which single window is visible, where the focus sits, the
 * chooser's marker label, the archive the service window names and the messages the test
 * environment collected. Tests that depend on the proposed year fix the clock first, and cleanup
 * clears the clock and the modal driver after every test.
 */
#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"
#include "services/ServiziHelp.h"
#include "services/TfrmMenuServizi.h"
#include "services/TfrmServizi.h"
#include "shell/TfrmAvvio.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The exact warning expected whenever the year text is not four digits; several tests compare it
// verbatim.
const QString fourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The launcher, the chooser and the two windows it leads to, wired as start-up wires them.
struct Register {
    // The window that SetLauncher shows again whenever a window returns to the launcher.
    TfrmAvvio launcher;
    TfrmServizi window;
    // Registered as the Registro tile's window, so clicking that tile shows it.
    TfrmMenuServizi chooser;
    QWidget summary; // stands in for the fee summary query

    Register()
    {
        // The lambda captures this, so the destructor must clear the launcher callback before the
        // fixture dies; a later call would otherwise reach destroyed members.
        SetLauncher([this] { ShowLongLivedWindow(&launcher); });
        launcher.setTileWindow(TfrmAvvio::Tile::Registro, &chooser);
        chooser.setArchiveWindow(&window);
        chooser.setCommandWindow(&summary);
        // The launcher must be showing before enter() can click its tile.
        ShowLongLivedWindow(&launcher);
    }
    ~Register() { SetLauncher({}); }

    // The launcher's register tile.
    void enter()
    {
        // Waiting for the chooser to be active matters because the focus checks read
        // QApplication::focusWidget, which belongs to the active window.
        click(&launcher, "imgRegistro");
        QVERIFY(chooser.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
    }
    // child<> looks the widget up by object name under the given parent; the click lands in its
    // centre.
    void click(QWidget *in, const char *name) { QTest::mouseClick(child<QWidget>(in, name), Qt::LeftButton); }
    QLineEdit *year() { return child<QLineEdit>(&chooser, "txtAnnoPreventivi"); }
    QString marker() { return child<QLabel>(&chooser, "lblMemory")->text(); }
    QString focused() const
    {
        // Returns an empty name when nothing has focus, so a comparison fails with a readable
        // value instead of dereferencing null.
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Only one window of the four is shown at a time.
    QString shown() const
    {
        QStringList names;
        // The casts give the braced list one element type, const QWidget *, which the three
        // distinct window classes would otherwise prevent.
        for (const QWidget *each : {static_cast<const QWidget *>(&launcher), static_cast<const QWidget *>(&chooser),
                                 static_cast<const QWidget *>(&window), &summary}) {
            // The summary widget has no object name, so it is labelled by hand. Two visible
            // windows join as "a,b" and fail any single-name comparison, which is how the
            // one-at-a-time rule is checked.
            if (each->isVisible())
                names << (each == &summary ? QStringLiteral("summary") : each->objectName());
        }
        return names.join(QLatin1Char(','));
    }
};

} // namespace

class TestMenuServizi : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Both hooks are global, so leaving them set would carry a fixed time or a captured dialog
        // into the next test.
        FixClock({});
        SetModalDriverForTests({});
    }

    // Each row sends keys into the year field after the chooser proposes "2024". The second row's
    // Backspace clears the proposal, and only the digits of "1a9 -9./,9x" survive: 1, 9, 9, 9. The
    // fourth row gives "2019" with the cursor at 4; two Lefts put it at 2, Backspace removes "0"
    // to make "219", 3 makes "2319", Right and Delete remove "9", leaving "231".
    void yearKeys_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("kept");
        QTestEventList digits;
        digits.addKeyClicks("2019");
        QTest::newRow("digits replace the proposal") << digits << "2019";
        QTestEventList others;
        others.addKeyClick(Qt::Key_Backspace);
        others.addKeyClicks("1a9 -9./,9x");
        QTest::newRow("letters, blanks and punctuation") << others << "1999";
        QTestEventList fifth;
        fifth.addKeyClicks("20195");
        QTest::newRow("no fifth digit") << fifth << "2019";
        QTestEventList editing;
        editing.addKeyClicks("2019");
        editing.addKeyClick(Qt::Key_Left);
        editing.addKeyClick(Qt::Key_Left);
        editing.addKeyClick(Qt::Key_Backspace);
        editing.addKeyClick(Qt::Key_3);
        editing.addKeyClick(Qt::Key_Right);
        editing.addKeyClick(Qt::Key_Delete);
        QTest::newRow("Backspace, Delete, Left and Right") << editing << "231";
        // Passed on, Home or End would drop the selection and the digit would be a fifth one.
        QTestEventList moves;
        moves.addKeyClick(Qt::Key_Home);
        moves.addKeyClick(Qt::Key_End);
        moves.addKeyClick(Qt::Key_Up);
        moves.addKeyClick(Qt::Key_Tab);
        moves.addKeyClick(Qt::Key_5);
        // The proposal "2024" is still selected when 5 arrives, so 5 replaces it.
        QTest::newRow("Home, End, Up and Tab are swallowed") << moves << "5";
        QTestEventList shortcut;
        shortcut.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        // The clipboard holds "1999" (set in yearKeys), so a paste that went through would show it
        // instead of the untouched proposal.
        QTest::newRow("a paste shortcut types nothing") << shortcut << "2024";
    }
    void yearKeys()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, kept);
        TestEnvironment env;
        // Fixed at 2024 so the proposal checked just below is known.
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        QApplication::clipboard()->setText(QStringLiteral("1999"));
        Register reg;
        reg.enter();
        QCOMPARE(reg.year()->text(), QStringLiteral("2024"));
        keys.simulate(reg.year());
        QCOMPARE(reg.year()->text(), kept);
        // Focus still in the field shows that the Tab row did not move it.
        QCOMPARE(reg.focused(), QStringLiteral("txtAnnoPreventivi"));
        QCOMPARE(reg.shown(), QStringLiteral("frmMenuServizi"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void aTextThatIsNoYearIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // A null value in this column selects the typing branch; the "emptied" row types an empty
        // but non-null text.
        QTest::addColumn<QString>("pasted"); // set past the key filter, as a paste would
        QTest::newRow("three digits") << "201" << QString();
        QTest::newRow("emptied") << "" << QString();
        QTest::newRow("a blank before three digits") << QString() << " 202";
        QTest::newRow("a path out of the folder") << QString() << "../x";
    }
    void aTextThatIsNoYearIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        TestEnvironment env;
        Register reg;
        // The window starts on 2018 so that a refused year can be seen to leave its file and title
        // unchanged.
        reg.window.openYear(QStringLiteral("2018"));
        reg.enter();
        if (pasted.isNull()) {
            QTest::keyClick(reg.year(), Qt::Key_Backspace);
            QTest::keyClicks(reg.year(), typed);
        } else {
            reg.year()->setText(pasted);
        }
        QTest::mouseClick(child<QPushButton>(&reg.chooser, "btnApriPreventivi"), Qt::LeftButton);

        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), fourDigits);
        QCOMPARE(reg.focused(), QStringLiteral("txtAnnoPreventivi"));
        QCOMPARE(reg.shown(), QStringLiteral("frmMenuServizi"));
        QCOMPARE(reg.marker(), QStringLiteral("avvio"));
        QCOMPARE(reg.window.lblFile->text(), env.path("2018.ser"));
        QCOMPARE(reg.window.windowTitle(), QStringLiteral(" Causaria - Registro Servizi anno 2018"));
        // No archive is created for a refused text, including "../x", which would name a path
        // outside the folder.
        QCOMPARE(QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void enterMovesToApriAndEnterThereOpens()
    {
        TestEnvironment env;
        Register reg;
        reg.enter();
        // Return in the year field only moves the focus; the keypad Enter on the button is what
        // opens.
        QTest::keyClick(reg.year(), Qt::Key_Return);
        QCOMPARE(reg.focused(), QStringLiteral("btnApriPreventivi"));
        QCOMPARE(reg.shown(), QStringLiteral("frmMenuServizi"));
        QCOMPARE(reg.marker(), QStringLiteral("avvio"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(reg.shown(), QStringLiteral("frmServizi"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void apriOpensTheYearOnABlankCard()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        Register reg;
        reg.enter();
        // Leftovers placed in the window before opening show that opening a year clears the card.
        reg.window.setFieldText(QStringLiteral("txtID"), QStringLiteral("left from before"));
        reg.window.lblPosizione->setText(QStringLiteral("4"));
        QTest::keyClicks(reg.year(), "2019");
        reg.click(&reg.chooser, "btnApriPreventivi");

        QCOMPARE(reg.shown(), QStringLiteral("frmServizi"));
        QCOMPARE(reg.window.windowTitle(), QStringLiteral(" Causaria - Registro Servizi anno 2019"));
        QCOMPARE(reg.window.lblFile->text(), env.path("2019.ser"));
        QCOMPARE(reg.window.fieldText(QStringLiteral("txtID")), QString());
        // A blank card carries a zero fee and the request date taken from the fixed clock,
        // 10/05/2024.
        QCOMPARE(reg.window.fieldText(QStringLiteral("txtTariffa")), QStringLiteral("0,00"));
        QCOMPARE(reg.window.fieldText(QStringLiteral("txtDataRic")), QStringLiteral("10/05/2024"));
        QCOMPARE(reg.window.lblPosizione->text(), QString());
        // The marker moves from "avvio" to "servizi" once the archive window is shown.
        QCOMPARE(reg.marker(), QStringLiteral("servizi"));
        // The chooser names the archive; only the window's own commands open it.
        QCOMPARE(QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void leavingWithoutAYearShowsTheLauncher_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("title bar") << true;
        QTest::newRow("imgEsci") << false;
    }
    void leavingWithoutAYearShowsTheLauncher()
    {
        QFETCH(bool, titleBar);
        TestEnvironment env;
        Register reg;
        reg.enter();
        QTest::keyClicks(reg.year(), "2019");
        if (titleBar)
            reg.chooser.close();
        else
            reg.click(&reg.chooser, "imgEsci");
        QCOMPARE(reg.shown(), QStringLiteral("frmAvvio"));
        // Leaving without pressing Apri gives the window no archive, so the typed 2019 is never
        // named.
        QCOMPARE(reg.window.lblFile->text(), QString());
    }

    void everyVisitStartsAfresh()
    {
        TestEnvironment env;
        // The two fixed times straddle midnight on new year's eve, so the second visit must
        // propose 2025, not the 2024 of the first.
        FixClock(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
        Register reg;
        reg.enter();
        QTest::keyClicks(reg.year(), "1999");
        reg.click(&reg.chooser, "btnApriPreventivi");
        QCOMPARE(reg.shown(), QStringLiteral("frmServizi"));
        // The archive window goes back to the launcher, not to the chooser.
        reg.click(&reg.window, "cmdEsci");
        QCOMPARE(reg.shown(), QStringLiteral("frmAvvio"));

        FixClock(QDateTime(QDate(2025, 1, 1), QTime(0, 1)));
        reg.enter();
        QCOMPARE(reg.year()->text(), QStringLiteral("2025"));
        QCOMPARE(reg.marker(), QStringLiteral("avvio"));
        QCOMPARE(reg.focused(), QStringLiteral("txtAnnoPreventivi"));
        // The marker of the last visit does not lead back to the service window.
        reg.click(&reg.chooser, "imgEsci");
        QCOMPARE(reg.shown(), QStringLiteral("frmAvvio"));
        // The window still names 1999's archive; leaving the chooser reopened nothing.
        QCOMPARE(reg.window.lblFile->text(), env.path("1999.ser"));
    }

    void eachYearHasItsOwnArchive()
    {
        TestEnvironment env;
        Register reg;
        // The year is set directly, past the key filter, because each call starts from the
        // proposed year.
        const auto open = [&](const char *year) {
            reg.enter();
            reg.year()->setText(QString::fromLatin1(year));
            reg.click(&reg.chooser, "btnApriPreventivi");
            QCOMPARE(reg.shown(), QStringLiteral("frmServizi"));
        };
        open("2019");
        for (const char *field : {"txtID", "txtTipologia", "txtDescrizione", "txtCliente", "txtCodFisc"})
            reg.window.setFieldText(QString::fromLatin1(field), QStringLiteral("del 2019"));
        reg.click(&reg.window, "cmdSalva");
        // The saved card is the first of 2019's archive.
        QCOMPARE(reg.window.lblPosizione->text(), QStringLiteral("1"));
        reg.click(&reg.window, "cmdEsci");

        open("2020");
        env.messages.clear();
        reg.click(&reg.window, "cmdPrimo");
        // 2020's archive is separate, so moving to its first card finds none.
        QCOMPARE(env.messages.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
        QCOMPARE(reg.window.fieldText(QStringLiteral("txtID")), QString());
        reg.click(&reg.window, "cmdEsci");

        open("2019");
        reg.click(&reg.window, "cmdUltimo");
        QCOMPARE(reg.window.fieldText(QStringLiteral("txtID")), QStringLiteral("del 2019"));
        // The card saved under 2019 is in 2019's file alone; 2020's file holds nothing.
        QCOMPARE(env.readFile("2019.ser").size(), 3758);
        QCOMPARE(env.readFile("2020.ser").size(), 0);
    }

    void feeSummaryNeedsNoYear()
    {
        TestEnvironment env;
        Register reg;
        reg.enter();
        QTest::keyClick(reg.year(), Qt::Key_Backspace);
        // "12" is no valid year, yet the fee summary opens, since that command does not read the
        // year.
        QTest::keyClicks(reg.year(), "12");
        reg.click(&reg.chooser, "btnCompensi");
        QCOMPARE(reg.shown(), QStringLiteral("summary"));
        QCOMPARE(reg.marker(), QStringLiteral("compensi"));
        QVERIFY(env.messages.shown.isEmpty());

        // Until start-up gives it its window, the command leaves the user where he is.
        reg.summary.hide();
        // A null command window is the start-up state this second half checks.
        reg.chooser.setCommandWindow(nullptr);
        reg.enter();
        reg.click(&reg.chooser, "btnCompensi");
        QCOMPARE(reg.shown(), QStringLiteral("frmMenuServizi"));
        QCOMPARE(reg.marker(), QStringLiteral("avvio"));
    }

    void helpIsTheRegistersTopic()
    {
        TestEnvironment env;
        Register reg;
        reg.enter();
        QString title, text;
        // The driver receives the help dialog in place of running it, and copies the title and
        // text to check afterwards.
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        reg.click(&reg.chooser, "imgGuida");
        QCOMPARE(title, QStringLiteral("Applicazione Registro Servizi."));
        // The help source uses \r\n; the shown text is compared with its line breaks as \n.
        QCOMPARE(text, QString(ServiziHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(reg.shown(), QStringLiteral("frmMenuServizi"));
    }
};

// Builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestMenuServizi)
#include "tst_menuservizi.moc"

/*
 * Checks the key filters on a line edit and on an editable combo box: a character passes only if
 * the field's kind accepts it, editing keys pass, and Home, Tab, clipboard shortcuts and non-digit
 * pastes are held back. Enter is handed to a callback instead of the field. Each test builds a
 * fresh Form, installs a filter with the Form's enter action and sends synthetic keys through
 * QTest. It then checks the text, the focus and the calls the action recorded.
 */
#include "common/fields/KeyFilters.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A window with the field under test and a second field that Enter moves to.
struct Form {
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QLineEdit *next = new QLineEdit(&window);
    QComboBox *combo = new QComboBox(&window);
    // Class name of each widget passed to the enter action, in call order; it stays empty while
    // the action never runs.
    QStringList entered;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        layout->addWidget(combo);
        combo->setEditable(true);
        window.show();
        window.activateWindow();
        // The focus checks in the tests need an active window; if the window never becomes active
        // the test goes on, with a warning in the log.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
        field->setFocus();
    }
    // The action records which widget it was called for and moves focus to next, so a test can see
    // both that it ran and that its effect happened.
    NumericKeyFilter::EnterAction enterAction()
    {
        return [this](QWidget *from) {
            entered << from->metaObject()->className();
            next->setFocus();
        };
    }
};

class TestKeyFilters : public QObject
{
    Q_OBJECT
private slots:
    void typingKeepsOnlyWhatTheFieldAccepts_data()
    {
        QTest::addColumn<bool>("money");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits: digits") << false << "0123456789" << "0123456789";
        // Digit filter: from "1a -+.2 ,3" only 1, 2 and 3 survive, so letters, signs, blanks, the
        // full stop and the comma are all refused.
        QTest::newRow("digits: letters, signs, blanks") << false << "1a -+.2 ,3" << "123";
        QTest::newRow("money: comma passes") << true << "12,50" << "12,50";
        // Money filter: the comma of the row above passes, but the minus, full stop and blank here
        // do not, leaving "150".
        QTest::newRow("money: full stop, minus, blank") << true << "-1.5 0" << "150";
    }
    void typingKeepsOnlyWhatTheFieldAccepts()
    {
        QFETCH(bool, money);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Form form;
        if (money)
            InstallMoneyKeyFilter(form.field, form.enterAction());
        else
            InstallDigitKeyFilter(form.field, form.enterAction());
        QTest::keyClicks(form.field, typed);
        // keyClicks takes ASCII only; an accented letter and the euro sign come as text.
        QTest::sendKeyEvent(QTest::Click, form.field, Qt::Key_Agrave, QStringLiteral("à"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, form.field, Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
        // Neither the accented letter nor the euro sign is in any expected text, so both filters
        // refuse them.
        QCOMPARE(form.field->text(), kept);
    }

    void editingKeysPassOthersAreSwallowed()
    {
        Form form;
        InstallMoneyKeyFilter(form.field, form.enterAction());
        QTest::keyClicks(form.field, "1234");
        QTest::keyClick(form.field, Qt::Key_Left);
        QTest::keyClick(form.field, Qt::Key_Backspace); // 124, cursor after 2
        QTest::keyClick(form.field, Qt::Key_Left);
        QTest::keyClick(form.field, Qt::Key_Delete);    // 14
        QTest::keyClick(form.field, Qt::Key_Right);
        QTest::keyClick(form.field, Qt::Key_Home);      // swallowed: the cursor stays
        QTest::keyClick(form.field, Qt::Key_Up);
        QTest::keyClick(form.field, Qt::Key_End);
        // After Right the cursor is already at the end, so the 9 lands there; had Home moved it to
        // the start, the text would read "914".
        QTest::keyClicks(form.field, "9");
        QCOMPARE(form.field->text(), QStringLiteral("149"));

        QTest::keyClick(form.field, Qt::Key_Tab);       // no move along the tab order
        QTest::keyClick(form.field, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(form.field, Qt::Key_Shift);     // a bare modifier does nothing
        QVERIFY(form.field->hasFocus());
        // An empty list shows that none of these keys was taken for Enter.
        QVERIFY(form.entered.isEmpty());
    }

    void clipboardShortcutsAreSwallowed()
    {
        Form form;
        InstallDigitKeyFilter(form.field, form.enterAction());
        QApplication::clipboard()->setText(QStringLiteral("99"));
        form.field->setText(QStringLiteral("12"));
        form.field->selectAll();
        // With everything selected, a paste would make the text "99" and a cut would empty it;
        // Shift+Insert is the other paste shortcut. Only an unchanged "12" shows all three were
        // held back.
        QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(form.field, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(form.field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form.field->text(), QStringLiteral("12"));
    }

    void enterRunsTheActionInsteadOfReachingTheField_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterRunsTheActionInsteadOfReachingTheField()
    {
        QFETCH(int, key);
        Form form;
        InstallDigitKeyFilter(form.field, form.enterAction());
        // returnPressed never firing shows the key was consumed before the line edit saw it, not
        // merely acted on as well.
        QSignalSpy returned(form.field, &QLineEdit::returnPressed);
        QTest::keyClick(form.field, Qt::Key(key));
        QCOMPARE(form.entered, QStringList{"QLineEdit"});
        QVERIFY(form.next->hasFocus());
        QCOMPARE(returned.count(), 0);
    }

    void digitFieldRefusesPastedNonDigitsButKeepsPresetText()
    {
        Form form;
        InstallDigitKeyFilter(form.field, {});
        form.field->setText(QStringLiteral("12"));
        form.field->end(false);
        form.field->insert(QStringLiteral("3a")); // what the context menu's Paste does
        // The whole insert is refused, not reduced to its digits: "3a" leaves "12", not "123".
        QCOMPARE(form.field->text(), QStringLiteral("12"));
        form.field->insert(QStringLiteral("34"));
        QCOMPARE(form.field->text(), QStringLiteral("1234"));
        form.field->setText(QStringLiteral("AB 1")); // set by the program, not typed
        // Text set by the program is not checked, so the letters and the blank stay.
        QCOMPARE(form.field->text(), QStringLiteral("AB 1"));
    }

    void editableComboTakesDigitsOnly()
    {
        Form form;
        InstallDigitKeyFilter(form.combo, form.enterAction());
        form.combo->setFocus();
        QTest::keyClicks(form.combo, "0a7");
        // The combo's text follows the same digit rule: the letter between 0 and 7 is dropped.
        QCOMPARE(form.combo->currentText(), QStringLiteral("07"));
        QTest::keyClick(form.combo, Qt::Key_Return);
        // The action receives the combo itself, not the line edit inside it, so the recorded class
        // name is QComboBox.
        QCOMPARE(form.entered, QStringList{"QComboBox"});
    }
};

QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"

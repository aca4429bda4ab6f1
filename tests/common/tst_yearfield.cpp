/*
 * Checks the four-digit year field: the text test that accepts a year, the archive path a year
 * names in the program folder, and the installed field's behaviour. That field filters keys and
 * pastes, calls its callback on Enter and, when checked, refuses a non-year with a warning and
 * takes the focus back.
 */
#include "common/fields/YearField.h"

#include "common/platform/Clock.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

class TestYearField : public QObject
{
    Q_OBJECT
private slots:
    // Only four ASCII digits pass. Digits from other scripts, blanks, signs and separators are
    // refused, so a year text cannot become a path such as ../x.
    void aYearIsFourAsciiDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("year");
        QTest::newRow("four digits") << "2019" << true;
        QTest::newRow("leading zeros") << "0000" << true;
        QTest::newRow("three digits") << "201" << false;
        QTest::newRow("five digits") << "20190" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading blank") << " 202" << false;
        QTest::newRow("trailing blank") << "202 " << false;
        QTest::newRow("a path out of the folder") << "../x" << false;
        QTest::newRow("a folder separator") << "20/9" << false;
        QTest::newRow("a sign") << "-201" << false;
        QTest::newRow("full-width digits") << QString::fromUtf8("２０１９") << false;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٢٠١٩") << false;
        QTest::newRow("superscript digit") << QString::fromUtf8("201²") << false;
    }
    void aYearIsFourAsciiDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, year);
        QCOMPARE(IsYearText(text), year);
    }

    void theYearNamesItsArchiveInTheProgramFolder()
    {
        TestEnvironment env;
        // A year below 1000 is padded: the fixed clock in 987 gives 0987, the same four-digit form
        // the year check requires.
        FixClock(QDateTime(QDate(987, 3, 1), QTime(9, 0)));
        QCOMPARE(CurrentYearText(), QStringLiteral("0987"));
        FixClock({});
        QCOMPARE(YearlyArchivePath("2019", ".ser"), env.path("2019.ser"));
    }

    void checkRefusesWithTheWarningAndTakesTheFocusBack()
    {
        TestEnvironment env;
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        int entered = 0;
        InstallYearField(field, [&] { ++entered; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        field->setFocus();
        // The filter drops every non-digit, so of 2a0 1.9 only 2, 0, 1 and 9 arrive. A fifth digit
        // is refused once four are there.
        QTest::keyClicks(field, "2a0 1.9");
        QTest::keyClick(field, Qt::Key_5); // no fifth character
        QCOMPARE(field->text(), QStringLiteral("2019"));
        // Enter runs the callback given to InstallYearField exactly once and leaves the valid text
        // as it was, with no message.
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(entered, 1);
        QCOMPARE(field->text(), QStringLiteral("2019"));
        QCOMPARE(CheckedYear(field), std::optional<QString>(QStringLiteral("2019")));
        QVERIFY(env.messages.shown.isEmpty());

        // The context menu's Paste does not pass the key filter; the field takes no paste
        // that is not all digits.
        QApplication::clipboard()->setText(QStringLiteral(" 202"));
        // All the text is selected so that an accepted paste would replace it. The unchanged 2019
        // shows the paste was refused outright.
        field->selectAll();
        field->paste();
        QCOMPARE(field->text(), QStringLiteral("2019"));

        // However a text that is no year got there, the check refuses it.
        field->setText(QStringLiteral(" 202"));
        // The focus is moved away first, which shows that the check itself pulls the focus back to
        // the field.
        other->setFocus();
        QCOMPARE(CheckedYear(field), std::nullopt);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        QCOMPARE(QApplication::focusWidget(), field);
        // The refused text is left for the user to correct, not cleared.
        QCOMPARE(field->text(), QStringLiteral(" 202"));
    }
};

QTEST_MAIN(TestYearField)
#include "tst_yearfield.moc"

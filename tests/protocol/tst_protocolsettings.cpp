/*
 * Tests ProtocolSettings against a settings file inside a TestEnvironment. Values are read when
 * the object is constructed, the setters change them in memory, and writeBack saves them trimmed
 * into their sections. Two guards are covered: a file that could not be read is never overwritten,
 * and a write that fails reports false and leaves the old text in place.
 */
#include "protocol/ProtocolSettings.h"

#include "tests/support/TestSupport.h"

#include <QTest>

class TestProtocolSettings : public QObject
{
    Q_OBJECT
private slots:
    // The expected text fixes several details. Keys keep their section and order, there are no
    // blanks around '=', and each section ends with a blank line. A true year flag is written as
    // the accented value, and the file is saved as UTF-8 with a byte order mark. A fresh object
    // then reads the values back.
    void valuesAreWrittenTrimmedInTheirSectionsInOrder()
    {
        TestEnvironment env;
        env.writeFile("Causaria.ini", "[protocollo documenti]\nOPERATORE = Rossi\n");
        ProtocolSettings settings;
        QVERIFY(settings.readable());
        QCOMPARE(settings.operatorName(), "Rossi");
        QCOMPARE(settings.office(), QString());
        settings.setOfficeAndOperator("  Segreteria ", "\tBianchi ");
        settings.setNumbering(" 250 ", true);
        QVERIFY(settings.writeBack());
        QCOMPARE(env.readFile("Causaria.ini"),
                 "\xEF\xBB\xBF[protocollo documenti]\nOPERATORE=Bianchi\nUfficio=Segreteria\n\n"
                 "[Numerazione Protocollo]\nInizio=250\nIndicazione Anno Solare=S\xC3\xAC\n\n");
        ProtocolSettings again;
        QCOMPARE(again.startText(), "250");
        QCOMPARE(again.yearFlag(), u"S\u00ec"_qs);
        QCOMPARE(again.office(), "Segreteria");
    }

    // Writing back what could not be read would replace the user's settings with
    // nothing.
    void fileThatCannotBeReadIsNeverWrittenBack()
    {
        TestEnvironment env;
        const QString path = ProtocolSettings::FilePath();
        QVERIFY(MakeUnreadableFile(path));
        ProtocolSettings settings;
        QVERIFY(!settings.readable());
        QCOMPARE(settings.startText(), QString());
        settings.setOfficeAndOperator("Segreteria", "Rossi");
        QVERIFY(!settings.writeBack());
        // The path must still be unreadable afterwards, which shows that writeBack left it
        // untouched.
        QVERIFY(IsUnreadableFile(path));
    }

    void failedWriteIsReported()
    {
        TestEnvironment env;
        env.writeFile("Causaria.ini", "[Numerazione Protocollo]\nInizio=5\n");
        ProtocolSettings settings;
        settings.setNumbering("7", false);
        {
            // The limit is scoped to this block, so the read-back below runs without it; the file
            // must keep its original text rather than a partial one.
            FileSizeLimit limit(10);
            QVERIFY(!settings.writeBack());
        }
        QCOMPARE(env.readFile("Causaria.ini"), "[Numerazione Protocollo]\nInizio=5\n");
    }
};

QTEST_GUILESS_MAIN(TestProtocolSettings)
#include "tst_protocolsettings.moc"

/*
 * Tests the text helpers: trimming, casing that touches only ASCII letters, cutting with 1-based
 * positions, the digit check, parsing of day/month/year dates, and decimal rounding. Most checks
 * are data-driven rows pairing an input with its expected result. The date table is checked
 * against both IsDate and ReadDateText, so the two must agree on every row.
 */
#include "common/records/TextRoutines.h"

#include <QTest>

class TestTextRoutines : public QObject
{
    Q_OBJECT
private slots:
    void trimRemovesControlsAndBlanksOnly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "  Rossi  " << "Rossi";
        // ASCII controls such as tab, CR, LF and 0x01 are removed like blanks.
        QTest::newRow("controls") << QString("\t\r\nRossi\x01") << "Rossi";
        QTest::newRow("inner kept") << " De  Luca " << "De  Luca";
        // A no-break space is not removed.
        QTest::newRow("nbsp kept") << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("all blank") << " \t " << "";
    }
    void trimRemovesControlsAndBlanksOnly()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TrimText(input), expected);
    }

    void casingTouchesOnlyAtoZ()
    {
        // Only a–z and A–Z change; accented letters, digits and the underscore stay as they are.
        QCOMPARE(UpperAZ(QStringLiteral("àbc_z1é")), QStringLiteral("àBC_Z1é"));
        QCOMPARE(LowerAZ(QStringLiteral("ÀBC_Z1É")), QStringLiteral("Àbc_z1É"));
    }
    void cuttingRoutines()
    {
        QCOMPARE(LeftStr("Rossi", 10), QStringLiteral("Rossi"));
        QCOMPARE(LeftStr("Rossi", 0), QString());
        QCOMPARE(LeftStr("Rossi", 2), QStringLiteral("Ro"));
        QCOMPARE(RightStr("12,5", 2), QStringLiteral(",5"));
        QCOMPARE(RightStr("5", 2), QStringLiteral("5"));
        QCOMPARE(RightStr("5", 0), QString());
        QCOMPARE(MidStr("abc", 0, 2), QStringLiteral("ab"));
        // Positions start at 1, and start 0 behaves like 1, so both calls give "ab".
        QCOMPARE(MidStr("abc", 1, 2), QStringLiteral("ab"));
        // A count running past the end is clamped, so start 3 gives only "c".
        QCOMPARE(MidStr("abc", 3, 5), QStringLiteral("c"));
        // A start past the end gives an empty string.
        QCOMPARE(MidStr("abc", 4, 2), QString());
        QCOMPARE(MidStr("abc", 5, 2), QString());
        // Very large start and count values still give an empty string.
        QCOMPARE(MidStr("abc", 65535, 65535), QString());
    }

    void isStrANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        // An empty string counts as a number.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("leading zero") << "0123" << true;
        QTest::newRow("blank") << "12 3" << false;
        QTest::newRow("sign") << "-1" << false;
        QTest::newRow("comma") << "1,5" << false;
        // Only ASCII 0–9 count as digits; the superscript and the Arabic-Indic digit do not.
        QTest::newRow("superscript two") << QStringLiteral("1²") << false;
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0661)) << false;
    }
    void isStrANumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(IsStrANumber(text), number);
    }

    void isDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid when it is not a date
        QTest::newRow("plain") << "05/03/2024" << QDate(2024, 3, 5);
        // One-digit days and months are accepted, but a three-digit day below is not.
        QTest::newRow("short day and month") << "3/4/2024" << QDate(2024, 4, 3);
        QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("leap 2000") << "29/02/2000" << QDate(2000, 2, 29);
        // Century years are leap years only when divisible by 400, so 2000 has 29 February and
        // 2100 does not.
        QTest::newRow("no leap 2100") << "29/02/2100" << QDate();
        QTest::newRow("no leap 2023") << "29/02/2023" << QDate();
        QTest::newRow("31 April") << "31/04/2024" << QDate();
        QTest::newRow("month 13") << "01/13/2024" << QDate();
        QTest::newRow("day 0") << "00/01/2024" << QDate();
        // Years run from 1 to 9999.
        QTest::newRow("year 0") << "01/01/0000" << QDate();
        QTest::newRow("first year") << "01/01/0001" << QDate(1, 1, 1);
        QTest::newRow("last day") << "31/12/9999" << QDate(9999, 12, 31);
        // Blanks around the date are trimmed, while an inner blank makes it invalid.
        QTest::newRow("blanks around") << " 10/05/2024 " << QDate(2024, 5, 10);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("two-digit year") << "01/01/24" << QDate();
        QTest::newRow("no year") << "01/01" << QDate();
        QTest::newRow("three-digit day") << "001/01/2024" << QDate();
        QTest::newRow("dashes") << "01-01-2024" << QDate();
        QTest::newRow("inner blank") << "01/ 1/2024" << QDate();
        QTest::newRow("sign") << "+1/01/2024" << QDate();
        QTest::newRow("extra part") << "01/01/2024/1" << QDate();
        QTest::newRow("letters") << "aa/bb/cccc" << QDate();
        // An oversized day is rejected.
        QTest::newRow("huge") << "99999999999/1/2024" << QDate();
    }
    void isDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(IsDate(text), date.isValid());
        // value_or turns a missing result into an invalid QDate, which matches the non-date rows.
        QCOMPARE(ReadDateText(text).value_or(QDate()), date);
    }

    void rounder_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2.5 << 0 << 3.0;
        // The expected results match adding a half to the scaled value and cutting toward zero:
        // -2.5 + 0.5 is -2.0, and -1.26 scales to -12.6, becomes -12.1 with the half, and cuts to
        // -12, giving -1.2.
        QTest::newRow("negative half") << -2.5 << 0 << -2.0;
        QTest::newRow("negative 1.26") << -1.26 << 1 << -1.2;
        QTest::newRow("negative 1.25") << -1.25 << 1 << -1.2;
        QTest::newRow("four decimals") << 12.34567 << 4 << 12.3457;
        // Negative decimals are treated as zero, so 7.6 rounds to 8.
        QTest::newRow("negative decimals as zero") << 7.6 << -2 << 8.0;
    }
    void rounder()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(Rounder(value, decimals), expected);
    }
};

QTEST_MAIN(TestTextRoutines)
#include "tst_textroutines.moc"

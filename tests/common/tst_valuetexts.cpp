/*
 * Checks the value-to-text helpers the records use: money text normalized to a comma-decimal form,
 * dates as zero-padded day, month and four-digit year, the Sì/No flag read back only from its
 * exact two texts, and the twelve Italian month names in calendar order.
 */
#include "common/records/ValueTexts.h"

#include <QTest>

class TestValueTexts : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs an input with the one text it must become. Every malformed input, from a lone
    // comma to a sign, full stop, exponent, inner blank or non-ASCII digit, falls back to 0,00
    // rather than failing.
    void normalizeMoneyText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "0,00";
        QTest::newRow("blanks") << "   " << "0,00";
        QTest::newRow("whole") << "5" << "5,00";
        QTest::newRow("trailing comma") << "5," << "5,00";
        QTest::newRow("leading comma") << ",5" << "0,50";
        QTest::newRow("one decimal") << "12,5" << "12,50";
        QTest::newRow("two decimals") << "12,34" << "12,34";
        QTest::newRow("three decimals") << "12,345" << "12,345";
        QTest::newRow("four decimals") << "0,3333" << "0,3333";
        QTest::newRow("five decimals down") << "12,34564" << "12,3456";
        QTest::newRow("five decimals up") << "12,34567" << "12,3457";
        // Rounding is to four decimals, half up: 12,34565 has 5 in the fifth place and becomes
        // 12,3457, not the even 12,3456.
        QTest::newRow("exact half up") << "12,34565" << "12,3457";
        // The carry runs through every digit. 0,99995 rounds to 1,0000, then trailing zeros are
        // dropped down to the two decimals that are always kept, giving 1,00.
        QTest::newRow("carry into whole") << "0,99995" << "1,00";
        QTest::newRow("carry adds a digit") << "99,99995" << "100,00";
        QTest::newRow("below the fourth decimal") << "0,00001" << "0,00";
        QTest::newRow("trailing zeros dropped") << "5,1000" << "5,10";
        QTest::newRow("leading zeros") << "007" << "7,00";
        QTest::newRow("zero") << "000,0" << "0,00";
        QTest::newRow("trimmed") << " 3,5 " << "3,50";
        QTest::newRow("long, no exponent") << "12345678901234" << "12345678901234,00";
        QTest::newRow("lone comma") << "," << "0,00";
        QTest::newRow("two commas") << "1,2,3" << "0,00";
        QTest::newRow("full stop") << "1.5" << "0,00";
        QTest::newRow("sign") << "-5" << "0,00";
        QTest::newRow("plus") << "+5" << "0,00";
        QTest::newRow("exponent") << "1E3" << "0,00";
        QTest::newRow("inner blank") << "1 5" << "0,00";
        QTest::newRow("arabic digit") << QString(QChar(0x0665)) << "0,00";
    }
    void normalizeMoneyText()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeMoneyText(input), expected);
    }

    void dateTextHasLeadingZeros()
    {
        QCOMPARE(DateText(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
        // Years below 1000 are padded to four digits, so 987 gives 0987.
        QCOMPARE(DateText(QDate(987, 12, 31)), QStringLiteral("31/12/0987"));
    }

    void siNoFlagOnlyForTheExactTexts()
    {
        QCOMPARE(SiNoFlag(true), QStringLiteral("Sì"));
        QCOMPARE(SiNoFlag(false), QStringLiteral("No"));
        QCOMPARE(ReadSiNoFlag(u"Sì"), std::optional<bool>(true));
        QCOMPARE(ReadSiNoFlag(u"No"), std::optional<bool>(false));
        // Case and accent must match exactly. Lower-case, unaccented, upper-case and empty texts
        // all read as no value, not as false.
        for (const char16_t *other : {u"si", u"", u"SÌ", u"NO", u"Si"})
            QCOMPARE(ReadSiNoFlag(other), std::optional<bool>());
    }

    void monthNames()
    {
        const QStringList &names = ItalianMonthNames();
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.first(), QStringLiteral("Gennaio"));
        // Index 7 is the eighth month because the list starts from zero.
        QCOMPARE(names.at(7), QStringLiteral("Agosto"));
        QCOMPARE(names.last(), QStringLiteral("Dicembre"));
    }
};

QTEST_GUILESS_MAIN(TestValueTexts)
#include "tst_valuetexts.moc"

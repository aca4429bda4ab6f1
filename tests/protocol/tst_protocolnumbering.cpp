/*
 * Table-driven Qt tests fix the behaviour of three free numbering helpers. NormalisedStartText
 * rewrites whatever the user left in the start field. StartNumber accepts only a plain
 * non-negative integer that fits in qint64. ProposedProtocolNumber adds the archive's record count
 * to the start and may append the year. Each _data slot feeds rows to the slot of the same name
 * without the suffix, which fetches them by column name, so column names and types in each pair
 * must match. No widget or shared state is involved, so the app-less main is enough.
 */
#include "protocol/ProtocolNumbering.h"

#include <QTest>

#include <limits>

class TestProtocolNumbering : public QObject
{
    Q_OBJECT
private slots:
    // Rows trace the rules: blanks are trimmed and leading zeros dropped, and a comma is the only
    // decimal mark, rounding half up (12,5 gives 13, 12,49 gives 12). Empty, unreadable or
    // negative input becomes 1, while a bare zero stays 0 even when written -0.
    void startFieldIsNormalisedWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("leading zeros") << "00250" << "250";
        QTest::newRow("zero stays") << "0" << "0";
        QTest::newRow("zeros only") << "000" << "0";
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("blanks") << " \t " << "1";
        QTest::newRow("blanks around") << " 42 " << "42";
        QTest::newRow("half rounds up") << "12,5" << "13";
        QTest::newRow("below half") << "12,49" << "12";
        // Rounding 99999,5 up carries through every nine, so the result gains a digit and becomes
        // 100000.
        QTest::newRow("carry") << "99999,5" << "100000";
        QTest::newRow("only decimals") << ",5" << "1";
        QTest::newRow("trailing comma") << "7," << "7";
        QTest::newRow("point is no decimal") << "1.5" << "1";
        QTest::newRow("two commas") << "1,2,3" << "1";
        QTest::newRow("letters") << "abc" << "1";
        QTest::newRow("sign alone") << "-" << "1";
        QTest::newRow("plus") << "+8" << "8";
        QTest::newRow("negative") << "-3" << "1";
        QTest::newRow("negative below one") << "-0,4" << "1";
        QTest::newRow("minus zero") << "-0" << "0";
        QTest::newRow("no thousands point") << "1.000" << "1";
        QTest::newRow("other digits") << u"\u0663"_qs << "1";
        // Longer than any double holds exactly: rounded on the digits.
        QTest::newRow("beyond doubles") << "12345678901234567890,5" << "12345678901234567891";
    }
    void startFieldIsNormalisedWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(NormalisedStartText(typed), shown);
    }

    // The number column uses -1 for text that StartNumber must refuse, and the marker cannot clash
    // with a real answer because every accepted value is non-negative. Unlike the normaliser, this
    // reader refuses decimals, inner blanks, non-ASCII digits and overflow rather than rounding or
    // defaulting, but empty or blank text still reads as 1.
    void startNumberAsNewReadsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number"); // -1: not a start number
        QTest::newRow("empty is one") << "" << qint64(1);
        QTest::newRow("blanks are one") << "  " << qint64(1);
        QTest::newRow("trimmed") << " 40\t" << qint64(40);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("leading zeros") << "007" << qint64(7);
        QTest::newRow("plus") << "+5" << qint64(5);
        QTest::newRow("minus zero") << "-0" << qint64(0);
        // The qint64 maximum is accepted and the next integer is refused, so the limit is exact.
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("too large") << "9223372036854775808" << qint64(-1);
        QTest::newRow("negative") << "-3" << qint64(-1);
        QTest::newRow("decimal comma") << "12,5" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("inner blank") << "1 2" << qint64(-1);
        QTest::newRow("sign alone") << "+" << qint64(-1);
        QTest::newRow("two signs") << "--1" << qint64(-1);
        QTest::newRow("other digits") << u"\u0663"_qs << qint64(-1);
    }
    void startNumberAsNewReadsIt()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        const std::optional<qint64> read = StartNumber(text);
        // The sentinel splits the check: a refused text must give an empty optional, and any other
        // text must give exactly that number.
        if (number < 0)
            QVERIFY(!read);
        else
            QCOMPARE(read, std::optional<qint64>(number));
    }

    // The proposal is start plus record count, for example 100 plus 3 gives 103. Only a flag
    // matching the "start with year" row exactly, apart from surrounding blanks, appends a slash
    // and the year; a different case, no accent or No leaves the bare number.
    void proposedNumber_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("proposed"); // empty: none
        QTest::newRow("no settings, empty archive") << "" << "" << qint64(0) << "1";
        QTest::newRow("no settings, one record") << "" << "" << qint64(1) << "2";
        QTest::newRow("start with year") << "100" << u"S\u00ec"_qs << qint64(3) << "103/2026";
        QTest::newRow("flag trimmed") << "1" << u" S\u00ec "_qs << qint64(0) << "1/2026";
        QTest::newRow("flag lower case") << "1" << u"s\u00ec"_qs << qint64(0) << "1";
        QTest::newRow("flag unaccented") << "1" << "si" << qint64(0) << "1";
        QTest::newRow("flag no") << "1" << "No" << qint64(0) << "1";
        QTest::newRow("zero start") << "0" << "" << qint64(0) << "0";
        QTest::newRow("start not a number") << "abc" << u"S\u00ec"_qs << qint64(0) << "";
        QTest::newRow("negative start") << "-3" << "" << qint64(5) << "";
        // 9223372036854775800 plus 8 passes the qint64 maximum and gives no proposal, while plus 7
        // lands exactly on it.
        QTest::newRow("sum too large") << "9223372036854775800" << "" << qint64(8) << "";
        QTest::newRow("sum just fits") << "9223372036854775800" << "" << qint64(7) << "9223372036854775807";
    }
    void proposedNumber()
    {
        QFETCH(QString, start);
        QFETCH(QString, flag);
        QFETCH(qint64, count);
        QFETCH(QString, proposed);
        // The year is passed in as "2026", so the expected numbers do not depend on the clock.
        const std::optional<QString> number = ProposedProtocolNumber(start, flag, count, "2026");
        QCOMPARE(number.value_or(QString()), proposed);
        // value_or alone cannot tell a refusal from an empty string, so presence is checked as
        // well; an empty proposed column stands for no proposal.
        QCOMPARE(number.has_value(), !proposed.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestProtocolNumbering)
#include "tst_protocolnumbering.moc"

/*
 * Checks TCrypt's two static functions: Encripta turns each character into two upper-case hex
 * digits, and Desencripta reads the pairs back into an optional that is empty when the input is
 * malformed. Known pairs pin down exact outputs, a round trip over codes 0 to 255 covers every
 * byte, and separate cases cover lenient reading, rejected input and characters above 255.
 */
#include "shell/Crypt.h"

#include <QTest>

class TestCrypt : public QObject
{
    Q_OBJECT
private slots:
    void knownValues_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("hex");
        // Fourteen letters give twenty-eight digits, two per character. The same value is stored
        // in the default password file in tst_password.
        QTest::newRow("default password") << "GIRASOLEBIANCO" << "F03BC9F30BA9DDD28995106438C6";
        // Empty input gives empty output both ways, and decrypting it is a success, not an empty
        // optional.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one character") << "G" << "F0";
    }
    void knownValues()
    {
        QFETCH(QString, plain);
        QFETCH(QString, hex);
        QCOMPARE(TCrypt::Encripta(plain), hex);
        // Desencripta returns an optional, so the expected text is wrapped to compare as a present
        // value.
        QCOMPARE(TCrypt::Desencripta(hex), std::optional<QString>(plain));
    }

    void roundTripOfEveryByte()
    {
        QString all;
        for (int code = 0; code <= 255; ++code)
            all.append(QChar(code));
        const QString hex = TCrypt::Encripta(all);
        // 256 characters at two digits each make 512, so none, not even code 0, is dropped or
        // widened.
        QCOMPARE(hex.size(), 512);
        // Only upper-case digits may appear, so a lower-case digit fails here.
        for (QChar c : hex)
            QVERIFY2(QStringLiteral("0123456789ABCDEF").contains(c), qPrintable(hex));
        QCOMPARE(TCrypt::Desencripta(hex), std::optional<QString>(all));
    }

    void decryptionReadsPairsLeniently()
    {
        // Lower-case digits are accepted on input, although Encripta never writes them.
        QCOMPARE(TCrypt::Desencripta(QStringLiteral("f0c56cce")), std::optional<QString>(QStringLiteral("GIRA")));
        // A character left over at the end is ignored.
        QCOMPARE(TCrypt::Desencripta(QStringLiteral("F0C")), std::optional<QString>(QStringLiteral("G")));
    }

    void badHexadecimalFails_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::newRow("plus sign") << "+1";
        QTest::newRow("minus sign") << "-1";
        QTest::newRow("leading blank") << " 1";
        QTest::newRow("trailing blank") << "1 ";
        QTest::newRow("letter") << "F0G5";
        QTest::newRow("prefix") << "0x";
        // U+FF11 counts as a digit in Unicode but is not an ASCII hex digit, so it must be
        // refused.
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF11)) + "1";
        // A single bad pair at the end fails the whole string, and no partial text is returned.
        QTest::newRow("bad pair after good") << "F0C56CCECFEE96A87B8E278C66ZZ";
    }
    void badHexadecimalFails()
    {
        QFETCH(QString, hex);
        QVERIFY(!TCrypt::Desencripta(hex).has_value());
    }

    void charactersAbove255KeepTheirLowByte()
    {
        // The euro sign (U+20AC) encrypts as U+00AC and comes back as that.
        QCOMPARE(TCrypt::Encripta(QStringLiteral("€")), TCrypt::Encripta(QString(QChar(0xAC))));
        QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(QStringLiteral("€"))), std::optional<QString>(QString(QChar(0xAC))));
    }
};

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"

/*
 * Tests conversion between text and a single-byte code page, and a length-prefixed text field
 * built on that conversion. Encoding and decoding are checked against each other, each character
 * the page cannot hold becomes one question mark, and every byte value survives a decode followed
 * by an encode. Fields are written into a buffer prefilled with '#', so the test can see that
 * nothing past the stored length is touched. Reading follows the length byte, never goes past the
 * width, and drops blanks around the text.
 */
#include "common/records/ShortText.h"
#include "common/records/Windows1252.h"

#include <QTest>

class TestShortText : public QObject
{
    Q_OBJECT
private slots:
    void codePageBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Sì") << QStringLiteral("Sì") << QByteArray("\x53\xEC");
        QTest::newRow("accents") << QStringLiteral("àèéìòù") << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9");
        QTest::newRow("euro") << QStringLiteral("€ 5") << QByteArray("\x80 5");
        QTest::newRow("curly quotes, dash") << QStringLiteral("“l’a”–") << QByteArray("\x93l\x92\x61\x94\x96");
        // These two code points map straight to the byte of the same value in both directions, and
        // the membership check still accepts them.
        QTest::newRow("undefined bytes as controls") << QString(QChar(0x81)) + QChar(0x9D) << QByteArray("\x81\x9D");
        // The no-break space and ÿ keep their own code point values as bytes, while Ÿ, a code
        // point above 0xFF, needs a byte of the page's own, so this row covers both kinds.
        QTest::newRow("nbsp, y-diaeresis") << QStringLiteral("\u00A0ÿŸ") << QByteArray("\xA0\xFF\x9F");
    }
    void codePageBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // All three checks must agree for each row: encoding, decoding back, and membership in the
        // page.
        QCOMPARE(EncodeWindows1252(text), bytes);
        QCOMPARE(DecodeWindows1252(bytes), text);
        QVERIFY(IsWindows1252(text));
    }

    void unmappableCharactersBecomeOneQuestionMarkEach_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("greek") << QStringLiteral("αβ") << QByteArray("??");
        // Unlike the row above, this control's byte belongs to another character in the page, so
        // the control itself has no byte and becomes '?'.
        QTest::newRow("C1 control with a meaning in the page") << QString(QChar(0x85)) << QByteArray("?");
        // The emoji takes two UTF-16 units but gives a single '?', so the encoder must treat a
        // surrogate pair as one character.
        QTest::newRow("outside the BMP") << QStringLiteral("a😀b") << QByteArray("a?b");
        // A high surrogate with nothing to pair with becomes its own '?' and leaves the following
        // 'x' intact.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << QByteArray("?x");
    }
    void unmappableCharactersBecomeOneQuestionMarkEach()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeWindows1252(text), bytes);
        QVERIFY(!IsWindows1252(text));
    }

    void everyByteReadsBackAsItself()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // Every byte, including those with no printable character, must decode to something that
        // encodes back to the same byte.
        QCOMPARE(EncodeWindows1252(DecodeWindows1252(all)), all);
    }

    void fieldRoundTrip_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("stored"); // length byte and text
        QTest::addColumn<QString>("read");
        // Blanks around the value are dropped before storing, so the length byte counts only the 6
        // characters of the word.
        QTest::newRow("accented, trimmed") << " Perché " << 10 << QByteArray("\x06Perch\xE9") << "Perché";
        QTest::newRow("euro amount") << "€ 12,50" << 15 << QByteArray("\x07\x80 12,50") << "€ 12,50";
        // A blank-only value stores just a zero length byte; the explicit size is needed because a
        // literal would stop at its NUL.
        QTest::newRow("only blanks") << " \t " << 5 << QByteArray("\x00", 1) << "";
        QTest::newRow("cut to width") << "Rossignoli" << 5 << QByteArray("\x05Rossi") << "Rossi";
        // Trimming comes before cutting: "De Luca" cut to width 3 stores "De " with its blank, and
        // only reading drops that blank.
        QTest::newRow("cut ending in a blank keeps it stored")
            << "De Luca" << 3 << QByteArray("\x03""De ") << "De";
        QTest::newRow("flag") << "Sì" << 2 << QByteArray("\x02\x53\xEC") << "Sì";
        // The unmappable letter turns into one '?', which counts toward the stored length of 5.
        QTest::newRow("unmappable") << "Ωmega" << 10 << QByteArray("\x05?mega") << "?mega";
        // A 260-character value goes into width 250: the length byte is 250, followed by 250 'x'.
        QTest::newRow("full 250") << QString(260, 'x') << 250 << QByteArray("\xFA") + QByteArray(250, 'x')
                                  << QString(250, 'x');
    }
    void fieldRoundTrip()
    {
        QFETCH(QString, written);
        QFETCH(int, width);
        QFETCH(QByteArray, stored);
        QFETCH(QString, read);
        // One length byte plus width text bytes, prefilled with '#' so that any write past the
        // stored part shows up.
        QByteArray field(width + 1, '#');
        WriteShortText(field.data(), width, written);
        QCOMPARE(field.left(stored.size()), stored);
        QCOMPARE(field.mid(stored.size()), QByteArray(width + 1 - stored.size(), '#')); // tail untouched
        QCOMPARE(ReadShortText(field, width), read);
    }

    void readIgnoresBytesAfterTheLengthAndNeverPassesTheWidth()
    {
        // Length 2 reads only "No", and the bytes after it are ignored.
        QCOMPARE(ReadShortText(QByteArray("\x02Noise"), 5), QStringLiteral("No"));
        // A length of 255 is larger than width 3, so reading stops at the width.
        QCOMPARE(ReadShortText(QByteArray("\xFF" "abcdefgh"), 3), QStringLiteral("abc"));
        // Length 3 covers " a ", which trims to "a"; the 0x01 byte lies outside the length.
        QCOMPARE(ReadShortText(QByteArray("\x03 a \x01"), 4), QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(TestShortText)
#include "tst_shorttext.moc"

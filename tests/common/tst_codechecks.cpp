/*
 * Checks the code validators with data-driven Qt tests. Each _data slot fills a table of inputs
 * and expected verdicts, and the slot of the same name without the suffix fetches one row at a
 * time and compares the checker's result with it. The fiscal code rows cover the check character,
 * omocodia substitutions, length, case and foreign characters. The VAT and IBAN rows cover check
 * digits and formatting. The card rows pair the family number Vc returns with the name CardType
 * derives from it. The office lookup and the IBAN helpers are checked directly with fixed inputs.
 */
#include "common/checkers/CodeChecks.h"

#include <QTest>

// Public test numbers: the usual sample fiscal codes, VAT numbers and IBANs, and the
// card numbers the card networks publish for testing.
class TestCodeChecks : public QObject
{
    Q_OBJECT
private slots:
    void fiscalCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "RSSMRA85T10A562S" << true;
        QTest::newRow("valid, other") << "MRTMTT25D09F205Z" << true;
        QTest::newRow("omocodia in 15th") << "RSSMRA85T10A56NH" << true;
        QTest::newRow("omocodia in day") << "RSSMRA85T1LA562V" << true;
        QTest::newRow("wrong check char") << "RSSMRA85T10A562T" << false;
        QTest::newRow("one letter changed") << "RSSMRB85T10A562S" << false;
        // Fifteen zeros hold eight odd positions worth 1 each and seven even ones worth 0. The sum
        // is 8, and 8 modulo 26 picks the ninth letter, I.
        QTest::newRow("digits only, right check") << "000000000000000I" << true;
        // ':' and the other characters between '9' and 'A' would count 0.
        QTest::newRow("colon worth nothing") << "RSSMR:85T10A562S" << false;
        QTest::newRow("at sign") << "RSSMRA85T10A562@" << false;
        QTest::newRow("inner blank") << "RSSMRA85 10A562S" << false;
        QTest::newRow("lower case") << "rssmra85t10a562s" << false;
        QTest::newRow("accented") << QString::fromUtf8("RSSMRÀ85T10A562S") << false;
        // The length must be exactly sixteen: one character more fails even when the first sixteen
        // form a valid code.
        QTest::newRow("15 chars") << "RSSMRA85T10A562" << false;
        QTest::newRow("17 chars") << "RSSMRA85T10A562SS" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fiscalCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(CheckCF(code), valid);
    }

    // The published tables of the check character, entry by entry: each character is
    // placed once in an odd and once in an even position of a code otherwise made of
    // "0" (worth 1 in odd positions and 0 in even ones), and the only check character
    // accepted is the letter of the remainder (0 = A to 25 = Z) of the sum modulo 26.
    void fiscalCodeCharacterValues_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("odd");
        QTest::addColumn<int>("even");
        const struct {
            const char *character;
            int odd;
            int even;
        } published[] = {
            {"0", 1, 0}, {"1", 0, 1}, {"2", 5, 2}, {"3", 7, 3}, {"4", 9, 4}, {"5", 13, 5}, {"6", 15, 6},
            {"7", 17, 7}, {"8", 19, 8}, {"9", 21, 9}, {"A", 1, 0}, {"B", 0, 1}, {"C", 5, 2}, {"D", 7, 3},
            {"E", 9, 4}, {"F", 13, 5}, {"G", 15, 6}, {"H", 17, 7}, {"I", 19, 8}, {"J", 21, 9}, {"K", 2, 10},
            {"L", 4, 11}, {"M", 18, 12}, {"N", 20, 13}, {"O", 11, 14}, {"P", 3, 15}, {"Q", 6, 16},
            {"R", 8, 17}, {"S", 12, 18}, {"T", 14, 19}, {"U", 16, 20}, {"V", 10, 21}, {"W", 22, 22},
            {"X", 25, 23}, {"Y", 24, 24}, {"Z", 23, 25}
        };
        for (const auto &entry : published)
            QTest::newRow(entry.character) << QString::fromLatin1(entry.character) << entry.odd << entry.even;
    }
    void fiscalCodeCharacterValues()
    {
        QFETCH(QString, character);
        QFETCH(int, odd);
        QFETCH(int, even);
        const QString checkLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // Seven "0" in odd positions besides the character, seven in even positions.
        const QString inOdd = character + QString(14, QLatin1Char('0'));
        // With the character in the first, odd position, the zeros add 7. For "Z", worth 23 there,
        // (23 + 7) % 26 = 4 picks E.
        QVERIFY(CheckCF(inOdd + checkLetters.at((odd + 7) % 26)));
        // Eight "0" in odd positions, six in even positions besides the character.
        const QString inEven = QLatin1Char('0') + character + QString(13, QLatin1Char('0'));
        // Moved to the second, even position, the character meets eight odd zeros. "Z", worth 25
        // there, gives (25 + 8) % 26 = 7, so H.
        QVERIFY(CheckCF(inEven + checkLetters.at((even + 8) % 26)));
    }

    void vatNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Milano") << "00743110157" << true;
        QTest::newRow("sample") << "01234567897" << true;
        // Ten zero digits call for a check digit of 0, so the all-zero number is accepted.
        QTest::newRow("all zeros") << "00000000000" << true;
        QTest::newRow("check digit off") << "00743110158" << false;
        // The digits are the same, only their order differs, and the check digit no longer fits
        // that order.
        QTest::newRow("two digits swapped") << "07043110157" << false;
        QTest::newRow("letter") << "0074311015A" << false;
        QTest::newRow("blank") << "0074311015 " << false;
        QTest::newRow("10 digits") << "0074311015" << false;
        QTest::newRow("12 digits") << "007431101570" << false;
        QTest::newRow("sign") << "+0743110157" << false;
    }
    void vatNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QCOMPARE(CheckPIVA(number), valid);
    }

    void vatOffices()
    {
        // UfficioIVA maps a three-digit office code to its name and gives an empty string for a
        // code with no office.
        QCOMPARE(UfficioIVA("001"), QStringLiteral("Torino"));
        QCOMPARE(UfficioIVA("015"), QStringLiteral("Milano 1"));
        QCOMPARE(UfficioIVA("040"), QString::fromUtf8("Forlì"));
        QCOMPARE(UfficioIVA("096"), QStringLiteral("Monza (Milano 2)"));
        QCOMPARE(UfficioIVA("102"), QStringLiteral("Napoli 2"));
        QCOMPARE(UfficioIVA("120"), QStringLiteral("Bologna 2"));
        // Two codes may share a name: 102 and 121 both give Napoli 2.
        QCOMPARE(UfficioIVA("121"), QStringLiteral("Napoli 2"));
        QCOMPARE(UfficioIVA("103"), QString());
        QCOMPARE(UfficioIVA("000"), QString());
        // The code is not padded: "15" finds nothing, although "015" is Milano 1.
        QCOMPARE(UfficioIVA("15"), QString());
    }

    void iban_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Italian") << "IT60X0542811101000000123456" << true;
        // Lower case, blanks and a leading IBAN label are all accepted around an otherwise valid
        // number.
        QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
        QTest::newRow("with blanks") << "IT60 X054 2811 1010 0000 0123 456" << true;
        QTest::newRow("British") << "GB82WEST12345698765432" << true;
        QTest::newRow("label in front") << "IBAN IT60X0542811101000000123456" << true;
        // The same letters inside the account part are data, not a label.
        QTest::newRow("IBAN inside account") << "IT73X0542811101IBAN00123456" << true;
        QTest::newRow("check digits off") << "IT61X0542811101000000123456" << false;
        QTest::newRow("digit changed") << "IT60X0542811101000000123457" << false;
        QTest::newRow("punctuation") << "IT60X054281110100000012345." << false;
        QTest::newRow("accented letter") << QString::fromUtf8("IT60È0542811101000000123456") << false;
        QTest::newRow("empty") << "" << false;
    }
    void iban()
    {
        QFETCH(QString, iban);
        QFETCH(bool, valid);
        QCOMPARE(CheckIBAN(iban), valid);
    }

    void ibanPieces()
    {
        // ChangeAlpha turns each capital letter into its value, from A = 10 to Z = 35, and leaves
        // digits and lower-case letters as they are.
        QCOMPARE(ChangeAlpha("AZ09x"), QStringLiteral("1035" "09x"));
        // A valid IBAN gives 1. The same one with check digits 00 gives 38, and 98 − 38 = 60 are
        // the check digits of the valid one.
        QCOMPARE(CalculateDigits("IT60X0542811101000000123456"), 1);
        QCOMPARE(CalculateDigits("IT00X0542811101000000123456"), 38);
        // 0 stands for input that cannot be computed: an empty string, a hyphen, or a blank left
        // in.
        QCOMPARE(CalculateDigits(""), 0);
        QCOMPARE(CalculateDigits("IT60-0542811101000000123456"), 0);
        QCOMPARE(CalculateDigits("IT60 X0542811101000000123456"), 0); // blanks are CheckIBAN's to remove
    }

    void card_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("type");
        // The expected family is the first digit less two: 4 gives 2, 5 gives 3, 6 gives 4, 9
        // gives 7, 0 gives -2 and 2 gives 0. Every number starting with 3 gives 1, whatever
        // network follows.
        QTest::newRow("Visa") << "4111111111111111" << 2 << "Visa";
        QTest::newRow("MasterCard") << "5555555555554444" << 3 << "MasterCard";
        QTest::newRow("Discover") << "6011111111111117" << 4 << "Discover";
        QTest::newRow("American Express") << "378282246310005" << 1 << "American Express";
        QTest::newRow("Diners 30") << "30569309025904" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("Diners 36") << "36227206271667" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("Diners 38") << "38520000023237" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("JCB") << "3530111333300000" << 1 << "JCB";
        // Within family 1 the name comes from further leading digits, so numbers starting 32 and
        // 39 get none.
        QTest::newRow("starts 32, no type") << "32111111111115" << 1 << "";
        QTest::newRow("starts 39, no type") << "39111111111118" << 1 << "";
        QTest::newRow("starts 2") << "21111111111118" << 0 << "";
        QTest::newRow("starts 9") << "91111111111113" << 7 << "";
        QTest::newRow("starts 0") << "0" << -2 << "";
        // A number that fails the Luhn check gives 0, as do a lone 5, letters only and an empty
        // string.
        QTest::newRow("fails Luhn") << "4111111111111112" << 0 << "";
        QTest::newRow("single digit") << "5" << 0 << "";
        QTest::newRow("blanks skipped") << "4111 1111 1111 1111" << 2 << "Visa";
        // Only the first 20 characters count: the 25-digit number fails as a whole.
        QTest::newRow("25 digits") << "4111111111111111111512345" << 2 << "Visa";
        QTest::newRow("no digits") << "abc" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void card()
    {
        QFETCH(QString, number);
        QFETCH(int, family);
        QFETCH(QString, type);
        QCOMPARE(Vc(number), family);
        // CardType takes the family Vc found together with the number itself, and blanks are
        // skipped there too.
        QCOMPARE(CardType(Vc(number), number), type);
    }
};

QTEST_GUILESS_MAIN(TestCodeChecks)
#include "tst_codechecks.moc"

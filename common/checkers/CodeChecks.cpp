/*
 * Validates the codes a client record carries: the fiscal code by a lettered check character, the
 * VAT number by a doubling check digit, the IBAN by its remainder modulo 97 and a payment card by
 * the Luhn check; it also names the VAT office and the card type. The IBAN path runs
 * CalculateDigits, which rotates the text, then ChangeAlpha, which turns letters into numbers,
 * then remainder97, which divides the digit text piece by piece. The card path runs Vc for the
 * family and then CardType. No function keeps state between calls.
 */
#include "common/checkers/CodeChecks.h"

#include "common/records/TextRoutines.h"

#include <array>
#include <cstdint>

namespace {

bool isUpperLetter(QChar c)
{
    // Only the 26 ASCII capitals pass; lower-case and accented letters do not.
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Fiscal-code values of the characters '0' to 'Z' (codes 48 to 90), in odd and in
// even positions. The seven characters between '9' and 'A' are worth 0 here, but
// CheckCF refuses them before it looks them up.
constexpr std::array<int, 43> CaratteriDispari = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                       // 0-9
    0, 0, 0, 0, 0, 0, 0,                                     // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3,  // A-P
    6, 8, 12, 14, 16, 10, 22, 25, 24, 23};                   // Q-Z
constexpr std::array<int, 43> CaratteriPari = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                            // 0-9
    0, 0, 0, 0, 0, 0, 0,                                     // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,    // A-P
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25};                 // Q-Z

struct UfficioRow {
    const char *code;
    const char *name;
};

// UfficioIVA reads this in table order by exact three-character code; a few names appear under two
// codes.
constexpr UfficioRow UfficiIVA[] = {
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
};
// Fixes the row count, so a row added or lost by mistake stops the build.
static_assert(std::size(UfficiIVA) == 104);

// The remainder modulo 97 of a text of digits, read in pieces that never exceed nine
// digits: each piece is the previous remainder followed by the next characters.
// Only ASCII digits are read; anything else, or an empty text, gives 0.
int remainder97(const QString &digits)
{
    if (digits.isEmpty())
        return 0;
    // The previous remainder's digits, never more than two since a remainder is below 97.
    QString carry;
    qsizetype position = 0;
    qsizetype take = 9;
    int result = 0;
    // Example: "123456789012" gives 123456789 % 97 = 39, then "39" followed by the remaining "012"
    // gives 39012 % 97 = 18, so the result is 18.
    while (position < digits.size()) {
        const QString piece = carry + digits.mid(position, take);
        std::int64_t value = 0;
        for (QChar c : piece) {
            if (!IsAsciiDigit(c))
                return 0;
            value = value * 10 + (c.unicode() - '0');
        }
        result = static_cast<int>(value % 97);
        position += take;
        carry = QString::number(result);
        // Each next piece takes only as many new digits as keep it at nine, a value an int64 holds
        // with room to spare.
        take = 9 - carry.size();
    }
    return result;
}

} // namespace

bool CheckCF(const QString &code)
{
    if (code.size() != 16)
        return false;
    for (QChar c : code) {
        if (!IsAsciiDigit(c) && !isUpperLetter(c))
            return false;
    }
    // Length and alphabet were checked first, so every index below runs from 0 ('0') to 42 ('Z')
    // and fits both tables.
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const int index = code.at(i).unicode() - '0';
        // Position i + 1 counts from 1, so even indexes are the odd positions.
        sum += (i % 2 == 0) ? CaratteriDispari[index] : CaratteriPari[index];
    }
    // The check letter is the sum modulo 26 counted from A: a sum of 53 leaves 1, so the 16th
    // character must be 'B'.
    return code.at(15) == QChar('A' + sum % 26);
}

bool CheckPIVA(const QString &number)
{
    if (number.size() != 11)
        return false;
    if (!IsStrANumber(number))
        return false;
    int sum = 0;
    // Digits at even indexes count as they are; those at odd indexes are doubled and the two
    // digits of the double added, so 7 gives 14 and adds 1 + 4 = 5.
    for (int i = 0; i < 10; ++i) {
        const int digit = number.at(i).unicode() - '0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int doubled = 2 * digit;
            sum += doubled / 10 + doubled % 10;
        }
    }
    const int rest = sum % 10;
    // The check digit completes the sum to a multiple of ten: a sum of 43 needs 7, a sum of 40
    // needs 0.
    const int check = rest == 0 ? 0 : 10 - rest;
    return number.at(10).unicode() - '0' == check;
}

QString UfficioIVA(const QString &officeCode)
{
    for (const UfficioRow &row : UfficiIVA) {
        // The comparison is exact, so "1" or " 001" finds no office.
        if (officeCode == QLatin1String(row.code))
            return QString::fromUtf8(row.name);
    }
    return {};
}

bool CheckIBAN(const QString &iban)
{
    QString compact = iban;
    // Only ordinary spaces are removed; any other character goes on to CalculateDigits as it is.
    compact.remove(QLatin1Char(' '));
    // A valid IBAN leaves remainder 1; a text that cannot be read as digits gives 0 and so fails.
    return CalculateDigits(compact) == 1;
}

int CalculateDigits(const QString &iban)
{
    QString x = UpperAZ(iban);
    // Only a leading "IBAN" is a label; the same letters inside the account part are data.
    if (x.startsWith(QLatin1String("IBAN")))
        x.remove(0, 4);
    // The first four characters move to the end: "XY12ABCD" becomes "ABCDXY12". A text shorter
    // than four characters stays as it is.
    x = x.mid(4) + x.left(4);
    return remainder97(ChangeAlpha(x));
}

QString ChangeAlpha(const QString &text)
{
    QString result;
    // Each letter becomes two digits, so the result is at most twice as long.
    result.reserve(text.size() * 2);
    for (QChar c : text) {
        // 'A' becomes "10" and 'Z' "35"; everything else is copied, and any non-digit left over
        // makes remainder97 return 0.
        if (isUpperLetter(c))
            result += QString::number(c.unicode() - 'A' + 10);
        else
            result += c;
    }
    return result;
}

int Vc(const QString &number)
{
    QString digits;
    // Non-digits among the first 20 characters are skipped, so "4111 1111" and "41111111" read
    // alike.
    for (QChar c : number.left(20)) {
        if (IsAsciiDigit(c))
            digits += c;
    }
    if (digits.isEmpty())
        return 0;
    int sum = 0;
    bool doubled = true;
    // The last digit is the check digit; from the one before it leftwards every other digit is
    // doubled, the first one included, and a doubled value of 10 or more loses 9 (7 gives 14,
    // counted as 5).
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        int value = digits.at(i).unicode() - '0';
        if (doubled) {
            value *= 2;
            if (value >= 10)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    // The check digit makes the sum a multiple of ten: a sum of 67 needs 3, a sum of 70 needs 0.
    const int expected = (10 - sum % 10) % 10;
    if (digits.back().unicode() - '0' != expected)
        return 0;
    // A passing number starting with 4 gives family 2, one starting with 3 gives 1.
    return digits.front().unicode() - '0' - 2;
}

QString CardType(int family, const QString &number)
{
    // Families 2 to 4 name a type whatever the rest of the number; any other family gives an empty
    // text.
    switch (family) {
    case 1: {
        // Compares the first two characters of the text as given, not of its digits alone, so a
        // leading blank matches no type.
        const QString start = number.left(2);
        if (start == QLatin1String("30") || start == QLatin1String("36") || start == QLatin1String("38"))
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (start == QLatin1String("34") || start == QLatin1String("37"))
            return QStringLiteral("American Express");
        if (start == QLatin1String("31") || start == QLatin1String("33") || start == QLatin1String("35"))
            return QStringLiteral("JCB");
        return {};
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return {};
    }
}

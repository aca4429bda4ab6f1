/*
 * Checks the byte layout of each record kind against a table written out by hand, and how Record
 * reads and writes fields within it. Each field takes one length byte followed by width bytes, so
 * every offset is the previous offset plus the previous width plus one. The data-driven test
 * expands repeated columns into numbered cells. It compares each field's name, width and offset
 * with the RecordLayout, checks that indexOf finds the field by its name, and checks the total
 * size. Further tests read and write fields of a record built from existing bytes, and check a
 * newly made record.
 */
#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "deadlines/SchedaScadenza.h"
#include "protocol/SchedaProtocollo.h"
#include "services/SchedaServizio.h"
#include "tariffs/SchedaTariffa.h"

#include <QTest>

// One row of a record kind's table in the file format.
struct StoredField {
    // Offset of the field's length byte; its text starts one byte later.
    const char *name;
    int width;
    int offset;
    // Number of consecutive cells. Each cell takes width + 1 bytes, so for ProtDoc (width 16, 18
    // rows from 4398) the next column, DataDoc, starts at 4398 + 18 × 17 = 4704.
    int rows = 1;
};

// Lets QTest carry a layout pointer through a data column and QFETCH.
Q_DECLARE_METATYPE(const RecordLayout *)

class TestRecordLayout : public QObject
{
    Q_OBJECT
private slots:
    // Every field of every record kind, as the file format gives it: its name, its width and
    // the offset of its length byte. A column of a case's tables is one row here with its
    // base offset; its cells follow each other, name + "01" to "18".
    void fieldsAsTheFileFormatGivesThem_data()
    {
        // Columns: the layout under test, its total byte size and the hand-written field table.
        QTest::addColumn<const RecordLayout *>("layout");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<StoredField>>("table");
        // Client: Nome follows Cognome at 0 + 50 + 1 = 51, and the size 4043 is Desc03's 3792 +
        // 250 + 1.
        QTest::newRow("client") << &SchedaCliente::Layout() << 4043 << QList<StoredField>{
            {"Cognome", 50, 0},
            {"Nome", 50, 51},
            {"CodFisc", 16, 102},
            {"Sesso", 1, 119},
            {"DataNasc", 10, 121},
            {"ComuneNasc", 50, 132},
            {"ProvNasc", 2, 183},
            {"Iva", 11, 186},
            {"Indirizzo", 50, 198},
            {"Cap", 5, 249},
            {"ComuneRes", 50, 255},
            {"ProvRes", 2, 306},
            {"Stato", 50, 309},
            {"Familiari", 250, 360},
            {"Recapito", 50, 611},
            {"TelCasa", 50, 662},
            {"TelCel", 50, 713},
            {"TelUff", 50, 764},
            {"Fax", 50, 815},
            {"Email", 50, 866},
            {"Qualifiche", 250, 917},
            {"Professione", 50, 1168},
            {"Iban", 27, 1219},
            {"Intestatario", 50, 1247},
            {"Banca", 50, 1298},
            {"Carta", 50, 1349},
            {"ScadeCarta", 10, 1400},
            {"Prodotti", 250, 1411},
            {"Pagamento", 120, 1662},
            {"Note", 250, 1783},
            {"TipoDoc", 50, 2034},
            {"NumDoc", 50, 2085},
            {"EnteRil", 50, 2136},
            {"DataRil", 10, 2187},
            {"DataSca", 10, 2198},
            {"Codice", 30, 2209},
            {"Categoria", 50, 2240},
            {"Zona", 50, 2291},
            {"Acquisto", 50, 2342},
            {"Decorrenza", 10, 2393},
            {"Scadenza", 10, 2404},
            {"Preavviso", 3, 2415},
            {"Totale", 15, 2419},
            {"Frazionamento", 50, 2435},
            {"Rata", 50, 2486},
            {"File01", 250, 2537},
            {"File02", 250, 2788},
            {"File03", 250, 3039},
            {"Desc01", 250, 3290},
            {"Desc02", 250, 3541},
            {"Desc03", 250, 3792},
        };
        QTest::newRow("tariff") << &SchedaTariffa::Layout() << 4042 << QList<StoredField>{
            {"ID", 20, 0},
            {"Tipologia", 50, 21},
            {"Descrizione", 250, 72},
            {"Ordinaria", 15, 323},
            {"Scontata", 15, 339},
            {"Spese", 250, 355},
            {"Persona", 50, 606},
            {"CodFisc", 16, 657},
            {"Recapito", 50, 674},
            {"Email", 50, 725},
            {"Uffici", 250, 776},
            {"Requisiti", 250, 1027},
            {"Documenti", 250, 1278},
            {"Pagamento", 250, 1529},
            {"Tempi", 250, 1780},
            {"Note", 250, 2031},
            {"Copia", 250, 2282},
            {"TarScontata", 2, 2533},
            {"File01", 250, 2536},
            {"File02", 250, 2787},
            {"File03", 250, 3038},
            {"Desc01", 250, 3289},
            {"Desc02", 250, 3540},
            {"Desc03", 250, 3791},
        };
        // Case: ImportoPag's 18 cells end at 20742 + 18 × 16 = 21030, where Chiusa starts, and the
        // record ends at 22288 + 250 + 1 = 22539.
        QTest::newRow("case") << &SchedaPratica::Layout() << 22539 << QList<StoredField>{
            {"Pratica", 120, 0},
            {"Categoria", 50, 121},
            {"DataInizio", 10, 172},
            {"DataFine", 10, 183},
            {"Oggetto", 250, 194},
            {"Stato", 50, 445},
            {"ProtocolloInt", 30, 496},
            {"ProtocolloGen", 30, 527},
            {"NumArchivio", 30, 558},
            {"Posizione", 30, 589},
            {"DataArc", 10, 620},
            {"Dettagli", 250, 631},
            {"Tariffa", 50, 882},
            {"Cliente", 50, 933},
            {"CodFiscCli", 16, 984},
            {"DittaCli", 50, 1001},
            {"IvaCli", 11, 1052},
            {"Difensore", 50, 1064},
            {"TelDifensore", 30, 1115},
            {"Controparte", 50, 1146},
            {"CodFiscCon", 16, 1197},
            {"DittaCon", 50, 1214},
            {"IvaCon", 11, 1265},
            {"Avversario", 50, 1277},
            {"TelAvversario", 30, 1328},
            {"Soggetti", 250, 1359},
            {"Questioni", 250, 1610},
            {"Note", 250, 1861},
            {"Registro", 50, 2112},
            {"Atto", 50, 2163},
            {"Deposito", 50, 2214},
            {"RG", 30, 2265},
            {"Autorita", 50, 2296},
            {"Foro", 50, 2347},
            {"Ufficio", 50, 2398},
            {"Sezione", 30, 2449},
            {"Istruttore", 50, 2480},
            {"Ruolo", 50, 2531},
            {"Giudice", 50, 2582},
            {"Grado", 30, 2633},
            {"DataIsc", 10, 2664},
            {"Comparizione", 50, 2675},
            {"Contributo", 50, 2726},
            {"Mediazione", 50, 2777},
            {"Valore", 50, 2828},
            {"Domanda", 250, 2879},
            {"Mezzi", 250, 3130},
            {"Attore", 120, 3381},
            {"Convenuto", 120, 3502},
            {"Sentenza", 250, 3623},
            {"DataSen", 10, 3874},
            {"Ricorso", 250, 3885},
            {"DataRic", 10, 4136},
            {"Antiriciclaggio", 250, 4147},
            {"ProtDoc", 16, 4398, 18},
            {"DataDoc", 10, 4704, 18},
            {"OggettoDoc", 120, 4902, 18},
            {"MittenteDoc", 50, 7080, 18},
            {"DestinatarioDoc", 50, 7998, 18},
            {"DataUd", 10, 8916, 18},
            {"OraUd", 5, 9114, 18},
            {"OggettoUd", 120, 9222, 18},
            {"LuogoUd", 50, 11400, 18},
            {"GiudiceUd", 50, 12318, 18},
            {"DataAtt", 10, 13236, 18},
            {"DescAtt", 120, 13434, 18},
            {"PersonaAtt", 50, 15612, 18},
            {"EsitoAtt", 50, 16530, 18},
            {"DataPag", 10, 17448, 18},
            {"CausalePag", 120, 17646, 18},
            {"ModalitaPag", 50, 19824, 18},
            {"ImportoPag", 15, 20742, 18},
            {"Chiusa", 2, 21030},
            {"File01", 250, 21033},
            {"File02", 250, 21284},
            {"File03", 250, 21535},
            {"Desc01", 250, 21786},
            {"Desc02", 250, 22037},
            {"Desc03", 250, 22288},
        };
        QTest::newRow("service") << &SchedaServizio::Layout() << 3758 << QList<StoredField>{
            {"ID", 20, 0},
            {"Tipologia", 50, 21},
            {"Descrizione", 250, 72},
            {"Tariffa", 15, 323},
            {"DataRic", 10, 339},
            {"DataEsp", 10, 350},
            {"Pagamento", 250, 361},
            {"Cliente", 50, 612},
            {"CodFisc", 16, 663},
            {"Ditta", 50, 680},
            {"Iva", 11, 731},
            {"Stato", 250, 743},
            {"Uffici", 250, 994},
            {"Documenti", 250, 1245},
            {"Questioni", 250, 1496},
            {"Note", 250, 1747},
            {"Copia", 250, 1998},
            {"Pagato", 2, 2249},
            {"File01", 250, 2252},
            {"File02", 250, 2503},
            {"File03", 250, 2754},
            {"Desc01", 250, 3005},
            {"Desc02", 250, 3256},
            {"Desc03", 250, 3507},
        };
        // Deadline: unlike the other kinds it ends on a short field, Effettuata at 2315, so the
        // size is 2315 + 2 + 1 = 2318.
        QTest::newRow("deadline") << &SchedaScadenza::Layout() << 2318 << QList<StoredField>{
            {"Giorno", 2, 0},
            {"Mese", 10, 3},
            {"Anno", 4, 14},
            {"Data", 10, 19},
            {"OreApp", 2, 30},
            {"MinutiApp", 2, 33},
            {"Ora", 5, 36},
            {"Avviso", 3, 42},
            {"Cliente", 50, 46},
            {"CodFisc", 16, 97},
            {"Recapito", 50, 114},
            {"ID", 20, 165},
            {"Tipologia", 50, 186},
            {"Descrizione", 250, 237},
            {"Uffici", 250, 488},
            {"Requisiti", 250, 739},
            {"Documenti", 250, 990},
            {"Persona", 50, 1241},
            {"Dettagli", 250, 1292},
            {"Pagamento", 250, 1543},
            {"Costo", 15, 1794},
            {"Spese", 250, 1810},
            {"Note", 250, 2061},
            {"DaConfermare", 2, 2312},
            {"Effettuata", 2, 2315},
        };
        QTest::newRow("protocol") << &SchedaProtocollo::Layout() << 3403 << QList<StoredField>{
            {"Numero", 16, 0},
            {"Tipologia", 20, 17},
            {"DataReg", 10, 38},
            {"Ufficio", 50, 49},
            {"Operatore", 50, 100},
            {"Categoria", 50, 151},
            {"Collocazione", 120, 202},
            {"Oggetto", 250, 323},
            {"DataSpe", 10, 574},
            {"DataRic", 10, 585},
            {"Formato", 50, 596},
            {"Pagine", 12, 647},
            {"Riferimenti", 250, 660},
            {"Note", 250, 911},
            {"Mittente", 120, 1162},
            {"RecapitoMit", 120, 1283},
            {"Destinatario", 120, 1404},
            {"RecapitoDes", 120, 1525},
            {"Copia", 250, 1646},
            {"File01", 250, 1897},
            {"File02", 250, 2148},
            {"File03", 250, 2399},
            {"Desc01", 250, 2650},
            {"Desc02", 250, 2901},
            {"Desc03", 250, 3152},
        };
    }
    void fieldsAsTheFileFormatGivesThem()
    {
        QFETCH(const RecordLayout *, layout);
        QFETCH(int, size);
        QFETCH(QList<StoredField>, table);
        QList<RecordField> expected;
        // Repeated columns are expanded cell by cell in table order, so ProtDoc01 to ProtDoc18 all
        // come before any DataDoc cell.
        for (const StoredField &entry : std::as_const(table)) {
            for (int row = 1; row <= entry.rows; ++row) {
                QString name = QString::fromLatin1(entry.name);
                if (entry.rows > 1)
                    name += QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
                // Row r sits (r − 1) cells past the base offset: ProtDoc03 is at 4398 + 2 × 17 =
                // 4432.
                expected.append({name, entry.width, entry.offset + (row - 1) * (entry.width + 1)});
            }
        }
        // Formats a field for the failure message, so a mismatch shows name, width and offset side
        // by side.
        const auto describe = [](const RecordField &field) {
            return QStringLiteral("%1 (width %2, offset %3)").arg(field.name).arg(field.width).arg(field.offset);
        };
        // Comparing only the common prefix before the count check lets a wrong layout report its
        // first differing field, by number and content, instead of only a count mismatch.
        for (int i = 0; i < std::min(layout->fieldCount(), int(expected.size())); ++i) {
            const RecordField &field = layout->field(i);
            QVERIFY2(field.name == expected[i].name && field.width == expected[i].width
                         && field.offset == expected[i].offset,
                     qPrintable(QStringLiteral("field %1 is %2, expected %3")
                                    .arg(i + 1)
                                    .arg(describe(field), describe(expected[i]))));
            // Each name must map back to its own position, so a duplicate name or a broken lookup
            // fails here.
            QCOMPARE(layout->indexOf(field.name), i);
        }
        QCOMPARE(layout->fieldCount(), int(expected.size()));
        QCOMPARE(layout->size(), size);
        // Checks the table itself: the last field's length byte plus its width must end exactly at
        // the stated size, leaving no gap or overlap at the end.
        QCOMPARE(expected.last().offset + expected.last().width + 1, size);
    }

    void unknownNameHasNoIndex()
    {
        // Lookup is exact: the lower-case spelling of Cognome is unknown, and a case column has no
        // 19th cell.
        QCOMPARE(SchedaCliente::Layout().indexOf(u"cognome"), -1);
        QCOMPARE(SchedaPratica::Layout().indexOf(u"OraUd19"), -1);
    }

    void recordWritesFieldsInPlaceAndKeepsOtherBytes()
    {
        using namespace SchedaScadenza;
        // Every byte 'x': every length byte says 120, so a field reads min(120, width) x's.
        const QByteArray old(Layout().size(), 'x');
        Record record = Record::fromBytes(Layout(), old);
        // Giorno is 2 wide, so min(120, 2) gives two x's; Note is 250 wide, so it reads 120.
        QCOMPARE(record.text(Giorno), QStringLiteral("xx"));
        QCOMPARE(record.text(u"Note"), QString(120, 'x'));

        record.setText(Cliente, QStringLiteral("  Rossi Mario "));
        record.setText(u"DaConfermare", QStringLiteral("Sì"));
        // The blanks before and after the name are dropped when it is stored, as the bytes checked
        // below confirm.
        QCOMPARE(record.text(Cliente), QStringLiteral("Rossi Mario"));
        QCOMPARE(record.text(DaConfermare), QStringLiteral("Sì"));

        QByteArray expected = old;
        // Cliente's length byte at 46 now holds 11, followed by the 11 characters. That replaces
        // 12 bytes, and the other 39 bytes of the 50-wide field keep their old x's.
        expected.replace(46, 12, QByteArray("\x0BRossi Mario"));
        // DaConfermare at 2312 gets a length byte of 2 and one byte per character, so the accented
        // letter is stored as a single byte.
        expected.replace(2312, 3, QByteArray("\x02\x53\xEC"));
        // Comparing every byte shows that setText changed only the length byte and text bytes of
        // the fields it wrote.
        QCOMPARE(record.bytes(), expected);

        const Record again = Record::fromBytes(Layout(), record.bytes());
        QCOMPARE(again.text(Cliente), QStringLiteral("Rossi Mario"));
        // Recapito was never written, so its old bytes come back: 50 x's, as its width is below
        // 120.
        QCOMPARE(again.text(Recapito), QString(50, 'x'));
    }

    void newRecordIsZeroedAndEmpty()
    {
        const Record record(SchedaCliente::Layout());
        // A record built from a layout alone is all zero bytes, so every length byte is 0 and each
        // field reads empty.
        QCOMPARE(record.bytes(), QByteArray(4043, '\0'));
        for (int i = 0; i < SchedaCliente::FieldCount; ++i)
            QVERIFY(record.text(i).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordLayout)
#include "tst_recordlayout.moc"

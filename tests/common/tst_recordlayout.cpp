#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "deadlines/SchedaScadenza.h"
#include "protocol/SchedaProtocollo.h"
#include "services/SchedaServizio.h"
#include "tariffs/SchedaTariffa.h"

#include <QTest>

Q_DECLARE_METATYPE(const RecordLayout *)

class TestRecordLayout : public QObject
{
    Q_OBJECT
private slots:
    void sizesAndOffsets_data()
    {
        QTest::addColumn<const RecordLayout *>("layout");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        const auto row = [](const char *tag, const RecordLayout &layout, int size, int fields, int index,
                            const char *name, int offset, int width) {
            QTest::newRow(tag) << &layout << size << fields << index << QString::fromLatin1(name) << offset << width;
        };
        using namespace SchedaCliente;
        row("client first", Layout(), 4043, 51, Cognome, "Cognome", 0, 50);
        row("client sex", Layout(), 4043, 51, Sesso, "Sesso", 119, 1);
        row("client Iban", Layout(), 4043, 51, Iban, "Iban", 1219, 27);
        row("client Pagamento", Layout(), 4043, 51, Pagamento, "Pagamento", 1662, 120);
        row("client Decorrenza", Layout(), 4043, 51, Decorrenza, "Decorrenza", 2393, 10);
        row("client File01", Layout(), 4043, 51, File01, "File01", 2537, 250);
        row("client Desc03", Layout(), 4043, 51, Desc03, "Desc03", 3792, 250);
        row("tariff Scontata", SchedaTariffa::Layout(), 4042, 24, SchedaTariffa::Scontata, "Scontata", 339, 15);
        row("tariff flag", SchedaTariffa::Layout(), 4042, 24, SchedaTariffa::TarScontata, "TarScontata", 2533, 2);
        row("tariff Desc03", SchedaTariffa::Layout(), 4042, 24, SchedaTariffa::Desc03, "Desc03", 3791, 250);
        row("service Pagato", SchedaServizio::Layout(), 3758, 24, SchedaServizio::Pagato, "Pagato", 2249, 2);
        row("service Desc03", SchedaServizio::Layout(), 3758, 24, SchedaServizio::Desc03, "Desc03", 3507, 250);
        row("deadline Data", SchedaScadenza::Layout(), 2318, 25, SchedaScadenza::Data, "Data", 19, 10);
        row("deadline Costo", SchedaScadenza::Layout(), 2318, 25, SchedaScadenza::Costo, "Costo", 1794, 15);
        row("deadline DaConfermare", SchedaScadenza::Layout(), 2318, 25, SchedaScadenza::DaConfermare,
            "DaConfermare", 2312, 2);
        row("deadline last", SchedaScadenza::Layout(), 2318, 25, SchedaScadenza::Effettuata, "Effettuata", 2315, 2);
        row("protocol Tipologia", SchedaProtocollo::Layout(), 3403, 25, SchedaProtocollo::Tipologia,
            "Tipologia", 17, 20);
        row("protocol Copia", SchedaProtocollo::Layout(), 3403, 25, SchedaProtocollo::Copia, "Copia", 1646, 250);
        row("protocol Desc03", SchedaProtocollo::Layout(), 3403, 25, SchedaProtocollo::Desc03, "Desc03", 3152, 250);
        using SchedaPratica::Cell;
        row("case last single", SchedaPratica::Layout(), 22539, 385, SchedaPratica::Antiriciclaggio,
            "Antiriciclaggio", 4147, 250);
        row("case first cell", SchedaPratica::Layout(), 22539, 385, Cell(SchedaPratica::ProtDoc, 1),
            "ProtDoc01", 4398, 16);
        row("case OraUd row 2", SchedaPratica::Layout(), 22539, 385, Cell(SchedaPratica::OraUd, 2),
            "OraUd02", 9120, 5);
        row("case OraUd row 18", SchedaPratica::Layout(), 22539, 385, Cell(SchedaPratica::OraUd, 18),
            "OraUd18", 9216, 5);
        row("case ImportoPag row 18", SchedaPratica::Layout(), 22539, 385, Cell(SchedaPratica::ImportoPag, 18),
            "ImportoPag18", 21014, 15);
        row("case closed flag", SchedaPratica::Layout(), 22539, 385, SchedaPratica::Chiusa, "Chiusa", 21030, 2);
        row("case Desc03", SchedaPratica::Layout(), 22539, 385, SchedaPratica::Desc03, "Desc03", 22288, 250);
    }
    void sizesAndOffsets()
    {
        QFETCH(const RecordLayout *, layout);
        QFETCH(int, size);
        QFETCH(int, fields);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, width);
        QCOMPARE(layout->size(), size);
        QCOMPARE(layout->fieldCount(), fields);
        const RecordField &last = layout->fields().last();
        QCOMPARE(last.offset + last.width + 1, size);
        QCOMPARE(layout->field(index).name, name);
        QCOMPARE(layout->field(index).offset, offset);
        QCOMPARE(layout->field(index).width, width);
        QCOMPARE(layout->indexOf(name), index);
    }

    void unknownNameHasNoIndex()
    {
        QCOMPARE(SchedaCliente::Layout().indexOf(u"cognome"), -1);
        QCOMPARE(SchedaPratica::Layout().indexOf(u"OraUd19"), -1);
    }

    void recordWritesFieldsInPlaceAndKeepsOtherBytes()
    {
        using namespace SchedaScadenza;
        // Every byte 'x': every length byte says 120, so a field reads min(120, width) x's.
        const QByteArray old(Layout().size(), 'x');
        Record record = Record::fromBytes(Layout(), old);
        QCOMPARE(record.text(Giorno), QStringLiteral("xx"));
        QCOMPARE(record.text(u"Note"), QString(120, 'x'));

        record.setText(Cliente, QStringLiteral("  Rossi Mario "));
        record.setText(u"DaConfermare", QStringLiteral("Sì"));
        QCOMPARE(record.text(Cliente), QStringLiteral("Rossi Mario"));
        QCOMPARE(record.text(DaConfermare), QStringLiteral("Sì"));

        QByteArray expected = old;
        expected.replace(46, 12, QByteArray("\x0BRossi Mario"));
        expected.replace(2312, 3, QByteArray("\x02\x53\xEC"));
        QCOMPARE(record.bytes(), expected);

        const Record again = Record::fromBytes(Layout(), record.bytes());
        QCOMPARE(again.text(Cliente), QStringLiteral("Rossi Mario"));
        QCOMPARE(again.text(Recapito), QString(50, 'x'));
    }

    void newRecordIsZeroedAndEmpty()
    {
        const Record record(SchedaCliente::Layout());
        QCOMPARE(record.bytes(), QByteArray(4043, '\0'));
        for (int i = 0; i < SchedaCliente::FieldCount; ++i)
            QVERIFY(record.text(i).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordLayout)
#include "tst_recordlayout.moc"

#include "tariffs/SchedaTariffa.h"
#include "tariffs/TfrmTariffeScontate.h"
#include "tariffs/TfrmTrovaTariffario.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace SchedaTariffa;

namespace {

struct Tariff {
    QString id, descrizione, persona, recapito, ordinaria, scontata;
};

} // namespace

Q_DECLARE_METATYPE(Tariff)

namespace {

Record MakeRecord(const Tariff &tariff)
{
    Record record(Layout());
    record.setText(ID, tariff.id);
    record.setText(Descrizione, tariff.descrizione);
    record.setText(Persona, tariff.persona);
    record.setText(Recapito, tariff.recapito);
    record.setText(Ordinaria, tariff.ordinaria);
    record.setText(Scontata, tariff.scontata);
    return record;
}

QString Line(const ResultColumns &columns, const Tariff &tariff)
{
    const Record record = MakeRecord(tariff);
    return BuildResultLine(columns, RecordView(Layout(), record.bytes()));
}

} // namespace

class TestTrovaTariffario : public QObject
{
    Q_OBJECT
private slots:
    void lineIsFixedWidthThenTheTariff_data()
    {
        QTest::addColumn<Tariff>("tariff");
        QTest::addColumn<QString>("line");
        const QString description45 = QStringLiteral("Ricorso al Tribunale amministrativo regionale");
        QCOMPARE(description45.size(), 45);
        QTest::newRow("description cut to 40")
            << Tariff{"TAR-01", description45, "Avv. Neri", "06 1234", "1500,00", "1200,00"}
            << QStringLiteral("Ricorso al Tribunale amministrativo regi  ID: TAR-01") + QString(14, ' ')
                   + QStringLiteral("  Addetto: Avv. Neri") + QString(21, ' ') + QStringLiteral("  Tel. 06 1234")
                   + QString(11, ' ') + QStringLiteral("  Costo: € 1500,00");
        QTest::newRow("empty description is 40 blanks")
            << Tariff{"X", "", "", "", "0,00", "0,00"}
            << QString(40, ' ') + QStringLiteral("  ID: X") + QString(19, ' ') + QStringLiteral("  Addetto: ")
                   + QString(30, ' ') + QStringLiteral("  Tel. ") + QString(18, ' ') + QStringLiteral("  Costo: € 0,00");
        QTest::newRow("long person and phone cut, values trimmed")
            << Tariff{" Y ", " Consulenza ", "Studio Associato Bartolomeo e Figli", "+39 333 1234567890123", " 80,00 ",
                      "60,00"}
            << QStringLiteral("Consulenza") + QString(30, ' ') + QStringLiteral("  ID: Y") + QString(19, ' ')
                   + QStringLiteral("  Addetto: Studio Associato Bartolomeo e   Tel. +39 333 1234567890  Costo: € 80,00");
    }
    void lineIsFixedWidthThenTheTariff()
    {
        QFETCH(Tariff, tariff);
        QFETCH(QString, line);
        const QString built = Line(TariffResultColumns(), tariff);
        QCOMPARE(built, line);
        // 143 characters before the tariff, which begins at character 144.
        QCOMPARE(built.indexOf(QStringLiteral("  Costo: € ")) + 11, 143);
    }

    void discountedLineEndsWithTheDiscountedTariff()
    {
        const Tariff tariff{"C-7", "Consulenza civile", "Rossi", "06 55", "100,00", "75,50"};
        const QString ordinary = Line(TariffResultColumns(), tariff);
        const QString discounted = Line(TariffeScontateColumns(), tariff);
        QCOMPARE(discounted.left(143), ordinary.left(143));
        QCOMPARE(ordinary.mid(143), QStringLiteral("100,00"));
        QCOMPARE(discounted.mid(143), QStringLiteral("75,50"));
    }
};

QTEST_MAIN(TestTrovaTariffario)
#include "tst_trovatariffario.moc"

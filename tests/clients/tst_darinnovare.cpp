#include "clients/DaRinnovare.h"
#include "clients/SchedaCliente.h"
#include "common/ArchiveFile.h"
#include "tests/support/TestSupport.h"

using namespace SchedaCliente;

namespace {

const QDate Oggi(2024, 5, 10);

void AddClient(const TestEnvironment &env, const QString &cognome, const QString &scadenza,
               const QString &preavviso)
{
    Record record(Layout());
    record.setText(Cognome, cognome);
    record.setText(Nome, QStringLiteral("Mario"));
    record.setText(Scadenza, scadenza);
    record.setText(Preavviso, preavviso);
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record).has_value());
}

QString Line(const Record &record)
{
    return DaRinnovareLine(RecordView(Layout(), record.bytes()));
}

} // namespace

class TestDaRinnovare : public QObject
{
    Q_OBJECT
private slots:
    void dueCondition_data()
    {
        QTest::addColumn<QString>("scadenza");
        QTest::addColumn<QString>("preavviso");
        QTest::addColumn<std::optional<bool>>("due");
        QTest::newRow("today, no notice") << "10/05/2024" << "0" << std::optional<bool>(true);
        QTest::newRow("in 10 days, 10 of notice") << "20/05/2024" << "10" << std::optional<bool>(true);
        QTest::newRow("in 10 days, 9 of notice") << "20/05/2024" << "9" << std::optional<bool>(false);
        QTest::newRow("tomorrow, no notice") << "11/05/2024" << "0" << std::optional<bool>(false);
        QTest::newRow("long overdue") << "1/3/2021" << "0" << std::optional<bool>(true);
        QTest::newRow("across the year end") << "5/1/2025" << "240" << std::optional<bool>(true);
        QTest::newRow("date not a date") << "31/02/2024" << "0" << std::optional<bool>();
        QTest::newRow("date empty") << "" << "0" << std::optional<bool>();
        QTest::newRow("date in another order") << "2024-05-10" << "0" << std::optional<bool>();
        QTest::newRow("notice empty") << "10/05/2024" << "" << std::optional<bool>();
        QTest::newRow("notice not a number") << "10/05/2024" << "1a" << std::optional<bool>();
        QTest::newRow("notice negative") << "10/05/2024" << "-5" << std::optional<bool>();
    }

    void dueCondition()
    {
        QFETCH(QString, scadenza);
        QFETCH(QString, preavviso);
        QFETCH(std::optional<bool>, due);
        QCOMPARE(RataDaRinnovare(scadenza, preavviso, Oggi), due);
    }

    void lineLayout()
    {
        Record record(Layout());
        record.setText(Cognome, QStringLiteral("Rossi"));
        record.setText(Nome, QStringLiteral("Mario"));
        record.setText(Recapito, QStringLiteral("06 1234567"));
        record.setText(Scadenza, QStringLiteral("10/05/2024"));
        record.setText(Rata, QStringLiteral("150,00"));
        record.setText(Acquisto, QStringLiteral("Pratica di successione"));
        QCOMPARE(Line(record), QStringLiteral("Rossi Mario                     Tel. 06 1234567    Scad. 10/05/2024"
                                              "  Rata: € 150,00           Causale: Pratica di successione"));
        QCOMPARE(Line(record).indexOf(QLatin1String("Pratica")), 103);

        // Values longer than their column are cut; no first name leaves no blank behind.
        record.setText(Cognome, QStringLiteral("Della Rocca Castelnuovo di Sopra"));
        record.setText(Nome, QString());
        record.setText(Recapito, QStringLiteral("+39 333 1234567"));
        record.setText(Rata, QStringLiteral("1234567890,12345678"));
        QCOMPARE(Line(record), QStringLiteral("Della Rocca Castelnuovo di Sop  Tel. +39 333 1234  Scad. 10/05/2024"
                                              "  Rata: € 1234567890,1234  Causale: Pratica di successione"));
    }

    void listsTheDueClientsAndSkipsUnreadableOnes()
    {
        TestEnvironment env;
        AddClient(env, "Alfa", "10/05/2024", "0");
        AddClient(env, "Beta", "20/05/2024", "9");
        AddClient(env, "Gamma", "non so", "0");
        AddClient(env, "Delta", "20/05/2024", "x");
        AddClient(env, "Epsilon", "20/05/2024", "10");
        AddClient(env, "Zeta", "01/01/2020", "0");
        const QStringList lines = DaRinnovareLines(env.path(FileName), Oggi);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QLatin1String("Alfa Mario ")));
        QVERIFY(lines[1].startsWith(QLatin1String("Epsilon Mario ")));
        QVERIFY(lines[2].startsWith(QLatin1String("Zeta Mario ")));
    }

    void emptyOrMissingArchiveListsNothing()
    {
        TestEnvironment env;
        QVERIFY(DaRinnovareLines(env.path(FileName), Oggi).isEmpty());
        QVERIFY(DaRinnovareLines(env.path("manca/Clienti.pro"), Oggi).isEmpty());
    }
};

QTEST_MAIN(TestDaRinnovare)
#include "tst_darinnovare.moc"

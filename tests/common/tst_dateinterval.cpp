/*
 * Drives CheckDateInterval with pairs of typed dates and compares the fault kind, the full message
 * and the period it returns. A period is built only when the check passes, and it then holds the
 * single day typed in both ends.
 */
#include "common/fields/DateInterval.h"

#include <QTest>

// The period check shared by the summaries: each end read in day, month, year order,
// quoted trimmed in its message, the first fault only.
class TestDateInterval : public QObject
{
    Q_OBJECT
private slots:
    void checkReadsQuotesAndOrders_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        const QString valid = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una "
                                             "data valida.");
        // Blanks and an unpadded day and month still read as 1 March 2024, and the one-day period
        // holds that day and not the next.
        QTest::newRow("typed loosely, one day") << " 1/3/2024 " << "01/03/2024" << int(IntervalFault::None) << "";
        // The start is quoted without its surrounding blanks.
        QTest::newRow("start no date, end neither")
            << " 31/04/2024 " << "x" << int(IntervalFault::Start)
            << "Attenzione: la data 31/04/2024 di inizio intervallo non esiste." + valid;
        QTest::newRow("end no date") << "01/03/2024" << "" << int(IntervalFault::End)
                                     << "Attenzione: la data  di fine intervallo non esiste." + valid;
        // As text, 31/12/2023 would sort after 02/01/2024, but as dates it comes first. The order
        // fault is therefore raised, and its own closing sentence replaces the shared one.
        QTest::newRow("end before start, compared as days")
            << "02/01/2024" << " 31/12/2023" << int(IntervalFault::Order)
            << QStringLiteral("Attenzione: la data di fine intervallo (31/12/2023) non può essere anteriore a quella "
                              "di inizio intervallo (02/01/2024).\n\r\n\rPer poter visualizzare il riepilogo è "
                              "necessario indicare un intervallo di tempo valido.");
    }
    void checkReadsQuotesAndOrders()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, fault);
        QFETCH(QString, message);
        const IntervalCheck check = CheckDateInterval(start, end);
        QCOMPARE(int(check.fault), fault);
        QCOMPARE(check.message, message);
        QCOMPARE(check.interval.has_value(), message.isEmpty());
        if (check.interval) {
            QVERIFY(check.interval->contains(QDate(2024, 3, 1)));
            QVERIFY(!check.interval->contains(QDate(2024, 3, 2)));
        }
    }
};

QTEST_MAIN(TestDateInterval)
#include "tst_dateinterval.moc"

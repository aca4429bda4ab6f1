#include "common/TextRoutines.h"

#include <QTest>

class TestTextRoutines : public QObject
{
    Q_OBJECT
private slots:
    void trimRemovesControlsAndBlanksOnly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "  Rossi  " << "Rossi";
        QTest::newRow("controls") << QString("\t\r\nRossi\x01") << "Rossi";
        QTest::newRow("inner kept") << " De  Luca " << "De  Luca";
        QTest::newRow("nbsp kept") << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("all blank") << " \t " << "";
    }
    void trimRemovesControlsAndBlanksOnly()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TrimText(input), expected);
    }

    void casingTouchesOnlyAtoZ()
    {
        QCOMPARE(UpperAZ(QStringLiteral("àbc_z1é")), QStringLiteral("àBC_Z1é"));
        QCOMPARE(LowerAZ(QStringLiteral("ÀBC_Z1É")), QStringLiteral("Àbc_z1É"));
    }
};

QTEST_GUILESS_MAIN(TestTextRoutines)
#include "tst_textroutines.moc"

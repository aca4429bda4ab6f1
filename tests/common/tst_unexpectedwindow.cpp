#include "common/platform/Modal.h"
#include "tariffs/TfrmTariffario.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>

// A button wired to a window its test did not expect. The test itself cannot both fail
// and pass, so these cases run in a child process of this same program, and the parent
// reads what the child reported.
class MisWiredCases : public QObject
{
    Q_OBJECT
private slots:
    // The test expects no window; the button opens the discounted list all the same.
    void misWiredButton()
    {
        TestEnvironment env;
        ShownScheda<TfrmTariffario> tariff;
        tariff.click("cmdScontate");
        QVERIFY(env.messages.shown.isEmpty());
    }

    // A window the test drives is expected: it opens and closes as the driver says.
    void drivenWindow()
    {
        TestEnvironment env;
        ShownScheda<TfrmTariffario> tariff;
        QStringList driven;
        SetModalDriverForTests([&](QDialog &dialog) { driven << dialog.metaObject()->className(); });
        tariff.click("cmdScontate");
        QCOMPARE(driven, QStringList{"TfrmTariffeScontate"});
    }
};

class TestUnexpectedWindow : public QObject
{
    Q_OBJECT
private slots:
    void unexpectedWindowFailsItsTestAtOnce()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CAUSARIA_MISWIRED_CASES"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const qint64 elapsed = clock.elapsed();
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(elapsed < 30000, qPrintable(QStringLiteral("the child took %1 ms").arg(elapsed)));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(output.contains(QLatin1String("FAIL!  : MisWiredCases::misWiredButton() "
                                               "an unexpected window opened: TfrmTariffeScontate")),
                 qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("PASS   : MisWiredCases::drivenWindow()")), qPrintable(output));
        QCOMPARE(child.exitCode(), 1); // one case failed
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("CAUSARIA_MISWIRED_CASES")) {
        MisWiredCases cases;
        return QTest::qExec(&cases, argc, argv);
    }
    TestUnexpectedWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unexpectedwindow.moc"

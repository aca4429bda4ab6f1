#include "shell/StartUp.h"

#include "common/platform/Launcher.h"
#include "shell/TfrmAvvio.h"

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void loginComesFirstAndLeadsToTheLauncher()
    {
        TestEnvironment env;
        env.writeFile("unins000.dll", "\xEF\xBB\xBF[Accesso]\nValore=F0C56CCECFEE96A87B8E278C6686\n\n");
        createLongLivedWindows();

        QMap<QString, QWidget *> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.insert(window->objectName(), window);
        for (const char *name :
             {"frmPassword", "frmAvvio", "frmCambiaPassword", "frmMenuServizi", "frmServizi", "frmMenuRiepCosti"})
            QVERIFY2(windows.contains(name), name);
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        QCOMPARE(QLocale().decimalPoint(), ",");
        QCOMPARE(QLocale().toString(1234.5, 'f', 2), "1234,50");

        QWidget *login = windows["frmPassword"];
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QVERIFY(!windows["frmAvvio"]->isVisible());
        QVERIFY(!windows["frmCambiaPassword"]->isVisible());
        auto *field = child<QLineEdit>(login, "txtPassword");
        QTest::keyClicks(field, "girasolebianco");
        QTest::keyClick(field, Qt::Key_Return);
        QWidget *launcher = windows["frmAvvio"];
        QVERIFY(launcher->isVisible());
        QCOMPARE(launcher->windowTitle(), QStringLiteral(" Causaria"));
        // Each archive window built so far is made once and handed to its tile.
        const std::pair<TfrmAvvio::Tile, const char *> tiles[] = {{TfrmAvvio::Tile::Clienti, "frmAnagrafica"},
                                                                  {TfrmAvvio::Tile::Tariffario, "frmTariffario"}};
        for (const auto &[tile, name] : tiles) {
            QVERIFY2(windows.contains(name), name);
            QCOMPARE(frmAvvio->tileWindow(tile), windows[name]);
            QVERIFY(!windows[name]->isVisible());
        }
        QVERIFY(launcher->windowState() & Qt::WindowMaximized);
        QVERIFY(!login->isVisible());
        QVERIFY(env.messages.shown.isEmpty());

        // The register's tile leads through its year chooser to the register's window.
        QTest::mouseClick(child<QWidget>(launcher, "imgRegistro"), Qt::LeftButton);
        QWidget *chooser = windows["frmMenuServizi"];
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QVERIFY(!launcher->isVisible());
        auto *year = child<QLineEdit>(chooser, "txtAnnoPreventivi");
        year->selectAll();
        QTest::keyClicks(year, "2019");
        QTest::keyClick(year, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *services = windows["frmServizi"];
        QVERIFY(services->isVisible());
        QCOMPARE(services->windowTitle(), QStringLiteral(" Causaria - Registro Servizi anno 2019"));
        QVERIFY(!chooser->isVisible());
        services->close();
        QVERIFY(launcher->isVisible());
        // The chooser's fee summary command leads to the query, which returns to the launcher.
        QTest::mouseClick(child<QWidget>(launcher, "imgRegistro"), Qt::LeftButton);
        QTest::mouseClick(child<QWidget>(chooser, "btnCompensi"), Qt::LeftButton);
        QWidget *query = windows["frmMenuRiepCosti"];
        QVERIFY(QTest::qWaitForWindowActive(query));
        QCOMPARE(query->windowTitle(), QStringLiteral(" Causaria - Riepilogo Compensi"));
        QVERIFY(!chooser->isVisible());
        query->close();
        QVERIFY(launcher->isVisible());
        QVERIFY(env.messages.shown.isEmpty());

        // A window leaving hands control back to this launcher.
        QWidget work;
        work.show();
        launcher->hide();
        ReturnToLauncher(&work);
        QVERIFY(launcher->isVisible());
        QVERIFY(!work.isVisible());

        SetLauncher({});
        qDeleteAll(windows);
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"

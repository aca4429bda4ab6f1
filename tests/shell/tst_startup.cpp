/*
 * Checks the start-up: createLongLivedWindows first shows the login alone, makes the other windows
 * once it is painted, and a typed password then opens the maximized launcher. From the launcher
 * the test follows the register's year chooser to the register window and the fee summary query,
 * each returning to the launcher when closed, and checks that ReturnToLauncher swaps a window for
 * it. A second test drives LongLivedWindows directly. It checks that a window is made only when
 * asked for or after the first window's paint, and never twice. It also checks that the list
 * deletes what it still holds in reverse order of making, skipping any window deleted elsewhere.
 */
#include "shell/StartUp.h"

#include "common/platform/Launcher.h"
#include "shell/LongLivedWindows.h"
#include "shell/TfrmAvvio.h"

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <algorithm>

class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void loginComesFirstAndLeadsToTheLauncher()
    {
        TestEnvironment env;
        // The file goes into the test environment before any window is made.
        env.writeFile("unins000.dll", "\xEF\xBB\xBF[Accesso]\nValore=F0C56CCECFEE96A87B8E278C6686\n\n");
        createLongLivedWindows();
        // Re-reads the top-level widgets on each call, keyed by object name, so a later call also
        // sees windows made since the last one.
        const auto topLevels = [] {
            QMap<QString, QWidget *> windows;
            for (QWidget *window : QApplication::topLevelWidgets())
                windows.insert(window->objectName(), window);
            return windows;
        };
        // Nothing but the login stands before it is painted; the other windows follow.
        QCOMPARE(topLevels().keys(), QStringList{"frmPassword"});
        QVERIFY(QTest::qWaitForWindowExposed(topLevels()["frmPassword"]));
        const QStringList names = {"frmPassword",    "frmAvvio",       "frmCambiaPassword", "frmAnagrafica",
                                   "frmTariffario",  "frmPratiche",    "frmScadenzario",    "frmMenuServizi",
                                   "frmServizi",     "frmMenuProtocollo", "frmProtocollo", "frmMenuRiepCosti"};
        // QTRY_VERIFY keeps the event loop running until all twelve names are present, since the
        // rest are made only after the login's paint.
        QTRY_VERIFY(std::all_of(names.begin(), names.end(), [&](const QString &name) { return topLevels().contains(name); }));

        // A snapshot once every window exists, used for the rest of the test and deleted at its
        // end.
        QMap<QString, QWidget *> windows = topLevels();
        for (const char *name :
             {"frmPassword", "frmAvvio", "frmCambiaPassword", "frmMenuServizi", "frmServizi", "frmMenuRiepCosti"})
            QVERIFY2(windows.contains(name), name);
        // Lookup by name gives back the same widget that is a top level; an unknown name gives
        // null.
        QCOMPARE(LongLivedWindow("frmAnagrafica"), windows["frmAnagrafica"]);
        QVERIFY(!LongLivedWindow("frmNessuna"));
        // With quitOnLastWindowClosed off, hiding the login and the launcher in turn does not end
        // the application.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        QCOMPARE(QLocale().decimalPoint(), ",");
        // 1234.5 with two decimals comes out as "1234,50": comma for decimals and no group
        // separator.
        QCOMPARE(QLocale().toString(1234.5, 'f', 2), "1234,50");

        QWidget *login = windows["frmPassword"];
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QVERIFY(!windows["frmAvvio"]->isVisible());
        QVERIFY(!windows["frmCambiaPassword"]->isVisible());
        auto *field = child<QLineEdit>(login, "txtPassword");
        // The typed password followed by Return is what shows the launcher and hides the login.
        QTest::keyClicks(field, "girasolebianco");
        QTest::keyClick(field, Qt::Key_Return);
        QWidget *launcher = windows["frmAvvio"];
        QVERIFY(launcher->isVisible());
        QCOMPARE(launcher->windowTitle(), QStringLiteral(" Causaria"));
        // Each archive window built so far is made once and handed to its tile.
        const std::pair<TfrmAvvio::Tile, const char *> tiles[] = {{TfrmAvvio::Tile::Clienti, "frmAnagrafica"},
                                                                  {TfrmAvvio::Tile::Tariffario, "frmTariffario"},
                                                                  {TfrmAvvio::Tile::Pratiche, "frmPratiche"},
                                                                  {TfrmAvvio::Tile::Scadenze, "frmScadenzario"},
                                                                  {TfrmAvvio::Tile::Registro, "frmMenuServizi"},
                                                                  {TfrmAvvio::Tile::Protocollo, "frmMenuProtocollo"}};
        // Each tile's window is the very widget made at start-up, still hidden until its tile is
        // clicked.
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
        // Selecting first makes the typed year replace whatever the field already holds.
        year->selectAll();
        QTest::keyClicks(year, "2019");
        QTest::keyClick(year, Qt::Key_Return);
        // The second Return goes to whichever widget has focus after the first Return, not to the
        // year field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *services = windows["frmServizi"];
        QVERIFY(services->isVisible());
        // The title carries the year typed in the chooser.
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
        // Takes the window to leave; it ends hidden and the launcher shown.
        ReturnToLauncher(&work);
        QVERIFY(launcher->isVisible());
        QVERIFY(!work.isVisible());

        // The launcher is cleared before the windows in the snapshot are deleted.
        SetLauncher({});
        qDeleteAll(windows);
    }

    void listMakesWindowsWhenAskedOrAfterTheFirstPaintAndDeletesThemLastFirst()
    {
        // made records each maker call in order; deleted records each window's destroyed signal.
        QStringList made, deleted;
        {
            LongLivedWindows windows;
            // Builds a maker; with wiredTo set it first asks the list for that window, so making
            // "terzo" makes "secondo" before "terzo" is recorded.
            const auto maker = [&](const QString &name, const QString &wiredTo = QString()) {
                return [&, name, wiredTo] {
                    if (!wiredTo.isEmpty())
                        windows.window(wiredTo);
                    made << name;
                    auto *window = new QWidget;
                    window->setObjectName(name);
                    connect(window, &QObject::destroyed, [&deleted, name] { deleted << name; });
                    return window;
                };
            };
            for (const QString name : {"primo", "secondo", "quarto"})
                windows.add(name, maker(name));
            windows.add("terzo", maker("terzo", "secondo"));
            // Adding makes nothing.
            QVERIFY(made.isEmpty());

            // Asked for: made at once, once, with the windows its maker asks for.
            QWidget *first = windows.window("primo");
            // A second request returns the same window without calling its maker again.
            QCOMPARE(windows.window("primo"), first);
            QCOMPARE(windows.window("terzo")->objectName(), QStringLiteral("terzo"));
            // "secondo" comes before "terzo" because it is recorded inside terzo's maker, ahead of
            // terzo's own entry.
            QCOMPARE(made, QStringList({"primo", "secondo", "terzo"}));
            QVERIFY(!windows.window("nessuno"));

            // The rest wait for the first window's paint.
            windows.makeAfterFirstPaintOf(first);
            // Without a paint of "primo", waiting makes nothing more: still three.
            QTest::qWait(20);
            QCOMPARE(made.size(), 3);
            first->resize(200, 100);
            first->show();
            QVERIFY(QTest::qWaitForWindowExposed(first));
            // After "primo" is exposed, only "quarto", the one not yet made, is added.
            QTRY_COMPARE(made, QStringList({"primo", "secondo", "terzo", "quarto"}));

            // A window deleted elsewhere is neither made again nor deleted twice.
            delete windows.window("secondo");
            QVERIFY(!windows.window("secondo"));
            QCOMPARE(windows.made().size(), 3);
            QCOMPARE(made.size(), 4);
        }
        // Leaving the scope deletes in reverse order of making (primo, secondo, terzo, quarto),
        // without "secondo", already gone.
        QCOMPARE(deleted, QStringList({"secondo", "quarto", "terzo", "primo"}));
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs each private slot as a test.
QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"

#include "common/help/HelpTopics.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "shell/Maker.h"
#include "shell/OverviewHelp.h"
#include "shell/TfrmAvvio.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
// An archive window as the launcher sees it: closing it hands control back.
class StandIn : public QWidget
{
protected:
    // ReturnToLauncher runs whatever SetLauncher registered; with nothing registered the window
    // only hides, as returnWithoutLauncherOnlyHides checks.
    void closeEvent(QCloseEvent *event) override
    {
        ReturnToLauncher(this);
        event->accept();
    }
};

// Finds a control by object name; QVERIFY fails the test if the name is missing from the launcher.
void click(QWidget *launcher, const char *control)
{
    QWidget *target = child<QWidget>(launcher, QLatin1String(control));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}
} // namespace

class TestAvvio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Otherwise hiding the launcher or closing a test window could quit the application;
        // exitEndsTheEventLoop must show the launcher ends the loop by itself.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void opensMaximisedWithCaptionAndEveryPicture()
    {
        TfrmAvvio launcher;
        // Without a window manager nothing maximises the window: it must already cover
        // the screen on its own.
        QCOMPARE(launcher.geometry(), launcher.screen()->availableGeometry());
        launcher.show();
        QCOMPARE(launcher.windowTitle(), QStringLiteral(" Causaria"));
        QVERIFY(launcher.windowState() & Qt::WindowMaximized);
        auto *panel = child<QWidget>(&launcher, "panContainer");
        // The panel keeps a fixed size of 995 by 692 and stays centred: in a 1600 by 900 window it
        // sits at (302, 104).
        QCOMPARE(panel->size(), QSize(995, 692));
        launcher.resize(1600, 900);
        QCOMPARE(panel->pos(), QPoint((1600 - 995) / 2, (900 - 692) / 2));
        // A picture missing from the resources would leave a blank hole in the launcher.
        const auto labels = panel->findChildren<QLabel *>();
        // Twenty labels in the panel, each with a picture. Exactly those whose names start with
        // "img" or "btn", plus icoSito, act as commands and show the pointing hand.
        QCOMPARE(labels.size(), 20);
        for (QLabel *label : labels) {
            QVERIFY2(!label->pixmap().isNull(), qPrintable(label->objectName()));
            const bool command = label->objectName().startsWith(QLatin1String("img"))
                || label->objectName().startsWith(QLatin1String("btn")) || label->objectName() == QLatin1String("icoSito");
            QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, command);
        }
    }

    void tileShowsItsWindowAndHidesTheLauncher_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("tile");
        const char *controls[][2] = {{"imgClienti", "btnClienti"},     {"imgTariffario", "btnTariffario"},
                                     {"imgPratiche", "btnPratiche"},   {"imgRegistro", "btnRegistro"},
                                     {"imgScadenze", "btnScadenze"},   {"imgProtocollo", "btnProtocollo"}};
        // Each tile has a picture and a caption, so every tile gets two data rows, both expecting
        // the same window.
        for (int tile = 0; tile < TfrmAvvio::TileCount; ++tile)
            for (const char *control : controls[tile])
                QTest::newRow(control) << QString::fromLatin1(control) << tile;
    }

    void tileShowsItsWindowAndHidesTheLauncher()
    {
        QFETCH(QString, control);
        QFETCH(int, tile);
        TfrmAvvio launcher;
        StandIn target, other;
        launcher.setTileWindow(static_cast<TfrmAvvio::Tile>(tile), &target);
        // A window on the next tile, wrapping after the last, proves that only the clicked tile's
        // window is shown.
        launcher.setTileWindow(static_cast<TfrmAvvio::Tile>((tile + 1) % TfrmAvvio::TileCount), &other);
        launcher.show();
        click(&launcher, qPrintable(control));
        QVERIFY(target.isVisible());
        QVERIFY(!other.isVisible());
        QVERIFY(!launcher.isVisible());
    }

    // With no window set, every tile click leaves the launcher showing and shows no message.
    void tileWithoutWindowKeepsTheLauncher()
    {
        TestEnvironment env;
        TfrmAvvio launcher;
        launcher.show();
        for (const char *control : {"imgClienti", "btnTariffario", "imgPratiche", "btnRegistro", "imgScadenze",
                                    "btnProtocollo"})
            click(&launcher, control);
        QVERIFY(launcher.isVisible());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void closingTheWindowReturnsToTheLauncherAndKeepsIt()
    {
        TfrmAvvio launcher;
        // The registered callback simply shows the launcher again, so a closing StandIn brings it
        // back.
        SetLauncher([&launcher] { launcher.show(); });
        QPointer<StandIn> target = new StandIn;
        launcher.setTileWindow(TfrmAvvio::Tile::Clienti, target);
        launcher.show();
        click(&launcher, "imgClienti");
        // The close is accepted yet the window is not deleted: the QPointer stays set and the next
        // click reuses it.
        QVERIFY(target->close());
        QVERIFY(launcher.isVisible());
        QVERIFY(!target.isNull());
        QVERIFY(!target->isVisible());
        // Again: the same window, not a new one.
        click(&launcher, "btnClienti");
        QVERIFY(target->isVisible());
        QVERIFY(!launcher.isVisible());
        // Cleared before the window is deleted, so the callback cannot outlive this launcher.
        SetLauncher({});
        delete target;
    }

    void aWindowClosedWhileMinimisedComesBackRestored()
    {
        // Closed from the task bar while minimised, then chosen again: it must come up
        // where the user can see it, full screen, and take the keyboard.
        TfrmAvvio launcher;
        SetLauncher([&launcher] { launcher.show(); });
        QPointer<StandIn> target = new StandIn;
        // Maximised before it is first shown, so the later reopen must restore it to maximised
        // rather than leave it minimised.
        target->setWindowState(Qt::WindowMaximized);
        launcher.setTileWindow(TfrmAvvio::Tile::Clienti, target);
        launcher.show();
        click(&launcher, "imgClienti");
        target->showMinimized();
        QVERIFY(target->close());
        QVERIFY(launcher.isVisible());
        click(&launcher, "imgClienti");
        QVERIFY(target->isVisible());
        QVERIFY(!(target->windowState() & Qt::WindowMinimized));
        QVERIFY(target->windowState() & Qt::WindowMaximized);
        // Being visible is not enough: the reopened window must also become the active one.
        QVERIFY(QTest::qWaitForWindowActive(target));
        QVERIFY(!launcher.isVisible());
        SetLauncher({});
        delete target;
    }

    void returnWithoutLauncherOnlyHides()
    {
        // No launcher registered, so closing must only hide the window.
        SetLauncher({});
        StandIn window;
        window.show();
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    void guidaShowsTheOverviewAndIsFreed()
    {
        TestEnvironment env;
        TfrmAvvio launcher;
        launcher.show();
        QPointer<QDialog> seen;
        QString title, text;
        SetModalDriverForTests([&](QDialog &dialog) {
            // Held in a QPointer, which turns null once the dialog is deleted; the check after the
            // click relies on that.
            seen = &dialog;
            QCOMPARE(dialog.parentWidget(), &launcher);
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
            child<QPushButton>(&dialog, "btnChiudi")->click();
        });
        click(&launcher, "imgGuida");
        QCOMPARE(title, QStringLiteral("Uno sguardo a Causaria."));
        QVERIFY(text.startsWith(QStringLiteral("Causaria è il software")));
        // The displayed text separates paragraphs with a blank line; 66 separators mean 67
        // paragraphs.
        QCOMPARE(text.count(QStringLiteral("\n\n")), 66);
        QVERIFY(seen.isNull());
        QVERIFY(launcher.isVisible());
    }

    void overviewTextIsSixtySevenParagraphs()
    {
        const QString text = OverviewHelpText();
        QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 66);
        // CR LF CR LF is the only line break: none at the ends, none inside a paragraph.
        QCOMPARE(text.count(QLatin1Char('\n')), 2 * 66);
        QCOMPARE(text.count(QLatin1Char('\r')), 2 * 66);
        QVERIFY(!text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')));
        const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 67);
        for (const QString &paragraph : paragraphs)
            QVERIFY2(paragraph.size() > 40 && paragraph.endsWith(QLatin1Char('.')), qPrintable(paragraph));
        // Paragraph 63 counts from zero, so this is the 64th; the first phrase it must hold
        // appears nowhere else in the text.
        QVERIFY(paragraphs.at(63).contains(QStringLiteral("girasolebianco")));
        QVERIFY(paragraphs.at(63).contains(QStringLiteral("si consiglia")));
        QVERIFY(paragraphs.at(63).contains(QStringLiteral("otto caratteri")));
        QCOMPARE(text.count(QStringLiteral("girasolebianco")), 1);
    }

    void infoAndCopyrightOpenTheirWindowsAndFreeThem_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("window");
        QTest::newRow("imgInfo") << "imgInfo" << "TfrmInfo";
        QTest::newRow("imgCopyright") << "imgCopyright" << "TfrmSplash";
    }

    void infoAndCopyrightOpenTheirWindowsAndFreeThem()
    {
        QFETCH(QString, icon);
        QFETCH(QString, window);
        TestEnvironment env;
        TfrmAvvio launcher;
        launcher.show();
        // The driver checks each dialog's class name, so the wrong window for an icon fails the
        // test.
        QList<QPointer<QDialog>> seen;
        SetModalDriverForTests([&](QDialog &dialog) {
            seen.append(&dialog);
            QCOMPARE(QString::fromLatin1(dialog.metaObject()->className()), window);
            QCOMPARE(dialog.parentWidget(), &launcher);
            QVERIFY(launcher.isVisible());
            child<QPushButton>(&dialog, "btnChiudi")->click();
        });
        click(&launcher, qPrintable(icon));
        // Clicked twice: a separate dialog each time, and both are deleted once closed.
        click(&launcher, qPrintable(icon));
        // A new window each time, gone once closed.
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(0).isNull() && seen.at(1).isNull());
        QVERIFY(launcher.isVisible());
    }

    void stripOpensTheMakersAddress()
    {
        TestEnvironment env;
        TfrmAvvio launcher;
        launcher.show();
        click(&launcher, "icoSito");
        // The environment records opened addresses, so the click must open exactly the maker's
        // address, once.
        QCOMPARE(env.opened, QStringList{MakerWebAddress()});
        QVERIFY(launcher.isVisible());
    }

    void exitEndsTheEventLoop_data()
    {
        QTest::addColumn<bool>("byIcon");
        QTest::newRow("imgEsci") << true;
        QTest::newRow("window closed") << false;
    }

    void exitEndsTheEventLoop()
    {
        QFETCH(bool, byIcon);
        TfrmAvvio launcher;
        // Shown and hidden again, so a window that exists but is not visible must not hold the
        // program open.
        StandIn hidden; // a long-lived window that is not shown must not stop the exit
        hidden.show();
        hidden.hide();
        launcher.show();
        // Runs only after exec below has started the event loop.
        QTimer::singleShot(0, &launcher, [&] {
            if (byIcon)
                click(&launcher, "imgEsci");
            else
                launcher.close();
        });
        // A watchdog, so that a launcher that does not end the program fails instead of hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        // 0 comes back only if the launcher itself ended the loop.
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"

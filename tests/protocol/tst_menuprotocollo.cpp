/*
 * Drives the protocol entry path end to end: a launcher whose protocol tile opens the year
 * chooser, whose Apri opens the register window on the chosen year. The Protocol fixture builds
 * the three windows, links them as start-up does, and installs a launcher callback so that leaving
 * the register shows the launcher again. Its destructor clears that callback. Tests freeze the
 * clock and swap the modal driver so they can read dialogs without blocking, and cleanup resets
 * both so no test carries them into the next.
 */
#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/widgets/WindowLook.h"
#include "protocol/ProtocolloHelp.h"
#include "protocol/TfrmMenuProtocollo.h"
#include "protocol/TfrmProtocollo.h"
#include "shell/TfrmAvvio.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The launcher, the chooser and the register, wired as start-up wires them.
struct Protocol {
    TfrmAvvio launcher;
    TfrmProtocollo window;
    TfrmMenuProtocollo chooser;

    // The launcher callback re-shows this same launcher, which is how leaving the register lands
    // back on frmAvvio in the first test.
    Protocol()
    {
        SetLauncher([this] { ShowLongLivedWindow(&launcher); });
        launcher.setTileWindow(TfrmAvvio::Tile::Protocollo, &chooser);
        chooser.setArchiveWindow(&window);
        ShowLongLivedWindow(&launcher);
    }
    // The global callback captures this fixture, so it has to be cleared before the fixture is
    // gone.
    ~Protocol() { SetLauncher({}); }

    // The point (10, 10) is in the target's own coordinates, which puts the click just inside the
    // control's top-left corner rather than at its centre.
    void click(QWidget *in, const char *name, QPoint at = QPoint(10, 10))
    {
        QTest::mouseClick(child<QWidget>(in, name), Qt::LeftButton, {}, at);
    }
    QString text(const char *name) { return child<QLineEdit>(&window, name)->text(); }
    // Joins the object names of the visible windows in launcher, chooser, register order, so one
    // comparison checks which window is shown and that the other two are hidden. For example, with
    // only the chooser visible the result is "frmMenuProtocollo".
    QString shown() const
    {
        QStringList names;
        for (const QWidget *each : {static_cast<const QWidget *>(&launcher), static_cast<const QWidget *>(&chooser),
                                 static_cast<const QWidget *>(&window)}) {
            if (each->isVisible())
                names << each->objectName();
        }
        return names.join(QLatin1Char(','));
    }
};

} // namespace

class TestMenuProtocollo : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after each test, failed ones included, so a frozen clock or an installed
    // modal driver never reaches the next test.
    void cleanup()
    {
        FixClock({});
        SetModalDriverForTests({});
    }

    // The protocol tile leads to the chooser; "Apri" with a year shows the register on that
    // year's archive, with the office and operator remembered, on a blank card. Leaving the
    // register returns to the launcher, not to the chooser.
    void apriShowsTheRegisterOnTheYear()
    {
        TestEnvironment env;
        // With the clock fixed at 15 March 2026, the chooser proposes 2026 and the register's
        // registration date reads 15/03/2026.
        FixClock(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        // The register must later show these two values from this section of the settings file.
        env.writeFile("Causaria.ini", "[Protocollo Documenti]\nUfficio=Segreteria\nOperatore=Rossi\n");
        Protocol protocol;
        protocol.click(&protocol.launcher, "imgProtocollo");
        QCOMPARE(protocol.shown(), "frmMenuProtocollo");
        QCOMPARE(protocol.chooser.windowTitle(), " Causaria - Protocollo Documenti");
        QCOMPARE(protocol.chooser.intAnnoPreventivi->text(), "Archivio protocollo documenti:");
        QCOMPARE(protocol.chooser.lblInfo->text(),
                 u"In questo ambiente \u00e8 possibile protocollare i documenti interni e la posta in entrata e in uscita."_qs);
        QVERIFY(!protocol.chooser.command);
        QCOMPARE(protocol.chooser.txtAnnoPreventivi->text(), "2026");

        // Selecting all first makes the typed year replace the proposed 2026 instead of being
        // appended to it.
        protocol.chooser.txtAnnoPreventivi->selectAll();
        QTest::keyClicks(protocol.chooser.txtAnnoPreventivi, "2019");
        protocol.click(&protocol.chooser, "btnApriPreventivi");
        QCOMPARE(protocol.shown(), "frmProtocollo");
        QCOMPARE(protocol.window.windowTitle(), " Causaria - Protocollo Documenti anno 2019");
        QCOMPARE(protocol.window.archivePath(), env.path("2019.prt"));
        QCOMPARE(protocol.text("txtUfficio"), "Segreteria");
        QCOMPARE(protocol.text("txtOperatore"), "Rossi");
        QCOMPARE(protocol.text("txtNumero"), QString());
        QCOMPARE(protocol.text("txtDataReg"), "15/03/2026");
        QCOMPARE(child<QLabel>(&protocol.chooser, "lblMemory")->text(), "protocollo");
        // Opening a year only names the archive path; it does not create the file.
        QVERIFY(!QFile::exists(env.path("2019.prt")));

        protocol.window.cmdEsciClick();
        QCOMPARE(protocol.shown(), "frmAvvio");
        QVERIFY(env.messages.shown.isEmpty());
    }

    void helpIsTheRegistersTopic()
    {
        TestEnvironment env;
        Protocol protocol;
        protocol.click(&protocol.launcher, "imgProtocollo");
        QString title, text;
        // Instead of blocking on the help dialog, the driver copies its title and text out while
        // the dialog is shown.
        SetModalDriverForTests([&](QDialog &dialog) {
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
        });
        protocol.chooser.imgGuidaClick();
        QCOMPARE(title, "Applicazione Protocollo Documenti.");
        QVERIFY(text.startsWith("Il Protocollo Documenti di Causaria"));
    }
};

QTEST_MAIN(TestMenuProtocollo)
#include "tst_menuprotocollo.moc"

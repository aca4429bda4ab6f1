/*
 * Drives the about window (TfrmInfo) and the splash window (TfrmSplash) under a test environment
 * that records every address the program opens. The link test hands ExecModal a driver lambda in
 * place of a user, so its checks run while the dialog is executing. The lambda clicks the link
 * label and then the picture, checking the cursor, the link colour on press and release, and that
 * Escape does not close the window. A second test shows both windows directly and checks their
 * captions, fixed sizes, centring and texts.
 */
#include "common/platform/Modal.h"
#include "shell/Maker.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"

#include "tests/support/TestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Link colour at rest. It is compared with the label's WindowText palette entry through
// textColour.
const QColor RestColour(0x00, 0x00, 0x8B);
// Link colour while the button is held on either the link or its picture.
const QColor PressedColour(0xFF, 0xA5, 0x00);

QColor textColour(QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestInfoWindows : public QObject
{
    Q_OBJECT
private slots:
    // The about and logo windows differ in their link, its picture and what it opens.
    void linksOpenTheirAddressAndChangeColour_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("expected");
        // The about link opens a mail to the maker's contact address with a fixed subject and
        // body. The expected string must match it character for character.
        const QString mail = "mailto:" + MakerContactAddress()
                             + "?subject=Software Causaria&body=Salve, desidererei avere le seguenti informazioni sul "
                               "software in oggetto:";
        QTest::newRow("about") << true << "imgEmail" << mail;
        QTest::newRow("logo") << false << "imgWeb" << MakerWebAddress();
    }
    void linksOpenTheirAddressAndChangeColour()
    {
        QFETCH(bool, about);
        QFETCH(QString, picture);
        QFETCH(QString, expected);
        TestEnvironment env;
        QWidget owner;
        owner.setGeometry(100, 100, 900, 700);
        owner.show();
        // Both windows are QDialogs with owner as parent, created on the heap and deleted once
        // ExecModal has returned.
        QDialog *window = about ? static_cast<QDialog *>(new TfrmInfo(&owner)) : new TfrmSplash(&owner);
        // The lambda runs in place of the user while ExecModal executes the dialog, so each check
        // sees the live window.
        SetModalDriverForTests([&](QDialog &dialog) {
            auto *link = child<QLabel>(&dialog, "lnkWeb");
            // Clicking the picture must act exactly like clicking the label, including turning the
            // label itself to the pressed colour.
            for (QWidget *target : {static_cast<QWidget *>(link), child<QWidget>(&dialog, picture)}) {
                QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);
                QCOMPARE(textColour(link), RestColour);
                QTest::mousePress(target, Qt::LeftButton);
                QCOMPARE(textColour(link), PressedColour);
                QTest::mouseRelease(target, Qt::LeftButton);
                QCOMPARE(textColour(link), RestColour);
            }
            QTest::keyClick(&dialog, Qt::Key_Escape); // closes only through its button
            QVERIFY(dialog.isVisible());
            // The close button is the way out that ends ExecModal.
            QTest::mouseClick(child<QPushButton>(&dialog, "btnChiudi"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        });
        ExecModal(*window);
        // Two identical entries are expected, one from the label click and one from the picture
        // click.
        QCOMPARE(env.opened, QStringList({expected, expected}));
        delete window;
    }

    void windowsHaveTheirCaptionsSizesAndPlaces()
    {
        QWidget owner;
        owner.setGeometry(40, 60, 900, 700);
        owner.show();
        TfrmInfo info(&owner);
        info.show();
        QCOMPARE(info.windowTitle(), " Informazioni su Causaria");
        QCOMPARE(info.size(), QSize(473, 579));
        // Centred to within a frame's rounding.
        QVERIFY((info.frameGeometry().center() - info.screen()->availableGeometry().center()).manhattanLength() <= 4);
        QCOMPARE(child<QLabel>(&info, "lnkWeb")->text(), MakerContactAddress());
        QVERIFY(child<QWidget>(&info, "imgLogo"));

        TfrmSplash splash(&owner);
        splash.show();
        QCOMPARE(splash.windowTitle(), " Causaria - " + MakerNotice());
        QCOMPARE(splash.size(), QSize(661, 467));
        // Four pixels of Manhattan distance allow for the frame's rounding.
        QVERIFY((splash.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 4);
        QCOMPARE(child<QLabel>(&splash, "lnkWeb")->text(), MakerWebAddress());
        // The logo keeps a fixed place inside the splash window.
        QCOMPARE(child<QWidget>(&splash, "imgLogo")->geometry(), QRect(8, 8, 625, 380));
        QCOMPARE(child<QPushButton>(&splash, "btnChiudi")->text(), "Chiudi");
    }
};

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"

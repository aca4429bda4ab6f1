/*
 * Tests TfrmGuida through its static ShowTopic call and through windows built directly. ShowTopic
 * is driven by the modal hook, which reads the title, text, panel and size and then clicks
 * btnChiudi. Other tests check that Escape leaves the window open, that lnkWeb and imgPDF both
 * open Guida.pdf in the test folder, and that pressing the picture recolours the link.
 */
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Modal.h"
#include "common/help/TfrmGuida.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

class TestGuida : public QObject
{
    Q_OBJECT
private slots:
    void showsTitleAndTextAndIsFreedAfterChiudi()
    {
        TestEnvironment env;
        QWidget owner;
        QPointer<QDialog> seen;
        QString title, text;
        QSize size;
        QRect panel;
        SetModalDriverForTests([&](QDialog &dialog) {
            seen = &dialog;
            panel = child<QWidget>(&dialog, "panContainer")->geometry();
            title = child<QLabel>(&dialog, "lblTitolo")->text();
            text = child<QPlainTextEdit>(&dialog, "txtGuida")->toPlainText();
            size = dialog.size();
            QVERIFY(dialog.isVisible());
            child<QPushButton>(&dialog, "btnChiudi")->click();
            QVERIFY(!dialog.isVisible());
        });
        // The text is given with CRLF pairs so that the test can check how line ends are shown.
        TfrmGuida::ShowTopic(&owner, "Applicazione Anagrafica Clienti.", "Uno.\r\n\r\nDue.");
        QCOMPARE(title, QStringLiteral("Applicazione Anagrafica Clienti."));
        // Each "\r\n" becomes a single "\n", so "Uno.\r\n\r\nDue." reads "Uno.\n\nDue.".
        QCOMPARE(text, QStringLiteral("Uno.\n\nDue."));
        QCOMPARE(size, QSize(676, 598));
        // The panel stays in the middle of the window at its shown size.
        QCOMPARE(panel.center(), QRect(QPoint(0, 0), size).center());
        // The QPointer has gone null, so the dialog was deleted by the time ShowTopic returned.
        QVERIFY(seen.isNull());
    }

    void escapeDoesNotClose()
    {
        TestEnvironment env;
        TfrmGuida window(nullptr);
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    }

    void linkAndPictureOpenTheManual()
    {
        TestEnvironment env;
        TfrmGuida window(nullptr);
        window.show();
        QTest::mouseClick(window.lnkWeb, Qt::LeftButton);
        QTest::mouseClick(window.imgPDF, Qt::LeftButton);
        // Each click opens the same manual, so two clicks record the path twice.
        QCOMPARE(env.opened, QStringList({env.path("Guida.pdf"), env.path("Guida.pdf")}));
    }

    void linkTurnsOrangeWhileHeld()
    {
        TfrmGuida window(nullptr);
        window.show();
        // The press goes to the picture, but the colour is read from the link label.
        QTest::mousePress(window.imgPDF, Qt::LeftButton);
        QCOMPARE(window.lnkWeb->palette().color(QPalette::WindowText), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(window.imgPDF, Qt::LeftButton);
        QCOMPARE(window.lnkWeb->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x8B));
    }
};

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"

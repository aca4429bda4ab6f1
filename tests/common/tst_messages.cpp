#include "common/platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The real boxes, without a recorder: what the user reads and which buttons close them.
class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    // A CR and LF side by side are one line break, as the texts were written; a box
    // showing LF CR LF CR as two blank lines would split the message apart.
    void eachLineBreakShowsOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LF CR LF CR") << QStringLiteral("Attenzione: uno.\n\r\n\rDue.")
                                     << QStringLiteral("Attenzione: uno.\n\nDue.");
        QTest::newRow("CR LF CR LF") << QStringLiteral("Uno.\r\n\r\nDue.") << QStringLiteral("Uno.\n\nDue.");
        QTest::newRow("single LF") << QStringLiteral("Uno.\nDue.") << QStringLiteral("Uno.\nDue.");
        QTest::newRow("no break") << QStringLiteral("Uno.") << QStringLiteral("Uno.");
    }
    void eachLineBreakShowsOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QString seen;
        QTimer::singleShot(0, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                    seen = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        ShowWarning(text);
        QCOMPARE(seen, shown);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"

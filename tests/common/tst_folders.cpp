/*
 * Tests the client and case folder dialogs by installing a modal driver that inspects each shown
 * dialog and clicks its buttons in place of a user. The tests check several paths: the folder name
 * comes from the trimmed position and is created and then opened, an existing folder keeps its
 * files, and a file that holds the folder's name leaves the dialog open with one warning. They
 * also check that btnChiudi creates nothing and that a blank position is refused with a warning
 * before any dialog is shown.
 */
#include "common/platform/Modal.h"
#include "common/fields/TfrmCartella.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
// The "client" kind goes to TfrmCartella, and any other text goes to TfrmCartellaPratiche, so
// "case" in the data rows picks the second.
void runFolderDialog(const QString &kind, QWidget *owner, const QString &position)
{
    if (kind == "client")
        TfrmCartella::Run(owner, position);
    else
        TfrmCartellaPratiche::Run(owner, position);
}

// When a counter is passed, it must outlive the dialog run, because the driver keeps only its
// address.
void clickOnShow(const QString &button, int *shown = nullptr)
{
    SetModalDriverForTests([button, shown](QDialog &dialog) {
        if (shown)
            ++*shown;
        child<QPushButton>(&dialog, button)->click();
        // The button being clicked must be one that ends the dialog. A QVERIFY failure here leaves
        // only the lambda, and QTest still records it.
        QVERIFY(!dialog.isVisible());
    });
}
} // namespace

class TestFolders : public QObject
{
    Q_OBJECT
private slots:
    void opensTheFolderOfThePosition_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("folder");
        QTest::newRow("client") << "client" << "7" << "Cliente_7";
        // The blanks around " 12 " are dropped before the folder name is formed, so the expected
        // folder is Cliente_12 and not a name with spaces.
        QTest::newRow("client, blanks around") << "client" << "  12 " << "Cliente_12";
        QTest::newRow("case") << "case" << "7" << "Pratica_7";
    }

    void opensTheFolderOfThePosition()
    {
        QFETCH(QString, kind);
        QFETCH(QString, position);
        QFETCH(QString, folder);
        TestEnvironment env;
        QWidget owner;
        QString memory, rigo02;
        // The labels are read before the click because the dialog is no longer visible after
        // btnApriCartella.
        SetModalDriverForTests([&](QDialog &dialog) {
            memory = child<QLabel>(&dialog, "lblMemory")->text();
            rigo02 = child<QLabel>(&dialog, "lblRigo02")->text();
            child<QPushButton>(&dialog, "btnApriCartella")->click();
            QVERIFY(!dialog.isVisible());
        });
        runFolderDialog(kind, &owner, position);
        // The label shows only the position: "Cliente_12".mid(8) is "12" and "Pratica_7".mid(8) is
        // "7".
        QCOMPARE(memory, folder.mid(8));
        QCOMPARE(rigo02, kind == "client" ? QStringLiteral("riferito al Cliente.")
                                          : QStringLiteral("documento riferito alla pratica."));
        // Exactly one folder is opened, and it is the one built from the position.
        QCOMPARE(env.opened, QStringList({env.path(folder)}));
        QVERIFY(QDir(env.path(folder)).exists());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void existingFolderKeepsItsFiles()
    {
        TestEnvironment env;
        // The folder and a file inside it exist before either run, so the dialog must reuse the
        // folder rather than replace it.
        QDir().mkpath(env.path("Pratica_7"));
        env.writeFile("Pratica_7/ricorso.pdf", "%PDF");
        // A single driver answers both runs below, which is why two openings are expected.
        clickOnShow("btnApriCartella");
        TfrmCartellaPratiche::Run(nullptr, "7");
        TfrmCartellaPratiche::Run(nullptr, "7");
        QCOMPARE(env.readFile("Pratica_7/ricorso.pdf"), QByteArray("%PDF"));
        QCOMPARE(env.opened, QStringList({env.path("Pratica_7"), env.path("Pratica_7")}));
        // No other entry appears beside Pratica_7, so reusing the folder creates nothing new.
        QCOMPARE(QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Pratica_7"}));
    }

    // Something that is not a folder holds the folder's name: the folder cannot be made.
    void folderThatCannotBeMadeIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("client") << "client" << "Cliente_7";
        QTest::newRow("case") << "case" << "Pratica_7";
    }

    void folderThatCannotBeMadeIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, folder);
        TestEnvironment env;
        // A plain file takes the folder's name, so the folder cannot be made at that path.
        env.writeFile(folder, "not a folder");
        bool stayedOpen = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            child<QPushButton>(&dialog, "btnApriCartella")->click();
            // Visibility is read between the two clicks because a failed creation keeps the dialog
            // open, and btnChiudi is then needed to end the run.
            stayedOpen = dialog.isVisible();
            child<QPushButton>(&dialog, "btnChiudi")->click();
        });
        runFolderDialog(kind, nullptr, "7");
        QVERIFY(stayedOpen);
        QVERIFY(env.opened.isEmpty());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Attenzione: il sistema non permette di creare la cartella abbinata alla scheda "
                                "corrente.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella "
                                "di installazione del programma."));
        // The file that blocked the folder keeps its content.
        QCOMPARE(env.readFile(folder), QByteArray("not a folder"));
    }

    void chiudiCreatesAndOpensNothing()
    {
        TestEnvironment env;
        clickOnShow("btnChiudi");
        TfrmCartella::Run(nullptr, "3");
        QVERIFY(env.opened.isEmpty());
        // Closing leaves the test folder empty.
        QVERIFY(QDir(env.folder()).isEmpty());
    }

    void newRecordIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("warning");
        const QString client = QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire "
                                              "soltanto dopo che la scheda è stata inserita in archivio.");
        const QString pratica = QStringLiteral("Attenzione: l'abbinamento di una cartella ad una pratica può avvenire "
                                               "soltanto dopo che la scheda è stata inserita in archivio.");
        QTest::newRow("client") << "client" << "" << client;
        QTest::newRow("client, blanks") << "client" << "   " << client;
        QTest::newRow("case") << "case" << "" << pratica;
    }

    void newRecordIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, position);
        QFETCH(QString, warning);
        TestEnvironment env;
        int shown = 0;
        // The counter counts shows of the dialog, and a refused record must never reach it.
        clickOnShow("btnApriCartella", &shown);
        runFolderDialog(kind, nullptr, position);
        // A count of zero shows the refusal comes before the dialog is shown, with the warning
        // given in its place.
        QCOMPARE(shown, 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), warning);
        QVERIFY(env.opened.isEmpty());
        QVERIFY(QDir(env.folder()).isEmpty());
    }
};

QTEST_MAIN(TestFolders)
#include "tst_folders.moc"

/*
 * Runs TMisc::Open on texts with blanks, quotes, shell syntax, a leading dash, a mail link and
 * accented letters. A script named xdg-open is put first on PATH and records how many arguments it
 * got and what the first one was. Passing means each text reached the program as exactly one
 * argument, unchanged, and no shell command inside it ran.
 */
#include "common/platform/Misc.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The real opener is started, with a stand-in xdg-open first on the PATH that writes
// down the arguments it received.
class TestOpener : public QObject
{
    Q_OBJECT
private slots:
    void awkwardTextsArriveAsOneUnchangedArgument_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("blanks") << "/tmp/Cliente 1/atto di citazione.pdf";
        QTest::newRow("quotes") << "/tmp/l'atto \"finale\".pdf";
        QTest::newRow("semicolon and substitution") << "/tmp/a;touch PWNED;$(touch PWNED2)`touch PWNED3`.pdf";
        QTest::newRow("leading dash") << "--help";
        QTest::newRow("mail link") << "mailto:a@b.example?subject=Software Causaria&body=Salve, informazioni:";
        QTest::newRow("accented") << "/tmp/perché è così.odt";
    }
    void awkwardTextsArriveAsOneUnchangedArgument()
    {
        QFETCH(QString, text);
        TestEnvironment env;
        TMisc::SetOpenerForTests({});
        // The script writes to args.tmp and only then renames it to args, so the polling below
        // never reads a half-written file.
        env.writeFile("xdg-open", "#!/bin/sh\ncd \"$(dirname \"$0\")\"\nprintf '%s\\n' \"$#\" > args.tmp\n"
                                  "printf '%s' \"$1\" >> args.tmp\nmv args.tmp args\n");
        QFile::setPermissions(env.path("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        const QString oldFolder = QDir::currentPath();
        qputenv("PATH", env.folder().toLocal8Bit() + ":" + oldPath);
        QDir::setCurrent(env.folder()); // where a shell would have run the commands
        TMisc::Open(text);
        QDir::setCurrent(oldFolder);
        qputenv("PATH", oldPath);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(env.path("args")), 10000);
        QCOMPARE(QString::fromUtf8(env.readFile("args")), "1\n" + text);
        // Each touch in the semicolon row would have created one of these files in the folder made
        // current above.
        for (const char *name : {"PWNED", "PWNED2", "PWNED3"})
            QVERIFY(!QFile::exists(env.path(name)));
    }
};

QTEST_GUILESS_MAIN(TestOpener)
#include "tst_opener.moc"

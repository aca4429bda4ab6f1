/*
 * Tests TIniFile, which holds an INI file's lines in memory and writes them only when UpdateFile
 * is called. Names are matched without regard to case or surrounding blanks, and the file's own
 * spelling is kept. Files read as UTF-8, windows-1252 or marked UTF-16 are rewritten as UTF-8 with
 * a leading mark and LF line ends, with one blank line after each section. A failed write returns
 * false and leaves the earlier file unchanged.
 */
#include "common/platform/IniFile.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTest>

namespace {
// These are the UTF-8 byte order mark bytes, which every rewritten file starts with.
const QByteArray Bom("\xEF\xBB\xBF");
}

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void newFileIsLaidOutWithBomLfAndEmptyLines()
    {
        TestEnvironment env;
        TIniFile ini(env.path("Causaria.ini"));
        QVERIFY(ini.ReadOk());
        QCOMPARE(ini.Contents(), Bom); // an empty file is the mark alone
        ini.WriteString("Numerazione Protocollo", "Inizio", "1");
        ini.WriteString("Numerazione Protocollo", "Indicazione Anno Solare", u"S\u00ec"_qs);
        ini.WriteString("Protocollo Documenti", "Ufficio", "Segreteria");
        QVERIFY(ini.UpdateFile());
        QCOMPARE(env.readFile("Causaria.ini"),
                 Bom + "[Numerazione Protocollo]\nInizio=1\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                       "[Protocollo Documenti]\nUfficio=Segreteria\n\n");
    }

    void editingKeepsOrderSpellingAndComments()
    {
        TestEnvironment env;
        // The input has CRLF ends, blanks around a key and value, a run of blank lines, a
        // bracketed name with spaces and a line that is not a key.
        env.writeFile("a.ini", "; note\r\n[Uno]\r\n  Alfa = 1 \r\nBeta=2\r\n\r\n\r\n[ Due ]\r\nGamma=3\r\nriga libera\r\n");
        TIniFile ini(env.path("a.ini"));
        QCOMPARE(ini.ReadString("uno", "ALFA"), "1");
        QCOMPARE(ini.ReadString(" DUE ", " gamma "), "3");
        QCOMPARE(ini.ReadString("Due", "Delta", "x"), "x");
        QCOMPARE(ini.ReadString("Tre", "Alfa"), QString());
        ini.WriteString("UNO", "alfa", " 10 ");  // replaced in place, the file's spelling stays
        ini.WriteString("due", "Delta", "4");    // appended to its section
        ini.WriteString("Tre", "Epsilon", "5");  // a new section at the end
        // The rewrite trims " 10 " to 10 and "[ Due ]" to [Due], and it reduces the blank lines to
        // one per section end. The comment is kept and followed by a blank line, and "riga libera"
        // stays in place with Delta added after it.
        QCOMPARE(ini.Contents(), Bom + "; note\n\n[Uno]\nAlfa=10\nBeta=2\n\n[Due]\nGamma=3\nriga libera\nDelta=4\n\n"
                                       "[Tre]\nEpsilon=5\n\n");
    }

    void encodingsAreReadAndRewrittenAsUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::newRow("utf-8 with mark") << Bom + "[S]\nK=S\xC3\xAC\n" << u"S\u00ec"_qs;
        QTest::newRow("utf-8 without mark") << QByteArray("[S]\nK=S\xC3\xAC\n") << u"S\u00ec"_qs;
        QTest::newRow("windows-1252") << QByteArray("[S]\nK=S\xEC \x80\x96\x81\n") << u"S\u00ec \u20ac\u2013\u0081"_qs;
        // The length of 18 is given explicitly because the zero bytes of UTF-16 would otherwise
        // end the literal early.
        QTest::newRow("utf-16 with mark") << QByteArray("\xFF\xFE[\0S\0]\0\n\0K\0=\0S\0\xEC\0", 18) << u"S\u00ec"_qs;
        // A doubled mark at the start is read as a single one.
        QTest::newRow("utf-8, mark twice") << Bom + Bom + "[S]\nK=S\xC3\xAC\n" << u"S\u00ec"_qs;
    }

    // Marks that are not the first character, as joined or twice-saved files have them,
    // are invisible in an editor and must not hide the section or key after them.
    void markInsideTheFileIsNoPartOfAName_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("before a later section") << QByteArray("[A]\nX=1\n") + Bom + "[S]\nK=v\n";
        QTest::newRow("before a key") << QByteArray("[S]\n") + Bom + "K=v\n";
        QTest::newRow("before a key, cr only") << QByteArray("[S]\r") + Bom + " K=v\r";
        QTest::newRow("after blanks") << QByteArray("[S]\n  ") + Bom + Bom + "K=v\n";
    }
    void markInsideTheFileIsNoPartOfAName()
    {
        QFETCH(QByteArray, bytes);
        TestEnvironment env;
        env.writeFile("a.ini", bytes);
        // Each case must find K in section S even though the marks sit before the names.
        QCOMPARE(TIniFile(env.path("a.ini")).ReadString("S", "K"), "v");
    }
    void encodingsAreReadAndRewrittenAsUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        TestEnvironment env;
        env.writeFile("a.ini", bytes);
        TIniFile ini(env.path("a.ini"));
        QCOMPARE(ini.ReadString("S", "K"), value);
        QVERIFY(ini.UpdateFile());
        QCOMPARE(env.readFile("a.ini"), Bom + "[S]\nK=" + value.toUtf8() + "\n\n");
    }

    void nothingIsWrittenUnlessAsked()
    {
        TestEnvironment env;
        {
            TIniFile ini(env.path("a.ini"));
            ini.WriteString("S", "K", "V");
        }
        // Dropping the object without UpdateFile writes nothing, so the file never comes to exist.
        QVERIFY(!QFile::exists(env.path("a.ini")));
    }

    void failedWriteIsReportedAndLeavesTheOldFile()
    {
        TestEnvironment env;
        // A folder with the file's name makes both the read and the write fail.
        QVERIFY(QDir(env.folder()).mkdir("a.ini"));
        TIniFile blocked(env.path("a.ini"));
        QVERIFY(!blocked.ReadOk()); // a folder is not a readable file
        blocked.WriteString("S", "K", "V");
        QVERIFY(!blocked.UpdateFile());
        QVERIFY(QFileInfo(env.path("a.ini")).isDir());
        // The failed write leaves no stray file in the test folder.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList());

        const QByteArray old = Bom + "[S]\nK=V\n\n";
        env.writeFile("b.ini", old);
        TIniFile ini(env.path("b.ini"));
        ini.WriteString("S", "K", QString(200, QLatin1Char('x')));
        {
            // The limit holds only inside this block, and the 200-character value puts the file
            // past it.
            FileSizeLimit limit(100);
            QVERIFY(!ini.UpdateFile());
        }
        QCOMPARE(env.readFile("b.ini"), old);
        // After the refused write only b.ini remains, with its old bytes.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{"b.ini"});
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"

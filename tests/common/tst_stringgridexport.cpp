/*
 * Tests the builder that turns a grid of strings into an HTML table readable as a spreadsheet, and
 * the function that writes those bytes to a file. Expected output is assembled from a fixed head,
 * a bold header row made from Columns, one data row per grid row and the closing tags, so every
 * case compares whole byte arrays. Cell texts are trimmed, encoded in the single-byte page
 * declared in the head, and escaped for markup. Writing is checked for replacing an existing file
 * and for failing on a directory path, a missing folder, a full device and a size limit.
 */
#include "common/export/StringGridExport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The sheet name comes from the first argument, and the declared charset matches the single-byte
// encoding of the cells.
const QByteArray Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Foglio</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
    "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

// The header cells take their widths from Columns, and the header text is encoded as single bytes
// like the cells.
const QByteArray HeaderRow =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Citt\xE0</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Note</td></tr>";

const QByteArray Tail = "</table></body></html>";

// Captions paired with widths; every row is exported with exactly these two cells.
const QList<ExportColumn> Columns = {{QStringLiteral("Città"), 250}, {QStringLiteral("Note"), 200}};

// Every data cell gets the same left-aligned markup with the same sdnum attribute, so only the
// cell texts differ between rows.
QByteArray DataRow(const QByteArray &first, const QByteArray &second)
{
    return "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + first
        + "</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + second + "</td></tr>";
}

} // namespace

class TestStringGridExport : public QObject
{
    Q_OBJECT
private slots:
    void emptyGridGivesHeaderRowAndClosingTagsOnOneLine()
    {
        // With no rows only the header row is written, and no line break appears anywhere in the
        // output.
        const QByteArray bytes = StringGridExport(QStringLiteral("Foglio"), Columns, {});
        QCOMPARE(bytes, Head + HeaderRow + Tail);
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(!bytes.contains('\n'));
    }

    void cellTexts_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("trimmed") << QStringLiteral(" \t Rossi  ") << QByteArray("Rossi");
        QTest::newRow("accents as single bytes") << QStringLiteral("Modalità: Sì") << QByteArray("Modalit\xE0: S\xEC");
        QTest::newRow("euro") << QStringLiteral("€ 10") << QByteArray("\x80 10");
        // <, & and > are replaced with entities.
        QTest::newRow("markup escaped") << QStringLiteral("importo < 100 & > 5")
                                        << QByteArray("importo &lt; 100 &amp; &gt; 5");
        // Escaping keeps a cell from closing the table or opening a comment.
        QTest::newRow("closing tag cannot end the table") << QStringLiteral("</table><!--")
                                                          << QByteArray("&lt;/table&gt;&lt;!--");
        // Quotes are left as typed.
        QTest::newRow("quotes kept") << QStringLiteral("\"A\" 'B'") << QByteArray("\"A\" 'B'");
        QTest::newRow("outside the code page") << QStringLiteral("Δ") << QByteArray("?");
        // Leading zeros stay.
        QTest::newRow("numbers stay text") << QStringLiteral("00123") << QByteArray("00123");
        // A blank cell becomes an empty cell.
        QTest::newRow("blank") << QStringLiteral(" \t ") << QByteArray();
        // A character beyond 16 bits is one "?", also beside an escaped sign; a lone
        // half of one is a "?" of its own.
        QTest::newRow("pair beside escapes") << QString::fromUtf8("<\U0001F600>&\U0001F600") << QByteArray("&lt;?&gt;&amp;?");
        QTest::newRow("lone halves") << (QString(QChar(0xD83D)) + "<" + QChar(0xDE00)) << QByteArray("?&lt;?");
    }

    void cellTexts()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, written);
        // The cell under test goes in the first column, with "x" in the second.
        const QByteArray bytes = StringGridExport(QStringLiteral("Foglio"), Columns, {{cell, QStringLiteral("x")}});
        QCOMPARE(bytes, Head + HeaderRow + DataRow(written, "x") + Tail);
    }

    void rowsInOrderEachWithEveryColumn()
    {
        // A short row gives empty cells; texts beyond the columns are not exported.
        const QByteArray bytes = StringGridExport(
            QStringLiteral("Foglio"), Columns,
            {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")},
             {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")}});
        // Rows keep their order, the short row gets an empty second cell, and "f" is dropped.
        QCOMPARE(bytes, Head + HeaderRow + DataRow("a", "b") + DataRow("c", "") + DataRow("d", "e") + Tail);
    }

    void writeReplacesTheFile()
    {
        TestEnvironment env;
        // A longer file already exists, so the check shows the write replaces the whole content
        // instead of overwriting only the first bytes.
        env.writeFile("Prova.xls", QByteArray(100, 'x'));
        QVERIFY(WriteExportFile(env.path("Prova.xls"), "abc"));
        QCOMPARE(env.readFile("Prova.xls"), QByteArray("abc"));
    }

    void writeFailsWhereTheFileCannotBe()
    {
        TestEnvironment env;
        // A directory at the target path stops the file from being opened.
        QVERIFY(QDir(env.folder()).mkdir("Prova.xls"));
        QVERIFY(!WriteExportFile(env.path("Prova.xls"), "abc"));
        // A missing folder is not created.
        QVERIFY(!WriteExportFile(env.path("manca/Prova.xls"), "abc"));
        // A full disk: opening works, the write does not reach the file.
        QVERIFY(!WriteExportFile(QStringLiteral("/dev/full"), "abc"));
    }

    void shortWriteFailsAndKeepsWhatWasWritten()
    {
        TestEnvironment env;
        {
            // The limit lasts only for this block, and the file read afterwards keeps the four
            // bytes that were written.
            FileSizeLimit limit(4);
            QVERIFY(!WriteExportFile(env.path("Prova.xls"), "abcdefgh"));
        }
        QCOMPARE(env.readFile("Prova.xls"), QByteArray("abcd"));
    }
};

QTEST_MAIN(TestStringGridExport)
#include "tst_stringgridexport.moc"

#include "common/export/StringGridExport.h"
#include "common/records/Windows1252.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QTest>

namespace {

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

const QByteArray HeaderRow =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Citt\xE0</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Note</td></tr>";

const QByteArray Tail = "</table></body></html>";

const QList<ExportColumn> Columns = {{QStringLiteral("Città"), 250}, {QStringLiteral("Note"), 200}};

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
        QTest::newRow("markup escaped") << QStringLiteral("importo < 100 & > 5")
                                        << QByteArray("importo &lt; 100 &amp; &gt; 5");
        QTest::newRow("closing tag cannot end the table") << QStringLiteral("</table><!--")
                                                          << QByteArray("&lt;/table&gt;&lt;!--");
        QTest::newRow("quotes kept") << QStringLiteral("\"A\" 'B'") << QByteArray("\"A\" 'B'");
        QTest::newRow("outside the code page") << QStringLiteral("Δ") << QByteArray("?");
        QTest::newRow("numbers stay text") << QStringLiteral("00123") << QByteArray("00123");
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
        const QByteArray bytes = StringGridExport(QStringLiteral("Foglio"), Columns, {{cell, QStringLiteral("x")}});
        QCOMPARE(bytes, Head + HeaderRow + DataRow(written, "x") + Tail);

        // A cell handed on still in the code page, as the grid keeps what it read, is
        // trimmed and escaped alike.
        if (IsWindows1252(cell)) {
            QByteArray piecewise;
            QVERIFY(StringGridExport(
                QStringLiteral("Foglio"), Columns, 1,
                [&cell](qsizetype, ExportRow &cells) {
                    cells.cell(QByteArrayView(EncodeWindows1252(cell)));
                    cells.cell(QByteArrayView("x"));
                },
                [&piecewise](QByteArrayView piece) {
                    piecewise += piece;
                    return true;
                }));
            QCOMPARE(piecewise, bytes);
        }
    }

    // A large grid reaches the file in pieces, none near its whole size; a piece that
    // cannot be written stops the writer there.
    void largeGridGoesOutInPieces()
    {
        QList<QStringList> rows;
        for (int r = 0; r < 20000; ++r)
            rows.append({QString(40, QLatin1Char('a')), QString::number(r)});
        const QByteArray whole = StringGridExport(QStringLiteral("Foglio"), Columns, rows);
        QVERIFY(whole.size() > 2000000);
        const ExportRows cellsOf = [&rows](qsizetype r, ExportRow &cells) {
            for (const QString &text : rows.at(r))
                cells.cell(QStringView(text));
        };
        QList<qsizetype> pieces;
        QByteArray joined;
        QVERIFY(StringGridExport(QStringLiteral("Foglio"), Columns, rows.size(), cellsOf, [&](QByteArrayView piece) {
            pieces.append(piece.size());
            joined += piece;
            return true;
        }));
        QCOMPARE(joined, whole);
        QVERIFY(pieces.size() > 1);
        QVERIFY(*std::max_element(pieces.cbegin(), pieces.cend()) < 1200000);

        int handed = 0;
        QVERIFY(!StringGridExport(QStringLiteral("Foglio"), Columns, rows.size(), cellsOf, [&handed](QByteArrayView) {
            ++handed;
            return false;
        }));
        QCOMPARE(handed, 1);
    }

    void rowsInOrderEachWithEveryColumn()
    {
        // A short row gives empty cells; texts beyond the columns are not exported.
        const QByteArray bytes = StringGridExport(
            QStringLiteral("Foglio"), Columns,
            {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")},
             {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")}});
        QCOMPARE(bytes, Head + HeaderRow + DataRow("a", "b") + DataRow("c", "") + DataRow("d", "e") + Tail);
    }

    void writeReplacesTheFile()
    {
        TestEnvironment env;
        env.writeFile("Prova.xls", QByteArray(100, 'x'));
        QVERIFY(WriteExportFile(env.path("Prova.xls"), "abc"));
        QCOMPARE(env.readFile("Prova.xls"), QByteArray("abc"));
    }

    void writeFailsWhereTheFileCannotBe()
    {
        TestEnvironment env;
        QVERIFY(QDir(env.folder()).mkdir("Prova.xls"));
        QVERIFY(!WriteExportFile(env.path("Prova.xls"), "abc"));
        QVERIFY(!WriteExportFile(env.path("manca/Prova.xls"), "abc"));
        // A full disk: opening works, the write does not reach the file.
        QVERIFY(!WriteExportFile(QStringLiteral("/dev/full"), "abc"));
    }

    void shortWriteFailsAndKeepsWhatWasWritten()
    {
        TestEnvironment env;
        {
            FileSizeLimit limit(4);
            QVERIFY(!WriteExportFile(env.path("Prova.xls"), "abcdefgh"));
        }
        QCOMPARE(env.readFile("Prova.xls"), QByteArray("abcd"));
    }

    // LibreOffice ignores x:str and would read a text of digits as a number, dropping its
    // leading zeros; the cell's own text mark keeps it text. Checked through LibreOffice
    // itself where it is installed.
    void libreOfficeKeepsTextsOfDigits()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        TestEnvironment env;
        const QList<ExportColumn> columns = {{QStringLiteral("Partita IVA"), 200}, {QStringLiteral("Codice"), 200}};
        QVERIFY(WriteExportFile(env.path("Prova.xls"),
                                StringGridExport(QStringLiteral("Foglio"), columns,
                                                 {{QStringLiteral("01114601006"), QStringLiteral("007")}})));
        QProcess convert;
        convert.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + env.path("profilo"),
                                QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                                QStringLiteral("--outdir"), env.folder(), env.path("Prova.xls")});
        QVERIFY(convert.waitForFinished(120000));
        QCOMPARE(env.readFile("Prova.csv"), QByteArray("Partita IVA,Codice\n01114601006,007\n"));
    }
};

QTEST_MAIN(TestStringGridExport)
#include "tst_stringgridexport.moc"

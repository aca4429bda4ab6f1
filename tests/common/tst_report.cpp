/*
 * Tests the report templates and printing. It checks which named memos and bands each template
 * holds, and how a list template sizes itself from its lines. It checks how PrintList lays lines
 * over pages, with the title first and the dated footer last, and how over-long lines are cut. It
 * also checks how printing obeys the dialog's page range, copies and cancel, and reports a printer
 * that cannot start. Output goes through PrintCapture into the test folder, and most tests fix the
 * clock first so the footer's text is known.
 */
#include "common/platform/Clock.h"
#include "common/print/ReportTemplates.h"
#include "common/records/ValueTexts.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFontMetricsF>

using namespace report;

namespace {

// Builds count distinct lines with a three-digit number, such as "Riga 007 ...", and runs of two
// blanks that the page-flow test collapses before searching.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga %1  C.F. RSSMRA80A01H501U  Note: voce numero %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

void fixMarch5()
{
    // Fixes the moment the printed footers show, so their text can be compared exactly.
    FixClock(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 12)));
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void everyNameTheProgramFillsIsInItsTemplate()
    {
        ReportTemplate sheet = MakeSchedaInformativa();
        QStringList names{"txtTitolo", "txtCalce"};
        // Each of the 24 rows has a title memo and a text memo, zero-padded: n = 7 gives
        // titCampo07 and txtCampo07.
        for (int n = 1; n <= 24; ++n)
            names << QStringLiteral("titCampo%1").arg(n, 2, 10, QLatin1Char('0'))
                  << QStringLiteral("txtCampo%1").arg(n, 2, 10, QLatin1Char('0'));
        for (const QString &name : names)
            QVERIFY2(sheet.memo(name), qPrintable(name));
        QCOMPARE(sheet.memo("txtTitolo")->text(), QStringLiteral("Titolo Scheda"));
        QCOMPARE(sheet.memo("txtCampo07")->text(), QStringLiteral("Campo 7"));

        ReportTemplate list = MakeRiepilogoDati();
        for (const char *name : {"txtTitolo", "txtRiepilogo", "txtPagina"})
            QVERIFY2(list.memo(name), qPrintable(name));
        // Bands and memos are looked up separately: MasterData is found as a band but not as a
        // memo, and txtRiepilogo the other way round.
        QVERIFY(list.band("MasterData"));
        QVERIFY(!list.memo("MasterData"));
        QVERIFY(!list.band("txtRiepilogo"));

        // Besides the memo named in each label pair, a card gets a footer memo and titArcataSup,
        // which shows the second heading given here.
        ReportTemplate card = MakeCardTemplate("Scheda Servizio", "SCHEDA SERVIZIO PRESTATO",
                                               {{"Codice ID servizio:", "txtID"}, {"Tipologia:", "txtTipologia"}});
        QVERIFY(card.memo("txtID") && card.memo("txtTipologia") && card.memo("txtCalce") && card.memo("titArcataSup"));
        QCOMPARE(card.memo("titArcataSup")->text(), QStringLiteral("SCHEDA SERVIZIO PRESTATO"));
    }

    void listHeightsFollowTheLineCount_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("memo");
        QTest::addColumn<double>("band");
        QTest::newRow("empty") << 0 << 0.0 << 10.0;
        // In each row a line adds 12.822 to the memo and the band is 10 taller, so 200 lines give
        // 200 × 12.822 = 2564.4 and 2574.4.
        QTest::newRow("one") << 1 << 12.822 << 22.822;
        QTest::newRow("200") << 200 << 2564.4 << 2574.4;
    }
    void listHeightsFollowTheLineCount()
    {
        QFETCH(int, lines);
        QFETCH(double, memo);
        QFETCH(double, band);
        ReportTemplate list = MakeRiepilogoDati();
        // Filled twice, as a window printing again does: the lines never double.
        FillList(list, "Titolo", numberedLines(lines));
        FillList(list, "Titolo", numberedLines(lines));
        QCOMPARE(list.memo("txtRiepilogo")->lineCount(), lines);
        // Heights are compared within 1e-9 because they are sums of fractional line heights.
        QVERIFY(qAbs(list.memo("txtRiepilogo")->height() - memo) < 1e-9);
        QVERIFY(qAbs(list.band("MasterData")->height() - band) < 1e-9);
    }

    void emptyListPrintsOneLandscapePageWithTitleAndFooter()
    {
        TestEnvironment env;
        fixMarch5();
        PrintCapture printed(env.folder());
        PrintList(nullptr, "Riepilogo Clienti in archivio", {});
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 1);
        // Width before height means the list prints A4 landscape; the sheet test below expects
        // portrait.
        QCOMPARE(PrintCapture::pageSize(printed.files[0], 1), QStringLiteral("842 x 595 pts (A4)"));
        const QString text = printed.text();
        QVERIFY(text.contains("Riepilogo Clienti in archivio"));
        QVERIFY(text.contains("Stampa eseguita in data 05/03/2026"));
        QVERIFY(text.indexOf("Riepilogo Clienti") < text.indexOf("Stampa eseguita"));
    }

    void longListFlowsOverPagesTitleFirstFooterLast()
    {
        TestEnvironment env;
        fixMarch5();
        PrintCapture printed(env.folder());
        const QStringList lines = numberedLines(200);
        PrintList(nullptr, "Registro servizi", lines);
        // Printing twice must give two files with the same text, checked at the end, so a second
        // print starts from the same state.
        PrintList(nullptr, "Registro servizi", lines);
        QCOMPARE(printed.files.size(), 2);
        const int pages = PrintCapture::pageCount(printed.files[0]);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        QString all;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PrintCapture::text(printed.files[0], page);
            // The title belongs to the first page only, and the footer to the last page only.
            QCOMPARE(text.contains("Registro servizi"), page == 1);
            QCOMPARE(text.contains("Stampa eseguita in data 05/03/2026"), page == pages);
            all += text;
        }
        // Every line once, in order, and the footer after the last.
        qsizetype at = 0;
        for (const QString &line : lines) {
            // Runs of blanks in the expected line are collapsed to one before searching the
            // printed text.
            const QString simple = QString(line).replace(QRegularExpression(" +"), " ");
            const qsizetype found = all.indexOf(simple, at);
            // Searching from the end of the previous match enforces the order, and a count of one
            // shows no line was printed twice across a page break.
            QVERIFY2(found >= at, qPrintable(simple));
            QCOMPARE(all.count(simple), 1);
            at = found + simple.size();
        }
        QVERIFY(all.indexOf("Stampa eseguita", at) > 0);
        QCOMPARE(PrintCapture::text(printed.files[1]), PrintCapture::text(printed.files[0]));
    }

    void footerMovesToANewPageWhenTheLastPageIsFull()
    {
        // The first page takes the title and as many lines as fit; a list that fills it
        // exactly leaves the footer to a page of its own.
        ReportTemplate list = MakeRiepilogoDati();
        FillList(list, "T", numberedLines(1));
        const double printable = list.pages[0].printableSize().height();
        // Lines that fit on the first page: its printable height less 8, divided by one line's
        // height in millimetres, rounded down by the int cast.
        const int firstPageLines = int((printable - 8) / (ListLineUnits / UnitsPerMm));
        FillList(list, "T", numberedLines(firstPageLines));
        // prepare lays the filled template out into pages; the second page must hold nothing but
        // the footer.
        list.prepare();
        QCOMPARE(list.preparedPages().size(), 2);
        QVERIFY(list.preparedPages()[0].texts().contains(numberedLines(firstPageLines).last()));
        QCOMPARE(list.preparedPages()[1].texts(), QStringList{"Stampa eseguita in data " + DateText(Today())});
    }

    void programTextsArePrintedLiterallyOnlyTemplateTextsExpandDate()
    {
        TestEnvironment env;
        fixMarch5();
        PrintCapture printed(env.folder());
        // The title and the line carry bracketed placeholder text that must print as given; only
        // the template's own footer expands its date field.
        PrintList(nullptr, "Titolo [DATE] {x}", {"Nota: [DATE] e [PAGE#] restano come sono"});
        const QString text = printed.text();
        QVERIFY(text.contains("Titolo [DATE] {x}"));
        QVERIFY(text.contains("Nota: [DATE] e [PAGE#] restano come sono"));
        QVERIFY(text.contains("Stampa eseguita in data 05/03/2026"));
        QVERIFY(!text.contains("Stampa eseguita in data [DATE]"));
    }

    void longTextIsCutAtTheRightEdgeNeverWrapped()
    {
        const QString longLine = QString("ABCDEFGHIJ").repeated(30) + "FINE";
        ReportTemplate list = MakeRiepilogoDati();
        FillList(list, "T", {longLine, "dopo"});
        list.prepare();
        const QStringList texts = list.preparedPages()[0].texts();
        // The four texts are the title, the cut long line, "dopo" and the footer, so the long line
        // was not wrapped onto further lines.
        QCOMPARE(texts.size(), 4); // title, two lines, footer
        const QString cut = texts[1];
        QVERIFY(longLine.startsWith(cut));
        // Of the 304-character line, only a beginning of 141 to 169 characters is kept.
        QVERIFY2(cut.size() > 140 && cut.size() < 170, qPrintable(QString::number(cut.size())));
        QCOMPARE(texts[2], QStringLiteral("dopo"));
        // An empty text, and one that fits, stay as they are.
        TextStyle courier{"Courier New", 8, false, Qt::black, Qt::AlignLeft};
        QCOMPARE(CutToWidth(QString(), courier, 10), QString());
        QCOMPARE(CutToWidth("abc", courier, 10), QStringLiteral("abc"));
        // A zero width leaves no room even for one letter, so the result is empty.
        QCOMPARE(CutToWidth("abc", courier, 0), QString());
    }

    // The cut is the longest beginning whose measured width fits, whatever the text and
    // font: the same as measuring beginnings by halving, for proportional and fixed
    // faces, accented letters and the code page's own signs, tabs and combining marks.
    void cutIsTheLongestBeginningThatFits()
    {
        // Reference cut found by binary search over prefix lengths. The font's pixel size is in
        // hundredths of a millimetre: 8 pt gives 8 × 25.4 / 72 × 100 + 0.5, which rounds to 282
        // pixels. A width in mm is compared as widthMm × 100.
        const auto halved = [](const QString &text, const TextStyle &style, double widthMm) {
            QFont font(style.family);
            font.setPixelSize(std::max(1, int(style.points * 25.4 / 72.0 * 100 + 0.5)));
            font.setBold(style.bold);
            font.setKerning(false);
            font.setStyleStrategy(QFont::NoSubpixelAntialias);
            if (style.family == QLatin1String("Courier New"))
                font.setStyleHint(QFont::TypeWriter);
            const QFontMetricsF metrics(font);
            const auto fits = [&](qsizetype n) { return metrics.horizontalAdvance(text.left(n)) <= widthMm * 100; };
            if (fits(text.size()))
                return text;
            qsizetype fitting = 0;
            qsizetype tooLong = text.size();
            // A prefix of length fitting always fits and one of length tooLong does not, and the
            // loop stops when they are adjacent. For 10 characters of which 6 fit: 0/10, then 5
            // fits, 7 fails, 6 fits, and it stops at 6.
            while (tooLong - fitting > 1) {
                const qsizetype middle = (fitting + tooLong) / 2;
                (fits(middle) ? fitting : tooLong) = middle;
            }
            return text.left(fitting);
        };
        const QList<TextStyle> styles = {
            {"Courier New", 8, false, Qt::black, Qt::AlignLeft},
            {"Arial", 10, false, Qt::black, Qt::AlignLeft},
            {"Verdana", 9, true, Qt::black, Qt::AlignLeft},
        };
        const QStringList texts = {
            QString("Rossi Mario                   C.F. RSSMRA80A01H501U  Ditta: Fratelli Rossi & C. srl  Note: ").repeated(3),
            QString("àèéìòù ÀÈÌ Ñç ß € “virgolette” – ™ … ").repeated(6),
            QString("WWWWiiiil.l.MMMM").repeated(12),
            QString("a\tb\tc colonne\tcon tabulazioni ").repeated(6),
            QString("e\u0301 combinato, \U0001F600 fuori piano ").repeated(5),
        };
        for (const TextStyle &style : styles) {
            for (const QString &text : texts) {
                // Widths run from 0, where only the empty beginning fits, up to 400 mm.
                for (double width : {0.0, 3.0, 25.5, 80.0, 150.0, 269.0, 400.0}) {
                    QCOMPARE(CutToWidth(text, style, width), halved(text, style, width));
                }
            }
        }
        // A list memo cuts every line alike, whatever came before it.
        ReportTemplate list = MakeRiepilogoDati();
        FillList(list, "T", texts);
        list.prepare();
        const QStringList printed = list.preparedPages()[0].texts();
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(printed[i + 1], halved(texts[i], styles[0], 273 - 4 / UnitsPerMm));
    }

    void printHonoursPageRangeAndCopies()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        printed.adjust = [](QPrinter &printer) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
            printer.setCopyCount(2);
        };
        PrintList(nullptr, "Registro servizi", numberedLines(200));
        // Source pages 2 and 3, printed twice, give four output pages.
        QCOMPARE(PrintCapture::pageCount(printed.files[0]), 4);
        QVERIFY(!printed.text(1).contains("Registro servizi"));
        // Equal first and third output pages mean the whole range is printed once per copy (2, 3,
        // 2, 3), rather than each page twice in a row.
        QCOMPARE(printed.text(1), printed.text(3));
        QVERIFY(printed.text(1).contains("Riga 054"));
    }

    void cancelledDialogPrintsNothingAndAFailingPrinterIsReported()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        printed.cancel = true;
        ReportTemplate list = MakeRiepilogoDati();
        FillList(list, "T", {"a"});
        list.prepare();
        // A cancelled dialog returns Cancelled without writing a file or showing a message.
        QCOMPARE(list.print(nullptr), PrintOutcome::Cancelled);
        QVERIFY(printed.files.isEmpty());
        QVERIFY(env.messages.shown.isEmpty());

        printed.cancel = false;
        // A folder where the file should be: the printer cannot start.
        QDir(env.folder()).mkdir("stampa-2.pdf");
        // With a folder in the file's place the printer cannot start: print returns Failed and
        // shows exactly one warning with this text.
        QCOMPARE(list.print(nullptr), PrintOutcome::Failed);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: non è stato possibile avviare la stampa."));
    }

    void cardFooterHasDateAndTimeWithoutZone()
    {
        fixMarch5();
        const QString footer = CardFooterText();
        // The clock is reset before any check, so a failing check does not leave it fixed for
        // later tests.
        FixClock(QDateTime());
        QVERIFY2(footer.startsWith("Stampa eseguita in data 05/03/2026 alle ore "), qPrintable(footer));
        // The time may appear in 24-hour or 12-hour form, depending on the locale's format.
        QVERIFY2(footer.contains("14:03") || footer.contains("2:03"), qPrintable(footer));
        QVERIFY2(!footer.contains("UTC") && footer == footer.trimmed(), qPrintable(footer));
    }

    void sheetRowsNotGivenPrintBlankNeverTheDesignText()
    {
        TestEnvironment env;
        fixMarch5();
        PrintCapture printed(env.folder());
        ReportTemplate sheet = MakeSchedaInformativa();
        QList<SheetRow> rows;
        for (int n = 1; n <= 20; ++n)
            rows.append({QStringLiteral("Etichetta %1:").arg(n), QStringLiteral("Valore %1").arg(n)});
        PrintSchedaInformativa(nullptr, sheet, "SCHEDA SCADENZA / APPUNTAMENTO", rows);
        // Only twenty rows are given, so rows 21 to 24 are set to a single blank instead of
        // keeping their design text.
        QCOMPARE(sheet.memo("titCampo21")->text(), QStringLiteral(" "));
        QCOMPARE(sheet.memo("txtCampo24")->text(), QStringLiteral(" "));
        const QString text = printed.text();
        QVERIFY(text.contains("SCHEDA SCADENZA / APPUNTAMENTO"));
        QVERIFY(text.contains("Etichetta 20: Valore 20"));
        QVERIFY(!text.contains("Campo"));
        QVERIFY(!text.contains("Termine scheda"));
        QVERIFY(text.contains("Stampa eseguita in data 05/03/2026 alle ore "));
        QCOMPARE(PrintCapture::pageSize(printed.files[0], 1), QStringLiteral("595 x 842 pts (A4)"));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"

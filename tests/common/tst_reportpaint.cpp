// How a report reaches the page: lines of a fixed-pitch list painted as glyph runs, the
// wait cursor while it happens. What prints is compared with what Qt's own text drawing
// prints: the same words at the same places (pdftotext), the same pixels (pdftoppm).
#include "common/platform/Clock.h"
#include "common/print/ReportTemplates.h"
#include "common/print/ReportText.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

using namespace report;

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// Every word with its box, as pdftotext places it.
QByteArray wordsAndPlaces(const QString &pdf)
{
    QByteArray words;
    for (const QByteArray &line : run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).split('\n')) {
        if (line.contains("<word") || line.contains("<page"))
            words += line.trimmed() + '\n';
    }
    return words;
}

QImage pageImage(const QString &pdf, int page)
{
    const QString prefix = pdf + QStringLiteral("-%1").arg(page);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QString::number(page),
                                     QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                     QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

QStringList clientLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << QStringLiteral("%1 Maria Letizia  C.F. RSSMLT80A41H501Z  Ditta: Città & C. srl  Tel. 075 %2  Note: %3")
                     .arg(QStringLiteral("Rossi %1").arg(i), -12)
                     .arg(i, 6, 10, QLatin1Char('0'))
                     .arg(i % 7 == 0 ? QStringLiteral("a\tcapo") : QStringLiteral("voce %1 € “x” – ™").arg(i));
    }
    return lines;
}

} // namespace

class TestReportPaint : public QObject
{
    Q_OBJECT
private slots:
    // Each text drawn in a rectangle of its own, once through the glyph lines (where they
    // serve) and once as QPainter::drawText draws it, on pages alike.
    void glyphLinesPrintWhatTextDrawingPrints()
    {
        QTemporaryDir dir;
        struct Case {
            QString text;
            Qt::Alignment alignment;
            QString family;
            bool served;
        };
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
        const QList<Case> cases = {
            {"Rossi Mario                   C.F. RSSMRA80A01H501U  Ditta: Fratelli Rossi & C. srl", left, "Courier New", true},
            {"àèéìòù ÀÈÌ Ñç ß € “virgolette” – ™ … ¼ ©", left, "Courier New", true},
            {"   blanks before and after   ", left, "Courier New", true},
            {"          ", left, "Courier New", true},
            {"top", Qt::AlignLeft | Qt::AlignTop, "Courier New", true},
            {"bottom", Qt::AlignLeft | Qt::AlignBottom, "Courier New", true},
            {"a\tb", left, "Courier New", false},            // a tab: Qt's to lay out
            {"freccia → fuori", left, "Courier New", false}, // a sign the face lacks
            {"e\u0301 combinato", left, "Courier New", false},
            {"centrato", Qt::AlignCenter, "Courier New", false},
            {"Rossi Mario proporzionale", left, "Arial", false},
        };
        QList<bool> served;
        QStringList files;
        for (const bool glyphs : {true, false}) {
            const QString file = dir.filePath(glyphs ? QStringLiteral("glyphs.pdf") : QStringLiteral("text.pdf"));
            QPdfWriter writer(file);
            writer.setResolution(1200);
            QPainter painter(&writer);
            painter.scale(1200 / 25.4 / Hundredths, 1200 / 25.4 / Hundredths);
            for (int i = 0; i < cases.size(); ++i) {
                const Case &c = cases.at(i);
                const QFont font = FontFor(TextStyle{c.family, 8, false, Qt::black, c.alignment});
                GlyphLines lines(font, &writer);
                // Odd fractions of a unit, as a list's pitch gives.
                const QRectF rect(352.9166, 800 + i * 339.2481, 26900.1, 339.2481);
                painter.setPen(Qt::black);
                const bool drawn = glyphs && lines.draw(painter, rect, c.alignment, c.text);
                if (glyphs)
                    served << drawn;
                if (!drawn) {
                    painter.setFont(font);
                    painter.drawText(rect, TextLineFlags(c.alignment), c.text);
                }
            }
            painter.end();
            files << file;
        }
        for (int i = 0; i < cases.size(); ++i)
            QVERIFY2(served.at(i) == cases.at(i).served, qPrintable(cases.at(i).text));
        QCOMPARE(wordsAndPlaces(files[0]), wordsAndPlaces(files[1]));
        QVERIFY(wordsAndPlaces(files[0]).contains("RSSMRA80A01H501U"));
        const QImage image = pageImage(files[0], 1);
        QVERIFY(!image.isNull());
        QCOMPARE(image, pageImage(files[1], 1));
    }

    // The wait cursor shows while a print is laid out and painted, never over the print
    // dialog or a message, and is gone when the print ends, however it ends.
    void waitCursorWhileLayingOutAndPaintingOnly()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        QList<bool> waitingAtDialog;
        printed.adjust = [&](QPrinter &) { waitingAtDialog << (QApplication::overrideCursor() != nullptr); };
        QList<bool> waitingAtMessage;
        env.messages.onShown = [&](const ShownMessage &) {
            waitingAtMessage << (QApplication::overrideCursor() != nullptr);
        };
        ReportTemplate list = MakeRiepilogoDati();
        FillList(list, "T", clientLines(3000));
        list.prepare();
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(list.print(nullptr), PrintOutcome::Printed);
        QVERIFY(!QApplication::overrideCursor());
        // A folder where the file should be: the print cannot be written.
        QDir(env.folder()).mkdir(QStringLiteral("stampa-%1.pdf").arg(printed.asked + 1));
        QCOMPARE(list.print(nullptr), PrintOutcome::Failed);
        QVERIFY(!QApplication::overrideCursor());
        printed.cancel = true;
        QCOMPARE(list.print(nullptr), PrintOutcome::Cancelled);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(waitingAtDialog, QList<bool>({false, false}));
        QCOMPARE(waitingAtMessage, QList<bool>({false}));
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: non è stato possibile avviare la stampa."));
    }
};

QTEST_MAIN(TestReportPaint)
#include "tst_reportpaint.moc"

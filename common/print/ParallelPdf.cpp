/*
 * Splits the print order into contiguous runs and paints each run into its own in-memory PDF on a
 * separate thread, then joins the documents and writes them to the printer's output file. The
 * printer's settings are copied out first, so the threads share only constant inputs, and each
 * thread writes only its own slot of documents and painted. If any painter fails or the join
 * fails, the result is NotServed and the usual print path runs instead.
 */
#include "common/print/ParallelPdf.h"

#include "common/print/PagePainter.h"
#include "common/print/PdfJoin.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

namespace report {

namespace {

// Fewer pages than this are painted sooner than a painter starts.
constexpr int PagesPerPainter = 32;
// Upper bound on threads, whatever the core count.
constexpr int MostPainters = 8;

// A nonzero value forces the painter count, bypassing the core and page limits.
int testPainters = 0;

// What a PDF writer takes over from the printer, read before the painters start.
struct WriterSettings {
    int resolution;
    QString title;
    QString creator;
    QPagedPaintDevice::PdfVersion version;
};

// The writer lives in an inner scope, so it is gone before the buffer's bytes are returned.
QByteArray paintRun(const WriterSettings &settings, const QList<PreparedPage> &pages, const QList<int> &order,
                    bool &painted)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(settings.resolution);
        writer.setTitle(settings.title);
        writer.setCreator(settings.creator);
        writer.setPdfVersion(settings.version);
        painted = PaintPages(writer, settings.resolution, pages, order);
    }
    return document;
}

} // namespace

ParallelPrint PrintPdfInParallel(const QPrinter &printer, const QList<PreparedPage> &pages, const QList<int> &order)
{
    // Only a plain PDF file: a grey-scale or full-page print is the printer's to make.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()
        || printer.colorMode() != QPrinter::Color || printer.fullPage())
        return ParallelPrint::NotServed;
    // For example, 200 pages on 16 cores give min(16, 8, 6) = 6 painters; 40 pages give 1, so the
    // print is not served.
    const int painters = testPainters > 0
        ? testPainters
        : std::min({QThread::idealThreadCount(), MostPainters, int(order.size() / PagesPerPainter)});
    // The page check matters only when a test forces more painters than there are pages.
    if (painters < 2 || order.size() < painters)
        return ParallelPrint::NotServed;

    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return ParallelPrint::Failed;
    const WriterSettings settings{printer.resolution(), printer.docName(), printer.creator(), printer.pdfVersion()};
    QList<QByteArray> documents(painters);
    // char rather than bool, because vector<bool> packs bits and threads writing neighbouring
    // entries would race.
    std::vector<char> painted(size_t(painters), 0);
    {
        // The jthreads join when this scope ends, so every run has finished before painted is
        // read.
        std::vector<std::jthread> threads;
        for (int run = 0; run < painters; ++run) {
            // For example, 100 pages and 3 painters give the runs [0,33), [33,66) and [66,100).
            const qsizetype from = order.size() * run / painters;
            const qsizetype to = order.size() * (run + 1) / painters;
            threads.emplace_back([&, run, from, to] {
                bool done = false;
                documents[run] = paintRun(settings, pages, order.mid(from, to - from), done);
                painted[size_t(run)] = done;
            });
        }
    }
    if (std::find(painted.begin(), painted.end(), 0) != painted.end())
        return ParallelPrint::NotServed;
    const std::optional<QByteArray> joined = JoinPdfDocuments(documents);
    if (!joined)
        return ParallelPrint::NotServed;
    // The file was truncated when it was opened, so a short write is reported as Failed.
    return file.write(*joined) == joined->size() ? ParallelPrint::Printed : ParallelPrint::Failed;
}

void SetPdfPaintersForTests(int painters)
{
    testPainters = painters;
}

} // namespace report

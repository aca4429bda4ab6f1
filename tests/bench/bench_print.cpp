// The list print of a search with no filter: every client of the archive, one line each,
// laid out and painted to a PDF, as the search window's print command does.
#include "bench_print.h"

#include "BenchStats.h"
#include "bench_windows.h"

#include "clients/SchedaCliente.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/lists/ResultLines.h"
#include "common/print/Report.h"
#include "common/print/ReportTemplates.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveFile.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

bool TimeListPrint()
{
    QTemporaryDir pdfDir;
    if (!pdfDir.isValid())
        return false;
    const QString pdf = pdfDir.filePath(QStringLiteral("elenco.pdf"));
    report::SetPrinterChooserForTests([&pdf](QPrinter &printer, QWidget *, int) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    const QString title = QStringLiteral("Riepilogo Clienti in archivio");
    bool ok = true;
    for (int records : {10000, 100000}) {
        QTemporaryDir dir;
        LineList collected;
        if (!MakeClientProgramFolder(dir, records)
            || !CollectResultLines(ArchiveFile(ProgramFolder() + QString::fromLatin1(SchedaCliente::FileName),
                                               SchedaCliente::Layout()),
                                   ClientResultColumns(), {}, {}, collected)) {
            std::fprintf(stderr, "cannot read the archive of %d clients\n", records);
            ok = false;
            break;
        }
        collected.sort();
        const QStringList lines = collected.toStringList();

        const QByteArray size = QByteArray::number(records);
        PrintFigure(("list print " + size + ": PrintList to PDF").constData(),
                    Measure([&] { PrintList(nullptr, title, lines); }));
        // The same print in its two steps, to see which one grows.
        report::ReportTemplate list = MakeRiepilogoDati();
        FillList(list, title, lines);
        PrintFigure(("list print " + size + ": prepare").constData(), Measure([&] { list.prepare(); }));
        // One painter, page after page, as for a printer.
        PrintFigure(("list print " + size + ": paint to PDF").constData(), Measure([&] { list.print(nullptr); }));
        std::printf("%-58s %lld pages, %lld bytes\n", ("list print " + size + ": the PDF").constData(),
                    qint64(list.preparedPages().size()), qint64(QFile(pdf).size()));
    }
    report::SetPrinterChooserForTests({});
    return ok;
}

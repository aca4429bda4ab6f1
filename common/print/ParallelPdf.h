#pragma once

#include "common/print/Report.h"

#include <QList>

class QPrinter;

namespace report {

// A long report printed to a PDF file: its pages are painted in parallel, one PDF
// document in memory for each run of pages, and the documents are joined into the
// printer's file. Painting and compressing the pages is nearly all of such a print, and
// Qt's PDF writer does it one page after another.
enum class ParallelPrint {
    Printed,
    Failed,   // the file cannot be written
    NotServed // a printer, a short report, settings a PDF writer does not take: print as usual
};
ParallelPrint PrintPdfInParallel(const QPrinter &printer, const QList<PreparedPage> &pages, const QList<int> &order);

// Tests print with the given number of painters (1: as usual, one after another); 0
// lets the print decide.
void SetPdfPaintersForTests(int painters);

} // namespace report

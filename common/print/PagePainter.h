#pragma once

#include "common/print/Report.h"

#include <QList>

class QPagedPaintDevice;

namespace report {

// The gap a memo leaves on either side of its text: 2 units.
constexpr double MemoGapMm = 2.0 / UnitsPerMm;

// Paints prepared pages onto a printer or a PDF writer at its resolution (dots per
// inch), the pages given by their index in order, each on a new page of the device.
// The fonts of each style and the glyphs of its lines are made when the style is first
// painted and serve every later page. False when no painter can start on the device.
bool PaintPages(QPagedPaintDevice &device, int resolution, const QList<PreparedPage> &pages, const QList<int> &order);

} // namespace report

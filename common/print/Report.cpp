/*
 * Holds report templates made of pages, bands and objects, lays them out into prepared pages and
 * prints those. prepare runs layOut on each template page: the page's own objects repeat on every
 * output page, bands stack down the printable height, and the master data band is split into
 * pieces, one per memo line, so that it can run across pages. print gets a printer from a dialog
 * or a test chooser, builds the list of page indices from the chosen range, copies and collation,
 * and paints it with PaintPages.
 */
#include "common/print/Report.h"

#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/print/PagePainter.h"
#include "common/print/ReportText.h"
#include "common/widgets/WaitCursor.h"
#include "common/records/NameCheck.h"
#include "common/records/ValueTexts.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace report {

namespace {

// Tolerance in millimetres, so that a band which exactly fills the page is not pushed onto the
// next one.
constexpr double Slack = 1e-6;

// While it is set, print calls it instead of showing the print dialog.
PrinterChooser testChooser;

QString expandDate(const QString &text)
{
    // Replaces each [DATE] with today's date as text.
    return QString(text).replace(QStringLiteral("[DATE]"), DateText(Today()));
}

// A single-line memo shows its whole text on one line.
QString oneLine(const ReportObject &memo)
{
    // CR LF is replaced first so that it gives one space, not two.
    QString text = memo.holdsTemplateText() ? expandDate(memo.text()) : memo.text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

PreparedItem itemFor(const ReportObject &object, const QRectF &rect)
{
    // The text is left empty; callers fill it with the cut text.
    PreparedItem item{object.kind, rect, object.fill, object.frame, object.style, QString(), object.picture};
    return item;
}

// A piece of a band placed at a height relative to the band's top.
struct Piece {
    double top;    // mm from the band's top
    double bottom; // mm from the band's top
    QList<PreparedItem> items; // rects relative to the piece's band position
};

// Breaks a band into pieces that can go to different pages: one per memo line, one
// for everything else.
QList<Piece> piecesOf(const QList<ReportObject> &objects)
{
    QList<Piece> pieces;
    for (const ReportObject &object : objects) {
        // Non-memos and memos without a positive line spacing stay whole; such a memo shows its
        // text on one line, cut to the width inside its gaps.
        if (object.kind != ObjectKind::Memo || object.lineSpacing <= 0) {
            PreparedItem item = itemFor(object, object.rect);
            if (object.kind == ObjectKind::Memo) {
                const QRectF inner = object.rect.adjusted(MemoGapMm, 0, -MemoGapMm, 0);
                item.text = CutToWidth(oneLine(object), object.style, inner.width());
            }
            pieces.append({object.rect.top(), object.rect.bottom(), {item}});
            continue;
        }
        // A filled or framed multi-line memo gets a zero-height piece at its top for the box, so
        // the box goes to the page where the memo begins.
        if (object.fill.isValid() || object.frame) {
            PreparedItem box = itemFor(object, object.rect);
            box.kind = ObjectKind::Rectangle;
            pieces.append({object.rect.top(), object.rect.top(), {box}});
        }
        // Lines below the memo's height are cut, as is text past its right edge.
        const double pitch = object.lineSpacing / UnitsPerMm;
        const QStringList &lines = object.textLines();
        TextCutter cutter(object.style, object.rect.width() - 2 * MemoGapMm);
        for (int i = 0; i < lines.size(); ++i) {
            // For example, a memo 10 mm tall with a 4 mm pitch fits lines at 0 and 4 mm; the third
            // would end at 12 mm, so the loop stops.
            const double top = object.rect.top() + i * pitch;
            if (top + pitch > object.rect.bottom() + Slack)
                break;
            PreparedItem item = itemFor(object, QRectF(object.rect.left(), top, object.rect.width(), pitch));
            // Each line piece carries no fill or frame; the box piece draws those once.
            item.fill = QColor();
            item.frame = false;
            const QString line = object.holdsTemplateText() ? expandDate(lines.at(i)) : lines.at(i);
            item.text = cutter.cut(line);
            pieces.append({top, top + pitch, {item}});
        }
    }
    // The stable sort keeps pieces at the same height in object order and hands the master-data
    // loop its pieces from top to bottom.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) { return a.top < b.top; });
    return pieces;
}

void place(PreparedPage &page, const QList<PreparedItem> &items, double dx, double dy)
{
    // Items are copied, so the source pieces keep their band-relative positions.
    for (PreparedItem item : items) {
        item.rect.translate(dx, dy);
        page.items.append(item);
    }
}

QList<PreparedPage> layOut(const ReportPage &source)
{
    QList<PreparedPage> pages;
    const double pageHeight = source.printableSize().height();
    // Each new page starts with the template page's own objects at their page positions.
    auto newPage = [&] {
        PreparedPage page{source.layout(), {}};
        for (const Piece &piece : piecesOf(source.objects))
            place(page, piece.items, 0, 0);
        pages.append(page);
    };
    newPage();
    if (source.bands.isEmpty())
        return pages;

    // Every band prints once, in order: the title on the first page, the master data
    // over as many pages as it needs, the footer right after it.
    double y = 0; // where the next band starts on the current page
    for (const ReportBand &band : source.bands) {
        const double height = band.heightInMm();
        if (band.role != BandRole::MasterData) {
            // A band that does not fit moves to a new page, except at the top of a page, where it
            // is placed anyway.
            if (y + height > pageHeight + Slack && y > 0) {
                newPage();
                y = 0;
            }
            for (const Piece &piece : piecesOf(band.objects))
                place(pages.last(), piece.items, 0, y);
            y += height;
            continue;
        }
        // The master data runs over: a piece that does not fit starts a new page,
        // and the band continues from that piece's top.
        double start = y;      // page position of the band offset `consumed`
        double consumed = 0;   // band offset shown at `start`
        for (const Piece &piece : piecesOf(band.objects)) {
            // A piece that overflows starts a new page, unless it is already at the top of the
            // current page; this avoids an endless run of new pages for a piece taller than a
            // page.
            if (start + piece.bottom - consumed > pageHeight + Slack && (start > 0 || piece.top > consumed)) {
                newPage();
                start = 0;
                // Setting consumed to the piece's top puts that piece at the top of the new page.
                consumed = piece.top;
            }
            // For example, after a break with consumed at 120, a piece whose top is 126 lands at 6
            // mm.
            place(pages.last(), piece.items, 0, start - consumed);
        }
        // The next band starts where this band's remaining height ends, capped at the page height,
        // so that a following band which does not fit goes to a new page.
        y = std::min(pageHeight, start + height - consumed);
    }
    return pages;
}

bool chooseWithDialog(QPrinter &printer, QWidget *parent, int pageCount)
{
    QPrintDialog dialog(&printer, parent);
    // Only whole-report or page-range printing is offered, with collation, over pages 1 to the
    // prepared page count.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, pageCount);
    return ExecModal(dialog) == QDialog::Accepted;
}

} // namespace

ReportObject::ReportObject(ObjectKind objectKind, const QString &objectName, const QRectF &rectMm)
    : kind(objectKind), name(objectName), rect(rectMm)
{
}

void ReportObject::setText(const QString &text)
{
    // Empty text gives no lines rather than one empty line, since split would return one empty
    // string.
    lines = text.split(QLatin1Char('\n'));
    if (text.isEmpty())
        lines.clear();
    // Text set here prints as given; setDesignText marks its text so that [DATE] is expanded
    // during layout.
    templateText = false;
}

void ReportObject::setDesignText(const QString &text)
{
    setText(text);
    templateText = true;
}

void ReportObject::clearLines()
{
    lines.clear();
    templateText = false;
}

void ReportObject::appendLine(const QString &line)
{
    lines.append(line);
    templateText = false;
}

ReportBand::ReportBand(const QString &bandName, BandRole bandRole, double heightInMm)
    : name(bandName), role(bandRole), heightMm(heightInMm)
{
}

ReportPage::ReportPage(const QString &pageName, QPageLayout::Orientation pageOrientation, double margin)
    : name(pageName), orientation(pageOrientation), marginMm(margin)
{
}

QPageLayout ReportPage::layout() const
{
    // Every page is A4 with the same margin on all four sides, in millimetres.
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                       QPageLayout::Millimeter);
}

QSizeF ReportPage::printableSize() const
{
    // layOut fills bands against the height of this size.
    return layout().paintRect(QPageLayout::Millimeter).size();
}

QStringList PreparedPage::texts() const
{
    QStringList result;
    for (const PreparedItem &item : items) {
        if (item.kind == ObjectKind::Memo)
            result.append(item.text);
    }
    return result;
}

ReportTemplate::ReportTemplate(const QString &reportName) : name(reportName) {}

// Searches each page's own objects before its bands, page by page, and returns the first memo with
// that name.
ReportObject *ReportTemplate::memo(const QString &objectName)
{
    for (ReportPage &page : pages) {
        for (ReportObject &object : page.objects) {
            if (object.kind == ObjectKind::Memo && object.name == objectName)
                return &object;
        }
        for (ReportBand &found : page.bands) {
            for (ReportObject &object : found.objects) {
                if (object.kind == ObjectKind::Memo && object.name == objectName)
                    return &object;
            }
        }
    }
    return nullptr;
}

ReportBand *ReportTemplate::band(const QString &bandName)
{
    for (ReportPage &page : pages) {
        for (ReportBand &found : page.bands) {
            if (found.name == bandName)
                return &found;
        }
    }
    return nullptr;
}

void ReportTemplate::setMemoText(const QString &memoName, const QString &text)
{
    ReportObject *found = memo(memoName);
    // A member's memo that its template lacks: the test build stops with its name.
    ExpectName(found, "ReportTemplate::setMemoText", memoName);
    // Without the memo the text is dropped and a warning is logged.
    if (found)
        found->setText(text);
    else
        qWarning("report %s has no memo %s", qPrintable(name), qPrintable(memoName));
}

void ReportTemplate::setFirstPageOrientation(QPageLayout::Orientation orientation)
{
    // Does nothing for a template without pages.
    if (!pages.isEmpty())
        pages.first().orientation = orientation;
}

void ReportTemplate::prepare()
{
    WaitCursor waiting;
    // Prepared pages are rebuilt on each call, and one template page can give several of them.
    prepared.clear();
    for (const ReportPage &page : pages)
        prepared.append(layOut(page));
}

PrintOutcome ReportTemplate::print(QWidget *parent) const
{
    // With nothing prepared, nothing is printed and the outcome is Cancelled.
    if (prepared.isEmpty())
        return PrintOutcome::Cancelled;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    printer.setPageLayout(prepared.first().layout);
    const int count = int(prepared.size());
    const bool chosen = testChooser ? testChooser(printer, parent, count) : chooseWithDialog(printer, parent, count);
    if (!chosen)
        return PrintOutcome::Cancelled;

    int first = 1;
    int last = count;
    // A range is used only when a from page is set, and it is clamped to 1 to count. For example,
    // 3 to 99 of 10 pages prints 3 to 10, and a to page below the from page prints the from page
    // alone.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(count, std::max(first, printer.toPage()));
    }
    QList<int> order;
    // When the printer makes copies itself, each page is listed once; otherwise the range repeats
    // once per copy.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int copy = 0; copy < copies; ++copy) {
        for (int number = first; number <= last; ++number)
            order.append(number - 1);
    }
    // Without collation the sort groups the copies by page: for pages 1 and 2 twice, 0 1 0 1
    // becomes 0 0 1 1.
    if (!printer.collateCopies())
        std::stable_sort(order.begin(), order.end());
    if (order.isEmpty())
        return PrintOutcome::Cancelled;

    // Painting a long list takes a while: the user sees it is under way.
    WaitCursor waiting;
    if (PaintPages(printer, printer.resolution(), prepared, order))
        return PrintOutcome::Printed;
    // The normal cursor returns before the warning box appears.
    waiting.restore();
    ShowWarning(QStringLiteral("Attenzione: non è stato possibile avviare la stampa."));
    return PrintOutcome::Failed;
}

QString CutToWidth(const QString &text, const TextStyle &style, double widthMm)
{
    // Cuts one line with a fresh TextCutter.
    return TextCutter(style, widthMm).cut(text);
}

void SetPrinterChooserForTests(PrinterChooser chooser)
{
    testChooser = std::move(chooser);
}

} // namespace report

#include "common/print/Report.h"

#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/records/ValueTexts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>
#include <iterator>
#include <optional>

namespace report {

namespace {

// Painting and measuring happen in hundredths of a millimetre, so that a font's pixel
// size is device independent and text measured while preparing fits when printed.
constexpr double Hundredths = 100.0;
// The gap a memo leaves on either side of its text: 2 units.
constexpr double GapXMm = 2.0 / UnitsPerMm;
constexpr double Slack = 1e-6;

PrinterChooser testChooser;

QFont fontFor(const TextStyle &style)
{
    QFont font(style.family);
    font.setPixelSize(std::max(1, int(style.points * 25.4 / 72.0 * Hundredths + 0.5)));
    font.setBold(style.bold);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (style.family == QLatin1String("Courier New"))
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

// Cuts texts of one style at one width: the longest beginning that fits. A list memo
// cuts thousands of lines alike, so the font is made once, and the cut is guessed
// from the sum of each character's own advance (remembered per character) and then
// confirmed by measuring the guess and one character more. Only when the guess is
// wrong does it halve the line measuring each half, which is what it always gives.
class TextCutter
{
public:
    TextCutter(const TextStyle &style, double widthMm) : metrics(fontFor(style)), width(widthMm * Hundredths)
    {
        std::fill(std::begin(latin), std::end(latin), -1.0);
    }

    QString cut(const QString &text)
    {
        const std::optional<qsizetype> guess = guessedCut(text);
        if (!guess) // a text the guess cannot serve
            return halvedCut(text);
        if (*guess == text.size())
            return fits(text) ? text : halvedCut(text);
        // The advance only grows with the text: a beginning that fits followed by one
        // that does not is the one cut there is.
        if ((*guess == 0 || fits(text.left(*guess))) && !fits(text.left(*guess + 1)))
            return text.left(*guess);
        return halvedCut(text);
    }

private:
    bool fits(const QString &text) const { return metrics.horizontalAdvance(text) <= width; }

    QString halvedCut(const QString &text) const
    {
        if (fits(text))
            return text;
        qsizetype fitting = 0;
        qsizetype tooLong = text.size();
        while (tooLong - fitting > 1) {
            const qsizetype middle = (fitting + tooLong) / 2;
            if (fits(text.left(middle)))
                fitting = middle;
            else
                tooLong = middle;
        }
        return text.left(fitting);
    }

    // The length whose characters' advances add up to the width, or nothing for a text
    // whose width need not be such a sum (tabs and other controls, surrogates,
    // combining and joining marks): only Latin letters and the code page's others.
    std::optional<qsizetype> guessedCut(const QString &text)
    {
        double sum = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (c >= 0x20 && c < Latin) {
                if (latin[c] < 0)
                    latin[c] = metrics.horizontalAdvance(QChar(c));
                sum += latin[c];
            } else if ((c >= 0x2013 && c <= 0x203A) || c == 0x20AC || c == 0x2122) {
                auto known = others.constFind(c);
                if (known == others.constEnd())
                    known = others.insert(c, metrics.horizontalAdvance(QChar(c)));
                sum += *known;
            } else {
                return std::nullopt;
            }
            if (sum > width)
                return i;
        }
        return text.size();
    }

    static constexpr char16_t Latin = 0x300; // up to the combining marks
    QFontMetricsF metrics;
    double width;
    // The advances of the characters measured so far; -1 while unknown.
    double latin[Latin];
    QHash<char16_t, double> others;
};

QString expandDate(const QString &text)
{
    return QString(text).replace(QStringLiteral("[DATE]"), DateText(Today()));
}

// A single-line memo shows its whole text on one line.
QString oneLine(const ReportObject &memo)
{
    QString text = memo.holdsTemplateText() ? expandDate(memo.text()) : memo.text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

PreparedItem itemFor(const ReportObject &object, const QRectF &rect)
{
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
        if (object.kind != ObjectKind::Memo || object.lineSpacing <= 0) {
            PreparedItem item = itemFor(object, object.rect);
            if (object.kind == ObjectKind::Memo) {
                const QRectF inner = object.rect.adjusted(GapXMm, 0, -GapXMm, 0);
                item.text = CutToWidth(oneLine(object), object.style, inner.width());
            }
            pieces.append({object.rect.top(), object.rect.bottom(), {item}});
            continue;
        }
        if (object.fill.isValid() || object.frame) {
            PreparedItem box = itemFor(object, object.rect);
            box.kind = ObjectKind::Rectangle;
            pieces.append({object.rect.top(), object.rect.top(), {box}});
        }
        // Lines below the memo's height are cut, as is text past its right edge.
        const double pitch = object.lineSpacing / UnitsPerMm;
        const QStringList &lines = object.textLines();
        TextCutter cutter(object.style, object.rect.width() - 2 * GapXMm);
        for (int i = 0; i < lines.size(); ++i) {
            const double top = object.rect.top() + i * pitch;
            if (top + pitch > object.rect.bottom() + Slack)
                break;
            PreparedItem item = itemFor(object, QRectF(object.rect.left(), top, object.rect.width(), pitch));
            item.fill = QColor();
            item.frame = false;
            const QString line = object.holdsTemplateText() ? expandDate(lines.at(i)) : lines.at(i);
            item.text = cutter.cut(line);
            pieces.append({top, top + pitch, {item}});
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) { return a.top < b.top; });
    return pieces;
}

void place(PreparedPage &page, const QList<PreparedItem> &items, double dx, double dy)
{
    for (PreparedItem item : items) {
        item.rect.translate(dx, dy);
        page.items.append(item);
    }
}

QList<PreparedPage> layOut(const ReportPage &source)
{
    QList<PreparedPage> pages;
    const double pageHeight = source.printableSize().height();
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
            if (start + piece.bottom - consumed > pageHeight + Slack && (start > 0 || piece.top > consumed)) {
                newPage();
                start = 0;
                consumed = piece.top;
            }
            place(pages.last(), piece.items, 0, start - consumed);
        }
        y = std::min(pageHeight, start + height - consumed);
    }
    return pages;
}

// The fonts of a print: one per style, made when the style is first painted, as a page
// of a list paints the same style on every line.
class PrintFonts
{
public:
    const QFont &of(const TextStyle &style)
    {
        for (const auto &[made, font] : fonts) {
            if (made.family == style.family && made.points == style.points && made.bold == style.bold)
                return font;
        }
        fonts.append({style, fontFor(style)});
        return fonts.last().second;
    }

private:
    QList<std::pair<TextStyle, QFont>> fonts;
};

void drawItem(QPainter &painter, const PreparedItem &item, PrintFonts &fonts)
{
    const QRectF rect(item.rect.left() * Hundredths, item.rect.top() * Hundredths,
                      item.rect.width() * Hundredths, item.rect.height() * Hundredths);
    const QPen pen(Qt::black, 0.26 * Hundredths);
    switch (item.kind) {
    case ObjectKind::Line:
        painter.setPen(pen);
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    case ObjectKind::Picture:
        if (item.picture.endsWith(QLatin1String(".svg"))) {
            QSvgRenderer renderer(item.picture);
            QSizeF size = renderer.defaultSize();
            size.scale(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            renderer.render(&painter, target);
        } else {
            const QImage image(item.picture);
            QSizeF size = image.size();
            size.scale(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            painter.drawImage(target, image);
        }
        return;
    case ObjectKind::Rectangle:
    case ObjectKind::Memo:
        if (item.fill.isValid())
            painter.fillRect(rect, item.fill);
        if (item.frame) {
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
        if (item.kind == ObjectKind::Memo && !item.text.isEmpty()) {
            painter.setFont(fonts.of(item.style));
            painter.setPen(item.style.colour);
            const QRectF inner = rect.adjusted(GapXMm * Hundredths, 0, -GapXMm * Hundredths, 0);
            // Trailing blanks count in the alignment: a right-aligned amount followed by a
            // blank ends one blank inside its column.
            painter.drawText(inner,
                             int(item.style.alignment) | Qt::TextSingleLine | Qt::TextDontClip
                                 | Qt::TextIncludeTrailingSpaces,
                             item.text);
        }
        return;
    }
}

bool chooseWithDialog(QPrinter &printer, QWidget *parent, int pageCount)
{
    QPrintDialog dialog(&printer, parent);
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
    lines = text.split(QLatin1Char('\n'));
    if (text.isEmpty())
        lines.clear();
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
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                       QPageLayout::Millimeter);
}

QSizeF ReportPage::printableSize() const
{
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
    if (ReportObject *found = memo(memoName))
        found->setText(text);
    else
        qWarning("report %s has no memo %s", qPrintable(name), qPrintable(memoName));
}

void ReportTemplate::setFirstPageOrientation(QPageLayout::Orientation orientation)
{
    if (!pages.isEmpty())
        pages.first().orientation = orientation;
}

void ReportTemplate::prepare()
{
    prepared.clear();
    for (const ReportPage &page : pages)
        prepared.append(layOut(page));
}

PrintOutcome ReportTemplate::print(QWidget *parent) const
{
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
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(count, std::max(first, printer.toPage()));
    }
    QList<int> order;
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int copy = 0; copy < copies; ++copy) {
        for (int number = first; number <= last; ++number)
            order.append(number - 1);
    }
    if (!printer.collateCopies())
        std::stable_sort(order.begin(), order.end());
    if (order.isEmpty())
        return PrintOutcome::Cancelled;

    printer.setPageLayout(prepared.at(order.first()).layout);
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowWarning(QStringLiteral("Attenzione: non è stato possibile avviare la stampa."));
        return PrintOutcome::Failed;
    }
    const double scale = printer.resolution() / 25.4 / Hundredths;
    PrintFonts fonts;
    for (int i = 0; i < order.size(); ++i) {
        const PreparedPage &page = prepared.at(order.at(i));
        if (i > 0) {
            printer.setPageLayout(page.layout);
            printer.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        for (const PreparedItem &item : page.items)
            drawItem(painter, item, fonts);
        painter.restore();
    }
    painter.end();
    return PrintOutcome::Printed;
}

QString CutToWidth(const QString &text, const TextStyle &style, double widthMm)
{
    return TextCutter(style, widthMm).cut(text);
}

void SetPrinterChooserForTests(PrinterChooser chooser)
{
    testChooser = std::move(chooser);
}

} // namespace report

/*
 * Paints prepared pages onto a paged device. PaintPages sets each page's layout, scales the
 * painter from hundredths of a millimetre to device dots and hands every item to drawItem. Fonts
 * live in a PrintFonts cache shared by all pages of one call and keyed by family, points and
 * boldness, so a style's glyph lines are built once. Memo text goes through the cached glyph
 * lines; when they return false, QPainter's own text drawing is used with the cached font.
 */
#include "common/print/PagePainter.h"

#include "common/print/ReportText.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <deque>

namespace report {

namespace {

// The fonts of a print: one per style, each with the glyphs of its lines.
class PrintFonts
{
public:
    explicit PrintFonts(const QPaintDevice *printer) : device(printer) {}

    struct Made {
        TextStyle style;
        QFont font;
        GlyphLines lines;
    };

    // The search compares only family, points and bold, so styles that differ in colour or
    // alignment share one entry; drawItem reads colour and alignment from the item's own style.
    Made &of(const TextStyle &style)
    {
        for (Made &made : fonts) {
            if (made.style.family == style.family && made.style.points == style.points && made.style.bold == style.bold)
                return made;
        }
        const QFont font = FontFor(style);
        fonts.push_back(Made{style, font, GlyphLines(font, device)});
        return fonts.back();
    }

private:
    const QPaintDevice *device;
    // A deque keeps the references that of returns valid while later styles are appended.
    std::deque<Made> fonts;
};

void drawItem(QPainter &painter, const PreparedItem &item, PrintFonts &fonts)
{
    // Item rects are in millimetres; multiplying by Hundredths turns them into the painter's
    // units.
    const QRectF rect(item.rect.left() * Hundredths, item.rect.top() * Hundredths,
                      item.rect.width() * Hundredths, item.rect.height() * Hundredths);
    // A 0.26 mm pen in painter units.
    const QPen pen(Qt::black, 0.26 * Hundredths);
    switch (item.kind) {
    case ObjectKind::Line:
        painter.setPen(pen);
        // The line runs from the rect's top-left to its bottom-right corner, so a rect with zero
        // height gives a horizontal line.
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    case ObjectKind::Picture:
        // Pictures are scaled to fit inside the rect, keeping their aspect ratio, and centred in
        // it; SVG files go through QSvgRenderer and other files through QImage.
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
            PrintFonts::Made &made = fonts.of(item.style);
            painter.setPen(item.style.colour);
            // The text keeps a MemoGapMm margin on the left and right, the same width the layout
            // cut it to.
            const QRectF inner = rect.adjusted(MemoGapMm * Hundredths, 0, -MemoGapMm * Hundredths, 0);
            // When the glyph lines cannot draw the text, the cached font draws it with ordinary
            // line flags.
            if (!made.lines.draw(painter, inner, item.style.alignment, item.text)) {
                painter.setFont(made.font);
                painter.drawText(inner, TextLineFlags(item.style.alignment), item.text);
            }
        }
        return;
    }
}

} // namespace

bool PaintPages(QPagedPaintDevice &device, int resolution, const QList<PreparedPage> &pages, const QList<int> &order)
{
    // An empty order counts as success; without this check order.first() would read past the list.
    if (order.isEmpty())
        return true;
    // The first page takes the layout set before begin; each later page sets its layout before
    // newPage.
    device.setPageLayout(pages.at(order.first()).layout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Painting in hundredths of a millimetre.
    const double scale = resolution / 25.4 / Hundredths;
    PrintFonts fonts(&device);
    for (int i = 0; i < order.size(); ++i) {
        const PreparedPage &page = pages.at(order.at(i));
        if (i > 0) {
            device.setPageLayout(page.layout);
            device.newPage();
        }
        // Save and restore stop each page's scale from compounding onto the next page.
        painter.save();
        painter.scale(scale, scale);
        for (const PreparedItem &item : page.items)
            drawItem(painter, item, fonts);
        painter.restore();
    }
    painter.end();
    return true;
}

} // namespace report

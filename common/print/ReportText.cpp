#include "common/print/ReportText.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <iterator>

namespace report {

namespace {

// Characters that take their own advance wherever they stand: printable Latin letters
// and signs up to the combining marks, and the code page's own others (dashes, quotes,
// the euro and trade marks). Controls, the soft hyphen, marks, surrogates and the rest
// may print otherwise in a line than alone.
bool TakesItsOwnAdvance(char16_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD)
        return false;
    return c < 0x300 || (c >= 0x2013 && c <= 0x203A) || c == 0x20AC || c == 0x2122;
}

// Qt's layout works in 1/64 of a unit, cutting a position down to it.
qint64 Fixed(double value)
{
    return qint64(value * 64);
}

} // namespace

QFont FontFor(const TextStyle &style)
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

int TextLineFlags(Qt::Alignment alignment)
{
    return int(alignment) | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextIncludeTrailingSpaces;
}

TextCutter::TextCutter(const TextStyle &style, double widthMm) : TextCutter(FontFor(style), widthMm) {}

TextCutter::TextCutter(const QFont &font, double widthMm)
    : metrics(font), width(widthMm * Hundredths), sumIsWidth(QFontInfo(font).fixedPitch())
{
    std::fill(std::begin(latin), std::end(latin), -1.0);
}

QString TextCutter::cut(const QString &text)
{
    const std::optional<qsizetype> guess = guessedCut(text);
    if (!guess) // a text the guess cannot serve
        return halvedCut(text);
    if (sumIsWidth)
        return text.left(*guess);
    if (*guess == text.size())
        return fits(text) ? text : halvedCut(text);
    // The advance only grows with the text: a beginning that fits followed by one
    // that does not is the one cut there is.
    if ((*guess == 0 || fits(text.left(*guess))) && !fits(text.left(*guess + 1)))
        return text.left(*guess);
    return halvedCut(text);
}

QString TextCutter::halvedCut(const QString &text) const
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

std::optional<qsizetype> TextCutter::guessedCut(const QString &text)
{
    double sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!TakesItsOwnAdvance(c))
            return std::nullopt;
        if (c < Latin) {
            if (latin[c] < 0)
                latin[c] = metrics.horizontalAdvance(QChar(c));
            sum += latin[c];
        } else {
            auto known = others.constFind(c);
            if (known == others.constEnd())
                known = others.insert(c, metrics.horizontalAdvance(QChar(c)));
            sum += *known;
        }
        if (sum > width)
            return i;
    }
    return text.size();
}

GlyphLines::GlyphLines(const QFont &lineFont, const QPaintDevice *paintDevice)
    : font(lineFont), device(paintDevice)
{
    // The line a single character makes gives the face and the ascent that every line
    // of plain characters has.
    QTextLayout layout(QStringLiteral("x"), font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return;
    face = runs.first().rawFont();
    fixedPitch = QFontInfo(font).fixedPitch();
    ascent = Fixed(line.ascent());
}

double GlyphLines::lineOffset(QPainter &painter, double height, Qt::Alignment alignment)
{
    for (const auto &[knownHeight, knownAlignment, offset] : offsets) {
        if (knownHeight == height && knownAlignment == alignment)
            return offset;
    }
    // Where QPainter::drawText puts a single line in a rectangle of that height: asked
    // of Qt once, with the rectangle at the top, as it depends on nothing else.
    painter.setFont(font);
    const double offset = painter.boundingRect(QRectF(0, 0, 1, height), TextLineFlags(alignment), QStringLiteral("x")).top();
    offsets.append({height, alignment, offset});
    return offset;
}

GlyphLines::Glyph GlyphLines::measure(char16_t c) const
{
    Glyph glyph;
    if (!TakesItsOwnAdvance(c))
        return glyph;
    QTextLayout layout(QString(QChar(c)), font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A character the face lacks is drawn from another font: that line is Qt's to lay out.
    if (runs.size() != 1 || runs.first().rawFont() != face || runs.first().glyphIndexes().size() != 1)
        return glyph;
    glyph.index = runs.first().glyphIndexes().first();
    glyph.advance = Fixed(line.horizontalAdvance());
    glyph.usable = true;
    return glyph;
}

const GlyphLines::Glyph &GlyphLines::glyphOf(char16_t c)
{
    if (c < Latin) {
        if (!latinKnown[c]) {
            latin[c] = measure(c);
            latinKnown[c] = true;
        }
        return latin[c];
    }
    auto known = others.constFind(c);
    if (known == others.constEnd())
        known = others.insert(c, measure(c));
    return *known;
}

bool GlyphLines::draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text)
{
    if (!fixedPitch || !face.isValid() || (alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft))
        return false;
    indexes.clear();
    positions.clear();
    const qint64 baseline = Fixed(rect.top() + lineOffset(painter, rect.height(), alignment)) + ascent;
    qint64 x = Fixed(rect.left());
    for (const QChar character : text) {
        const Glyph &glyph = glyphOf(character.unicode());
        if (!glyph.usable)
            return false;
        if (character != QLatin1Char(' ')) {
            indexes.append(glyph.index);
            positions.append(QPointF(x / 64.0, baseline / 64.0));
        }
        x += glyph.advance;
    }
    if (indexes.isEmpty())
        return true;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(), run);
    return true;
}

} // namespace report

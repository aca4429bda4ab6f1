#pragma once

#include "common/print/Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>

#include <optional>

class QPainter;
class QPaintDevice;

// The text of a report: the font of a style, the cut of a text at a width, and the
// painting of one-line texts. A list prints thousands of lines in one style, so what a
// font measures is measured once per character and reused for every line.
namespace report {

// Painting and measuring happen in hundredths of a millimetre, so that a font's pixel
// size is device independent and text measured while preparing fits when printed.
constexpr double Hundredths = 100.0;

QFont FontFor(const TextStyle &style);

// How a memo's text is drawn in its rectangle: one line, never clipped, its trailing
// blanks counted in the alignment (a right-aligned amount followed by a blank ends one
// blank inside its column).
int TextLineFlags(Qt::Alignment alignment);

// Cuts texts of one style at one width: the longest beginning that fits. The font is
// made once; the cut is the length at which the characters' own advances (remembered
// per character) pass the width. In a fixed-pitch font that sum is the text's width,
// as no pair of characters changes the other's advance; in any other font the guess is
// confirmed by measuring it and one character more, and only when it is wrong is the
// line halved measuring each half, which is what it always gives.
class TextCutter
{
public:
    TextCutter(const TextStyle &style, double widthMm);

    QString cut(const QString &text);

private:
    TextCutter(const QFont &font, double widthMm);
    bool fits(const QString &text) const { return metrics.horizontalAdvance(text) <= width; }
    QString halvedCut(const QString &text) const;
    // The length whose characters' advances add up to the width, or nothing for a text
    // whose width need not be such a sum (tabs and other controls, surrogates,
    // combining and joining marks): only Latin letters and the code page's others.
    std::optional<qsizetype> guessedCut(const QString &text);

    static constexpr char16_t Latin = 0x300; // up to the combining marks
    QFontMetricsF metrics;
    double width;
    bool sumIsWidth;
    // The advances of the characters measured so far; -1 while unknown.
    double latin[Latin];
    QHash<char16_t, double> others;
};

// Paints one-line texts in one fixed-pitch font as glyph runs: where Qt's layout would
// shape each line anew, each character's glyph and advance are taken once from Qt's
// layout of that character, and a line is its glyphs at the sums of the advances before
// them, placed in the rectangle as QPainter::drawText places a single line. Blanks are
// skipped: they leave ink nowhere, and the glyphs after them keep their places.
class GlyphLines
{
public:
    GlyphLines(const QFont &font, const QPaintDevice *device);

    // Paints the text left aligned in rect (hundredths of a millimetre) with the
    // painter's pen; false, painting nothing, for a font or text it cannot serve (a
    // proportional font, another alignment, a character the font's own face lacks).
    bool draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text);

private:
    struct Glyph {
        quint32 index = 0;
        qint64 advance = 0; // 1/64 of a unit, as Qt's layout adds advances
        bool usable = false;
    };
    const Glyph &glyphOf(char16_t c);
    Glyph measure(char16_t c) const;
    // The distance from a rectangle's top to the top of its line.
    double lineOffset(QPainter &painter, double height, Qt::Alignment alignment);

    static constexpr char16_t Latin = 0x300;
    QFont font;
    const QPaintDevice *device;
    QRawFont face;
    bool fixedPitch = false;
    qint64 ascent = 0; // 1/64 unit
    struct Offset {
        double height;
        Qt::Alignment alignment;
        double offset;
    };
    QList<Offset> offsets;
    Glyph latin[Latin];
    bool latinKnown[Latin] = {};
    QHash<char16_t, Glyph> others;
    QList<quint32> indexes;
    QList<QPointF> positions;
};

} // namespace report

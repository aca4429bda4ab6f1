#pragma once

#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// The report engine: templates built in code, filled object by object by name, laid
// out into pages by prepare() and printed through the print dialog, never previewed.
//
// Positions and sizes are millimetres from the top-left corner of the printable area
// (inside the margins); inside a band they are measured from the band's top. Heights
// of memos and bands are read and set in the engine unit, 1/96 inch, as the list print
// computes them in that unit.
namespace report {

constexpr double UnitsPerMm = 96.0 / 25.4;

enum class ObjectKind { Memo, Rectangle, Line, Picture };

struct TextStyle {
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class ReportObject
{
public:
    ReportObject(ObjectKind kind, const QString &name, const QRectF &rectMm);

    ObjectKind kind;
    QString name;
    QRectF rect;           // millimetres
    QColor fill;           // invalid: not filled
    bool frame = false;    // rectangles and memos: a thin black outline
    TextStyle style;       // memos
    double lineSpacing = 0; // memos holding many lines: the pitch in units; 0: one line
    QString picture;       // pictures: a resource path

    // Memo operations. Texts set by the program are printed as they are; only the
    // template's own text has "[DATE]" replaced when the report is prepared.
    QString text() const { return lines.join(QLatin1Char('\n')); }
    void setText(const QString &text);
    void setDesignText(const QString &text); // the template's own text, when it is built
    void clearLines();
    void appendLine(const QString &line);
    int lineCount() const { return int(lines.size()); }
    const QStringList &textLines() const { return lines; }
    bool holdsTemplateText() const { return templateText; }

    double height() const { return rect.height() * UnitsPerMm; }
    void setHeight(double units) { rect.setHeight(units / UnitsPerMm); }

private:
    QStringList lines;
    bool templateText = true;
};

enum class BandRole {
    Title,      // once, at the top of the first page
    MasterData, // once, may run over as many pages as its lines need
    Footer      // once, right after the master data
};

class ReportBand
{
public:
    ReportBand(const QString &name, BandRole role, double heightMm);

    QString name;
    BandRole role;
    QList<ReportObject> objects;

    double height() const { return heightMm * UnitsPerMm; }
    void setHeight(double units) { heightMm = units / UnitsPerMm; }
    double heightInMm() const { return heightMm; }

private:
    double heightMm;
};

// A template page: A4, its orientation and margins; objects placed on it directly,
// or bands that flow down as many printed pages as they need.
class ReportPage
{
public:
    explicit ReportPage(const QString &name, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                        double marginMm = 10);

    QString name;
    QPageLayout::Orientation orientation;
    double marginMm;
    QList<ReportObject> objects;
    QList<ReportBand> bands;

    QPageLayout layout() const;
    QSizeF printableSize() const; // millimetres
};

// One thing to draw on a printed page, already placed and with its text already cut.
struct PreparedItem {
    ObjectKind kind;
    QRectF rect; // millimetres from the printable area's corner
    QColor fill;
    bool frame = false;
    TextStyle style;
    QString text;
    QString picture;
};

struct PreparedPage {
    QPageLayout layout;
    QList<PreparedItem> items;

    QStringList texts() const; // the page's texts in drawing order
};

enum class PrintOutcome { Printed, Cancelled, Failed };

class ReportTemplate
{
public:
    explicit ReportTemplate(const QString &name = QString());

    QString name;
    QList<ReportPage> pages;

    // Found by name; nullptr when the template has no such object.
    ReportObject *memo(const QString &name);
    ReportBand *band(const QString &name);
    // Sets a memo's whole text; a name the template lacks is a programming fault.
    void setMemoText(const QString &name, const QString &text);

    void setFirstPageOrientation(QPageLayout::Orientation orientation);

    // Lays the pages out afresh, discarding what was prepared before.
    void prepare();
    const QList<PreparedPage> &preparedPages() const { return prepared; }

    // Asks for printer, copies and page range, then prints the prepared pages. A printer
    // that cannot be started is reported to the user and gives Failed.
    PrintOutcome print(QWidget *parent) const;

private:
    QList<PreparedPage> prepared;
};

// The longest beginning of text that fits the width in the style: never wrapped.
QString CutToWidth(const QString &text, const TextStyle &style, double widthMm);

// The print dialog stands between prepare and paper. Tests put a function here that sets
// the printer up (a PDF file, a page range) and returns whether to print.
using PrinterChooser = std::function<bool(QPrinter &printer, QWidget *parent, int pageCount)>;
void SetPrinterChooserForTests(PrinterChooser chooser); // an empty function restores the dialog

} // namespace report

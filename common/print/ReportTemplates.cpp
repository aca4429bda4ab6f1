/*
 * Builds the program's report templates in code and fills them by memo name. Cards are made of a
 * title bar, numbered framed rows and a footer bar. The information sheet is a fixed grid of
 * label/value memos. The landscape list report has title, master-data and footer bands. Builders
 * append objects to a ReportPage in drawing order, and fillers reach memos only through
 * ReportTemplate::setMemoText and memo(), so the names chosen here must match those used when
 * filling. Each print function fills, then calls prepare(), then print(); prepare must come after
 * the last fill, since it lays out the texts as they stand.
 */
#include "common/print/ReportTemplates.h"

#include "common/platform/Clock.h"
#include "common/records/ValueTexts.h"

#include <QLocale>

using namespace report;

namespace {

const QColor lightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor gold(0xFF, 0xD7, 0x00);
const QColor darkOrange(0xFF, 0x8C, 0x00);
const QColor teal(0x00, 0x80, 0x80);
const QColor slateGrey(0x70, 0x80, 0x90);
const QColor lightBlue(0xAD, 0xD8, 0xE6);
const QColor lightSalmon(0xFF, 0xA0, 0x7A);

// The text goes in through setDesignText, so the memo counts as template text and any "[DATE]" in
// it is replaced at prepare time. A later setMemoText from a filler replaces it and is printed as
// given.
ReportObject memoAt(const QString &name, const QRectF &rect, const QString &text, const TextStyle &textStyle,
                    const QColor &fill = QColor())
{
    ReportObject memo(ObjectKind::Memo, name, rect);
    memo.style = textStyle;
    memo.fill = fill;
    memo.setDesignText(text);
    return memo;
}

// Left unnamed because no filler ever reaches it. Line shapes here are given a rectangle with zero
// width or zero height.
ReportObject shape(ObjectKind kind, const QRectF &rect, const QColor &fill = QColor(), bool frame = false)
{
    ReportObject object(kind, QString(), rect);
    object.fill = fill;
    object.frame = frame;
    return object;
}

TextStyle style(const QString &family, double points, Qt::Alignment alignment, const QColor &colour = Qt::black,
                bool bold = false)
{
    return TextStyle{family, points, bold, colour, alignment};
}

// Pads to two digits with '0': 7 gives "07" and 12 gives "12". Numbers of 100 or more keep all
// their digits, so such names grow longer.
QString TwoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The time format without its time-zone part ("HH:mm:ss t" becomes "HH:mm:ss").
QString timeFormatWithoutZone(const QString &format)
{
    QString result;
    bool quoted = false;
    // A quote toggles the quoted state and is itself kept, so a literal 't' inside quotes
    // survives. Example: "HH:mm:ss t" becomes "HH:mm:ss " and is then trimmed to "HH:mm:ss".
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

} // namespace

QString CardFooterText()
{
    // Read once, so the date and the time both come from the same instant.
    const QDateTime now = Now();
    const QLocale locale = QLocale::system();
    return QStringLiteral("Stampa eseguita in data ") + DateText(now.date()) +
           QStringLiteral(" alle ore ") + locale.toString(now.time(), timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

void AddCardTitleBar(ReportPage &page, const QString &title)
{
    // The bar spans 188 mm from y 1 to 6.8. Its memo sits 1 mm inside, at the left and at the top.
    page.objects.append(shape(ObjectKind::Rectangle, QRectF(1, 1, 188, 5.8), lightSteelBlue));
    page.objects.append(memoAt(QStringLiteral("titArcataSup"), QRectF(2, 2, 185.8, 4.2), title,
                               style(QStringLiteral("Arial"), 9, Qt::AlignCenter)));
}

void AddCardRow(ReportPage &page, double top, const QString &labelMemo, const CardRow &row)
{
    const auto small = style(QStringLiteral("Arial"), 7, Qt::AlignLeft | Qt::AlignVCenter);
    // Each frame is 4.6 high, but AddCardRows steps rows 5 apart, leaving 0.4 between frames. The
    // memos sit 0.5 below the frame top and are 3.5 high.
    page.objects.append(shape(ObjectKind::Rectangle, QRectF(1, top, 188, 4.6), QColor(), true));
    page.objects.append(memoAt(labelMemo, QRectF(2, top + 0.5, 38, 3.5), row.label, small));
    if (row.secondMemo.isEmpty()) {
        // An unsplit row's value memo runs from x 44 to the right edge at 188.
        page.objects.append(memoAt(row.memo, QRectF(44, top + 0.5, 144, 3.5), QString(), small));
        return;
    }
    page.objects.append(memoAt(row.memo, QRectF(44, top + 0.5, row.firstWidth, 3.5), QString(), small));
    // The rule stands 1 mm left of the second memo, which reaches the right edge. With secondX
    // 120, the rule is at 119 and the memo spans 120 to 188, 68 wide. firstWidth is taken as given
    // and not checked against secondX.
    page.objects.append(shape(ObjectKind::Line, QRectF(row.secondX - 1, top, 0, 4.6)));
    page.objects.append(memoAt(row.secondMemo, QRectF(row.secondX, top + 0.5, 188 - row.secondX, 3.5), QString(), small));
}

double AddCardRows(ReportPage &page, double top, const QList<CardRow> &rows, int firstNumber)
{
    // Labels are numbered from firstNumber. For three rows starting at 1: titRiga01 at top,
    // titRiga02 at top + 5, titRiga03 at top + 10.
    for (int n = 0; n < rows.size(); ++n)
        AddCardRow(page, top + 5 * n, QStringLiteral("titRiga") + TwoDigits(firstNumber + n), rows.at(n));
    const double end = top + 5 * rows.size();
    // With three rows, end is top + 15. The rule then runs to top + 14.6, the bottom of the last
    // frame.
    page.objects.append(shape(ObjectKind::Line, QRectF(42, top, 0, end - top - 0.4)));
    return end;
}

void AddCardFooter(ReportPage &page, double top)
{
    // The footer memo's design text stays only until a filler sets txtCalce, as the sheet does
    // with CardFooterText.
    page.objects.append(shape(ObjectKind::Rectangle, QRectF(1, top, 188, 5.8), gold));
    page.objects.append(memoAt(QStringLiteral("txtCalce"), QRectF(2, top + 1, 185.8, 4.2),
                               QStringLiteral("Data e ora stampa"), style(QStringLiteral("Arial"), 8, Qt::AlignCenter)));
}

void AddSectionBar(ReportPage &page, const QString &name, const QString &title, double top, double height)
{
    page.objects.append(memoAt(name, QRectF(1, top, 188, height), title,
                               style(QStringLiteral("Arial"), 9, Qt::AlignCenter), lightBlue));
}

QString TableMemoName(const QString &column, int row)
{
    return QStringLiteral("txt") + column + TwoDigits(row);
}

void AddTableBlock(ReportPage &page, double top, const TableBlock &table)
{
    // The frame is 114 high: the 6 mm header row plus 18 rows of 6 fills it exactly, so the last
    // row ends on the frame's bottom edge.
    constexpr double RowPitch = 6;
    const double frameTop = top + 5;
    const double bottom = frameTop + 114;
    AddSectionBar(page, table.name, table.title, top, 4.5);
    page.objects.append(shape(ObjectKind::Rectangle, QRectF(1, frameTop, 188, 114), QColor(), true));
    page.objects.append(shape(ObjectKind::Rectangle, QRectF(1, frameTop, 188, RowPitch), lightSalmon, true));
    const auto small = [](Qt::Alignment alignment) {
        return style(QStringLiteral("Arial"), 7, alignment | Qt::AlignVCenter);
    };
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const TableColumn &column = table.columns.at(c);
        // The rule stands in the gap before each column but the first.
        if (c > 0)
            page.objects.append(shape(ObjectKind::Line, QRectF(column.x - 0.6, frameTop, 0, bottom - frameTop)));
        page.objects.append(memoAt(QStringLiteral("tit") + column.column, QRectF(column.x, frameTop, column.width, RowPitch),
                                   column.title, small(Qt::AlignHCenter)));
        // Row r lies at frameTop + 6r, so row 1 starts at top + 11, just under the header row.
        for (int r = 1; r <= TableRows; ++r)
            page.objects.append(memoAt(TableMemoName(column.column, r),
                                       QRectF(column.x, frameTop + RowPitch * r, column.width, RowPitch), QString(),
                                       small(column.alignment)));
    }
}

ReportTemplate MakeCardTemplate(const QString &reportName, const QString &title, const QList<CardRow> &rows)
{
    ReportTemplate card(reportName);
    ReportPage page(QStringLiteral("Page1"));
    AddCardTitleBar(page, title);
    // Rows start at 7, just below the title bar, which ends at 6.8. The footer goes 1 mm below
    // where the rows end: with three rows, they end at 22 and the footer sits at 23.
    AddCardFooter(page, AddCardRows(page, 7, rows) + 1);
    card.pages.append(page);
    return card;
}

ReportTemplate MakeSchedaInformativa()
{
    ReportTemplate sheet(QStringLiteral("Scheda informativa"));
    ReportPage page(QStringLiteral("Page1"));
    ReportObject logo(ObjectKind::Picture, QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13));
    logo.picture = QStringLiteral(":/pictures/emblema.svg");
    page.objects.append(logo);
    page.objects.append(memoAt(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), QStringLiteral("Titolo Scheda"),
                               style(QStringLiteral("Arial"), 16, Qt::AlignCenter, Qt::white), darkOrange));
    page.objects.append(shape(ObjectKind::Line, QRectF(23, 16, 165, 0)));
    // Row n lies at 24 + 10(n - 1), so row 24 spans 254 to 260, above the rule at 265 and the
    // footer at 269. Both memos of a row carry "Campo n" as design text.
    for (int n = 1; n <= SheetRowCount; ++n) {
        const QString number = TwoDigits(n);
        const QString design = QStringLiteral("Campo %1").arg(n);
        const double y = 24 + 10 * (n - 1);
        page.objects.append(memoAt(QStringLiteral("titCampo") + number, QRectF(3, y, 52, 6), design,
                                   style(QStringLiteral("Arial"), 9, Qt::AlignLeft | Qt::AlignVCenter, Qt::white), teal));
        page.objects.append(memoAt(QStringLiteral("txtCampo") + number, QRectF(60, y, 128, 6), design,
                                   style(QStringLiteral("Arial"), 10, Qt::AlignLeft | Qt::AlignVCenter)));
    }
    page.objects.append(shape(ObjectKind::Line, QRectF(3, 265, 185, 0)));
    page.objects.append(memoAt(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), QStringLiteral("Termine scheda"),
                               style(QStringLiteral("Arial"), 10, Qt::AlignCenter, Qt::white), darkOrange));
    sheet.pages.append(page);
    return sheet;
}

void FillSchedaInformativa(ReportTemplate &repScheda, const QString &title, const QList<SheetRow> &rows)
{
    // The template comes from the caller and may have been changed before, so its orientation is
    // set again on every fill.
    repScheda.setFirstPageOrientation(QPageLayout::Portrait);
    repScheda.setMemoText(QStringLiteral("txtTitolo"), title);
    // Only SheetRowCount rows are filled; any rows given beyond the 24th are not printed.
    for (int n = 1; n <= SheetRowCount; ++n) {
        const QString number = TwoDigits(n);
        // A row the sheet does not use is blank, so no design text ever prints.
        const SheetRow row = n <= rows.size() ? rows.at(n - 1) : SheetRow{QStringLiteral(" "), QStringLiteral(" ")};
        repScheda.setMemoText(QStringLiteral("titCampo") + number, row.label);
        repScheda.setMemoText(QStringLiteral("txtCampo") + number, row.value);
    }
    // The time is read here, when the sheet is filled, and not when the page is printed.
    repScheda.setMemoText(QStringLiteral("txtCalce"), CardFooterText());
}

void PrintSchedaInformativa(QWidget *owner, ReportTemplate &repScheda, const QString &title,
                            const QList<SheetRow> &rows)
{
    FillSchedaInformativa(repScheda, title, rows);
    repScheda.prepare();
    repScheda.print(owner);
}

ReportTemplate MakeRiepilogoDati()
{
    ReportTemplate list(QStringLiteral("Riepilogo dati"));
    ReportPage page(QStringLiteral("Page"), QPageLayout::Landscape);

    // The bands are 8, 28 and 8 mm high. The data band and its 27 mm memo are resized by FillList
    // to fit the lines.
    ReportBand title(QStringLiteral("ReportTitle"), BandRole::Title, 8);
    title.objects.append(memoAt(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), QStringLiteral("Riepilogo"),
                                style(QStringLiteral("Verdana"), 9, Qt::AlignCenter, Qt::white, true), slateGrey));

    ReportBand data(QStringLiteral("MasterData"), BandRole::MasterData, 28);
    ReportObject lines = memoAt(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27), QString(),
                                style(QStringLiteral("Courier New"), 8, Qt::AlignLeft | Qt::AlignVCenter));
    // One line's pitch in engine units; FillList sizes the memo as a whole number of these.
    lines.lineSpacing = ListLineUnits;
    data.objects.append(lines);

    ReportBand footer(QStringLiteral("Footer"), BandRole::Footer, 8);
    // No filler sets txtPagina, so it keeps its template text and its "[DATE]" is replaced at
    // prepare time.
    footer.objects.append(memoAt(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
                                 QStringLiteral("Stampa eseguita in data [DATE]"),
                                 style(QStringLiteral("Verdana"), 8, Qt::AlignCenter, Qt::white, true), slateGrey));

    page.bands = {title, data, footer};
    list.pages.append(page);
    return list;
}

void FillList(ReportTemplate &frxReport, const QString &title, const QStringList &lines)
{
    frxReport.setMemoText(QStringLiteral("txtTitolo"), title);
    ReportObject *memo = frxReport.memo(QStringLiteral("txtRiepilogo"));
    ReportBand *band = frxReport.band(QStringLiteral("MasterData"));
    // The title is already set when this check returns, so a template lacking either object gets
    // its title but no lines.
    if (!memo || !band)
        return;
    memo->clearLines();
    for (const QString &line : lines)
        memo->appendLine(line);
    // Example: 10 lines give a memo of 128.22 units (about 33.9 mm) and a band 10 units taller,
    // 138.22 units. An empty list leaves a memo 0 high in a 10-unit band.
    memo->setHeight(memo->lineCount() * ListLineUnits);
    band->setHeight(memo->height() + ListBandExtraUnits);
}

void PrintList(QWidget *owner, const QString &title, const QStringList &lines)
{
    // A fresh template is built on every call, so no lines remain from an earlier print.
    ReportTemplate frxReport = MakeRiepilogoDati();
    FillList(frxReport, title, lines);
    frxReport.prepare();
    frxReport.print(owner);
}

#pragma once

#include "common/print/Report.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The program's three kinds of printout: the card of a print dialog, the information
// sheet that the client and deadline windows print at once, and the list of a search
// or list window. Each template is built here from its fixed layout.

// "Stampa eseguita in data dd/mm/yyyy alle ore " + the time as the system writes it,
// read now; the time zone the system may add is left out.
QString CardFooterText();

// A framed row of a card: its label and the value memo it names. A split row holds two
// value memos side by side: the first firstWidth wide, the second from secondX to the
// row's right edge, a short rule between them.
struct CardRow {
    QString label;
    QString memo;
    QString secondMemo = {};
    double firstWidth = 144;
    double secondX = 0;
};

// The pieces cards are built of, in millimetres inside the margins, added to a page in
// drawing order. Every card and every page of a card that has them shares their look.
// The title bar: light steel blue at y 1, the title memo titArcataSup centred in it.
void AddCardTitleBar(report::ReportPage &page, const QString &title);
// One framed row, 188 x 4.6, at top: the label memo (named labelMemo) at x 2, the value
// memo at x 44 (a split row: its two memos).
void AddCardRow(report::ReportPage &page, double top, const QString &labelMemo, const CardRow &row);
// Rows 5 mm apart from top, their label memos named "titRiga" and a two-digit number
// counted from firstNumber, and the rule at x 42 down beside them; gives where the
// rows end (top + 5 per row).
double AddCardRows(report::ReportPage &page, double top, const QList<CardRow> &rows, int firstNumber = 1);
// The footer: the gold bar at top, the memo txtCalce in it, centred.
void AddCardFooter(report::ReportPage &page, double top);
// A section bar across the page: light blue, its title in Arial 9 centred; the title
// memo carries the name given.
void AddSectionBar(report::ReportPage &page, const QString &name, const QString &title, double top, double height);

// A table of TableRows rows under a section bar at top (4.5 high): a frame 188 x 114 from
// top + 5, the column titles on a light salmon header row 6 high, rules between the
// columns, and the rows 6 apart from top + 11. The memo of a column in row r is named
// "txt" + the column's name + r in two digits ("txtDescAtt01").
constexpr int TableRows = 18;
struct TableColumn {
    QString title;
    QString column; // "DescAtt"
    double x;
    double width;
    Qt::Alignment alignment = Qt::AlignLeft;
};
struct TableBlock {
    QString name; // of the section bar's memo
    QString title;
    QList<TableColumn> columns;
};
void AddTableBlock(report::ReportPage &page, double top, const TableBlock &table);
QString TableMemoName(const QString &column, int row);

// A single-page card: the title bar, one framed row per label with its value memo, the
// footer bar.
report::ReportTemplate MakeCardTemplate(const QString &reportName, const QString &title,
                                        const QList<CardRow> &rows);

// "Scheda informativa": title, 24 label/value rows and the footer.
struct SheetRow {
    QString label;
    QString value;
};
constexpr int SheetRowCount = 24;
report::ReportTemplate MakeSchedaInformativa();
// Fills title, rows (those not given are printed blank) and the footer.
void FillSchedaInformativa(report::ReportTemplate &repScheda, const QString &title, const QList<SheetRow> &rows);
// Fills and prints at once; the window that prints stays as it is.
void PrintSchedaInformativa(QWidget *owner, report::ReportTemplate &repScheda, const QString &title,
                            const QList<SheetRow> &rows);

// "Riepilogo dati": the title, then the lines of a result list as they stand, then
// "Stampa eseguita in data" with today's date, flowing over as many pages as needed.
report::ReportTemplate MakeRiepilogoDati();
constexpr double ListLineUnits = 12.822;
constexpr double ListBandExtraUnits = 10;
void FillList(report::ReportTemplate &frxReport, const QString &title, const QStringList &lines);
// The list print of a search or list window: every print starts from an empty list.
void PrintList(QWidget *owner, const QString &title, const QStringList &lines);

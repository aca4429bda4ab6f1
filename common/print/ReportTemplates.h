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

// A single-page card: a title bar, one framed row per label with its value memo, the
// footer bar. Each row's value memo carries the name given with its label.
struct CardRow {
    QString label;
    QString memo;
};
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

#pragma once

// A window's form checked against a table of what the user reads and where: each caption
// by its own field, and where the form fixes them, the rows its fields stand in. Each
// check answers what is wrong, naming the control, or an empty text when all is right:
//     const QString wrong = CaptionMismatch(&window, "txtNote", "Note:");
//     QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The caption of a typed field is the label "lbl" + its name without "txt", in the same
// panel, just above the field or ending just left of it; a check box's or a radio
// button's caption is its own text.
QString CaptionMismatch(QWidget *window, const QString &control, const QString &caption);

// A form's captions as its table gives them: every mismatch, one per line.
struct Captioned {
    const char *control;
    const char *caption;
};
QString CaptionsMismatch(QWidget *window, const QList<Captioned> &table);

// A row of a form, left to right, with the width of each field where the form fixes it
// (none: widths not fixed).
struct FormRow {
    QStringList controls;
    QList<int> widths = {};
};

// Rows top to bottom: the controls of a row share their top edge and follow each other
// left to right without overlapping, and each row stands below the whole row before it.
QString RowsMismatch(QWidget *window, const QList<FormRow> &rows);

// Controls stacked top to bottom on one left edge.
QString StackMismatch(QWidget *window, const QStringList &controls);

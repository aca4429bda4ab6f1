#pragma once

#include "common/records/RecordCondition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One of a grid member's columns: on screen (title, width, whether typing is allowed),
// in the file (its own title and width), and the value it shows of a record: its
// record field, or a value function where the column combines or computes.
struct EsportaColumn {
    QString name; // "colCodFisc"
    QString gridTitle;
    int gridWidth;
    bool readOnly;
    QString exportTitle;
    int exportWidth;
    int field = -1;
    std::function<QString(const RecordView &)> value = {};
};

// The cells of one record's row, one per column.
using GridRowBuilder = std::function<QStringList(const RecordView &)>;
QStringList BuildGridRow(const QList<EsportaColumn> &columns, const RecordView &record);

// One row of the grid: its "N." and its cells.
struct GridRow {
    int number;
    QStringList cells;
};

// What fills the grid: rowCount rows, the first rows.size() of them with these rows.
// Rows beyond those stay empty: a reading failure stops the filling there without a
// message, and complete is false: the export then refuses a grid that holds less than
// the member lists.
struct GridContent {
    int rowCount = 0;
    QList<GridRow> rows;
    bool complete = true;
};

// Every record of an archive in file order, one row each, "N." its position.
GridContent ArchiveGridContent(const ArchiveFile &archive, const GridRowBuilder &rowOf);

// The records the condition accepts, one row each added as they come, "N." counting
// the rows added; a record the condition cannot judge is skipped. With a sort column
// (an index into the cells) a complete fill is then sorted by it as StringGridSort
// sorts; a fill cut short stays in archive order.
GridContent FilteredGridContent(const ArchiveFile &archive, const RecordCondition &condition,
                                const GridRowBuilder &rowOf, int sortColumn = -1);

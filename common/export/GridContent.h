#pragma once

#include "common/records/RecordCondition.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One of a grid member's columns: on screen (title, width, whether typing is allowed),
// in the file (its own title and width), and the value it shows of a record: its
// record field, or a value function where the column combines or computes, giving the
// cell in the archives' code page as the grid holds it.
struct EsportaColumn {
    QString name; // "colCodFisc"
    QString gridTitle;
    int gridWidth;
    bool readOnly;
    QString exportTitle;
    int exportWidth;
    int field = -1;
    std::function<QByteArray(const RecordView &)> value = {};
};

// The rows of a grid, held compactly: every cell's text in the archives' code page, all
// in one block, with the bounds of each cell; a cell is decoded only when it is shown.
// Each row has its "N." and exactly as many cells as the grid has columns.
class GridRows
{
public:
    explicit GridRows(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    qsizetype size() const { return qsizetype(m_numbers.size()); }

    // Room for this many rows of about this many bytes each, taken at once.
    void reserve(qsizetype rows, qsizetype bytesPerRow);
    // Starts a row; its cells follow, in column order.
    void addRow(int number);
    void addCell(QByteArrayView windows1252);
    void addCell(QStringView text);

    int number(qsizetype row) const { return m_numbers[stored(row)]; }
    QByteArrayView cell(qsizetype row, int column) const
    {
        const size_t first = stored(row) * size_t(m_columns + 1) + size_t(column);
        if (column < 0 || column >= m_columns || first + 1 >= m_bounds.size())
            return {};
        return QByteArrayView(m_bytes.data() + m_bounds[first], m_bounds[first + 1] - m_bounds[first]);
    }
    // Every cell of a row, one after the other.
    QByteArrayView rowBytes(qsizetype row) const;
    QString text(qsizetype row, int column) const;

    // Shows at each place the row that was at order[place] (StringGridSort).
    void reorder(const QList<int> &order);


private:
    size_t stored(qsizetype row) const { return m_order.empty() ? size_t(row) : m_order[size_t(row)]; }

    int m_columns;
    char *room(size_t size); // at the end of the block, which grows by doubling
    QByteArray m_bytes;
    size_t m_used = 0;
    std::vector<quint32> m_bounds;  // per stored row: its start, then where each cell ends
    std::vector<int> m_numbers;     // per stored row
    std::vector<quint32> m_order;   // the stored row shown at each place, once sorted
};

// Adds one record's cells to the row just started, one per column: the family makes it
// from the member's columns with BuildGridRow and hands it to the member's fill.
struct GridRowBuilder {
    int columns = 0;
    std::function<void(const RecordView &, GridRows &)> addCells;
};
void BuildGridRow(const QList<EsportaColumn> &columns, const RecordView &record, GridRows &rows);
// The row builder of these columns (which must outlive it).
GridRowBuilder RowBuilderOf(const QList<EsportaColumn> &columns);

// What fills the grid: rowCount rows, the first rows.size() of them filled. Rows beyond
// those stay empty: a reading failure stops the filling there without a message, and
// complete is false: the export then refuses a grid that holds less than the member
// lists.
struct GridContent {
    int rowCount = 0;
    GridRows rows;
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

/*
 * Fills compact grid rows from an archive's records. A row begins with addRow and then takes one
 * addCell per column, each appending its bytes to a single block and pushing its end offset, so
 * row r's bounds sit at r × (columns + 1). BuildGridRow turns a record into cells, and the two
 * fill functions scan the archive, adding numbered rows; a sort only installs a display order over
 * the stored rows.
 */
#include "common/export/GridContent.h"

#include "common/export/StringGridSort.h"
#include "common/records/Windows1252.h"

#include <algorithm>
#include <cstring>

void GridRows::addRow(int number)
{
    m_numbers.push_back(number);
    // With two columns, rows holding "abc","de" then "f","" have bounds 0,3,5 then 5,6,6.
    m_bounds.push_back(quint32(m_used));
}

char *GridRows::room(size_t size)
{
    // Grown without filling: every byte is written before it is read.
    if (m_used + size > size_t(m_bytes.size()))
        m_bytes.resize(qsizetype(std::max(m_used + size, 2 * size_t(m_bytes.size()))));
    return m_bytes.data() + m_used;
}

void GridRows::addCell(QByteArrayView windows1252)
{
    // Copied in place: a grid takes millions of cells.
    if (!windows1252.isEmpty()) {
        std::memcpy(room(size_t(windows1252.size())), windows1252.data(), size_t(windows1252.size()));
        m_used += size_t(windows1252.size());
    }
    m_bounds.push_back(quint32(m_used));
}

void GridRows::addCell(QStringView text)
{
    // Encoded in place: never more bytes than the text has units.
    const char *end = EncodeWindows1252(text, room(size_t(text.size())));
    // Taken after room() may have moved the block, so end and data() point into the same buffer.
    m_used = size_t(end - m_bytes.data());
    m_bounds.push_back(quint32(m_used));
}

QByteArrayView GridRows::rowBytes(qsizetype row) const
{
    const size_t first = stored(row) * size_t(m_columns + 1);
    // A row whose cells are not all added yet gives an empty view.
    if (first + size_t(m_columns) >= m_bounds.size())
        return {};
    return QByteArrayView(m_bytes.data() + m_bounds[first], m_bounds[first + size_t(m_columns)] - m_bounds[first]);
}

void GridRows::reserve(qsizetype rows, qsizetype bytesPerRow)
{
    // Resized rather than reserved: room() measures against the size, so the fill grows nothing
    // more unless rows outrun the estimate.
    if (rows * bytesPerRow > m_bytes.size())
        m_bytes.resize(rows * bytesPerRow);
    m_bounds.reserve(size_t(rows) * size_t(m_columns + 1));
    m_numbers.reserve(size_t(rows));
}

QString GridRows::text(qsizetype row, int column) const
{
    return DecodeWindows1252(cell(row, column));
}

void GridRows::reorder(const QList<int> &order)
{
    std::vector<quint32> stores;
    stores.reserve(size_t(order.size()));
    for (const int place : order)
        stores.push_back(quint32(stored(place)));
    m_order = std::move(stores);
}

void BuildGridRow(const QList<EsportaColumn> &columns, const RecordView &record, GridRows &rows)
{
    for (const EsportaColumn &column : columns) {
        // A value function wins over the field; a column with neither still adds an empty cell,
        // keeping one cell per column.
        if (column.value)
            rows.addCell(QByteArrayView(column.value(record)));
        else
            rows.addCell(column.field >= 0 ? record.bytes(column.field) : QByteArrayView());
    }
}

GridRowBuilder RowBuilderOf(const QList<EsportaColumn> &columns)
{
    return {int(columns.size()),
            [&columns](const RecordView &record, GridRows &rows) { BuildGridRow(columns, record, rows); }};
}

GridContent ArchiveGridContent(const ArchiveFile &archive, const GridRowBuilder &rowOf)
{
    GridContent content{0, GridRows(rowOf.columns), true};
    const std::optional<int> count = archive.count();
    if (!count) {
        content.complete = false;
        return content;
    }
    if (*count == 0)
        return content;
    content.rowCount = *count;
    // Room taken once (a row holds no more than its record, but for computed cells): the
    // pages not written to cost nothing.
    content.rows.reserve(*count, archive.layout().size());
    // Records appended since the count are not the grid's: it shows the archive as
    // counted.
    const bool readWhole = archive.scan([&rowOf, &content](int position, const RecordView &record) {
        // Stops at the first record past the count.
        if (position > content.rowCount)
            return ArchiveFile::Step::Stop;
        content.rows.addRow(position);
        rowOf.addCells(record, content.rows);
        return ArchiveFile::Step::Next;
    });
    // A count of 500 with 480 rows read shows 500 rows, the last 20 empty, and is incomplete.
    content.complete = readWhole && content.rows.size() == content.rowCount;
    return content;
}

GridContent FilteredGridContent(const ArchiveFile &archive, const RecordCondition &condition,
                                const GridRowBuilder &rowOf, int sortColumn)
{
    GridContent content{0, GridRows(rowOf.columns), true};
    if (const std::optional<int> count = archive.count())
        content.rows.reserve(*count, archive.layout().size());
    int added = 0;
    content.complete = ScanMatching(archive, condition, [&](int, const RecordView &record) {
                           content.rows.addRow(++added);
                           rowOf.addCells(record, content.rows);
                       }).readWhole;
    // Equals the rows added, so a filtered grid has no empty trailing rows.
    content.rowCount = int(content.rows.size());
    if (content.complete && sortColumn >= 0)
        StringGridSort(content.rows, sortColumn);
    return content;
}

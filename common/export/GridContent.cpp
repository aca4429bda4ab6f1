#include "common/export/GridContent.h"

#include "common/export/StringGridSort.h"
#include "common/records/Windows1252.h"

#include <algorithm>
#include <cstring>

void GridRows::addRow(int number)
{
    m_numbers.push_back(number);
    m_bounds.push_back(quint32(m_used));
}

char *GridRows::room(size_t size)
{
    if (m_used + size > m_bytes.size())
        m_bytes.resize(std::max(m_used + size, 2 * m_bytes.size()));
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
    m_used = size_t(end - m_bytes.data());
    m_bounds.push_back(quint32(m_used));
}

QByteArrayView GridRows::rowBytes(qsizetype row) const
{
    const size_t first = stored(row) * size_t(m_columns + 1);
    if (first + size_t(m_columns) >= m_bounds.size())
        return {};
    return QByteArrayView(m_bytes.data() + m_bounds[first], m_bounds[first + size_t(m_columns)] - m_bounds[first]);
}

void GridRows::reserve(qsizetype rows, qsizetype bytesPerRow)
{
    if (size_t(rows * bytesPerRow) > m_bytes.size())
        m_bytes.resize(size_t(rows * bytesPerRow));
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

GridRows GridRows::joined(int columns, std::vector<GridRows> parts)
{
    std::erase_if(parts, [](const GridRows &part) { return part.size() == 0; });
    if (parts.size() == 1 && parts.front().m_order.empty())
        return std::move(parts.front());
    GridRows all(columns);
    size_t bytes = 0;
    size_t bounds = 0;
    size_t rows = 0;
    for (const GridRows &part : parts) {
        bytes += part.m_used;
        bounds += part.m_bounds.size();
        rows += part.m_numbers.size();
    }
    all.m_bytes.resize(bytes);
    all.m_bounds.reserve(bounds);
    all.m_numbers.reserve(rows);
    for (const GridRows &part : parts) {
        const auto shift = quint32(all.m_used);
        for (qsizetype row = 0; row < part.size(); ++row) {
            const size_t first = part.stored(row) * size_t(columns + 1);
            for (size_t bound = first; bound <= first + size_t(columns); ++bound)
                all.m_bounds.push_back(part.m_bounds[bound] + shift);
            all.m_numbers.push_back(part.number(row));
        }
        if (part.m_used > 0)
            std::memcpy(all.m_bytes.data() + all.m_used, part.m_bytes.data(), part.m_used);
        all.m_used += part.m_used;
    }
    return all;
}

void GridRows::numberInOrder()
{
    for (size_t row = 0; row < m_numbers.size(); ++row)
        m_numbers[stored(qsizetype(row))] = int(row) + 1;
}

void BuildGridRow(const QList<EsportaColumn> &columns, const RecordView &record, GridRows &rows)
{
    for (const EsportaColumn &column : columns) {
        if (column.value)
            rows.addCell(QStringView(column.value(record)));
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
    // Records appended since the count are not the grid's: it shows the archive as
    // counted.
    PartResults<GridRows> parts = ScanMatchingInParts<GridRows>(
        archive, {},
        [&rowOf, counted = *count](GridRows &part, int position, const RecordView &record) {
            if (position > counted)
                return;
            part.addRow(position);
            rowOf.addCells(record, part);
        },
        GridRows(rowOf.columns), ArchiveFile::PartReading::Copied);
    content.rows = GridRows::joined(rowOf.columns, std::move(parts.parts));
    content.complete = parts.readWhole && content.rows.size() == content.rowCount;
    return content;
}

GridContent FilteredGridContent(const ArchiveFile &archive, const RecordCondition &condition,
                                const GridRowBuilder &rowOf, int sortColumn)
{
    GridContent content{0, GridRows(rowOf.columns), true};
    PartResults<GridRows> parts = ScanMatchingInParts<GridRows>(
        archive, condition,
        [&rowOf](GridRows &part, int, const RecordView &record) {
            part.addRow(0); // numbered once the parts are joined
            rowOf.addCells(record, part);
        },
        GridRows(rowOf.columns), ArchiveFile::PartReading::Copied);
    content.rows = GridRows::joined(rowOf.columns, std::move(parts.parts));
    content.rows.numberInOrder();
    content.complete = parts.readWhole;
    content.rowCount = int(content.rows.size());
    if (content.complete && sortColumn >= 0)
        StringGridSort(content.rows, sortColumn);
    return content;
}

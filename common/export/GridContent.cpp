#include "common/export/GridContent.h"

#include "common/export/StringGridSort.h"

QStringList BuildGridRow(const QList<EsportaColumn> &columns, const RecordView &record)
{
    QStringList row;
    row.reserve(columns.size());
    for (const EsportaColumn &column : columns)
        row.append(column.value ? column.value(record) : column.field >= 0 ? record.text(column.field) : QString());
    return row;
}

GridContent ArchiveGridContent(const ArchiveFile &archive, const GridRowBuilder &rowOf)
{
    GridContent content;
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
    const bool readWhole = archive.scan([&](int position, const RecordView &record) {
        if (content.rows.size() == content.rowCount)
            return ArchiveFile::Step::Stop;
        content.rows.append({position, rowOf(record)});
        return ArchiveFile::Step::Next;
    });
    content.complete = readWhole && content.rows.size() == content.rowCount;
    return content;
}

GridContent FilteredGridContent(const ArchiveFile &archive, const RecordCondition &condition,
                                const GridRowBuilder &rowOf, int sortColumn)
{
    GridContent content;
    content.complete = ScanMatching(archive, condition, [&](int, const RecordView &record) {
                           content.rows.append({int(content.rows.size()) + 1, rowOf(record)});
                           return ArchiveFile::Step::Next;
                       }).readWhole;
    content.rowCount = int(content.rows.size());
    if (content.complete && sortColumn >= 0) {
        QStringList keys;
        keys.reserve(content.rows.size());
        for (const GridRow &row : std::as_const(content.rows))
            keys.append(row.cells.value(sortColumn));
        QList<GridRow> sorted;
        sorted.reserve(content.rows.size());
        for (int from : StringSortOrder(keys))
            sorted.append(std::move(content.rows[from]));
        content.rows = std::move(sorted);
    }
    return content;
}

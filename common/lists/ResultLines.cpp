#include "common/lists/ResultLines.h"

#include "common/records/ArchiveFile.h"
#include "common/records/TextRoutines.h"

#include <algorithm>

namespace {

QString ColumnValue(const ResultColumn &column, const RecordView &record)
{
    if (column.fields.size() == 1)
        return TrimText(record.text(column.fields.first()));
    QStringList parts;
    for (int field : column.fields)
        parts.append(TrimText(record.text(field)));
    return TrimText(parts.join(QLatin1Char(' ')));
}

inline char16_t FoldAZ(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

inline char16_t LowerAZChar(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Whether the text, A to Z lower-cased, contains the key (already lower-cased): what
// LowerAZ(text).contains(key) gives, without a lower-cased copy of every line or field
// searched.
bool ContainsLowered(QStringView text, QStringView key)
{
    const qsizetype last = text.size() - key.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < key.size() && LowerAZChar(text[start + i].unicode()) == key[i].unicode())
            ++i;
        if (i == key.size())
            return true;
    }
    return false;
}

} // namespace

QString BuildResultLine(const ResultColumns &columns, const RecordView &record)
{
    QString line;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ResultColumn &column = columns.at(i);
        const QString value = ColumnValue(column, record);
        line += column.label;
        if (i + 1 == columns.size())
            line += value;
        else
            line += LeftStr(value + QString(column.width, QLatin1Char(' ')), quint16(column.width));
    }
    return line;
}

bool ResultLineLess(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = FoldAZ(a.at(i).unicode());
        const char16_t y = FoldAZ(b.at(i).unicode());
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

void SortResultLines(QStringList &lines)
{
    std::stable_sort(lines.begin(), lines.end(), ResultLineLess);
}

bool PassesFilters(const RecordView &record, const QList<FieldFilter> &inUse)
{
    for (const FieldFilter &filter : inUse) {
        if (!ContainsLowered(record.text(filter.field), filter.text))
            return false;
    }
    return true;
}

QList<FieldFilter> FiltersInUse(const QList<FieldFilter> &filters)
{
    QList<FieldFilter> inUse;
    for (const FieldFilter &filter : filters) {
        if (!TrimText(filter.text).isEmpty())
            inUse.append({filter.field, LowerAZ(filter.text)});
    }
    return inUse;
}

bool CollectResultLines(const ArchiveFile &archive, const ResultColumns &columns, const QList<FieldFilter> &filters,
                        const RecordCondition &condition, QStringList &lines)
{
    const QList<FieldFilter> inUse = FiltersInUse(filters);
    const auto listed = [&](const RecordView &record) {
        if (!PassesFilters(record, inUse))
            return RecordMatch::Rejected;
        return condition ? condition(record) : RecordMatch::Accepted;
    };
    return ScanMatching(archive, listed, [&](int, const RecordView &record) {
               lines.append(BuildResultLine(columns, record));
               return ArchiveFile::Step::Next;
           }).readWhole;
}

bool ForEachRecordWithLine(const ArchiveFile &archive, const ResultColumns &columns, const QString &line,
                           const std::function<void(const Record &, int)> &write)
{
    const QString chosen = TrimText(line);
    return archive.scan([&](int position, const RecordView &record) {
        if (TrimText(BuildResultLine(columns, record)) == chosen)
            write(record.toRecord(), position);
        return ArchiveFile::Step::Next;
    });
}

std::optional<int> FindResultLine(const QStringList &lines, int selected, const QString &key, bool sameKeyAsBefore)
{
    const QString wanted = LowerAZ(key);
    if (wanted.isEmpty() || lines.isEmpty())
        return std::nullopt;
    const int count = int(lines.size());
    const int start = sameKeyAsBefore && selected >= 0 ? selected + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        if (ContainsLowered(lines.at(row), wanted))
            return row;
    }
    return std::nullopt;
}

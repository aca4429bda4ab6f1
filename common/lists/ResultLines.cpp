#include "common/lists/ResultLines.h"

#include "common/records/ArchiveFile.h"
#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

inline char16_t FoldAZ(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

inline char16_t LowerAZChar(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Each byte of the archives' code page as its character, changed by change: what the
// filters, the find and the sort compare, without decoding the text first.
template <typename Change>
std::array<char16_t, 256> CharOfByte(Change change)
{
    std::array<char16_t, 256> chars{};
    QByteArray every(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        every[b] = char(b);
    const QString decoded = DecodeWindows1252(every);
    for (int b = 0; b < 256; ++b)
        chars[size_t(b)] = change(decoded.at(b).unicode());
    return chars;
}

const std::array<char16_t, 256> &LoweredCharOfByte()
{
    static const std::array<char16_t, 256> table = CharOfByte(LowerAZChar);
    return table;
}

// Whether the text, A to Z lower-cased, contains the key (already lower-cased): what
// LowerAZ(text).contains(key) gives, for a text still in the archives' code page, without
// a lower-cased copy of every line or field searched.
bool Contains(QByteArrayView text, QStringView key)
{
    const std::array<char16_t, 256> &lowered = LoweredCharOfByte();
    const qsizetype last = text.size() - key.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < key.size() && lowered[static_cast<unsigned char>(text[start + i])] == key[i].unicode())
            ++i;
        if (i == key.size())
            return true;
    }
    return false;
}

// The labels of the columns in the code page. The labels are the program's own texts,
// all of which the code page holds.
QList<QByteArray> EncodeLabels(const ResultColumns &columns)
{
    QList<QByteArray> labels;
    for (const ResultColumn &column : columns)
        labels.append(EncodeWindows1252(column.label));
    return labels;
}

// Writes the line of a record, in the code page, at the end of text. Every character is
// one byte, so the line's length is known before it is written: the text grows once,
// and the line is copied in place. A value of several fields is joined by one blank and
// trimmed as one value.
void AppendLine(QByteArray &text, const ResultColumns &columns, const QList<QByteArray> &labels,
                const RecordView &record)
{
    // The joined values first, so that the views into them stay valid.
    QVarLengthArray<char, 512> joined;
    QVarLengthArray<qsizetype, 16> joinedFrom;
    for (const ResultColumn &column : columns) {
        joinedFrom.append(joined.size());
        const QList<int> &fields = column.fields;
        for (qsizetype f = 0; fields.size() > 1 && f < fields.size(); ++f) {
            if (f > 0)
                joined.append(' ');
            const QByteArrayView part = record.bytes(fields.at(f));
            joined.append(part.data(), part.size());
        }
    }
    joinedFrom.append(joined.size());
    QVarLengthArray<QByteArrayView, 16> values;
    qsizetype length = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ResultColumn &column = columns.at(i);
        QByteArrayView value = column.fields.size() == 1
            ? record.bytes(column.fields.first())
            : TrimmedBytes(QByteArrayView(joined.constData() + joinedFrom[i], joinedFrom[i + 1] - joinedFrom[i]));
        const bool last = i + 1 == columns.size();
        if (!last)
            value = value.first(std::min<qsizetype>(value.size(), column.width));
        values.append(value);
        length += labels.at(i).size() + (last ? value.size() : column.width);
    }
    const qsizetype start = text.size();
    // The text of a whole list grows by doubling, not by each line.
    if (start + length > text.capacity())
        text.reserve(std::max(start + length, 2 * text.capacity()));
    text.resize(start + length);
    char *out = text.data() + start;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QByteArray &label = labels.at(i);
        out = std::copy(label.cbegin(), label.cend(), out);
        out = std::copy(values.at(i).begin(), values.at(i).end(), out);
        if (i + 1 < columns.size())
            out = std::fill_n(out, columns.at(i).width - values.at(i).size(), ' ');
    }
}

} // namespace

QString BuildResultLine(const ResultColumns &columns, const RecordView &record)
{
    QByteArray line;
    AppendLine(line, columns, EncodeLabels(columns), record);
    return DecodeWindows1252(line);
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

LineList LineList::fromStrings(const QStringList &lines)
{
    LineList list;
    for (const QString &line : lines)
        list.append(line);
    return list;
}

qsizetype LineList::endOf(qsizetype storedIndex) const
{
    return size_t(storedIndex) + 1 < m_starts.size() ? qsizetype(m_starts[size_t(storedIndex) + 1]) : m_text.size();
}

QByteArrayView LineList::bytesAt(qsizetype index) const
{
    const qsizetype line = stored(index);
    const qsizetype start = m_starts[size_t(line)];
    return QByteArrayView(m_text).sliced(start, endOf(line) - start);
}

QString LineList::at(qsizetype index) const
{
    return DecodeWindows1252(bytesAt(index));
}

QStringList LineList::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}

void LineList::append(QStringView line)
{
    m_starts.push_back(quint32(m_text.size()));
    AppendWindows1252(m_text, line);
}

void LineList::append(const ResultColumns &columns, const RecordView &record)
{
    // The labels are encoded once for the lines of the same columns.
    bool same = m_labelTexts.size() == columns.size();
    for (qsizetype i = 0; same && i < columns.size(); ++i)
        same = m_labelTexts.at(i) == columns.at(i).label;
    if (!same) {
        m_labelTexts.clear();
        for (const ResultColumn &column : columns)
            m_labelTexts.append(column.label);
        m_labels = EncodeLabels(columns);
    }
    m_starts.push_back(quint32(m_text.size()));
    AppendLine(m_text, columns, m_labels, record);
}

namespace {

// A line in the sort: its place in the list before the sort, and its key at the depth
// reached: the ranks of its next sixteen characters packed into two numbers (first
// character highest, so that the numbers compare as the characters do), with how much
// of the line is left from that depth (at most seventeen: more than the sixteen
// packed). Small, as the sort moves entries about many times.
struct SortEntry {
    quint64 head;
    quint64 next;
    quint32 left;
    quint32 place;
};

// Where each line lies in the text, by its place before the sort.
struct SortLines {
    const unsigned char *text;
    std::vector<quint32> start;
    std::vector<quint32> length;
};

void PackAt(SortEntry &entry, const SortLines &lines, quint32 depth)
{
    const std::array<unsigned char, 256> &rank = SortRankOfByte();
    const unsigned char *line = lines.text + lines.start[entry.place];
    const quint32 length = lines.length[entry.place];
    const auto pack = [&](quint32 from) {
        quint64 packed = 0;
        for (quint32 at = from; at < from + 8; ++at)
            packed = packed << 8 | (at < length ? rank[line[at]] : 0);
        return packed;
    };
    entry.head = pack(depth);
    entry.next = pack(depth + 8);
    entry.left = std::min<quint32>(length > depth ? length - depth : 0, 17);
}

bool EntryLess(const SortEntry &a, const SortEntry &b)
{
    if (a.head != b.head)
        return a.head < b.head;
    if (a.next != b.next)
        return a.next < b.next;
    if (a.left != b.left)
        return a.left < b.left;
    return a.place < b.place; // equal lines keep their order
}

bool Agree(const SortEntry &a, const SortEntry &b)
{
    return a.head == b.head && a.next == b.next && a.left == b.left;
}

// Packs each line's characters from depth on.
void PackFrom(SortEntry *begin, SortEntry *end, const SortLines &lines, quint32 depth)
{
    // Past the first characters the lines lie anywhere in the text: each is asked for a
    // few entries ahead of its turn.
    constexpr std::ptrdiff_t Ahead = 8;
    for (SortEntry *entry = begin; entry != end; ++entry) {
        if (depth > 0 && end - entry > Ahead)
            __builtin_prefetch(lines.text + lines.start[entry[Ahead].place] + depth);
        PackAt(*entry, lines, depth);
    }
}

void SortFrom(SortEntry *begin, SortEntry *end, const SortLines &lines, quint32 depth);

// The runs of entries sorted at depth that still agree, each sorted by its next
// sixteen characters.
void SortAgreeingRuns(SortEntry *begin, SortEntry *end, const SortLines &lines, quint32 depth)
{
    for (SortEntry *run = begin; run != end;) {
        SortEntry *after = run + 1;
        while (after != end && Agree(*run, *after))
            ++after;
        if (after - run > 1 && run->left > 16)
            SortFrom(run, after, lines, depth + 16);
        run = after;
    }
}

// Sorts by sixteen characters at a time: the lines that still agree are sorted again by
// their next sixteen, and only those. Two lines agree with equal characters and equal
// "left": a line that ends within the packed characters (the rest packed as zeros) comes
// before a longer one, which is the order of a beginning before the longer line.
void SortFrom(SortEntry *begin, SortEntry *end, const SortLines &lines, quint32 depth)
{
    PackFrom(begin, end, lines, depth);
    std::sort(begin, end, EntryLess);
    SortAgreeingRuns(begin, end, lines, depth);
}

} // namespace

void LineList::sort()
{
    // Lines are compared sixteen characters at a time, ranked and packed into numbers,
    // and each character is ranked at most once: a sort compares lines many times, and
    // the lines of one archive often share long beginnings.
    const size_t count = size_t(size());
    SortLines lines{reinterpret_cast<const unsigned char *>(m_text.constData()), {}, {}};
    lines.start.reserve(count);
    lines.length.reserve(count);
    std::vector<SortEntry> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const qsizetype line = stored(qsizetype(i));
        lines.start.push_back(m_starts[size_t(line)]);
        lines.length.push_back(quint32(endOf(line) - m_starts[size_t(line)]));
        entries.push_back({0, 0, 0, quint32(i)});
    }
    SortFrom(entries.data(), entries.data() + entries.size(), lines, 0);
    std::vector<quint32> order;
    order.reserve(count);
    for (const SortEntry &entry : entries)
        order.push_back(quint32(stored(entry.place)));
    m_order = std::move(order);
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

bool PassesFilters(const RecordView &record, const QList<FieldFilter> &inUse)
{
    for (const FieldFilter &filter : inUse) {
        if (!Contains(record.bytes(filter.field), filter.text))
            return false;
    }
    return true;
}

bool CollectResultLines(const ArchiveFile &archive, const ResultColumns &columns, const QList<FieldFilter> &filters,
                        const RecordCondition &condition, LineList &lines)
{
    const QList<FieldFilter> inUse = FiltersInUse(filters);
    const auto listed = [&](const RecordView &record) {
        if (!PassesFilters(record, inUse))
            return RecordMatch::Rejected;
        return condition ? condition(record) : RecordMatch::Accepted;
    };
    return ScanMatching(archive, listed, [&](int, const RecordView &record) { lines.append(columns, record); })
        .readWhole;
}

bool ForEachRecordWithLine(const ArchiveFile &archive, const ResultColumns &columns, const QString &line,
                           const std::function<void(const Record &, int)> &write)
{
    // Compared in the code page, as the lines are made: a chosen line always comes from
    // a list, so the code page holds it.
    const QByteArray chosen = EncodeWindows1252(TrimText(line));
    const QList<QByteArray> labels = EncodeLabels(columns);
    // Handed once the file is let go: a writer may write to the archive.
    QByteArray rebuilt;
    std::vector<std::pair<Record, int>> found;
    const bool readWhole = archive.scan([&](int position, const RecordView &record) {
        rebuilt.resize(0);
        AppendLine(rebuilt, columns, labels, record);
        if (TrimmedBytes(rebuilt) == chosen)
            found.emplace_back(record.toRecord(), position);
        return ArchiveFile::Step::Next;
    });
    for (const auto &[record, position] : found)
        write(record, position);
    return readWhole;
}

std::optional<int> FindResultLine(const LineList &lines, int selected, const QString &key, bool sameKeyAsBefore)
{
    const QString wanted = LowerAZ(key);
    if (wanted.isEmpty() || lines.isEmpty())
        return std::nullopt;
    const int count = int(lines.size());
    const int start = sameKeyAsBefore && selected >= 0 ? selected + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        if (Contains(lines.bytesAt(row), wanted))
            return row;
    }
    return std::nullopt;
}

#pragma once

#include "common/records/RecordCondition.h"
#include "common/records/RecordLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ArchiveFile;

// One column of a result line: the label written before the value, the record fields
// that make the value (several are joined by one blank, as "surname name") and the
// width. Every column but the last is padded with blanks or cut to its width; the last
// is only trimmed, so its width is not used.
struct ResultColumn {
    QString label;
    QList<int> fields;
    int width = 0;
};

using ResultColumns = QList<ResultColumn>;

// The line of one record. The same builder serves the fill, the search and the reload
// of a chosen line, so a line can always be found again.
QString BuildResultLine(const ResultColumns &columns, const RecordView &record);

// The order of a result list: character by character with a to z folded to A to Z and
// nothing else, the first difference deciding by code, a beginning before the longer.
bool ResultLineLess(const QString &a, const QString &b);

// The lines of a result list, held as one text in the archives' code page (one byte a
// character, as the records hold them) with where each line starts: a large archive's
// list is one block, not a string per line, and a line is decoded only when it is
// shown. The labels of the columns are the program's own texts, which the code page
// holds.
class LineList
{
public:
    static LineList fromStrings(const QStringList &lines);

    qsizetype size() const { return qsizetype(m_starts.size()); }
    bool isEmpty() const { return m_starts.empty(); }
    QString at(qsizetype index) const; // in the list's order
    QByteArrayView bytesAt(qsizetype index) const;
    QStringList toStringList() const;

    void append(QStringView line);
    // Adds the line of one record (BuildResultLine's line).
    void append(const ResultColumns &columns, const RecordView &record);
    // Puts the lines in the order of result lists; equal lines keep their order.
    void sort();

private:
    qsizetype stored(qsizetype index) const { return m_order.empty() ? index : qsizetype(m_order[size_t(index)]); }
    qsizetype endOf(qsizetype storedIndex) const;

    QByteArray m_text;
    std::vector<quint32> m_starts; // of each stored line in the text
    std::vector<quint32> m_order;  // the stored line at each place, once sorted
    QStringList m_labelTexts;      // the labels of the columns last appended with,
    QList<QByteArray> m_labels;    // and the same in the code page
};

// A filter of a search: in use when its trimmed text is not empty; a record passes when
// the text as typed, A to Z lower-cased, occurs in the field, A to Z lower-cased.
struct FieldFilter {
    int field;
    QString text;
};
// The filters in use, their texts lower-cased, for PassesFilters.
QList<FieldFilter> FiltersInUse(const QList<FieldFilter> &filters);
// Whether a record passes every filter in use (as FiltersInUse gives them): the test of
// a search, and of any summary that filters the same way.
bool PassesFilters(const RecordView &record, const QList<FieldFilter> &inUse);

// The lines of the records that pass every filter in use and then the condition (when
// given), appended to lines in file order; a record the condition cannot judge is
// skipped. On a failure false is returned and the lines read before it stay in lines.
bool CollectResultLines(const ArchiveFile &archive, const ResultColumns &columns, const QList<FieldFilter> &filters,
                        const RecordCondition &condition, LineList &lines);

// The records whose rebuilt line, trimmed, equals the chosen line, trimmed, handed in
// file order to write, with their 1-based position (so the last one written stays).
// False on a failure; what was handed before it stays handed.
bool ForEachRecordWithLine(const ArchiveFile &archive, const ResultColumns &columns, const QString &line,
                           const std::function<void(const Record &, int position)> &write);

// The find command over the lines as they stand: the index of the line to select, or
// nothing. With a new key the search runs from the first line to the last; with the
// key of the previous find it runs from the line after the selected one, wraps to the
// first and tests the selected line last (selected is -1 when none is). Lines and key
// are compared A to Z lower-cased; an empty key is contained in no line.
std::optional<int> FindResultLine(const LineList &lines, int selected, const QString &key, bool sameKeyAsBefore);

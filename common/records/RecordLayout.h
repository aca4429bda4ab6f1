#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// A record kind is its table of stored text fields in record order, packed without
// gaps: a field of width N takes N + 1 bytes, so offsets and the record size are sums
// over the table. An entry with rows > 1 is a column of that many fields of the same
// width, stored one after the other and named name + "01", name + "02", ...
struct FieldSpec {
    const char *name;
    int width;
    int rows = 1;
};

constexpr int RecordSizeOf(std::span<const FieldSpec> table)
{
    int size = 0;
    for (const FieldSpec &entry : table)
        size += (entry.width + 1) * entry.rows;
    return size;
}

constexpr int FieldCountOf(std::span<const FieldSpec> table)
{
    int count = 0;
    for (const FieldSpec &entry : table)
        count += entry.rows;
    return count;
}

// A record kind lists its fields once, as FIELD(name, width) lines; these expand that
// list into index constants (an enum) and into the table.
#define CAUSARIA_FIELD_INDEX(name, width) name,
#define CAUSARIA_FIELD_SPEC(name, width) FieldSpec{#name, width},

// Inside a kind's namespace: the index constants Field, the table, its size checked
// against the size the file format gives, and Layout(), defined in the kind's .cpp.
#define CAUSARIA_RECORD_KIND(FIELDS, size) \
    enum Field : int { FIELDS(CAUSARIA_FIELD_INDEX) FieldCount }; \
    inline constexpr FieldSpec Table[] = { FIELDS(CAUSARIA_FIELD_SPEC) }; \
    inline constexpr int Size = RecordSizeOf(Table); \
    static_assert(Size == (size), "record size"); \
    static_assert(FieldCountOf(Table) == FieldCount); \
    const RecordLayout &Layout();

// The six attachment slots that end most record kinds: three paths, three descriptions.
#define CAUSARIA_ATTACHMENT_SLOTS(FIELD) \
    FIELD(File01, 250) FIELD(File02, 250) FIELD(File03, 250) \
    FIELD(Desc01, 250) FIELD(Desc02, 250) FIELD(Desc03, 250)

struct RecordField {
    QString name;
    int width;
    int offset; // of the length byte
};

// The table unrolled: every field with its name, width and offset.
class RecordLayout
{
public:
    explicit RecordLayout(std::span<const FieldSpec> table);

    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const QList<RecordField> &fields() const { return m_fields; }
    const RecordField &field(int index) const { return m_fields.at(index); }
    int indexOf(QStringView name) const; // -1 for a name the kind does not have

private:
    QList<RecordField> m_fields;
    QHash<QString, int> m_indexByName;
    int m_size = 0;
};

class Record;

// A record's bytes as they lie in a block read from the file; reads single fields
// without decoding the rest. Valid only while the block lives.
class RecordView
{
public:
    RecordView(const RecordLayout &layout, QByteArrayView bytes) : m_layout(&layout), m_bytes(bytes) {}

    QString text(int index) const;
    QByteArrayView bytes(int index) const; // the same text, trimmed, still in Windows-1252
    Record toRecord() const;

private:
    const RecordLayout *m_layout;
    QByteArrayView m_bytes;
};

// One record as a value: its bytes, and every field decoded by the read rule. Setting
// a field writes it by the write rule at once (trimmed, encoded, cut to its width), so
// text() always gives what the file will give back. Bytes after a field's text stay
// as they were read; a new record starts with every byte zero.
class Record
{
public:
    explicit Record(const RecordLayout &layout);
    static Record fromBytes(const RecordLayout &layout, QByteArrayView bytes);

    const RecordLayout &layout() const { return *m_layout; }
    const QByteArray &bytes() const { return m_bytes; }

    QString text(int index) const { return m_texts.at(index); }
    QString text(QStringView name) const;
    void setText(int index, QStringView text);
    void setText(QStringView name, QStringView text);

private:
    const RecordLayout *m_layout;
    QByteArray m_bytes;
    QStringList m_texts;
};

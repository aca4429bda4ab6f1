/*
 * Unrolls a record kind's field table into named fields with offsets, and reads and writes those
 * fields in a record's bytes. RecordView decodes one field at a time from bytes it borrows. Record
 * owns a copy, decodes every field once, and decodes a field again each time it is set.
 */
#include "common/records/RecordLayout.h"

#include "common/records/NameCheck.h"
#include "common/records/ShortText.h"

#include <QtGlobal>

#include <algorithm>

RecordLayout::RecordLayout(std::span<const FieldSpec> table)
{
    for (const FieldSpec &entry : table) {
        Q_ASSERT(entry.width >= 1 && entry.width <= 250 && entry.rows >= 1 && entry.rows <= 99);
        for (int row = 1; row <= entry.rows; ++row) {
            QString name = QString::fromLatin1(entry.name);
            // Example: a 10-wide field followed by the entry {"B", 5, 2} gives B01 at offset 11
            // and B02 at offset 17, for a record size of 23.
            if (entry.rows > 1)
                name += QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            m_indexByName.insert(name, int(m_fields.size()));
            m_fields.append({name, entry.width, m_size});
            m_size += entry.width + 1;
        }
    }
}

int RecordLayout::indexOf(QStringView name) const
{
    return m_indexByName.value(name.toString(), -1);
}

QString RecordView::text(int index) const
{
    const RecordField &field = m_layout->field(index);
    // Each field is width + 1 bytes from its offset, so the view must hold at least the layout's
    // size in bytes.
    return ReadShortText(m_bytes.sliced(field.offset, field.width + 1), field.width);
}

QByteArrayView RecordView::bytes(int index) const
{
    const RecordField &field = m_layout->field(index);
    return ShortTextBytes(m_bytes.sliced(field.offset, field.width + 1), field.width);
}

Record RecordView::toRecord() const
{
    return Record::fromBytes(*m_layout, m_bytes);
}

Record::Record(const RecordLayout &layout)
    : m_layout(&layout), m_bytes(layout.size(), '\0')
{
    for (int i = 0; i < layout.fieldCount(); ++i)
        m_texts.append(QString());
}

Record Record::fromBytes(const RecordLayout &layout, QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == layout.size());
    Record record(layout);
    // Never shorter than the layout, so that no field reads past the end.
    const qsizetype kept = qMin(bytes.size(), qsizetype(layout.size()));
    // In a release build, a shorter block leaves the rest of the record zero, and those fields
    // read as empty.
    std::copy_n(bytes.data(), kept, record.m_bytes.data());
    const RecordView view(layout, record.m_bytes);
    for (int i = 0; i < layout.fieldCount(); ++i)
        record.m_texts[i] = view.text(i);
    return record;
}

QString Record::text(QStringView name) const
{
    const int index = m_layout->indexOf(name);
    ExpectName(index >= 0, "Record::text", name);
    return index >= 0 ? m_texts.at(index) : QString();
}

void Record::setText(int index, QStringView text)
{
    const RecordField &field = m_layout->field(index);
    WriteShortText(m_bytes.data() + field.offset, field.width, text);
    // The text is read back from the bytes rather than kept as given, so text() shows the same
    // trim and cut that the file will hold.
    m_texts[index] = RecordView(*m_layout, m_bytes).text(index);
}

void Record::setText(QStringView name, QStringView text)
{
    const int index = m_layout->indexOf(name);
    ExpectName(index >= 0, "Record::setText", name);
    if (index >= 0)
        setText(index, text);
}

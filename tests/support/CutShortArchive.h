#pragma once

// An archive that fails part way through a scan, as a file on a failing disk or a
// dropped share does: records of about a megabyte, larger than a scan's block, so that a
// scan reads them one at a time, and a cut that shortens the file while the scan is
// between two reads. The next
// read then comes short and the scan fails after visiting what it read before.

#include "common/records/ArchiveFile.h"

#include <QFile>
#include <QStringList>
#include <QTest>

namespace cutshort {

enum Field { Nome, Data };

inline const RecordLayout &Layout()
{
    // Forty columns of 99 padding fields: about a megabyte.
    static constexpr FieldSpec table[] = {
        {"Nome", 50}, {"Data", 10},
        {"Pad00", 250, 99}, {"Pad01", 250, 99}, {"Pad02", 250, 99}, {"Pad03", 250, 99}, {"Pad04", 250, 99},
        {"Pad05", 250, 99}, {"Pad06", 250, 99}, {"Pad07", 250, 99}, {"Pad08", 250, 99}, {"Pad09", 250, 99},
        {"Pad10", 250, 99}, {"Pad11", 250, 99}, {"Pad12", 250, 99}, {"Pad13", 250, 99}, {"Pad14", 250, 99},
        {"Pad15", 250, 99}, {"Pad16", 250, 99}, {"Pad17", 250, 99}, {"Pad18", 250, 99}, {"Pad19", 250, 99},
        {"Pad20", 250, 99}, {"Pad21", 250, 99}, {"Pad22", 250, 99}, {"Pad23", 250, 99}, {"Pad24", 250, 99},
        {"Pad25", 250, 99}, {"Pad26", 250, 99}, {"Pad27", 250, 99}, {"Pad28", 250, 99}, {"Pad29", 250, 99},
        {"Pad30", 250, 99}, {"Pad31", 250, 99}, {"Pad32", 250, 99}, {"Pad33", 250, 99}, {"Pad34", 250, 99},
        {"Pad35", 250, 99}, {"Pad36", 250, 99}, {"Pad37", 250, 99}, {"Pad38", 250, 99}, {"Pad39", 250, 99},
    };
    static const RecordLayout layout(table);
    return layout;
}

// One record per "name|date" entry, written in one go.
inline void Write(const QString &path, const QStringList &records)
{
    QByteArray bytes;
    for (const QString &entry : records) {
        Record record(Layout());
        record.setText(Nome, entry.section(QLatin1Char('|'), 0, 0));
        record.setText(Data, entry.section(QLatin1Char('|'), 1, 1));
        bytes += record.bytes();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Cuts the file down to keep records the first time it is called, and never again.
class Cut
{
public:
    Cut(QString file, int records) : path(std::move(file)), keep(records) {}
    void operator()()
    {
        if (done)
            return;
        done = true;
        QFile(path).resize(qint64(keep) * Layout().size());
    }

private:
    QString path;
    int keep;
    bool done = false;
};

} // namespace cutshort

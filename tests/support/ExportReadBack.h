#pragma once

// A grid window's export read back: the grid as it shows, the cells the file holds, and
// what LibreOffice Calc reads of the file.

#include "common/export/TfrmEsporta.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace exportreadback {

// The grid as it shows, without "N.", row by row.
inline QList<QStringList> ShownRows(const TfrmEsporta &window)
{
    QList<QStringList> rows;
    for (int row = 0; row < window.rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column < window.grdRecords->model()->columnCount(); ++column)
            cells.append(window.cellText(row, column));
        rows.append(cells);
    }
    return rows;
}

// The cells of the file, row by row (the header row first), as written (escaped).
inline QList<QStringList> FileRows(const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes);
    QList<QStringList> rows;
    const qsizetype start = text.indexOf(QLatin1String("<table x:str>"));
    const qsizetype end = text.indexOf(QLatin1String("</table>"));
    const QString table = text.mid(start + 13, end - start - 13);
    for (const QString &row : table.split(QLatin1String("</tr>"), Qt::SkipEmptyParts)) {
        QStringList cells;
        for (const QString &cell : row.mid(4).split(QLatin1String("</td>"), Qt::SkipEmptyParts))
            cells.append(cell.mid(cell.indexOf(QLatin1Char('>')) + 1));
        rows.append(cells);
    }
    return rows;
}

// One column of a grid member as its table gives it: on screen and in the file.
struct ColumnShape {
    const char *name;
    const char *title; // the same in the grid and in the file
    int gridWidth;
    bool readOnly;
    int exportWidth;
};

// Checks the window's columns 1, 2, ... against the shapes in order: name, grid title and
// width, whether the first row's cell can be typed in, and the header cell of the
// exported bytes with its width. The grid needs a row.
inline void VerifyColumnShapes(const TfrmEsporta &window, const QByteArray &bytes, const QList<ColumnShape> &shapes)
{
    QCOMPARE(window.grdRecords->model()->columnCount(), int(shapes.size()) + 1);
    QCOMPARE(window.grdRecords->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    int index = 1;
    for (const ColumnShape &column : shapes) {
        QCOMPARE(window.columnIndex(QLatin1String(column.name)), index);
        QCOMPARE(window.grdRecords->model()->headerData(index, Qt::Horizontal).toString(), QString::fromUtf8(column.title));
        QCOMPARE(window.grdRecords->horizontalHeader()->sectionSize(index), column.gridWidth);
        const bool editable = window.grdRecords->model()->index(0, index).flags() & Qt::ItemIsEditable;
        QVERIFY2(editable != column.readOnly, column.name);
        const QByteArray header = "width=" + QByteArray::number(column.exportWidth) + ">"
            + QString::fromUtf8(column.title).toLatin1() + "</td>";
        QVERIFY2(bytes.contains(header), header.constData());
        ++index;
    }
}

// LibreOffice Calc, headless, turns the file into CSV; its rows, each padded to columns
// cells (it leaves trailing empty cells out). Empty when soffice is missing or fails.
inline QList<QStringList> CalcReads(const QString &file, const QString &folder, int columns)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    QTemporaryDir profile;
    QProcess calc;
    calc.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                         QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                         QStringLiteral("--outdir"), folder, file});
    if (!calc.waitForFinished(120000) || calc.exitCode() != 0)
        return {};
    QFile csv(folder + QFileInfo(file).completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(csv.readAll());
    // Fields separated by ",", quoted with '"' when they need it, quotes doubled.
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',' || c == u'\n') {
            row.append(cell);
            cell.clear();
            if (c == u'\n') {
                rows.append(row);
                row.clear();
            }
        } else if (c != u'\r') {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    for (QStringList &r : rows) {
        while (r.size() < columns)
            r.append(QString());
    }
    return rows;
}

} // namespace exportreadback

#pragma once

// Reading an exported spreadsheet back: the cells as the file holds them, the grid as the
// window shows it, and the cells as LibreOffice reads the file.

#include "common/export/TfrmEsporta.h"

#include <QByteArray>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include <optional>

// The cells of the file, row by row (the header row first), as written (escapes kept).
inline QList<QStringList> FileRows(const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes);
    QList<QStringList> rows;
    const qsizetype start = text.indexOf(QLatin1String("<table x:str>"));
    const qsizetype end = text.indexOf(QLatin1String("</table>"));
    const QString table = text.mid(start + 13, end - start - 13);
    for (const QString &row : table.split(QLatin1String("</tr>"), Qt::SkipEmptyParts)) {
        QStringList cells;
        for (QString cell : row.mid(4).split(QLatin1String("</td>"), Qt::SkipEmptyParts))
            cells.append(cell.mid(cell.indexOf(QLatin1Char('>')) + 1));
        rows.append(cells);
    }
    return rows;
}

// The grid as it shows, without "N.", row by row.
inline QList<QStringList> GridRows(const TfrmEsporta &window)
{
    QList<QStringList> rows;
    for (int row = 0; row < window.grdRecords->rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column < window.grdRecords->columnCount(); ++column)
            cells.append(window.grdRecords->item(row, column)->text());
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
    QCOMPARE(window.grdRecords->columnCount(), int(shapes.size()) + 1);
    QCOMPARE(window.grdRecords->horizontalHeaderItem(0)->text(), QStringLiteral("N."));
    int index = 1;
    for (const ColumnShape &column : shapes) {
        QCOMPARE(window.columnIndex(QLatin1String(column.name)), index);
        QCOMPARE(window.grdRecords->horizontalHeaderItem(index)->text(), QString::fromUtf8(column.title));
        QCOMPARE(window.grdRecords->horizontalHeader()->sectionSize(index), column.gridWidth);
        const bool editable = window.grdRecords->item(0, index)->flags() & Qt::ItemIsEditable;
        QVERIFY2(editable != column.readOnly, column.name);
        const QByteArray header = "width=" + QByteArray::number(column.exportWidth) + ">"
            + QString::fromUtf8(column.title).toLatin1() + "</td>";
        QVERIFY2(bytes.contains(header), header.constData());
        ++index;
    }
}

// Reads a CSV as LibreOffice writes it: fields separated by ",", quoted with '"' when
// they hold one, quotes doubled.
inline QList<QStringList> ParseCsv(const QString &text)
{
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
        } else if (c == u',') {
            row.append(cell);
            cell.clear();
        } else if (c == u'\n') {
            row.append(cell);
            cell.clear();
            rows.append(row);
            row.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

// Whether LibreOffice is there to read an export back.
inline bool HasLibreOffice()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

// The rows LibreOffice reads from the spreadsheet at path, each filled out to columns
// cells (it leaves trailing empty cells out), the header row first; nothing when the
// conversion fails.
inline std::optional<QList<QStringList>> LibreOfficeRows(const QString &path, int columns)
{
    const QFileInfo file(path);
    QTemporaryDir profile;
    QProcess calc;
    calc.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
               {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                QStringLiteral("--outdir"), file.absolutePath(), file.absoluteFilePath()});
    if (!calc.waitForFinished(120000) || calc.exitCode() != 0)
        return std::nullopt;
    QFile csv(file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<QStringList> rows = ParseCsv(QString::fromUtf8(csv.readAll()));
    for (QStringList &row : rows) {
        while (row.size() < columns)
            row.append(QString());
    }
    return rows;
}

#pragma once

// Reading back what a grid window shows and what its export wrote: the cells of the
// file, the cells of the grid, and the file as LibreOffice Calc reads it.

#include "common/export/TfrmEsporta.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include <optional>

// The cells of an export file, row by row (the header row first), as written.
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

// Reads a CSV line by line as LibreOffice writes it: fields separated by ",", quoted
// with '"' when they hold one, quotes doubled.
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

// Whether LibreOffice Calc is installed to read an export back.
inline QString CalcProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The export at path (folder + name + ".xls") as LibreOffice Calc reads it, converted
// headless to CSV in the same folder, every row filled out to columns cells (Calc leaves
// trailing empty cells out); nothing when Calc fails.
inline std::optional<QList<QStringList>> ReadWithCalc(const QString &folder, const QString &name, int columns)
{
    QTemporaryDir profile;
    QProcess calc;
    calc.start(CalcProgram(), {QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                               QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                               QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                               folder, folder + name + QStringLiteral(".xls")});
    if (!calc.waitForFinished(120000) || calc.exitCode() != 0)
        return std::nullopt;
    QFile csv(folder + name + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<QStringList> rows = ParseCsv(QString::fromUtf8(csv.readAll()));
    for (QStringList &row : rows) {
        while (row.size() < columns)
            row.append(QString());
    }
    return rows;
}

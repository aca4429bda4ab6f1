#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One exported column as the sheet's header row gives it: its title and its width.
// These are the export's own, which differ in places from the grid's on screen.
struct ExportColumn {
    QString title;
    int width;
};

// The spreadsheet file: one line of Windows-1252 text (no byte-order mark, no line
// break anywhere) holding an HTML table behind an Office spreadsheet header, with the
// sheet's name, a header row of the columns' titles and widths, and one data row per
// row of texts, every cell text (x:str for Excel, the text format sdnum="1040;0;@" on
// each data cell for LibreOffice). A data text is trimmed and its "&", "<" and
// ">" escaped, so that a note such as "importo < 100" reads back as typed instead of
// breaking the table; a character the code page lacks is written as "?".
QByteArray StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns,
                            const QList<QStringList> &rows);

// Writes the export over the file (created when missing, emptied otherwise). False
// when the file cannot be created, written or closed; what was written stays.
bool WriteExportFile(const QString &path, const QByteArray &bytes);

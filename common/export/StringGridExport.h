#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// One exported column as the sheet's header row gives it: its title and its width.
// These are the export's own, which differ in places from the grid's on screen.
struct ExportColumn {
    QString title;
    int width;
};

// The cells of one data row as the writer takes them, in column order: each either
// still in the archives' code page (copied on as it is) or as text (encoded). Either way
// the cell is trimmed and its "&", "<" and ">" escaped; cells beyond the columns are
// left out, and missing ones written empty.
class ExportBuffer;
class ExportRow
{
public:
    void cell(QByteArrayView windows1252);
    void cell(QStringView text);
    // A cell that the caller knows holds no "&", "<" or ">" (the grid checks a whole row
    // at once): copied without looking for them.
    void plainCell(QByteArrayView windows1252);

private:
    friend class ExportWriter;
    explicit ExportRow(ExportBuffer &buffer) : out(buffer) {}
    ExportBuffer &out;
    qsizetype left = 0;
};

// Hands the cells of data row row (0-based) to cells.
using ExportRows = std::function<void(qsizetype row, ExportRow &cells)>;
// Takes the next piece of the file; false when it could not be written.
using ExportSink = std::function<bool(QByteArrayView bytes)>;

// The spreadsheet file: one line of Windows-1252 text (no byte-order mark, no line
// break anywhere) holding an HTML table behind an Office spreadsheet header, with the
// sheet's name, a header row of the columns' titles and widths, and one data row per
// row, every cell text: the table carries x:str, which Excel follows, and each data cell
// LibreOffice's own text mark sdnum="1040;0;@", without which LibreOffice reads
// "01234567890" as a number and drops its zero. A data text is trimmed and its "&", "<"
// and ">" escaped, so that a note such as "importo < 100" reads back as typed instead
// of breaking the table; a character the code page lacks is written as "?".
// The file goes to sink in pieces of about a megabyte, so that nothing the size of the
// file is held; false when the sink refuses a piece (nothing more is produced).
bool StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns, qsizetype rowCount,
                      const ExportRows &rows, const ExportSink &sink);
// The same file as bytes, from rows of texts.
QByteArray StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns,
                            const QList<QStringList> &rows);

// Writes over the file (created when missing, emptied otherwise) what write hands to its
// sink. False when the file cannot be created, written or closed; what was written
// before stays.
bool WriteExportFile(const QString &path, const std::function<bool(const ExportSink &sink)> &write);
bool WriteExportFile(const QString &path, const QByteArray &bytes);

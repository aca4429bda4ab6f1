#include "common/export/StringGridExport.h"

#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <QFile>

namespace {

// Everything before the header row, in the order the spreadsheet programs expect it.
QString Head(const QString &sheetName)
{
    return QStringLiteral(
               "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
               "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
               "xmlns=\"http://www.w3.org/TR/REC-html40\">"
               "<head>"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
               "<!--[if gte mso 9]><xml>"
               "<x:ExcelWorkbook>"
               "<x:ExcelWorksheets>"
               "<x:ExcelWorksheet>"
               "<x:Name>")
        + sheetName
        + QStringLiteral(
               "</x:Name>"
               "<x:WorksheetOptions>"
               "<x:Selected/>"
               "<x:Panes>"
               "<x:Pane>"
               "<x:Number>1</x:Number>"
               "<x:ActiveRow>3</x:ActiveRow>"
               "</x:Pane>"
               "</x:Panes>"
               "<x:ProtectContents>False</x:ProtectContents>"
               "<x:ProtectObjects>False</x:ProtectObjects>"
               "<x:ProtectScenarios>False</x:ProtectScenarios>"
               "</x:WorksheetOptions>"
               "</x:ExcelWorksheet>"
               "</x:ExcelWorksheets>"
               "</x:ExcelWorkbook>"
               "</xml><![endif]-->"
               "</head>"
               "<body>"
               "<table x:str>");
}

// A data cell's text, trimmed, with "&", "<" and ">" escaped, added to the file's bytes.
// The runs between the escaped signs are encoded as they are: the signs are ASCII, so a
// run never splits a surrogate pair.
void AppendCellText(QByteArray &bytes, QStringView cell)
{
    const QStringView text = TrimmedView(cell);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char *entity = nullptr;
        switch (text.at(i).unicode()) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        default: continue;
        }
        AppendWindows1252(bytes, text.sliced(run, i - run));
        bytes += entity;
        run = i + 1;
    }
    AppendWindows1252(bytes, text.sliced(run));
}

} // namespace

QByteArray StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns,
                            const QList<QStringList> &rows)
{
    // Encoded piece by piece straight into the file's bytes: a large archive's export
    // is never held a second time as UTF-16 text.
    QString header = Head(sheetName) + QLatin1String("<tr>");
    for (const ExportColumn &column : columns) {
        header += QLatin1String("<td style=\"text-align: left; font-weight: bold;\" width=")
            + QString::number(column.width) + QLatin1Char('>') + column.title + QLatin1String("</td>");
    }
    header += QLatin1String("</tr>");
    QByteArray bytes;
    qsizetype estimate = header.size();
    for (const QStringList &row : rows) {
        for (const QString &cell : row)
            estimate += cell.size();
    }
    // Beside the table's x:str, which only Excel honours, each data cell carries the text
    // format LibreOffice reads: without it a text of digits loses its leading zeros
    // ("01234567890" becomes 1234567890) and an amount such as "1500,00" becomes a number.
    constexpr char CellStart[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
    constexpr char CellEnd[] = "</td>";
    estimate += rows.size() * (9 + columns.size() * qsizetype(sizeof CellStart + sizeof CellEnd)) + 32;
    bytes.reserve(estimate);
    AppendWindows1252(bytes, header);
    for (const QStringList &row : rows) {
        bytes += "<tr>";
        for (qsizetype c = 0; c < columns.size(); ++c) {
            bytes += CellStart;
            if (c < row.size())
                AppendCellText(bytes, row.at(c));
            bytes += CellEnd;
        }
        bytes += "</tr>";
    }
    bytes += "</table></body></html>";
    return bytes;
}

bool WriteExportFile(const QString &path, const QByteArray &bytes)
{
    // Written in place rather than through a temporary file: a failure leaves what was
    // written so far, and the user is told to close the file and try again. Unbuffered,
    // or a short write (a full disk) would be reported as whole.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

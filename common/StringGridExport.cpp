/*
 * Builds a spreadsheet file as an HTML table that spreadsheet programs open as one named
 * worksheet, then writes it. StringGridExport puts a bold header row with each column's title and
 * width, then one row per record, and encodes the whole text in Windows-1252, the charset its
 * header declares; WriteExportFile then saves those bytes.
 */
#include "common/StringGridExport.h"

#include "common/TextRoutines.h"
#include "common/Windows1252.h"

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

QString EscapedCell(const QString &text)
{
    QString escaped;
    // Cells are trimmed, and only &, < and > are replaced, as quotes need no escaping inside
    // element text: "A&B <x>" becomes "A&amp;B &lt;x&gt;".
    const QString trimmed = TrimText(text);
    escaped.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

QByteArray StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns,
                            const QList<QStringList> &rows)
{
    QString text = Head(sheetName);
    text += QLatin1String("<tr>");
    for (const ExportColumn &column : columns) {
        text += QLatin1String("<td style=\"text-align: left; font-weight: bold;\" width=")
            + QString::number(column.width) + QLatin1Char('>') + column.title + QLatin1String("</td>");
    }
    text += QLatin1String("</tr>");
    for (const QStringList &row : rows) {
        text += QLatin1String("<tr>");
        // Each row gets exactly one cell per column: value() yields an empty cell for a short row
        // and extra cells are dropped, so a 3-item row under 5 columns ends in 2 empty cells.
        for (qsizetype c = 0; c < columns.size(); ++c) {
            text += QLatin1String("<td style=\"text-align: left;\">")
                + EscapedCell(row.value(c)) + QLatin1String("</td>");
        }
        text += QLatin1String("</tr>");
    }
    text += QLatin1String("</table></body></html>");
    return EncodeWindows1252(text);
}

bool WriteExportFile(const QString &path, const QByteArray &bytes)
{
    // Written in place rather than through a temporary file: a failure leaves what was
    // written so far, and the user is told to close the file and try again. Unbuffered,
    // or a short write (a full disk) would be reported as whole.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    // write returns -1 on failure, which never equals the size, so a failed write and a short one
    // both count as not written.
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    // The error state is checked after close as well.
    return written && file.error() == QFileDevice::NoError;
}

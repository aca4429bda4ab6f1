#include "common/export/StringGridExport.h"

#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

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

// Beside the table's x:str, which only Excel honours, each data cell carries the text
// format LibreOffice reads (in the program's language, Italian, 1040): without it a text
// of digits loses its leading zeros ("01234567890" becomes 1234567890) and an amount
// such as "1500,00" becomes a number.
constexpr char CellStart[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr char HeaderCellStart[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char CellEnd[] = "</td>";

// How much of the file is produced before it is handed on.
constexpr qsizetype PieceBytes = qsizetype(1) << 20;

} // namespace

// The file as it is produced, up to a piece at a time: plain bytes copied in place.
class ExportBuffer
{
public:
    ExportBuffer() { bytes.resize(size_t(PieceBytes + PieceBytes / 4)); }

    char *room(size_t size)
    {
        if (used + size > bytes.size())
            bytes.resize(std::max(bytes.size() * 2, used + size));
        return bytes.data() + used;
    }
    void add(const char *data, size_t size)
    {
        if (size == 0)
            return;
        std::memcpy(room(size), data, size);
        used += size;
    }
    template <size_t N>
    void add(const char (&literal)[N])
    {
        add(literal, N - 1);
    }
    void add(QByteArrayView data) { add(data.data(), size_t(data.size())); }

    void grow(size_t size) { used += size; } // after writing into room(size)
    qsizetype size() const { return qsizetype(used); }
    QByteArrayView view() const { return QByteArrayView(bytes.data(), qsizetype(used)); }
    void clear() { used = 0; }

private:
    std::vector<char> bytes;
    size_t used = 0;
};

void ExportRow::cell(QByteArrayView windows1252)
{
    static const auto isSign = [] {
        std::array<bool, 256> signs{};
        signs['&'] = signs['<'] = signs['>'] = true;
        return signs;
    }();
    const QByteArrayView text = TrimmedBytes(windows1252);
    const auto sign = [](char c) { return isSign[static_cast<unsigned char>(c)]; };
    const char *first = std::find_if(text.begin(), text.end(), sign);
    if (first == text.end()) {
        plainCell(text);
        return;
    }
    if (left == 0)
        return;
    --left;
    out.add(CellStart);
    // The runs between the signs are copied as they are.
    const char *run = text.begin();
    for (const char *at = first; at != text.end(); at = std::find_if(at + 1, text.end(), sign)) {
        out.add(run, size_t(at - run));
        out.add(*at == '&' ? QByteArrayView("&amp;") : *at == '<' ? QByteArrayView("&lt;") : QByteArrayView("&gt;"));
        run = at + 1;
    }
    out.add(run, size_t(text.end() - run));
    out.add(CellEnd);
}

void ExportRow::plainCell(QByteArrayView windows1252)
{
    if (left == 0)
        return;
    --left;
    const QByteArrayView text = TrimmedBytes(windows1252);
    char *at = out.room(sizeof CellStart - 1 + size_t(text.size()) + sizeof CellEnd - 1);
    std::memcpy(at, CellStart, sizeof CellStart - 1);
    at += sizeof CellStart - 1;
    if (!text.isEmpty())
        std::memcpy(at, text.data(), size_t(text.size()));
    std::memcpy(at + text.size(), CellEnd, sizeof CellEnd - 1);
    out.grow(sizeof CellStart - 1 + size_t(text.size()) + sizeof CellEnd - 1);
}

void ExportRow::cell(QStringView text)
{
    // Encoded first: the escaped signs are ASCII, one byte each, and "?" (what stands for
    // a character the code page lacks) is none of them.
    cell(QByteArrayView(EncodeWindows1252(TrimmedView(text))));
}

// Produces the file piece by piece into one buffer, handed to the sink whenever it
// holds a piece's worth.
class ExportWriter
{
public:
    explicit ExportWriter(const ExportSink &to) : sink(to) {}

    bool write(const QString &sheetName, const QList<ExportColumn> &columns, qsizetype rowCount,
               const ExportRows &rows)
    {
        QString header = Head(sheetName) + QLatin1String("<tr>");
        for (const ExportColumn &column : columns) {
            header += QLatin1String(HeaderCellStart) + QString::number(column.width) + QLatin1Char('>')
                + column.title + QLatin1String(CellEnd);
        }
        header += QLatin1String("</tr>");
        buffer.add(EncodeWindows1252(header));
        ExportRow row(buffer);
        for (qsizetype r = 0; r < rowCount; ++r) {
            buffer.add("<tr>");
            row.left = columns.size();
            rows(r, row);
            while (row.left > 0)
                row.cell(QByteArrayView());
            buffer.add("</tr>");
            if (buffer.size() >= PieceBytes && !handOn())
                return false;
        }
        buffer.add("</table></body></html>");
        return handOn();
    }

private:
    bool handOn()
    {
        const bool taken = sink(buffer.view());
        buffer.clear();
        return taken;
    }

    const ExportSink &sink;
    ExportBuffer buffer;
};

bool StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns, qsizetype rowCount,
                      const ExportRows &rows, const ExportSink &sink)
{
    return ExportWriter(sink).write(sheetName, columns, rowCount, rows);
}

QByteArray StringGridExport(const QString &sheetName, const QList<ExportColumn> &columns,
                            const QList<QStringList> &rows)
{
    QByteArray bytes;
    StringGridExport(
        sheetName, columns, rows.size(),
        [&rows](qsizetype r, ExportRow &cells) {
            for (const QString &text : rows.at(r))
                cells.cell(QStringView(text));
        },
        [&bytes](QByteArrayView piece) {
            bytes += piece;
            return true;
        });
    return bytes;
}

bool WriteExportFile(const QString &path, const std::function<bool(const ExportSink &)> &write)
{
    // Written in place rather than through a temporary file: a failure leaves what was
    // written so far, and the user is told to close the file and try again. Unbuffered,
    // or a short write (a full disk) would be reported as whole. The file is written
    // over and cut to what was written at the end, rather than emptied first: emptying
    // a large previous export costs more than writing the new one, and the file ends
    // the same either way.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    qint64 done = 0;
    const bool written = write([&file, &done](QByteArrayView piece) {
        const qint64 wrote = file.write(piece.data(), piece.size());
        done += std::max<qint64>(wrote, 0);
        return wrote == piece.size();
    });
    const bool cut = file.resize(done);
    file.close();
    return written && cut && file.error() == QFileDevice::NoError;
}

bool WriteExportFile(const QString &path, const QByteArray &bytes)
{
    return WriteExportFile(path, [&bytes](const ExportSink &sink) { return sink(bytes); });
}

/*
 * Parses each PDF in the narrow form that Qt's writer produces, moves every document's objects
 * into one numbering space and writes a new file whose single page tree holds each document's page
 * tree as a kid. parse reads the startxref offset, the single cross-reference table and the
 * trailer, slices the file into objects by their offsets, and checks the shapes of the catalog and
 * page tree; any mismatch yields nullopt. JoinPdfDocuments shifts references with renumbered,
 * blanks each document's catalog, keeps only the first information dictionary, then writes a fresh
 * table and trailer.
 */
#include "common/print/PdfJoin.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace report {

namespace {

// One numbered object: its dictionary or value, and its stream (from the keyword
// "stream" to "endstream") kept byte for byte.
struct PdfObject {
    QByteArray value;
    QByteArray stream;
};

struct PdfDocument {
    QByteArray header; // the version line and the binary mark
    int size = 0;      // object numbers run from 1 to size - 1
    std::map<int, PdfObject> objects;
    int root = 0;
    int info = 0;
    int pages = 0; // the page tree the catalog names
    int pageCount = 0;
};

// Matches indirect references such as "12 0 R"; only generation 0 is recognised.
const QRegularExpression &reference()
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+) 0 R"));
    return pattern;
}

// The object number referenced after key, e.g. "/Root 5 0 R" gives 5.
std::optional<int> referenceAfter(const QByteArray &text, const char *key)
{
    const QRegularExpression pattern(QStringLiteral("%1\\s+(\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

std::optional<PdfDocument> parse(const QByteArray &pdf)
{
    PdfDocument document;
    // The last startxref is used, since the table offset follows it.
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (!pdf.startsWith("%PDF-") || start < 0)
        return std::nullopt;
    bool ok = false;
    // Reads the number on the line after startxref; it must point before startxref, at a line
    // beginning with "xref".
    const qsizetype xref = pdf.mid(start + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= start || !pdf.mid(xref).startsWith("xref"))
        return std::nullopt;

    // "xref", "0 <size>", then one entry of 20 bytes per object.
    const qsizetype sectionLine = pdf.indexOf('\n', xref) + 1;
    // entries is the offset of the first 20-byte entry, the free entry for object 0.
    const qsizetype entries = pdf.indexOf('\n', sectionLine) + 1;
    const QList<QByteArray> section = pdf.mid(sectionLine, entries - sectionLine).trimmed().split(' ');
    document.size = section.value(1).toInt(&ok);
    // sectionLine or entries is 0 when indexOf found no newline and returned -1; only one
    // subsection, starting at object 0, is accepted.
    if (sectionLine <= 0 || entries <= 0 || section.size() != 2 || section.first() != "0" || !ok || document.size < 2)
        return std::nullopt;
    std::map<qsizetype, int> numberAt; // offset -> object number
    for (int number = 1; number < document.size; ++number) {
        // The entry for object n sits 20 * n bytes after entries, because object 0 takes the first
        // 20 bytes; its first 10 bytes are the offset and byte 17 is the in-use flag 'n'.
        const QByteArray entry = pdf.mid(entries + 20 * qsizetype(number), 20);
        const qsizetype offset = entry.left(10).toLongLong(&ok);
        if (entry.size() != 20 || !ok || entry.at(17) != 'n' || offset <= 0 || offset >= xref)
            return std::nullopt;
        // Keyed by offset, so the objects can later be walked in file order.
        numberAt[offset] = number;
    }
    // The trailer text runs from after the last entry up to startxref.
    const QByteArray trailer = pdf.mid(entries + 20 * qsizetype(document.size), start - entries);
    const std::optional<int> root = referenceAfter(trailer, "/Root");
    const std::optional<int> info = referenceAfter(trailer, "/Info");
    if (!trailer.trimmed().startsWith("trailer") || !root || !info)
        return std::nullopt;
    document.root = *root;
    document.info = *info;
    // The header is everything before the lowest object offset.
    document.header = pdf.left(numberAt.begin()->first);

    // Each object runs to the next one, the last to the table.
    for (auto at = numberAt.begin(); at != numberAt.end(); ++at) {
        const auto next = std::next(at);
        // An object's text runs from its offset to the next object's offset, or to the table for
        // the last object.
        const QByteArray text = pdf.mid(at->first, (next == numberAt.end() ? xref : next->first) - at->first).trimmed();
        const QByteArray opening = QByteArray::number(at->second) + " 0 obj";
        if (!text.startsWith(opening) || !text.endsWith("endobj"))
            return std::nullopt;
        // Strips the "N 0 obj" opening and the 6 bytes of "endobj".
        QByteArray body = text.mid(opening.size(), text.size() - opening.size() - 6);
        PdfObject object;
        // A stream is recognised only right after the closing >> of a dictionary with /Length.
        // ">>\nstream\n" puts "stream" at offset +3, so the stream keeps the bytes from that
        // keyword onwards and the value is truncated just after the >>.
        const qsizetype stream = body.indexOf(">>\nstream\n");
        if (stream >= 0 && body.left(stream).contains("/Length")) {
            object.stream = body.mid(stream + 3);
            body.truncate(stream + 2);
        }
        object.value = body.trimmed();
        document.objects[at->second] = object;
    }

    // The catalog holds the page tree and nothing else.
    static const QRegularExpression catalog(
        QStringLiteral("^<<\\s*/Type\\s*/Catalog\\s*/Pages\\s+(\\d+) 0 R\\s*>>$"));
    // operator[] inserts an empty object when root is not numbered, and the empty value then fails
    // the match.
    const QRegularExpressionMatch match = catalog.match(QString::fromLatin1(document.objects[document.root].value));
    if (!match.hasMatch())
        return std::nullopt;
    document.pages = match.captured(1).toInt();
    // Requires /Type /Pages at the start and takes the first /Count that is followed by
    // whitespace.
    static const QRegularExpression pagesCount(QStringLiteral("^<<\\s*/Type\\s*/Pages\\s.*/Count\\s+(\\d+)\\s"),
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch count = pagesCount.match(QString::fromLatin1(document.objects[document.pages].value));
    if (!count.hasMatch())
        return std::nullopt;
    document.pageCount = count.captured(1).toInt();
    return document;
}

// The value with every reference moved up by base.
QByteArray renumbered(const QByteArray &value, int base)
{
    // A base of 0 leaves the first document's numbers as they are.
    if (base == 0)
        return value;
    QString text = QString::fromLatin1(value);
    QString result;
    qsizetype done = 0;
    // fromLatin1 keeps one character per byte, so the value round-trips through toLatin1 with only
    // the numbers changed.
    QRegularExpressionMatchIterator matches = reference().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Copies the text up to the number, then adds the shifted number; e.g. base 40 turns "7 0
        // R" into "47 0 R".
        result += QStringView(text).mid(done, match.capturedStart(1) - done);
        result += QString::number(match.captured(1).toInt() + base);
        done = match.capturedEnd(1);
    }
    result += QStringView(text).mid(done);
    return result.toLatin1();
}

} // namespace

std::optional<QByteArray> JoinPdfDocuments(const QList<QByteArray> &documents)
{
    QList<PdfDocument> parsed;
    for (const QByteArray &pdf : documents) {
        std::optional<PdfDocument> document = parse(pdf);
        if (!document)
            return std::nullopt;
        parsed.append(std::move(*document));
    }
    // No documents give nothing rather than an empty file.
    if (parsed.isEmpty())
        return std::nullopt;

    // Each document's objects keep their order, numbered after the documents before it;
    // then come the new page tree and the new catalog.
    int total = 1;
    QList<int> bases;
    // Each base is the number of objects in the documents before it. For example, sizes 10 and 8
    // (9 and 7 objects) give bases 0 and 9 and a total of 17, so the new page tree is object 17
    // and the catalog is object 18.
    for (const PdfDocument &document : parsed) {
        bases.append(total - 1);
        total += document.size - 1;
    }
    const int rootPages = total;
    const int catalog = total + 1;
    const int size = total + 2;

    QByteArray out = parsed.first().header;
    // Indexed by new object number; entry 0 is left for the free entry.
    QList<qsizetype> offsets(size, 0);
    // Records where each object starts, for the new table.
    const auto write = [&](int number, const QByteArray &value, const QByteArray &stream) {
        offsets[number] = out.size();
        out += QByteArray::number(number) + " 0 obj\n" + value + '\n';
        if (!stream.isEmpty())
            out += stream + '\n';
        out += "endobj\n";
    };
    QByteArray kids;
    int pageCount = 0;
    for (int d = 0; d < parsed.size(); ++d) {
        const PdfDocument &document = parsed.at(d);
        const int base = bases.at(d);
        for (const auto &[number, object] : document.objects) {
            QByteArray value;
            // The number of a blanked object stays taken, so the new table has no gaps.
            if (number == document.root || (number == document.info && d > 0))
                value = "null"; // the documents' own catalogs, and information but the first's
            else if (number == document.info)
                value = object.value; // texts only, nothing to renumber
            else
                value = renumbered(object.value, base);
            // Inserting at 2 puts /Parent right after the opening << of the document's page tree,
            // linking it to the new root tree.
            if (number == document.pages)
                value.insert(2, "\n/Parent " + QByteArray::number(rootPages) + " 0 R");
            write(number + base, value, object.stream);
        }
        // Kids are listed in document order, so the joined pages follow the order of the
        // documents.
        kids += QByteArray::number(document.pages + base) + " 0 R\n";
        pageCount += document.pageCount;
    }
    // The new root tree counts the pages of all documents together.
    write(rootPages, "<<\n/Type /Pages\n/Kids \n[\n" + kids + "]\n/Count " + QByteArray::number(pageCount) + "\n>>", {});
    write(catalog, "<<\n/Type /Catalog\n/Pages " + QByteArray::number(rootPages) + " 0 R\n>>", {});

    const qsizetype xref = out.size();
    // The table starts with the free entry for object 0; each other entry is a 10-digit offset
    // with generation 0, marked in use, 20 bytes long.
    out += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    for (int number = 1; number < size; ++number)
        out += QByteArray::number(offsets.at(number)).rightJustified(10, '0') + " 00000 n \n";
    // Info names the first document's information at its own number, which stays unchanged because
    // that document's base is 0.
    out += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " + QByteArray::number(parsed.first().info)
        + " 0 R\n/Root " + QByteArray::number(catalog) + " 0 R\n>>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return out;
}

} // namespace report

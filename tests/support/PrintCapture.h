#pragma once

#include "common/print/Report.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// While it lives, every print goes to a new PDF file in the given folder ("stampa-1.pdf",
// "stampa-2.pdf", ...) without a print dialog, and the files can be read back with the
// poppler tools. `cancel` stands for the user cancelling the print dialog; `adjust` sets
// the printer up as the user would (page range, copies).
class PrintCapture
{
public:
    explicit PrintCapture(const QString &folder) : dir(folder)
    {
        report::SetPrinterChooserForTests([this](QPrinter &printer, QWidget *, int) {
            ++asked;
            if (cancel)
                return false;
            const QString file = dir + QStringLiteral("stampa-%1.pdf").arg(asked);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            if (adjust)
                adjust(printer);
            files.append(printer.outputFileName());
            return true;
        });
    }
    ~PrintCapture() { report::SetPrinterChooserForTests({}); }
    PrintCapture(const PrintCapture &) = delete;
    PrintCapture &operator=(const PrintCapture &) = delete;

    bool cancel = false;
    std::function<void(QPrinter &)> adjust;
    int asked = 0;     // how often the print dialog was shown
    QStringList files; // the PDF of each print not cancelled

    // The text of a file (the last print by default), or of one 1-based page of it, with
    // runs of blanks made one blank: pdftotext does not keep them exactly. The fonts draw
    // "ff", "fi" and "fl" as one ligature glyph, which pdftotext gives back as one
    // character: the letters are given back instead.
    static QString text(const QString &file, int page = 0)
    {
        QStringList arguments;
        if (page > 0)
            arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        arguments << QStringLiteral("-layout") << file << QStringLiteral("-");
        QString out = run(QStringLiteral("pdftotext"), arguments);
        out.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        out.replace(QChar(0xFB00), QStringLiteral("ff"));
        out.replace(QChar(0xFB01), QStringLiteral("fi"));
        out.replace(QChar(0xFB02), QStringLiteral("fl"));
        return out;
    }
    QString text(int page = 0) const { return files.isEmpty() ? QString() : text(files.last(), page); }
    // The lines of a text, each trimmed, the blank ones left out.
    static QStringList rows(const QString &text)
    {
        QStringList rows;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QString row = line.trimmed();
            if (!row.isEmpty())
                rows.append(row);
        }
        return rows;
    }

    // A field of pdfinfo ("Pages", "Title"), or the size of one page ("595.276 x 841.89 pts (A4)").
    static QString info(const QString &file, const QString &field, int page = 0)
    {
        QStringList arguments{file};
        QString key = field;
        if (page > 0) {
            arguments = QStringList{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                    QString::number(page), file};
            key = QStringLiteral("Page %1 size").arg(page);
        }
        const QString out = run(QStringLiteral("pdfinfo"), arguments);
        for (QString line : out.split(QLatin1Char('\n'))) {
            line.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
            if (line.startsWith(key + QLatin1Char(':')))
                return line.mid(key.size() + 1).trimmed();
        }
        return QString();
    }
    static int pageCount(const QString &file) { return info(file, QStringLiteral("Pages")).toInt(); }
    static QString pageSize(const QString &file, int page) { return info(file, QString(), page); }

private:
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString dir;
};

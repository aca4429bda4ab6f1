// The case window: 385 fields to build, blank, fill and compile, and one record of 22 539
// bytes read or written per command.
#include "bench_cases.h"

#include "BenchStats.h"

#include "cases/SchedaPratica.h"
#include "cases/TfrmPratiche.h"
#include "clients/TfrmAnagrafica.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace SchedaPratica;

// A case with every single field and every table cell filled, varied by its number.
Record FullCase(int n)
{
    Record record(Layout());
    for (int index = 0; index < FirstCell; ++index)
        record.setText(index, QStringLiteral("%1 della pratica %2").arg(Layout().field(index).name).arg(n));
    record.setText(Pratica, QStringLiteral("Rossi contro Bianchi n. %1").arg(n));
    record.setText(DataInizio, QStringLiteral("%1/03/2024").arg(n % 28 + 1, 2, 10, QLatin1Char('0')));
    for (int column = 0; column < ColumnCount; ++column) {
        for (int row = 1; row <= Rows; ++row)
            record.setText(Cell(Column(column), row), QStringLiteral("Voce %1 della riga %2").arg(n).arg(row));
    }
    record.setText(Chiusa, n % 3 ? QStringLiteral("No") : QStringLiteral("Sì"));
    record.setText(Desc01, QStringLiteral("Procura alle liti"));
    return record;
}

bool WriteCases(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int i = 1; i <= records; ++i) {
        const QByteArray bytes = FullCase(i).bytes();
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

bool TimeCaseWindow(int records)
{
    // On the disk beside the program, as the office keeps its archives.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-cases-XXXXXX"));
    if (!dir.isValid())
        return false;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    const QString archivePath = ProgramFolder() + QString::fromLatin1(FileName);
    if (!WriteCases(archivePath, records)) {
        std::fprintf(stderr, "cannot write the case archive\n");
        return false;
    }
    const QString oneRecord = dir.filePath(QStringLiteral("uno.pro"));
    const QByteArray recordBytes = FullCase(records).bytes();
    {
        QFile file(oneRecord);
        if (!file.open(QIODevice::WriteOnly) || file.write(recordBytes) != recordBytes.size())
            return false;
    }
    MessageRecorder messages;

    std::printf("\n%6d cases, the case window:\n", records);
    const long before = CurrentMemoryKiB();
    ResetPeakMemory();
    PrintFigure("construction (at start-up)", Measure([] { TfrmPratiche window; }, [] { TfrmAnagrafica window; }),
                "the client window's");
    std::printf("%-44s %8ld KiB above the memory at rest\n", "peak memory while built", PeakMemoryKiB() - before);

    // Shown over the last case seen, which the blank card replaces.
    TfrmPratiche window;
    PrintFigure("show from the launcher (a blank card)", Measure([&window] {
                    window.show();
                    QApplication::processEvents();
                }, {}, 5, [&window] {
                    window.hide();
                    window.cmdUltimoClick();
                }));
    // From a blank card, so that every field changes as when the clerk moves to another case.
    PrintFigure("Last", Measure([&window] { window.cmdUltimoClick(); }, [&] { RawRead(oneRecord); }, 5,
                                [&window] { window.cmdNuovoClick(); }),
                "raw read of one record");
    const auto rawWrite = [&] { RawWrite(dir.filePath(QStringLiteral("raw.pro")), recordBytes); };
    PrintFigure("Save (overwrite)", Measure([&window] { window.cmdSalvaClick(); }, rawWrite), "raw write of one record");
    // The window's own share: the same Save without the synchronisation to the disk.
    SetArchiveSyncForTests([](const QString &) { return true; });
    PrintFigure("Save (overwrite), without synchronisation", Measure([&window] { window.cmdSalvaClick(); }, rawWrite),
                "raw write of one record");
    SetArchiveSyncForTests({});
    constexpr int Runs = 5;
    PrintFigure("Save (append)", Measure([&window] {
                    window.lblPosizione->clear();
                    window.cmdSalvaClick();
                }, rawWrite, Runs),
                "raw write of one record");
    window.hide();

    for (const ShownMessage &message : std::as_const(messages.shown)) {
        if (message.kind != MessageKind::Information) {
            std::fprintf(stderr, "a command failed: %s\n", qPrintable(message.text));
            return false;
        }
    }
    // Every append is in the file: a warm-up and the runs.
    if (QFileInfo(archivePath).size() != qint64(records + Runs + 1) * Size) {
        std::fprintf(stderr, "the case archive does not hold every appended case\n");
        return false;
    }
    return true;
}

// One Save of the client window: what the clerk waits for between the click and the
// message, with the record synchronised to the disk and without.
#include "bench_save.h"

#include "BenchStats.h"
#include "bench_windows.h"

#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

bool TimeSave(int records)
{
    // The program folder lives beside the program: the archive is timed on that disk,
    // not in a temporary folder that the system may hold in memory.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-save-XXXXXX"));
    if (!MakeClientProgramFolder(dir, records))
        return false;
    MessageRecorder messages;
    TfrmAnagrafica window;
    window.show();
    QApplication::processEvents();
    window.cmdUltimoClick();

    const auto save = [&window](bool synchronised, bool appending) {
        return [&window, synchronised, appending] {
            if (synchronised)
                SetArchiveSyncForTests({});
            else
                SetArchiveSyncForTests([](const QString &) { return true; });
            // The card stays filled: an empty position makes Save append it again.
            if (appending)
                window.lblPosizione->clear();
            window.cmdSalvaClick();
        };
    };
    constexpr int Runs = 21;
    std::printf("%6d clients, one Save of the client window:\n", records);
    for (const bool appending : {false, true}) {
        const Figure with = Measure(save(true, appending), save(false, appending), Runs);
        const Figure without = Measure(save(false, appending), {}, Runs);
        PrintFigure(appending ? "Save (append), synchronised" : "Save (overwrite), synchronised", with,
                    "without synchronisation");
        PrintFigure(appending ? "Save (append), without synchronisation" : "Save (overwrite), without synchronisation",
                    without);
    }
    SetArchiveSyncForTests({});
    window.hide();

    // Every Save must have been told as saved, and every append must be in the file:
    // three times a warm-up and the runs.
    const int appends = 3 * (Runs + 1);
    for (const ShownMessage &message : std::as_const(messages.shown)) {
        if (message.kind != MessageKind::Information) {
            std::fprintf(stderr, "a Save failed: %s\n", qPrintable(message.text));
            return false;
        }
    }
    const QString archivePath = ProgramFolder() + QString::fromLatin1(SchedaCliente::FileName);
    if (QFileInfo(archivePath).size() != qint64(records + appends) * SchedaCliente::Size) {
        std::fprintf(stderr, "the archive does not hold every appended record\n");
        return false;
    }
    return true;
}

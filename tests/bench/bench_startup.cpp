// Start-up to the painted login window, against a bare window with the same flags: each
// run starts the probe (startup_probe.cpp) as a new process, so that loading the
// libraries, the platform and the fonts counts as the user waits for it, and the bare
// window's process pays the same for everything but the program's own windows.
#include "bench_startup.h"

#include "BenchStats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

bool RunProbe(const QString &probe, const char *mode)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(probe, {QString::fromLatin1(mode)});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

} // namespace

bool TimeStartUp()
{
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/causaria_startup_probe");
    if (!QFileInfo(probe).isExecutable() || !RunProbe(probe, "bare") || !RunProbe(probe, "login")) {
        std::fprintf(stderr, "the start-up probe %s does not run\n", qPrintable(probe));
        return false;
    }
    PrintFigure("start-up: bare window painted", Measure([&] { RunProbe(probe, "bare"); }, {}, 15));
    PrintFigure("start-up: login window painted", Measure([&] { RunProbe(probe, "login"); },
                                                          [&] { RunProbe(probe, "bare"); }, 15),
                "bare window");
    // What the login would wait for if every long-lived window were made before it.
    PrintFigure("start-up: login painted, every window made first", Measure([&] { RunProbe(probe, "all"); },
                                                                             [&] { RunProbe(probe, "bare"); }, 15),
                "bare window");
    return true;
}

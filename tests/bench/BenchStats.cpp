/*
 * Implements the benchmark's timing and memory helpers. Measure calls the untimed warm-up, then
 * times each action and its baseline back to back with QElapsedTimer. It reduces the results to a
 * median, the extremes, and a median of per-run ratios. The baselines call POSIX open, read and
 * write directly. The memory figures come from the Linux /proc/self files.
 */
#include "BenchStats.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // For an even count the two middle values are averaged: times 1, 2, 4 and 9 give (2+4)/2 = 3.
    // It is never called on an empty vector.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double TimeMs(const std::function<void()> &f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

long StatusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix(key);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

Figure Measure(const std::function<void()> &action, const std::function<void()> &baseline, int runs,
               const std::function<void()> &prepare)
{
    if (prepare)
        prepare();
    action();
    if (baseline)
        baseline();
    std::vector<double> times, ratios;
    for (int i = 0; i < std::max(runs, 5); ++i) {
        if (prepare)
            prepare();
        const double t = TimeMs(action);
        times.push_back(t);
        if (baseline) {
            const double b = TimeMs(baseline);
            // A baseline timed at 0 ms gives a ratio of 0 instead of dividing by zero.
            ratios.push_back(b > 0 ? t / b : 0);
        }
    }
    Figure figure;
    figure.medianMs = Median(times);
    figure.minMs = *std::min_element(times.begin(), times.end());
    figure.maxMs = *std::max_element(times.begin(), times.end());
    figure.medianRatio = ratios.empty() ? 0 : Median(ratios);
    return figure;
}

void PrintFigure(const char *name, const Figure &figure, const char *baselineName)
{
    if (baselineName)
        std::printf("%-58s %9.2f ms  (%.2f–%.2f)  %6.2f× %s\n", name, figure.medianMs, figure.minMs,
                    figure.maxMs, figure.medianRatio, baselineName);
    else
        std::printf("%-58s %9.2f ms  (%.2f–%.2f)\n", name, figure.medianMs, figure.minMs, figure.maxMs);
    std::fflush(stdout);
}

void RawRead(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    // The buffer is static, so its 128 KiB are allocated once and reused by every call.
    static std::vector<char> block(128 * 1024);
    while (::read(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

void RawWrite(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A failed or zero-length write ends the loop. The file is still closed and removed
        // afterwards.
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    ::unlink(name.constData());
}

long PeakMemoryKiB() { return StatusKiB("VmHWM:"); }
long CurrentMemoryKiB() { return StatusKiB("VmRSS:"); }

void ResetPeakMemory()
{
    // Writing 5 to clear_refs resets the peak resident size to the current one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

#pragma once

// What every figure of the benchmark shares: a warm-up, then at least five runs, each
// action timed beside its baseline in the same run, so that a ratio is taken run by run
// and a busy machine moves both sides alike. Figures are medians with their spread
// (fastest and slowest run); nothing here asserts a time.

#include <QByteArray>
#include <QString>

#include <functional>

struct Figure
{
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
    double medianRatio = 0; // action / baseline, run by run; 0 without a baseline
};

// Times action (and, when given, baseline right after it) once to warm up, then runs times.
// prepare, when given, runs untimed before each action (a blank card before a load, so that
// every load changes what the window shows; a fresh dialog, whose search page is gone once used).
Figure Measure(const std::function<void()> &action, const std::function<void()> &baseline = {},
               int runs = 5, const std::function<void()> &prepare = {});

// Prints one line: name, median, spread and, when there is a baseline, the median ratio
// with the baseline's name.
void PrintFigure(const char *name, const Figure &figure, const char *baselineName = nullptr);

// Baselines: a raw read of a file in 128 KiB blocks (as cat reads it), and a raw write()
// of the given bytes into a new file at path (removed afterwards).
void RawRead(const QString &path);
void RawWrite(const QString &path, const QByteArray &bytes);

// Peak resident memory of this process in KiB; ResetPeakMemory starts a new peak from the
// memory in use now, so that an action's peak can be read above the memory at rest.
long PeakMemoryKiB();
long CurrentMemoryKiB();
void ResetPeakMemory();

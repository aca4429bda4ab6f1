/*
 * Runs numbered parts of a piece of work on threads started for each call, and keeps the thread
 * count that callers split work by, which tests can replace.
 */
#include "common/records/InParallel.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

int &ThreadsReplacement()
{
    static int threads = 0;
    return threads;
}

} // namespace

int ThreadsToSpare()
{
    return ThreadsReplacement() > 0 ? ThreadsReplacement() : std::max(1, QThread::idealThreadCount());
}

void SetThreadsToSpareForTests(int threads)
{
    ThreadsReplacement() = threads;
}

void InParallel(int count, const std::function<void(int)> &work)
{
    std::vector<std::thread> threads;
    // Part 0 always runs here, and any part whose thread the system refuses is added after it, so
    // these run one after another before the joins.
    std::vector<int> here{0};
    for (int part = 1; part < count; ++part) {
        try {
            threads.emplace_back(work, part);
        } catch (const std::system_error &) {
            here.push_back(part);
        }
    }
    if (count > 0) {
        for (const int part : here)
            work(part);
    }
    for (std::thread &thread : threads)
        thread.join();
}

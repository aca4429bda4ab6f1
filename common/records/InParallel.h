#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// How many threads the machine runs at once (at least one): the most parts worth
// splitting a large piece of work into.
int ThreadsToSpare();
// Replaces the machine's count, so that tests split work into parts on any machine;
// zero restores it.
void SetThreadsToSpareForTests(int threads);

// Runs work(0) … work(count - 1) at once, each on a thread of its own (work(0) on the
// caller's), and returns when every one has ended. Where the system gives no more
// threads, the rest run on the caller's thread, one after another. The pieces of work
// must not share anything they change.
void InParallel(int count, const std::function<void(int part)> &work);

// Sorts first to last by less in parts at once: each of the parts (a stretch of the
// values) sorted by sortPart(begin, end) on a thread of its own, then the sorted parts
// merged in pairs, each pair on its own thread, until one is left. A merge puts the
// earlier part's values first among equals, so a stable sortPart gives a stable sort.
template <typename T, typename Less, typename SortPart>
void SortInParts(T *first, T *last, int parts, Less less, SortPart sortPart)
{
    const std::ptrdiff_t count = last - first;
    parts = int(std::clamp<std::ptrdiff_t>(parts, 1, std::max<std::ptrdiff_t>(count, 1)));
    std::vector<std::ptrdiff_t> runs; // where each sorted run begins, then the end
    for (int part = 0; part <= parts; ++part)
        runs.push_back(count * part / parts);
    InParallel(parts, [&](int part) { sortPart(first + runs[size_t(part)], first + runs[size_t(part) + 1]); });
    if (parts == 1)
        return;
    std::vector<T> spare(first, last);
    T *from = first;
    T *into = spare.data();
    while (runs.size() > 2) {
        const int sorted = int(runs.size()) - 1;
        InParallel((sorted + 1) / 2, [&](int pair) {
            const size_t a = size_t(2 * pair);
            if (a + 2 < runs.size())
                std::merge(from + runs[a], from + runs[a + 1], from + runs[a + 1], from + runs[a + 2], into + runs[a],
                           less);
            else
                std::copy(from + runs[a], from + runs[a + 1], into + runs[a]);
        });
        std::vector<std::ptrdiff_t> merged;
        for (size_t a = 0; a + 1 < runs.size(); a += 2)
            merged.push_back(runs[a]);
        merged.push_back(count);
        runs = std::move(merged);
        std::swap(from, into);
    }
    if (from != first)
        std::copy(from, from + count, first);
}

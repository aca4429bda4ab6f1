#pragma once

#include <functional>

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

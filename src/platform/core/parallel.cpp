/*
 * Spreads numbered calls over threads: each thread, the caller's included, draws its next index
 * from one shared counter until `count` is reached.
 */
#include "platform/core/parallel.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kelmar {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto takeTurns = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) failure = std::current_exception();
                // No further index below `count` is drawn after a failure; calls already begun
                // still finish.
                next = count;
            }
        }
    };
    // One core is left to the window and the rasteriser's own threads.
    const size_t cores = std::max(std::thread::hardware_concurrency(), 2U);
    // With 8 cores and 100 calls six are started; with 3 calls, two.
    std::vector<std::jthread> others;
    while (others.size() + 2 < cores && others.size() + 1 < count) others.emplace_back(takeTurns);
    takeTurns();
    // Joins the threads, so `failure` can be read without its lock.
    others.clear();
    if (failure) std::rethrow_exception(failure);
}

} // namespace kelmar

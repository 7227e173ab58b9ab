#pragma once

#include <cstddef>
#include <functional>

namespace kelmar {

/// Calls `work(i)` once for each `i` below `count`, on this thread and on as many others as the machine has cores to
/// spare, and returns when every call has returned. The calls run at the same time and in any order, so each may
/// touch only what is its own. If a call throws, the first exception is thrown again here once all have ended.
void InParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace kelmar

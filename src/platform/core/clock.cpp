/*
 * Takes elapsed time from the steady clock and the date from the system clock, which can jump when
 * the device's time is set.
 */
#include "platform/core/clock.h"

#include <chrono>

namespace kelmar {

using namespace std::chrono;

double SystemClock::Now() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcSeconds() const {
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace kelmar

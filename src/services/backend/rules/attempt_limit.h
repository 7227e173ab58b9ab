#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/core/clock.h"

namespace kelmar::services {

/// Allows each key so many attempts in the time from its first one. Any thread.
class AttemptLimit {
public:
    AttemptLimit(const Clock& clock, int attempts, double seconds)
        : clock(clock), allowed(attempts), seconds(seconds) {}

    /// A `Refusal` when the key has none left. Charge before the attempt, so that parallel ones count too.
    void Charge(const std::string& key);
    /// For an attempt that turned out well.
    void Refund(const std::string& key);

private:
    struct Window {
        double end = 0;
        int attempts = 0;
    };

    const Clock& clock;
    const int allowed;
    const double seconds;
    std::mutex mutex;
    std::unordered_map<std::string, Window> windows;
};

} // namespace kelmar::services

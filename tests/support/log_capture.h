#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace kelmar {

/// Collects the log while it lives. Without one, a logged error fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines hold the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    Log::Sink previous;
};

} // namespace kelmar

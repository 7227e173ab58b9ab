/*
 * Swaps in a sink that stores each line under a lock, and counts matching lines on request.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace kelmar {

LogCapture::LogCapture() {
    previous = Log::SetSink([this](Log::Severity, std::string_view line) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // Puts back the sink found at the start, so nested captures must end in reverse order.
    Log::SetSink(previous);
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), holdsText));
}

} // namespace kelmar

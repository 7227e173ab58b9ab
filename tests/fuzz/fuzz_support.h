#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

// Shared by the fuzzing programs. Each keeps what is slow to build (a world, a backend, a whole game) in a static
// that lives for the whole run, so state carries over from one input to the next.

namespace kelmar::fuzz {

/// Silences the log, which bad input fills, but stops the run at an error: an error is a defect of ours.
inline void WatchTheLog() {
    Log::SetSink([](Log::Severity severity, std::string_view line) {
        if (severity != Log::Severity::Error) return;
        std::fprintf(stderr, "logged an error: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });
}

/// Stops the run when a property that must hold for every input does not.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace kelmar::fuzz

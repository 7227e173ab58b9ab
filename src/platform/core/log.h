#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// Diagnostics, from any thread. A warning is something outside going wrong (a peer, a file, the network); an error
/// is a defect of ours, and fails the test in which it is logged.
namespace kelmar::Log {

enum class Severity { Info, Warning, Error };
using Sink = std::function<void(Severity, std::string_view line)>;

/// Returns the sink that it replaces. The first one writes to standard error.
Sink SetSink(Sink sink);
void Write(Severity severity, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kelmar::Log

#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

#include "platform/core/log_scope.h"

namespace kelmar::Log {
namespace {

void ToStandardError(Severity severity, std::string_view line) {
    const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    // Not through fmt::print, which throws when nobody reads the stream any more.
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

std::recursive_mutex mutex;
Sink current = ToStandardError;
/// The innermost `ThreadSink` of this thread.
thread_local const Sink* threadSink = nullptr;

} // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    std::swap(current, sink);
    return sink;
}

void Write(Severity severity, std::string_view line) {
    const std::lock_guard lock(mutex);
    (threadSink ? *threadSink : current)(severity, line);
}

ThreadSink::ThreadSink(Sink sink) : own(std::move(sink)), outer(threadSink) {
    if (own) threadSink = &own;
}

ThreadSink::~ThreadSink() {
    threadSink = outer;
}

} // namespace kelmar::Log

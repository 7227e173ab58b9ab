#pragma once

#include "platform/core/log.h"

namespace kelmar::Log {

/// While it lives, what its own thread logs goes to `sink` in place of the process's sink. The innermost one wins; an
/// empty sink changes nothing. For code that a program runs for itself but whose lines are not the program's own.
class ThreadSink {
public:
    explicit ThreadSink(Sink sink);
    ThreadSink(const ThreadSink&) = delete;
    ThreadSink& operator=(const ThreadSink&) = delete;
    ~ThreadSink();

private:
    Sink own;
    const Sink* outer;
};

} // namespace kelmar::Log

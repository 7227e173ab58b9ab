#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "platform/core/clock.h"

struct MHD_Connection;

namespace kelmar::services {

/// Closes each connection that has not brought a whole request within so many seconds of its opening or of the answer
/// before: a byte now and then resets an idle timer, but not this. Called from the server's threads; sweeps on one of
/// its own.
class RequestDeadlines {
public:
    explicit RequestDeadlines(double seconds);
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;
    ~RequestDeadlines();

    /// `context` is the connection's own, until `Closed`, which must come before its socket is closed.
    void Opened(MHD_Connection* connection, void** context);
    void Closed(void** context);
    /// The request has come whole, and is being answered. Nothing for a connection that is not watched.
    static void Answering(MHD_Connection* connection);
    /// The next request's time begins.
    static void Answered(MHD_Connection* connection);

private:
    struct Watched {
        RequestDeadlines& owner;
        int socket = -1;
        double due = 0;
    };

    static Watched* Of(MHD_Connection* connection);
    void SetDue(Watched& entry, double due);
    void Sweep(const std::stop_token& stop);

    const double seconds;
    const SystemClock clock;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unordered_set<Watched*> watched;
    std::jthread sweeper;
};

} // namespace kelmar::services

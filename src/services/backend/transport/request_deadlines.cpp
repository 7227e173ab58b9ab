/*
 * Cuts off connections whose time has run out. The server's callbacks keep one `Watched` entry per
 * connection and move its due time, while the sweeper thread looks through the entries at
 * intervals and shuts down overdue sockets. One mutex guards the set and the due times. The entry
 * hangs on the connection's own context, which is how the static methods find their way back to
 * it.
 */
#include "services/backend/transport/request_deadlines.h"

#include <limits>
#include <utility>

#include <microhttpd.h>
#include <sys/socket.h>

namespace kelmar::services {
namespace {

// A connection may outlive its due time by about this much: due at 10.0 with sweeps at 9.9 and
// 10.15, it is cut at 10.15.
constexpr auto SWEEP_PERIOD = std::chrono::milliseconds(250);
constexpr double NEVER = std::numeric_limits<double>::infinity();

} // namespace

// The sweeper is the last member, so the mutex, the condition and the set exist before its thread
// uses them.
RequestDeadlines::RequestDeadlines(double seconds)
    : seconds(seconds), sweeper([this](const std::stop_token& stop) { Sweep(stop); }) {}

RequestDeadlines::~RequestDeadlines() {
    sweeper.request_stop();
    // The thread must have ended before the entries are deleted, since it walks through them.
    sweeper.join();
    for (Watched* each : watched) delete each;
}

RequestDeadlines::Watched* RequestDeadlines::Of(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Watched*>(info->socket_context) : nullptr;
}

void RequestDeadlines::Opened(MHD_Connection* connection, void** context) {
    // Without a descriptor the entry gets -1, which the sweep skips.
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    auto* entry = new Watched{*this, info ? info->connect_fd : -1, clock.Now() + seconds};
    const std::lock_guard lock(mutex);
    watched.insert(entry);
    *context = entry;
}

void RequestDeadlines::Closed(void** context) {
    auto* entry = static_cast<Watched*>(std::exchange(*context, nullptr));
    if (!entry) return;
    {
        const std::lock_guard lock(mutex);
        // Once erased under the lock, the sweeper cannot reach the entry, so it can be deleted
        // outside the lock.
        watched.erase(entry);
    }
    delete entry;
}

void RequestDeadlines::Answering(MHD_Connection* connection) {
    if (Watched* entry = Of(connection)) entry->owner.SetDue(*entry, NEVER);
}

void RequestDeadlines::Answered(MHD_Connection* connection) {
    if (Watched* entry = Of(connection)) entry->owner.SetDue(*entry, entry->owner.clock.Now() + entry->owner.seconds);
}

void RequestDeadlines::SetDue(Watched& entry, double due) {
    const std::lock_guard lock(mutex);
    entry.due = due;
}

void RequestDeadlines::Sweep(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // The condition is never true, so the wait ends by the period or by a stop. The lock is
        // free meanwhile, which lets the server's threads in.
        wake.wait_for(lock, stop, SWEEP_PERIOD, [] { return false; });
        const double now = clock.Now();
        for (Watched* each : watched) {
            if (each->due > now || each->socket < 0) continue;
            // The server's own thread then finds the connection ended, and closes it. The socket is still open: it is
            // closed only after `Closed`, which waits for this lock.
            shutdown(each->socket, SHUT_RDWR);
            // Keeps later sweeps from shutting the same socket again.
            each->due = NEVER;
        }
    }
}

} // namespace kelmar::services

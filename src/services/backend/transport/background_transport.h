#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/backend/backend_transport.h"
#include "platform/core/clock.h"

namespace kelmar::services {

/// Takes one request to the backend and waits for its answer.
class Courier {
public:
    /// In seconds of a `SystemClock`.
    struct Waiting {
        /// When the request was queued, or when the backend last answered if that is later.
        double since = 0;
        /// When the game began to quit; infinite before.
        const std::atomic<double>& closingSince;
    };

    virtual ~Courier() = default;

    virtual BackendTransport::Answer Exchange(const std::string& request, const Waiting& waiting) = 0;
};

/// Runs a courier on a thread of its own, one request at a time: a result replaces the game's copy of the stash, so
/// it must not overtake an earlier one.
class BackgroundTransport final : public BackendTransport {
public:
    explicit BackgroundTransport(std::unique_ptr<Courier> courier);
    /// Hands the courier what is still queued, so that quitting right after a game loses no loot.
    ~BackgroundTransport() override;

    void Send(std::string request) override;
    std::optional<Answer> Receive() override;

private:
    struct Queued {
        std::string request;
        double at = 0;
    };

    /// Waits for one; nothing once the transport is closing and the queue is empty.
    std::optional<Queued> NextRequest();
    void Work();

    const SystemClock clock;
    std::unique_ptr<Courier> courier;
    std::mutex mutex;
    std::condition_variable woken;
    std::deque<Queued> requests;
    std::deque<Answer> answers;
    std::atomic<double> closingSince;
    std::thread worker;
};

} // namespace kelmar::services

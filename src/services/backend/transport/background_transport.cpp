/*
 * Keeps slow exchanges off the caller's thread: `Send` queues a request, a single worker gives the
 * requests to the courier in order, and `Receive` returns a finished answer or nothing, without
 * waiting for the exchange. One mutex guards both queues and is released during an exchange.
 */
#include "services/backend/transport/background_transport.h"

#include <algorithm>
#include <limits>

namespace kelmar::services {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

// The worker starts here and uses the other members at once, so `worker` must stay the last one
// declared.
BackgroundTransport::BackgroundTransport(std::unique_ptr<Courier> courier)
    : courier(std::move(courier)), closingSince(NEVER), worker(&BackgroundTransport::Work, this) {}

BackgroundTransport::~BackgroundTransport() {
    {
        const std::lock_guard lock(mutex);
        // Set under the mutex although it is atomic: otherwise the worker could test the condition
        // just before the change and sleep through the notification.
        closingSince = clock.Now();
    }
    woken.notify_one();
    worker.join();
}

void BackgroundTransport::Send(std::string request) {
    {
        const std::lock_guard lock(mutex);
        requests.push_back({std::move(request), clock.Now()});
    }
    woken.notify_one();
}

std::optional<BackendTransport::Answer> BackgroundTransport::Receive() {
    const std::lock_guard lock(mutex);
    return TakeFirst(answers);
}

std::optional<BackgroundTransport::Queued> BackgroundTransport::NextRequest() {
    std::unique_lock lock(mutex);
    woken.wait(lock, [this] { return !requests.empty() || closingSince != NEVER; });
    return TakeFirst(requests);
}

void BackgroundTransport::Work() {
    double lastAnswered = -NEVER;
    while (const std::optional<Queued> next = NextRequest()) {
        // A request queued at 10, behind an answer that arrived at 12, waits since 12, so time
        // spent in the queue is not held against it. `closingSince` goes by reference, so the
        // courier can notice the quitting during an exchange.
        Answer answer = courier->Exchange(next->request, {std::max(next->at, lastAnswered), closingSince});
        if (answer.arrived) lastAnswered = clock.Now();
        const std::lock_guard lock(mutex);
        answers.push_back(std::move(answer));
    }
}

} // namespace kelmar::services

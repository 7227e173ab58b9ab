#pragma once

#include <optional>
#include <string>

namespace kelmar {

/// Carries requests to the backend and its answers back, as bytes. Requests are carried out in the order sent, and
/// each gets exactly one `Answer`, in that order. Main thread only; neither call waits.
class BackendTransport {
public:
    struct Answer {
        /// False when the backend could not be reached within a few seconds; `bytes` then says why, in one sentence.
        bool arrived = false;
        std::string bytes;
    };

    virtual ~BackendTransport() = default;

    virtual void Send(std::string request) = 0;
    /// The answer to the oldest unanswered request, once it is there.
    virtual std::optional<Answer> Receive() = 0;
};

} // namespace kelmar

/*
 * Adds a ready-made test of one argument to a handler's checks, to be run later against a call's
 * values and stamp.
 */
#include "platform/relay/remote_call.h"

namespace kelmar {

CallHandler& CallHandler::Check(size_t index, Is rule) {
    checks.emplace_back([index, rule](const RelayValues& values, const MessageInfo& info) {
        const std::optional<int> whole = ValueAt<int>(values, index);
        switch (rule) {
            // An empty optional fails both comparisons, as does -1.
            case Is::NotNegative: return whole >= 0 || ValueAt<float>(values, index) >= 0.0f;
            case Is::Sender: return whole == info.sender;
            case Is::SenderOrNoActor: return whole == info.sender || whole == NO_ACTOR;
        }
        return false;
    });
    return *this;
}

} // namespace kelmar

/*
 * Counts attempts per key in memory, under one mutex, in windows that start at a key's first
 * charge and are not extended by later ones.
 */
#include "services/backend/rules/attempt_limit.h"

#include "services/backend/rules/call.h"

namespace kelmar::services {

void AttemptLimit::Charge(const std::string& key) {
    const std::lock_guard lock(mutex);
    const double now = clock.Now();
    // Dropping ended windows gives their keys a fresh count and keeps the map from growing
    // forever.
    std::erase_if(windows, [&](const auto& each) { return each.second.end <= now; });
    Window& window = windows.try_emplace(key, Window{now + seconds}).first->second;
    if (window.attempts >= allowed)
        throw Refusal(BackendError::LIMIT_REACHED, "Too many attempts; try again in a few minutes.");
    ++window.attempts;
}

void AttemptLimit::Refund(const std::string& key) {
    const std::lock_guard lock(mutex);
    const auto found = windows.find(key);
    if (found != windows.end() && --found->second.attempts == 0) windows.erase(found);
}

} // namespace kelmar::services

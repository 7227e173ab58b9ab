#pragma once

#include <string>

#include "platform/core/object.h"

namespace kelmar {

using AnimationEvent = Event<const std::string&>;

/// Passes on the texts of the clips' events, for every animator on and below its object.
class PlayerAnimationEvents final : public Component {
public:
    void OnAnimationEvent(const std::string& eventName) { AnimationEvent.Raise(eventName); }

    void OnCreate() override;

    kelmar::AnimationEvent AnimationEvent;
};

} // namespace kelmar

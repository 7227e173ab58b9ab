#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace kelmar {

/// Tells what the survivor could use, by a ray from its own object towards the crosshair, and uses it. The four
/// actions work on what the last `UpdateHandler` found, and do nothing when that is gone.
class Handler final : public Component {
public:
    /// `Tags::ITEM`, `Tags::ITEM_LOOT`, `Tags::DOOR`, or empty.
    std::string_view UpdateHandler();

    /// Only weapons and ammunition are picked up.
    void PickItem();
    void OpenLoot();
    void DoorInteract();
    /// Seconds for which the container has to be held to open it. Sets `isTimerSet`.
    float GetWaitTime();

    Ref<Object> crosshairTransform;
    /// The opening bar has been given its length for the current hold.
    bool isTimerSet = false;
    /// Metres.
    float distance = 2;

private:
    Ref<Object> hitObject;
};

} // namespace kelmar

#pragma once

#include "platform/core/object.h"
#include "survivor/items/item.h"

namespace kelmar {

/// Sends a survivor's grenades and landmines on their way.
class ObjectLauncher {
public:
    /// Seconds of holding that give the strongest throw.
    static constexpr float maxLauncherTimer = 1.5f;
    /// A thrown object is the template at this path + its item's name.
    static constexpr char THROWABLE_PREFABS[] = "RelayPrefabs/";

    ObjectLauncher(Ref<Object> thrower, Ref<Object> aim) : throwStartTransform(thrower), lookAtTarget(aim) {}

    /// When the arm has swung, launches the item that is selected now, if the thrower still lives and carries one.
    /// `throwValue` is the seconds for which the button was held.
    void Throw(float throwValue) const;
    /// From seconds held to a whole strength of 3..7.
    static float ConvertThrowValue(float throwValue);

    /// The selected throwable, or null.
    Asset<Item> item;

private:
    static Routine ThrowDelay(ObjectLauncher launcher, float throwValue);
    Ref<Object> CreateObject() const;

    Ref<Object> throwStartTransform;
    Ref<Object> lookAtTarget;
};

} // namespace kelmar

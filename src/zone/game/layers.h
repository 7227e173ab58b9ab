#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// The physics layers. The masks are valid once a scene's `Layers` has been created.
class Layers final : public Component {
public:
    static constexpr char DEFAULT[] = "Default";
    static constexpr char IGNORE_RAYCAST[] = "Ignore Raycast";
    static constexpr char SHOOTABLE[] = "Shootable";
    static constexpr char INTERACTABLE[] = "Interactable";
    static constexpr char PLAYER[] = "Player";
    static constexpr char WATER[] = "Water";

    static inline LayerMask shootableMask = 0;
    static inline LayerMask waterMask = 0;
    static inline LayerMask interactableMask = 0;
    static inline LayerMask playerMask = 0;
    static inline LayerMask IgnoreRaycastMask = 0;

    void OnCreate() override;
};

} // namespace kelmar

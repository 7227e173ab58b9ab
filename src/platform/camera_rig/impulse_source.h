#pragma once

#include "platform/camera_rig/virtual_camera.h"

namespace kelmar {

/// Shakes the scene's virtual camera, wherever the two are.
class ImpulseSource final : public Component {
public:
    ShakeShape shape;

    /// `velocity` gives the jolt its direction in the world, and scales it.
    void GenerateImpulse(Vec3 velocity);
};

} // namespace kelmar

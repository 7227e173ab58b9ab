#pragma once

#include "platform/core/object.h"

namespace kelmar {

class VirtualCamera;

/// After every `OnLateFrame`, gives the `Camera` on its object the placement and the lens of a virtual camera.
/// Disable it to move the camera yourself.
class CameraBrain final : public Component {
public:
    /// When empty, the scene's first one.
    Ref<VirtualCamera> virtualCamera;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Drive();
};

} // namespace kelmar

#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// Turns the previewed figure while a finger drags across an area of the screen.
class CosmeticControlRotation {
public:
    explicit CosmeticControlRotation(Ref<Object> dragArea = {}) : touchPanel(dragArea) {}

    void UpdateRotation();

    Ref<Object> target;
    /// Degrees for each pixel.
    float sensitivity = 0.5f;

private:
    Ref<Object> touchPanel;
    Vec2 touchStartPos{0};
};

} // namespace kelmar

#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// Measures how fast its object moves, from frame to frame.
class SpeedMeter final : public Component {
public:
    void OnFrame() override;

    /// Metres a second.
    float speed_ms = 0;

private:
    Vec3 PreviousFramePosition{0};
};

} // namespace kelmar

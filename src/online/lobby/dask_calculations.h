#pragma once

#include <string>

#include "platform/core/object.h"

namespace kelmar {

/// Meters the relay connection's traffic, for a developer who places it in a scene.
class DaskCalculations final : public Component {
public:
    void OnFrame() override;

    /// The totals.
    std::string incomingBytes, outgoingBytes;
    /// The totals divided by `timer`, and the highest that those have been.
    float incomingBytesPerSecond = 0, outgoingBytesPerSecond = 0;
    float maxIncomingBytesPeak = 0, maxOutgoingBytesPeak = 0;
    float timer = 0;
    /// Within the current minute.
    int seconds = 0;
};

} // namespace kelmar

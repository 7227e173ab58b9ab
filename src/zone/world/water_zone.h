#pragma once

#include <vector>

#include "platform/core/object.h"

namespace kelmar {

/// A zone's river, as the local player hears it. The sound service prompts it each frame.
class WaterZone final : public Component {
public:
    void UpdateWater();

    void OnFirstFrame() override;

    /// Points along the river, in order. It is heard from 1.6 times the longest step between two of them.
    std::vector<Ref<Object>> riverSegments;

private:
    static float CalculateMaxSegmentDistance(const std::vector<Ref<Object>>& segments);
    static float DistanceToRiverSegment(Vec3 segmentPosition);
    void AdjustRiverSoundVolume(float distanceToRiver) const;

    float audibleDistance = 0;
    bool isSoundPlaying = false;
};

} // namespace kelmar

#pragma once

#include <deque>

#include "platform/core/object.h"
#include "platform/relay/relay_stream.h"

namespace kelmar {

/// Streams its object's position and rotation, for the `NetworkView` on or above it. A remote copy follows a little
/// in the past, so that it glides between the records whatever their spacing.
class PlacementSync final : public Component, public IRelayObservable {
public:
    /// Metres between two records beyond which the copy jumps.
    float teleportDistance = 10;

    void OnFrame() override;
    void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) override;

private:
    struct Sample {
        /// Seconds of the owner's clock.
        float time = 0;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    void Write(RelayStream& stream);
    void Read(RelayStream& stream, int sender);

    std::optional<Sample> sent;
    float lastMoveTime = 0;

    std::deque<Sample> samples;
    int source = NO_ACTOR;
    /// Where on the owner's clock the copy is shown, and where it ought to be.
    float shownTime = 0;
    float wantedTime = 0;
};

} // namespace kelmar

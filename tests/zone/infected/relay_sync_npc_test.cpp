/*
 * Feeds streamed positions to a RelaySyncNPC and checks how its body follows them, gliding over
 * short distances and jumping over long ones.
 */
#include "zone/infected/relay_sync_npc.h"

#include <gtest/gtest.h>

#include "platform/relay/relay_stream.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

// A bare body with the network view and the sync component on it. The one frame run here lets the
// components start before anything is received.
struct StreamedInfected : TestWorld {
    StreamedInfected() : body(world.Create("Zombie")) {
        body.Add<NetworkView>();
        sync = body.Add<RelaySyncNPC>();
        RunFrames(1);
    }

    void Receive(Vec3 position) {
        // Stands in for the network: the position is packed as relay values and handed straight to
        // the component's reader.
        RelayStream stream(ToRelayValues(position));
        sync->OnRelaySerializeView(stream, {});
    }

    Object& body;
    Ref<RelaySyncNPC> sync;
};

TEST(InfectedStream, GlidesTowardsAStreamedPlaceAndJumpsWhenFarOff) {
    struct Case {
        float metresOff;
        bool jumps;
    };
    // The two distances lie on either side of the limit for jumping, so it must be above 2 m and
    // no more than 3.1 m.
    for (const Case each : {Case{2, false}, Case{3.1f, true}}) {
        SCOPED_TRACE(each.metresOff);
        StreamedInfected copy;
        const Vec3 streamed{each.metresOff, 0, 0};
        copy.Receive(streamed);
        copy.RunFrames(1);
        const float left = Distance(copy.body.Position(), streamed);
        if (each.jumps) {
            EXPECT_EQ(left, 0);
        } else {
            // Each frame covers a part of the way that grows with the distance, 2 m taking a fifteenth at 60 Hz.
            EXPECT_NEAR(left, each.metresOff * (1 - each.metresOff / 0.5 * FrameRunner::FRAME), 1e-4);
            copy.RunFor(5);
            EXPECT_LE(Distance(copy.body.Position(), streamed), 0.1f);
        }
    }
}

} // namespace
} // namespace kelmar

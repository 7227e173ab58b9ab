#pragma once

#include "platform/core/door.h"
#include "support/frame_runner.h"

namespace kelmar {

/// An empty world on a virtual clock, behind the door. A test provides the systems that it needs.
class TestWorld : public FrameRunner {
public:
    explicit TestWorld(uint64_t seed = 1) : world(clock, seed) { door.Open(world); }

    VirtualClock clock;
    WorldDoor door;
    World world;

private:
    void RunOneFrame(double seconds) override {
        clock.Advance(seconds);
        world.RunFrame();
    }
};

} // namespace kelmar

#pragma once

#include <functional>

#include "platform/core/door.h"

namespace kelmar {

/// An empty world on a virtual clock, behind the door. A test provides the systems that it needs.
class TestWorld {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit TestWorld(uint64_t seed = 1) : world(clock, seed) { door.Open(world); }

    void RunFrames(int count, double secondsEach = FRAME) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(secondsEach);
            world.RunFrame();
        }
    }

    void RunFor(double seconds, double secondsEach = FRAME) {
        RunFrames(static_cast<int>(std::lround(seconds / secondsEach)), secondsEach);
    }

    /// Whether `done` came true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const double end = clock.Now() + maxSeconds;
        while (!done() && clock.Now() < end) RunFrames(1);
        return done();
    }

    VirtualClock clock;
    WorldDoor door;
    World world;
};

} // namespace kelmar

/*
 * Turns spans of virtual seconds into whole frames, which a derived class runs one at a time in
 * `RunOneFrame`.
 */
#pragma once

#include <cmath>
#include <functional>

namespace kelmar {

/// Lets virtual time pass, frame by frame.
class FrameRunner {
public:
    static constexpr double FRAME = 1.0 / 60;

    virtual ~FrameRunner() = default;

    void RunFrames(int count, double secondsEach = FRAME) {
        for (int i = 0; i < count; ++i) RunOneFrame(secondsEach);
    }

    void RunFor(double seconds, double secondsEach = FRAME) { RunFrames(FramesIn(seconds, secondsEach), secondsEach); }

    /// Whether `done` came true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double maxSeconds, double secondsEach = FRAME) {
        // `done` is asked before each frame and once after the last, so zero seconds still give
        // one check.
        for (int left = FramesIn(maxSeconds, secondsEach); !done(); --left) {
            if (left == 0) return false;
            RunOneFrame(secondsEach);
        }
        return true;
    }

private:
    // Rounded to the nearest: at 1/60 s a frame, 0.02 s is 1.2 and gives 1 frame.
    static int FramesIn(double seconds, double secondsEach) {
        return static_cast<int>(std::lround(seconds / secondsEach));
    }

    virtual void RunOneFrame(double seconds) = 0;
};

} // namespace kelmar

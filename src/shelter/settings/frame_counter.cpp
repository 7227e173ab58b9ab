/*
 * Averages the frame rate over at least half a second, so the label stays readable: 30 frames in
 * 0.5 s show "60 FPS".
 */
#include "shelter/settings/frame_counter.h"

#include "platform/core/door.h"

namespace kelmar {

void FrameCounter::OnFrame() {
    constexpr float AVERAGED_SECONDS = 0.5f;
    ++frames;
    seconds += TheWorld().Time().realDelta;
    if (seconds < AVERAGED_SECONDS) return;
    // Divides by the time really gathered, which can exceed half a second after a slow frame.
    label->SetText(fmt::format("{:.0f} FPS", static_cast<float>(frames) / seconds));
    frames = 0;
    seconds = 0;
}

} // namespace kelmar

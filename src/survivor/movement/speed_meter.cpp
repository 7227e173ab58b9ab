/*
 * Divides the distance moved since the previous frame by the frame's time; a frame of zero length
 * keeps the last speed.
 */
#include "survivor/movement/speed_meter.h"

#include "platform/core/door.h"

namespace kelmar {

void SpeedMeter::OnFrame() {
    const Vec3 position = GetObject().Position();
    if (Time::Delta() > 0) speed_ms = Distance(position, PreviousFramePosition) / Time::Delta();
    PreviousFramePosition = position;
}

} // namespace kelmar

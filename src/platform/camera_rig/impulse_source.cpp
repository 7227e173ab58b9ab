/*
 * Passes a jolt on to the virtual camera found at that moment; without one, nothing happens.
 */
#include "platform/camera_rig/impulse_source.h"

#include "platform/core/world.h"

namespace kelmar {

void ImpulseSource::GenerateImpulse(Vec3 velocity) {
    if (const Ref<VirtualCamera> camera = GetWorld().Find<VirtualCamera>()) camera->Shake(velocity, shape);
}

} // namespace kelmar

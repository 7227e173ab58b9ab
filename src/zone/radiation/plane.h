#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

class PhysicsBody;
class SoundSource;
struct SoundClip;

/// An aircraft that gathers speed in a straight line past a point, and is gone after half a minute. Its model faces
/// backwards, along -z.
class Plane final : public Component {
public:
    static constexpr char JET[] = "Vehicles/Planes/Su37";
    static constexpr char TRANSPORT[] = "Vehicles/Planes/AirDropAircraft";

    /// Creates the template at `from`, and starts its flight.
    static void Launch(std::string_view path, Vec3 from, Vec3 target);

    void Init(Vec3 targetPosition);
    void OnPhysicsStep() override;

    std::vector<Asset<SoundClip>> planePassClips;
    /// Its thrust, in metres a second squared, and the drag that limits its speed to `speed / drag`.
    float speed = 7;
    float drag = 0;
    /// Tilts its course upwards, by about a degree for each unit.
    float ascendSpeed = 1;
    /// Heard from further away.
    bool isSupersonicJet = false;

private:
    void UpdatePassSound();

    Ref<SoundSource> audioSource;
    Ref<PhysicsBody> rb;
    Vec3 course{0};
    bool isSoundPlaying = false;
};

} // namespace kelmar

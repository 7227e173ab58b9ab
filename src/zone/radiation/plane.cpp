/*
 * Flies an aircraft along a fixed course and plays its passing sound once. `Launch` creates the
 * object and `Init` sets its course, sound source and body. From then on each physics step pushes
 * it along the course and updates the sound by the distance to the local player.
 */
#include "zone/radiation/plane.h"

#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "platform/physics/physics_body.h"
#include "zone/game/authority.h"

namespace kelmar {
namespace {

constexpr float FLIGHT_SECONDS = 30;
constexpr float JET_AUDIBLE_DISTANCE = 500;
constexpr float AUDIBLE_DISTANCE = 300;
constexpr float SOUND_DELAY = 2;

} // namespace

void Plane::Launch(std::string_view path, Vec3 from, Vec3 target) {
    Instantiate(path, {.position = from})->Get<Plane>()->Init(target);
}

void Plane::Init(Vec3 targetPosition) {
    Object& aircraft = GetObject();
    // Worked out once, so the aircraft does not turn towards the target later and flies on past
    // it.
    course = Lerp(Normalized(targetPosition - aircraft.Position()), UP, ascendSpeed * Time::PHYSICS_STEP);
    aircraft.SetRotation(LookRotation(-course));

    audioSource = aircraft.Add<SoundSource>();
    audioSource->positional = true;
    if (!planePassClips.empty()) audioSource->clip = GetWorld().Random().Pick(planePassClips);
    rb = aircraft.Add<PhysicsBody>(BodySettings{.drag = drag, .gravity = false, .frozenRotation = true});
    aircraft.DestroyAfter(FLIGHT_SECONDS);
}

void Plane::OnPhysicsStep() {
    // The body is missing until `Init` has run.
    if (!rb) return;
    rb->AddForce(course * speed);
    UpdatePassSound();
}

void Plane::UpdatePassSound() {
    const float distance = DistanceToLocalPlayer(GetObject().Position());
    // At a distance of 400 a jet is already heard and other aircraft are not.
    const float audibleDistance = isSupersonicJet ? JET_AUDIBLE_DISTANCE : AUDIBLE_DISTANCE;
    if (isSoundPlaying) {
        audioSource->volume = AudioManager::GetVolumeFromDistance(distance, audibleDistance, 1);
    } else if (distance < audibleDistance) {
        // Set when the sound is scheduled, not when it starts, so the steps during the delay do
        // not schedule it again. From then on only the volume changes.
        isSoundPlaying = true;
        After(SOUND_DELAY, [this] { audioSource->Play(); });
    }
}

} // namespace kelmar

/*
 * Swings a door leaf and keeps its state alike on the peers. DoorInteract sends a toggle, through
 * the network in multiplayer or directly otherwise, and RCP_OpenClose turns it into a new swing
 * that replaces a running one. The swing eases the leaf frame by frame and settles the state at
 * its end, while the squeak and the carving of the navigation obstacle run as routines of their
 * own.
 */
#include "zone/world/door.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/relay/network_view.h"
#include "zone/game/authority.h"

namespace kelmar {
namespace {

constexpr char OPEN_CLOSE[] = "RCP_OpenClose";
/// Degrees aimed past the stop: an eased turn would otherwise never reach it.
constexpr float OVERSHOOT = 10;
/// The y of the leaf's rotation at which it counts as open: about 89 degrees.
constexpr float OPEN_TURN = 0.7f;
constexpr float SWING_RATE = 2.5f;
constexpr float SQUEAK_DELAY = 0.1f;
constexpr float CARVING_SECONDS = 60;
constexpr float AUDIBLE_DISTANCE = 8;

} // namespace

void Door::OnCreate() {
    door = GetObject().Parent();
    PV->Handle(OPEN_CLOSE, From::Anyone, this, &Door::RCP_OpenClose);
}

void Door::DoorInteract() {
    if (isInTransition) return;
    if (GlobalSettings::isMultiplayer)
        PV->Call(OPEN_CLOSE, To::AllBufferedViaServer);
    else
        RCP_OpenClose();
}

// Every toggle reverses the one before, finished or not, so peers agree however late the calls reach them.
void Door::RCP_OpenClose() {
    // Flips the latest goal and not isOpen, which changes only when a swing ends. Two toggles in
    // quick succession thus mean open, then shut; negating isOpen would open twice.
    isOpening = !isOpening;
    swing.Stop();
    swing = StartRoutine(Swing(isOpening));
    StartRoutine(SqueazeSound());
}

Routine Door::Swing(bool opening) {
    ActiveCarver();
    if (opening) PlaySound(openClip);

    const float side = glm::sign(openValue);
    Vec3 angles = EulerAngles(door->LocalRotation());
    // With an openValue of 90 the leaf aims at 100 to open and at -10 to shut, and the loop below
    // ends it near 89 and 0.
    angles.y = opening ? openValue + side * OVERSHOOT : closeValue - side * OVERSHOOT;
    const Quat target = Euler(angles);
    // Multiplying by the side makes the turn positive for doors of either direction: at -90
    // degrees, a y of about -0.7 becomes 0.7.
    const auto turn = [&] { return door->LocalRotation().y * side; };
    while (side != 0 && (opening ? turn() < OPEN_TURN : turn() > 0)) {
        door->SetLocalRotation(Slerp(door->LocalRotation(), target, SWING_RATE * Time::Delta()));
        isInTransition = true;
        co_await NextFrame();
    }

    if (!opening) PlaySound(closeClip);
    isOpen = opening;
    // Also needed when the loop did not run at all, since a stopped swing may have left the flag
    // set.
    isInTransition = false;
}

Routine Door::SqueazeSound() {
    co_await Seconds(SQUEAK_DELAY);
    PlaySound(slidingClip);
}

void Door::ActiveCarver() {
    // An earlier countdown would otherwise end the carving too soon. For a door moved at 0 and
    // again at 50 seconds, carving lasts until 110, not 60.
    carver.Stop();
    if (const Ref<NavObstacle> obstacle = GetObject().GetInParents<NavObstacle>())
        carver = StartRoutine(Carver(obstacle));
}

Routine Door::Carver(Ref<NavObstacle> obstacle) {
    obstacle->SetCarving(true);
    co_await Seconds(CARVING_SECONDS);
    obstacle->SetCarving(false);
}

void Door::PlaySound(const Asset<SoundClip>& clip) const {
    const float distance = DistanceToLocalPlayer(GetObject().Position());
    if (distance > AUDIBLE_DISTANCE) return;
    AudioManager::instance->PlaySFX(clip, AudioManager::GetVolumeFromDistance(distance, AUDIBLE_DISTANCE, 1),
                                    Random::Range(0.9f, 1.0f));
}

} // namespace kelmar

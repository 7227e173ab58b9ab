/*
 * Moves a radiation cloud from a start point to an end point and harms the local player inside it.
 * `Init` finds both points, launches a jet along the same path and starts the drift. Each step of
 * the drift moves the cloud, works out the player's level from the distance to its centre, and
 * from that sets damage, overlay and sound. Bomb sounds run in a routine of their own beside it.
 */
#include "zone/radiation/radiation_controller.h"

#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/hud/minimap.h"
#include "zone/hud/ui_manager.h"
#include "zone/radiation/plane.h"

namespace kelmar {
namespace {

constexpr float STEP_SECONDS = 0.5f;
constexpr Vec3 JET_HEIGHT{0, 100, 0};

constexpr float SECONDS_BEFORE_BOMBS = 5;
constexpr int BOMBS = 4;
constexpr float BOMBS_SPREAD_SECONDS = 3.5f;
constexpr float BOMBS_FADED_SECONDS = 8.5f;
constexpr float BOMB_VOLUME = 0.7f;

struct Exposure {
    float damagePerStep;
    float overlayAlpha;
    float volume;
};

// Damage is dealt twice a second, so levels 1, 2 and 3 cost 0.5, 1 and 4 a second. A level outside
// 0 to 3 throws.
Exposure ExposureAt(int level) {
    constexpr std::array<Exposure, 4> LEVELS{{{0, 0, 0}, {0.25f, 0.75f, 0.15f}, {0.5f, 0.9f, 0.2f}, {2, 1, 0.25f}}};
    return LEVELS.at(static_cast<size_t>(level));
}

} // namespace

void RadiationController::OnCreate() {
    if (const Ref<Minimap> minimap = GameManager::instance->minimap) minimap->SetRatiationTransform(GetObject());
}

void RadiationController::Init(std::string_view startPointName) {
    // Apart, so that a bomb neither keeps the loop from starting nor is cut off with it.
    audioSource = GetObject().Add<SoundSource>();
    bombSource = GetObject().Add<SoundSource>();
    startPoint = FindByName(startPointName);
    endPoint = FindByName(RADIATION_END_POINT);
    // Leaves before the jet and the drift start, as both read the two points.
    if (!startPoint || !endPoint) {
        Log::Warning("This zone has no path for the radiation");
        GetObject().Destroy();
        return;
    }
    StartJet();
    StartRadiation();
    if (const Ref<Minimap> minimap = GameManager::instance->minimap) minimap->ShowRadiationZone();
}

void RadiationController::StartRadiation() {
    // Keeps a second drift from moving the same cloud while one is under way.
    if (!isMoving) StartRoutine(Drift());
}

Routine RadiationController::Drift() {
    Object& cloud = GetObject();
    const Vec3 end = endPoint->Position();
    isMoving = true;
    cloud.SetPosition(startPoint->Position());
    while (cloud.Position() != end) {
        // `radiationSpeed` is the distance for one half-second step, so a value of 3 moves the
        // cloud 6 a second. It must be above zero, or the loop never reaches the end point.
        cloud.SetPosition(MoveTowards(cloud.Position(), end, radiationSpeed));
        // Called even when there is no damage, because it also updates the overlay and the sound,
        // including when the player leaves the cloud.
        if (const float damage = HandlePlayerRadiation(); damage > 0)
            FindLocalPlayer()->PlayerStats->TakeDamage(damage, {}, false, false);
        co_await Seconds(STEP_SECONDS);
    }
    isMoving = false;
}

int RadiationController::GetPlayerRadiationLevel() const {
    const Ref<Object> avatar = FindLocalAvatar();
    // Without an avatar the level is 0, which also stops the sound.
    if (!avatar) return 0;
    const float distance = Distance(avatar->Position(), GetObject().Position());
    // Tested from the innermost radius outwards, so the radius of level 3 must be the smallest and
    // that of level 1 the largest.
    if (distance <= radiationRadiusLevel_3) return 3;
    if (distance <= radiationRadiusLevel_2) return 2;
    return distance <= radiationRadiusLevel_1 ? 1 : 0;
}

float RadiationController::HandlePlayerRadiation() {
    const int level = GetPlayerRadiationLevel();
    UpdateRadiationUI(level);
    return ExposureAt(level).damagePerStep;
}

void RadiationController::UpdateRadiationUI(int level) {
    // Stores the new level and compares the old one, so the rest runs only on a change.
    if (std::exchange(lastShownRadiation, level) == level) return;
    if (level == 0)
        audioSource->Stop();
    else
        PlayRadiationSound(ExposureAt(level).volume);
    Find<UIManager>()->SetRadiationLevel(ExposureAt(level).overlayAlpha);
}

void RadiationController::PlayRadiationSound(float volume) {
    // Set before the check for a sound that is already playing. Going from level 1 to 2 thus
    // raises the volume from 0.15 to 0.2 without restarting the loop.
    audioSource->volume = volume;
    const Sound* const sound = AudioManager::instance->GetSoundSFX(AudioManager::RADIATION);
    if (!sound || audioSource->IsPlaying()) return;
    audioSource->clip = sound->clip;
    audioSource->loop = true;
    audioSource->Play();
}

void RadiationController::StartJet() {
    // Both ends are raised by the same height, so the jet follows the line of the cloud's path.
    Plane::Launch(Plane::JET, startPoint->Position() + JET_HEIGHT, endPoint->Position() + JET_HEIGHT);
    StartRoutine(Bombing());
}

Routine RadiationController::Bombing() {
    co_await Seconds(SECONDS_BEFORE_BOMBS);
    // The four delays are drawn independently and all count from here, so the bombs fall 5 to 8.5
    // seconds after the launch, in no set rhythm, and may overlap.
    for (int i = 0; i < BOMBS; ++i)
        After(Random::Range(0.0f, BOMBS_SPREAD_SECONDS), [this] {
            bombSource->PlayOnce(boombClip, BOMB_VOLUME);
            bombSource->pitch = Random::Range(0.93f, 1.0f);
        });
    // Counts from the scheduling too, and outlasts the longest delay by five seconds, so no bomb
    // can change the pitch after it is reset.
    co_await Seconds(BOMBS_FADED_SECONDS);
    bombSource->pitch = 1;
}

} // namespace kelmar

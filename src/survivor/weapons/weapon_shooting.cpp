/*
 * Turns a held trigger into timed shots and flies each bullet until it hits or grows too old.
 * `UpdateFiring` asks for a shot every frame, and `FireBullet` refuses until enough time has built
 * up. `UpdateBullets` both moves the bullets and adds up that time, so without its physics steps
 * the weapon would not fire again. The `Relay_` methods replay sound, flash and jolt on a remote
 * copy, without ammunition or bullets.
 */
#include "survivor/weapons/weapon_shooting.h"

#include "common/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/physics.h"
#include "platform/render/particles/particle_emitter.h"
#include "shelter/settings/controls.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/items/inventory.h"
#include "survivor/weapons/first_person_aim_camera.h"
#include "survivor/weapons/hits.h"
#include "survivor/weapons/weapon_aiming.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {
namespace {

constexpr float SECONDS_PER_MINUTE = 60;
constexpr float PELLET_SECONDS = 0.5f;
/// Seconds by which a sum of physics steps may fall short through rounding alone.
constexpr float ROUNDING = 1e-4f;
/// Metres that a shot without the sights may stray in each metre.
constexpr float THIRD_PERSON_SPREAD = 0.015f;
/// Look input for each unit of recoil.
constexpr float KICK_SCALE = 10;

Ref<ParticleEmitter> EffectOf(const Object& weapon, int index) {
    const Ref<Object> effects = weapon.FindChild("Effects");
    const Ref<Object> effect = effects ? effects->Child(index) : nullptr;
    return effect ? effect->Get<ParticleEmitter>() : nullptr;
}

} // namespace

void WeaponShooting::OnCreate() {
    weaponTransform = GetObject().LocalPlacement();
}

void WeaponShooting::Init() {
    AddAudioSource();
    if (IsKnife()) {
        mode = WeaponSlotsManager::SINGLE_MODE;
        return;
    }
    isMine = true;
    FindMovingParts();
    raycastOrigin = GetObject().FindChild("RaycastOrigin");
    // The weapon must already hang below the survivor's `WeaponAiming`, or there is no aim point
    // to take.
    raycastDestination = GetObject().GetInParents<WeaponAiming>()->GetCrosshairTarget();
    aimEye = GetObject().FindChild(FirstPersonAimCamera::Aim_EYE);
    rearSight = GetObject().FindChild(FirstPersonAimCamera::REAR_SIGHT);
    timeBetweenBullets = SECONDS_PER_MINUTE / weapon->fireRate;
    InitShotMode();
    if (IsShotgun()) maxLifeTime = PELLET_SECONDS;
}

void WeaponShooting::Relay_Init() {
    AddAudioSource();
    audioSource->positional = true;
    if (!IsKnife()) FindMovingParts();
}

void WeaponShooting::FindMovingParts() {
    // This starts a fresh `WeaponRecoil`, whose `rigController` has to be set before the first
    // shot plays through it.
    Recoil.emplace();
    animator = GetObject().Get<Animator>();
    muzzleflash = EffectOf(GetObject(), 0);
    cartridgeEject = EffectOf(GetObject(), 1);
    magazine = GetObject().FindChild("magazine");
}

std::string_view WeaponShooting::AmmoId() const {
    return EnumName(weapon->ammoType);
}

void WeaponShooting::InitShotMode() {
    const auto first = std::ranges::find(weapon->shootModes, true);
    // A mode is a position in `shootModes`: with false, true, true it starts at 1. If none is set,
    // `mode` keeps its value.
    if (first != weapon->shootModes.end()) mode = static_cast<int>(first - weapon->shootModes.begin());
}

int WeaponShooting::SwitchShotMode() {
    const int count = static_cast<int>(weapon->shootModes.size());
    // The search starts after the current mode and wraps. With true, false, true it goes from 2 to
    // 3 % 3 = 0, and from 0 past 1 to 2.
    for (int step = 1; step < count; ++step)
        if (const int next = (mode + step) % count; weapon->shootModes[next]) return mode = next;
    return mode;
}

void WeaponShooting::StartFiring() {
    // This method is called in every frame of a held trigger, and only in the first is `isFiring`
    // still false at this point.
    PlayEmptySound();
    isFiring = true;
}

void WeaponShooting::StopFiring() {
    // `StopFiring` also runs while the trigger is idle, so the test keeps the pattern from being
    // drawn anew in each of those frames.
    if (isFiring && Recoil) Recoil->Reset();
    isFiring = false;
}

void WeaponShooting::UpdateFiring() {
    if (mode != WeaponSlotsManager::BURST_MODE)
        FireBullet();
    else if (!isBurstRoutine)
        StartRoutine(Burst(weapon->burstAmount));
}

// A burst runs on after the trigger is released, and the flag keeps a second from starting beside
// it. Refused shots are not made up for: with one round left, a burst of three fires once.
Routine WeaponShooting::Burst(int amount) {
    isBurstRoutine = true;
    for (int shot = 0; shot < amount; ++shot) {
        FireBullet();
        co_await Seconds(timeBetweenBullets);
    }
    isBurstRoutine = false;
}

void WeaponShooting::FireBullet() {
    // A rate of 600 gives 60 / 600 = 0.1 seconds between shots. Five steps of 0.02 may add up to
    // slightly less, and without `ROUNDING` the shot would wait for a sixth.
    const bool isCycled = accumulatedTime + ROUNDING >= timeBetweenBullets && !(weapon->hasBoltAction && isBolting);
    if (!isShotAllowed || !isCycled || ammoCount <= 0) return;

    --ammoCount;
    UpdateAmmoMagazineCounter();
    PlayShotSound();
    if (!weapon->hasBoltAction) PlayBoltAnimation();
    // A `scopeZoom` of 0 always shows the flash, and one above 0 only outside the sights.
    const bool showsFlash = weapon->scopeZoom == 0 || (weapon->scopeZoom > 0 && !WeaponAiming::isFirstPersonAiming);
    if (muzzleflash && showsFlash) muzzleflash->Emit(1);
    accumulatedTime = 0;
    if (raycastOrigin) CreateBullets();
    KickView();
    onShootingCallback.Raise();
}

void WeaponShooting::Relay_Shoot() {
    if (IsKnife()) return;
    Relay_PlayShootSound();
    PlayBoltAnimation();
    if (muzzleflash) muzzleflash->Emit(1);
    // Knives have to leave before this, as `Relay_Init` gives them no `Recoil`.
    Recoil->Relay_Recoil();
}

void WeaponShooting::PlayBoltAnimation() {
    if (animator) animator->Play("bolt_" + weapon->name);
    if (cartridgeEject) cartridgeEject->Play();
}

void WeaponShooting::KickView() {
    // With a sensitivity of 2 and a smoothing of 2.5 the scale is 10 / 5 = 2, which the camera's
    // own factor of 5 brings back to 10.
    const Vec2 kick = Recoil->GetRecoil();
    // The camera multiplies its input by both of these, so the kick is the same at any sensitivity.
    const float scale = KICK_SCALE / (CameraController->lookSensitivity * CameraController->smoothing);
    CameraController->lookInput += Vec2{kick.x, kick.y * static_cast<float>(Controls::yAxisDirection)} * scale;
}

void WeaponShooting::CreateBullets() {
    // Aiming from the muzzle at the aim point, not along the view, makes the shot meet the
    // crosshair although the muzzle lies beside the camera.
    const Vec3 direction = Normalized(raycastDestination->Position() - raycastOrigin->Position());
    RandomGenerator& random = GetWorld().Random();
    if (IsShotgun()) {
        for (int pellet = 0; pellet < weapon->pelletsPerShot; ++pellet)
            CreateBullet(Euler({random.InsideUnitCircle() * weapon->spreadAngle, 0}) * direction);
    } else if (WeaponAiming::isFirstPersonAiming) {
        CreateBullet(direction);
    } else {
        // At 20 metres the stray is at most 20 * 0.015 = 0.3 metres along each axis.
        CreateBullet(direction + Vec3{random.InsideUnitCircle() * THIRD_PERSON_SPREAD, 0});
    }
}

void WeaponShooting::CreateBullet(Vec3 direction) {
    bullets.push_back(
        {.initialPosition = raycastOrigin->Position(), .initialVelocity = direction * weapon->bulletSpeed});
}

void WeaponShooting::UpdateBullets(float deltaTime) {
    accumulatedTime += deltaTime;
    for (Bullet& bullet : bullets) {
        const Vec3 start = GetPosition(bullet);
        bullet.time += deltaTime;
        // Testing the whole stretch flown in this step keeps a fast bullet from jumping over
        // something thin.
        RaycastSegment(start, GetPosition(bullet), bullet);
    }
    // Spent and outdated bullets go together here, after the loop, because erasing inside it would
    // upset the iteration.
    std::erase_if(bullets, [&](const Bullet& bullet) { return bullet.time >= maxLifeTime; });
}

Vec3 WeaponShooting::GetPosition(const Bullet& bullet) const {
    // Worked out from the total flight time, so no error builds up from step to step. A
    // `bulletDrop` of 10 gives 10 * 0.5 * 0.5 / 2 = 1.25 metres after half a second.
    const float drop = weapon->bulletDrop * bullet.time * bullet.time / 2;
    return bullet.initialPosition + bullet.initialVelocity * bullet.time - UP * drop;
}

void WeaponShooting::RaycastSegment(Vec3 start, Vec3 end, Bullet& bullet) {
    const Ray ray{start, Normalized(end - start)};
    const std::optional<RayHit> hit =
        Use<Physics>().Raycast(ray, Distance(start, end), Layers::shootableMask | Layers::waterMask);
    if (!hit) return;

    // Any hit, water included, uses the bullet up: at its full lifetime, `UpdateBullets` removes
    // it in the same step.
    bullet.time = maxLifeTime;
    const std::string tag = hit->collider->Tag();
    if (!IsHeadOrBody(tag)) {
        ShowParticleEffect(tag == Tags::UNTAGGED ? Tags::SAND : tag, *hit);
        return;
    }
    Wound(*hit->collider, static_cast<float>(weapon->damage), ray.direction, IsHead(tag), false);
    ShowParticleEffect(Tags::BLOOD, *hit);
    // Hits are counted, not victims, so a blast whose eight pellets all land adds eight.
    ++GameManager::newPlayerStatistics.enemiesHit;
    if (IsHead(tag)) ++GameManager::newPlayerStatistics.headShots;
}

void WeaponShooting::ShowParticleEffect(const std::string& type, const RayHit& hit) {
    ShowOwnEffect(hit.point, hit.normal, type);
    AudioManager::instance->PlayImpact(type, DistanceToLocalPlayer(hit.point));
}

void WeaponShooting::UpdateAmmoMagazineCounter() {
    // Knives have no magazine to show. For other weapons `WeaponSlotsManager` must be set, so this
    // is not for a remote copy.
    if (!IsKnife()) WeaponSlotsManager->UpdateAmmoMagazineCounter(slot, ammoCount);
}

void WeaponShooting::UpdateAmmoBackpackCounter() {
    if (!IsKnife())
        WeaponSlotsManager->UpdateAmmoBackpackCounter(slot, Inventory::instance->GetItemTotalAmount(AmmoId()));
}

} // namespace kelmar

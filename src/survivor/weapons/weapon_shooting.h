#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "survivor/items/weapon.h"
#include "survivor/weapons/weapon_recoil.h"

namespace kelmar {

class Animator;
class CameraController;
class ParticleEmitter;
class SoundSource;
class WeaponSlotsManager;
struct RayHit;

/// On every weapon's root. The shooter's holds the magazine and flies the bullets; a remote copy's only replays shots.
/// A child that the template lacks is done without.
class WeaponShooting final : public Component {
public:
    using OnShooting = Event<>;

    struct Bullet {
        /// Seconds since the shot.
        float time = 0;
        Vec3 initialPosition{0};
        Vec3 initialVelocity{0};
    };

    /// One of the two, once `weapon` is set: for the shooter's weapon, and for a remote copy's.
    void Init();
    void Relay_Init();

    bool IsKnife() const { return weapon->weaponType == Weapon::WeaponType::Knife; }
    bool IsShotgun() const { return weapon->weaponType == Weapon::WeaponType::Shotgun; }
    /// The id of the item that it is loaded with.
    std::string_view AmmoId() const;

    // Firing.

    /// An empty weapon clicks, once for each pull of the trigger.
    void StartFiring();
    void StopFiring();
    /// Every frame while `isFiring`.
    void UpdateFiring();
    /// To the next mode that the weapon has. Returns the mode.
    int SwitchShotMode();
    /// Every physics step while it is the survivor's current weapon.
    void UpdateBullets(float deltaTime);
    void Relay_Shoot();

    // On the weapon-slot bar.
    void UpdateAmmoMagazineCounter();
    void UpdateAmmoBackpackCounter();

    void PlayBoltAnimation();
    void PlayDetachClipSound() { PlayReloadSound(weapon->clipDetach); }
    void PlayInsertClipSound() { PlayReloadSound(weapon->clipInsert); }
    void PlayBoltPullSound() { PlayReloadSound(weapon->boltPull); }
    // A melee weapon's hit and swing.
    void PlayImpactSound(Vec3 point);
    void PlaySwipeSound();

    void OnCreate() override;

    /// After each shot, on the shooter's peer only.
    OnShooting onShootingCallback;

    Asset<Weapon> weapon;
    /// A melee weapon has none.
    std::optional<WeaponRecoil> Recoil;
    // Empty on a remote copy.
    Ref<kelmar::CameraController> CameraController;
    Ref<kelmar::WeaponSlotsManager> WeaponSlotsManager;
    /// Where it lies in the hand anchor, as its template has it.
    Placement weaponTransform;

    Ref<Object> magazine;
    Ref<Object> aimEye, rearSight;
    /// The muzzle.
    Ref<Object> raycastOrigin;

    /// Rounds in the magazine.
    int ammoCount = 0;
    /// These two are constants of `WeaponSlotsManager`.
    int slot = 0;
    int mode = 0;
    /// The local survivor's firearm, whose handling is heard at full volume.
    bool isMine = false;
    bool isFiring = false;
    bool isBolting = false;
    /// False while an obstacle is in the muzzle's way.
    bool isShotAllowed = true;
    std::vector<Bullet> bullets;

private:
    void FindMovingParts();
    void InitShotMode();
    Routine Burst(int amount);
    void FireBullet();
    void CreateBullets();
    void CreateBullet(Vec3 direction);
    void KickView();

    Vec3 GetPosition(const Bullet& bullet) const;
    void RaycastSegment(Vec3 start, Vec3 end, Bullet& bullet);
    void ShowParticleEffect(const std::string& type, const RayHit& hit);

    // In weapon_shooting_sounds.cpp.
    void AddAudioSource();
    void PlayEmptySound();
    void PlayShotSound();
    void PlayVariedSound(const Asset<SoundClip>& clip, float volume);
    void PlayReloadSound(const Asset<SoundClip>& clip);
    void Relay_PlayReloadSound(const Asset<SoundClip>& clip);
    void Relay_PlayShootSound();
    Routine DelayShootSound(float distance);

    Ref<SoundSource> audioSource;
    Ref<Animator> animator;
    Ref<ParticleEmitter> muzzleflash, cartridgeEject;
    /// The aim point.
    Ref<Object> raycastDestination;

    bool isBurstRoutine = false;
    // In seconds.
    float timeBetweenBullets = 0;
    /// Of physics time, since the last shot.
    float accumulatedTime = 0;
    float maxLifeTime = 3;
};

} // namespace kelmar

#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "survivor/items/item.h"

namespace kelmar {

struct SoundClip;
struct Template;

/// A firearm or a melee weapon. Its path holds the same record as an `Item` and as a `Weapon`.
class Weapon final : public Item {
public:
    /// `Knife` is every melee weapon.
    enum class WeaponType { Rifle, Pistol, Shotgun, Knife };
    /// The members' names are the ids of the items that they stand for.
    enum class AmmoType { magnum308, acp45, acp380, gauge12, mm556, mm762, mm9, m26, n18, landmine01, none };
    /// A local position, then Euler angles in degrees.
    using Pose = std::array<Vec3, 2>;

    WeaponType weaponType = WeaponType::Rifle;
    AmmoType ammoType = AmmoType::magnum308;
    /// 0 without a scope; otherwise its field of view is 90 degrees divided by this.
    int scopeZoom = 0;
    /// A bolt, a pump or a lever is worked after each shot.
    bool hasBoltAction = false;
    /// Its root's placement is the pose in which the weapon is held.
    Asset<Template> weaponPrefab;

    /// A melee weapon's `shotClose` is its swing, and it alone has an `impact`.
    Asset<SoundClip> shotClose, shotFar, clipDetach, clipInsert, boltPull, impact;
    /// Shots and impacts play at a pitch between this and 1.
    float pitchSoundVariation = 0.8f;

    int magazineCapacity = 0;
    /// Rounds a minute.
    float fireRate = 1;
    /// Metres a second; for a melee weapon, the speed of its strike's animation.
    float bulletSpeed = 1000;
    /// Metres a second squared, downwards.
    float bulletDrop = 0;
    int pelletsPerShot = 0;
    /// The most degrees by which a pellet strays.
    float spreadAngle = 0;
    /// Automatic, burst and single fire. It starts in the first that it has.
    std::array<bool, 3> shootModes{};
    int burstAmount = 0;
    /// Of one bullet, pellet or strike to the body.
    int damage = 0;
    /// Metres within which the infected hear a shot.
    int noiseLevel = 0;

    /// Where the hands hold it, in the space of the anchor that it hangs from.
    Pose right_hand_grip_transform{}, left_hand_grip_pos_transform{};
    /// Where it hangs from its slot's anchor; the second is for the second primary slot.
    Pose slot_transform_1{}, slot_transform_2{};
    /// The kicks of successive shots, to the right and upwards. Five units turn the view by about a degree.
    std::vector<Vec2> recoilPattern;
};

} // namespace kelmar

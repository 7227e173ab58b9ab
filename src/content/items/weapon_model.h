#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/resources.h"

// How every weapon is modelled, at true size.
//
// The origin is the middle of the right fist. A firearm points along +z with y up, and is 0.25 to 0.35 m from there to
// its butt. A melee weapon's handle runs along y, with its blade or head above the fist and its edge towards +z.
//
// A grip is a handle: it runs along its own y through the fist, with the thumb at the upper end and the knuckles
// towards its z. The right grip is at the origin. The left one is under the fore-end with the palm up, on a fore grip,
// or, on a pistol, round the right hand.
//
// The sight line runs along +z at x = 0, from "AimEye" through "RearSight" and over the tip of the front sight, and
// nothing stands in it but a scope. The eye is 0.11 m or more behind a long gun's rear sight and 0.32 m behind a
// pistol's; a camera there needs a near plane of 0.03 m or less.

namespace kelmar {
struct Mesh;
}

namespace kelmar::content {

/// A weapon's meshes, and the places on it, all in the weapon's own space.
struct WeaponModel {
    Asset<Mesh> body;
    /// What comes off in a reload, about its own origin. Null where shells go in one by one, and for a melee weapon.
    Asset<Mesh> magazine;
    /// What moves in a shot or after it: a slide, a bolt's handle, a pump. Null where nothing does.
    Asset<Mesh> bolt;

    /// Of the magazine, as a handle for the left hand; it comes off along its own -y. Without one, where shells go in.
    Placement magazinePlace;
    /// Where a hand takes hold of the bolt, and how far it slides back along -z.
    Vec3 boltHandle{0};
    float boltTravel = 0;
    /// A lever does not slide: it swings down and forwards about this point, by so many degrees.
    Vec3 leverPivot{0};
    float leverSwing = 0;
    Vec3 muzzle{0};
    Vec3 ejectionPort{0};
    Vec3 aimEye{0};
    Vec3 rearSight{0};
    Placement rightGrip;
    Placement leftGrip;
    /// The middle of what rests against the shoulder.
    Vec3 butt{0};
    Bounds bounds;

    bool IsFirearm() const { return muzzle.z > 0; }
};

/// Null for a name that is no weapon's.
Asset<WeaponModel> LoadWeaponModel(std::string_view weaponName);

inline constexpr char BOLT_OBJECT[] = "Bolt";

/// The children that `AddWeaponModel` makes. A melee weapon has only `body`.
struct WeaponObjects {
    /// "Body".
    Ref<Object> body;
    /// "magazine", where the weapon has one.
    Ref<Object> magazine;
    /// "Bolt", where it has one. It rests at the local origin, so one clip can slide that of any weapon.
    Ref<Object> bolt;
    /// "RaycastOrigin".
    Ref<Object> muzzle;
    /// "Effects/MuzzleFlash" and "Effects/CartridgeEject", in this order and empty. Their z is the way things fly.
    Ref<Object> muzzleFlash, cartridgeEject;
    /// "AimEye" and "RearSight".
    Ref<Object> aimEye, rearSight;
};

/// Builds the weapon's looks and named places below `root`, and leaves `root` itself as it is.
WeaponObjects AddWeaponModel(Object& root, const WeaponModel& model);

} // namespace kelmar::content

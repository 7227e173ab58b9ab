#pragma once

#include "platform/animation/animation_clip.h"

namespace kelmar {
class Weapon;
}

namespace kelmar::content {

struct WeaponModel;

/// The weapon rig's clips for one firearm. The moves are those of its class, led to its own magazine and bolt.
class WeaponClips {
public:
    WeaponClips(const Weapon& record, const WeaponModel& shape) : weapon(record), model(shape) {}

    AnimationClip MagazineReload() const;
    // Without a magazine: the hand goes to the belt, brings one cartridge a pass, and comes back to the grip.
    AnimationClip BeginLoading() const;
    AnimationClip LoadCartridge() const;
    AnimationClip EndLoading() const;

    AnimationClip BoltAction() const;
    AnimationClip Recoil() const;

private:
    bool IsPistol() const;
    bool IsPump() const;
    /// What is added to the weapon's carry to bring it under the eyes.
    Placement Presented() const;
    /// What takes a hand from its grip to a handle in the weapon's space.
    Placement LeftTo(const Placement& handle) const;
    Placement RightTo(const Placement& handle) const;
    /// The left hand on the magazine, `drawn` metres out of its well.
    Placement OnMagazine(float drawn) const;
    /// The left hand on the bolt, pulled back by this part of its travel.
    Placement OnBolt(float pulled) const;

    const Weapon& weapon;
    const WeaponModel& model;
};

/// Brings a weapon up from the hip, where the game hands it over after 0.2 s.
AnimationClip PullOutClip();
/// Takes it down to the hip, where the game takes it away after 0.5 s.
AnimationClip PutAwayClip();

} // namespace kelmar::content

#pragma once

#include <string>

#include "content/people/rig/human_rig.h"
#include "platform/core/object.h"

namespace kelmar {

/// Provides the animation system and the resources that the rig needs.
void PrepareForFigures(World& world);

/// The human's rig at the origin, worked as the game's weapon handling works it.
class SurvivorFigure {
public:
    explicit SurvivorFigure(World& world);

    /// Into the hands; "" empties them.
    void Equip(const std::string& weaponName);
    /// Into its slot; `second` is for the second primary.
    void Stow(const std::string& weaponName, bool second = false);
    void SetStance(int pose);
    void SetAiming(bool aiming);
    /// Degrees upwards.
    void Look(float pitch);
    void Move(Vec2 parameters);

    Object& root;
    content::HumanRig rig;
    Ref<Object> weapon;
};

} // namespace kelmar

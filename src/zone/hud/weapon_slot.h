#pragma once

#include "platform/ui/widgets.h"

namespace kelmar {

/// One button of the weapon bar. Child 0 is the weapon's picture, whose own child 0, if any, holds the two counters;
/// child 1, if any, shows the fire mode. The knife's slot has neither.
class WeaponSlot final : public Component {
public:
    void OnCreate() override;

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Image> backgroundImage, weaponImage, shotMode;
    Ref<Object> ammoCounter;
    Ref<ui::Text> bulletsInMagazineText, bulletsInBackpackText;
    bool isSelected = false;
};

} // namespace kelmar

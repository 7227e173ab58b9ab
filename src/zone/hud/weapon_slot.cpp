/*
 * Finds the slot's parts by their child positions on creation, and leaves the counter texts unset
 * when the weapon's picture has no child of its own.
 */
#include "zone/hud/weapon_slot.h"

namespace kelmar {

void WeaponSlot::OnCreate() {
    const Object& slot = GetObject();
    canvasGroup = slot.Get<ui::CanvasGroup>();
    backgroundImage = slot.Get<ui::Image>();
    weaponImage = slot.Child(0)->Get<ui::Image>();
    if (const Ref<Object> mode = slot.Child(1)) shotMode = mode->Get<ui::Image>();
    ammoCounter = slot.Child(0)->Child(0);
    if (!ammoCounter) return;
    bulletsInMagazineText = ammoCounter->Child(0)->Get<ui::Text>();
    bulletsInBackpackText = ammoCounter->Child(1)->Get<ui::Text>();
}

} // namespace kelmar

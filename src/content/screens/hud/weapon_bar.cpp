/*
 * Builds the row of four weapon slots at the bottom of the screen. `AddWeaponBar` first gives the
 * `WeaponSlotsManager` its backgrounds, colours and mode icons, and `AddSlot` then reads them back
 * from it, so that order must stay. Each slot is stored in `bar.slots` under its index, and a
 * click on it reports the same index to the manager.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/ui/backgrounds.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar::content {
namespace {

constexpr Vec2 PRIMARY_SIZE{168, 68};
// As high as a primary slot, because the row takes its height from `PRIMARY_SIZE` alone.
constexpr Vec2 SECONDARY_SIZE{112, 68};
constexpr float MODE_SIZE = 30;

void AddAmmoCounter(Object& picture) {
    const auto counter = AddArea(picture, "AmmoCounter").FitWidth().Height(22).Row(1, {}, Align::Bottom);
    counter.At(Align::BottomRight, {2, -12});
    AddLabel(counter, "0", TextRole::Hud).FontSize(20).FitWidth().Height(24);
    AddLabel(counter, "/0", TextRole::Hud).FontSize(15).FitWidth().Height(20);
}

void AddSlot(Object& row, WeaponSlotsManager& bar, int index, const char* name, const char* key) {
    const bool primary = index == WeaponSlotsManager::PRIMARY_SLOT_1 || index == WeaponSlotsManager::PRIMARY_SLOT_2;
    const Vec2 size = primary ? PRIMARY_SIZE : SECONDARY_SIZE;
    // The slot's own children are its weapon and its fire mode, so the key's name lies beside it.
    const auto place = AddArea(row, "Place").Size(size.x, size.y);
    const auto slot = AddPicture(place, name, bar.GetBackgroundSprite(index, false));
    slot->isPointerTarget = true;
    slot.Group();
    // `index` is captured by value, as the parameter is gone by the time of a click.
    slot.Add<ui::Button>().onClick.Subscribe(&bar, [&bar, index] { bar.OnClick(index); });

    // Clear at first, so an empty slot shows its background without a weapon.
    const auto weapon = AddPicture(slot, "Weapon").Fill({10, 6, 10, 14}).Tint(bar.noVisible);
    // An icon is twice as wide as high, and a long weapon fills only its middle.
    weapon->spriteScale = primary ? 1.45f : 1;
    // The knife has neither ammunition nor a fire mode, so its slot holds the weapon picture
    // alone.
    if (index != WeaponSlotsManager::KNIFE_SLOT) {
        AddAmmoCounter(weapon);
        // Child 0 is the counter just added. It starts inactive, so no "0/0" shows on an empty
        // slot; another child put before it would be switched off in its place.
        weapon.GetObject().Child(0)->SetActive(false);
        const auto mode = AddPicture(slot, "FireMode", bar.singleMode).Size(MODE_SIZE, MODE_SIZE).Tint(theme::ACCENT);
        mode.At(Align::BottomLeft, {2, 0})->spriteScale = 0.7f;
        mode->isPointerTarget = true;
        mode->SetEnabled(false);
        // The mode icon has a button of its own, and its handler gets no index, unlike the slot's.
        mode.Add<ui::Button>().onClick.Subscribe(&bar, &WeaponSlotsManager::OnShotModeClick);
    }
    bar.slots[index] = slot.Add<WeaponSlot>();
    AddLabel(place, key, TextRole::Hud)
        .FontSize(14)
        .Fill({8, 3})
        .Aligned(Align::TopLeft)
        .Tint(theme::TEXT.WithAlpha(0.7f));
}

} // namespace

void AddWeaponBar(Object& parent, UIManager& hud) {
    const auto panel = AddArea(parent, "BottomPanel");
    hud.panelBotton = panel.Group();

    // The width follows the slots: two of 168, two of 112 and three gaps of 6 make 578.
    const auto row =
        AddArea(panel, "WeaponSlots").FitWidth().Height(PRIMARY_SIZE.y).Row(6).At(Align::Bottom, {0, HUD_MARGIN});
    WeaponSlotsManager& bar = row.Add<WeaponSlotsManager>();
    bar.unselectBackgroundPrimary = WeaponSlotBackground(PRIMARY_SIZE, false);
    bar.selectBackgroundPrimary = WeaponSlotBackground(PRIMARY_SIZE, true);
    bar.unselectBackgroundSecondary = WeaponSlotBackground(SECONDARY_SIZE, false);
    bar.selectBackgroundSecondary = WeaponSlotBackground(SECONDARY_SIZE, true);
    bar.unselectColorWeapon = Color{}.WithAlpha(0.8f);
    bar.noVisible = theme::CLEAR;
    bar.autoMode = SpriteOf(Pictogram::AutoFire);
    bar.burstMode = SpriteOf(Pictogram::BurstFire);
    bar.singleMode = SpriteOf(Pictogram::SingleFire);

    // The order of these calls is the order on the screen. The key labels are plain text, so they
    // must be kept in step with it by hand.
    AddSlot(row, bar, WeaponSlotsManager::PRIMARY_SLOT_1, "PrimarySlot1", "1");
    AddSlot(row, bar, WeaponSlotsManager::PRIMARY_SLOT_2, "PrimarySlot2", "2");
    AddSlot(row, bar, WeaponSlotsManager::PISTOL_SLOT, "PistolSlot", "3");
    AddSlot(row, bar, WeaponSlotsManager::KNIFE_SLOT, "KnifeSlot", "4");
}

} // namespace kelmar::content

/*
 * Draws the stash as three grids and connects the info panel's take and send-back buttons to it.
 * Taking, returning and turning to another grid all end in UpdateUI, which reloads the counts,
 * fills the slots, shows the selected grid and then sets the focus. The focus comes last because
 * it uses the slots that AddItem records. OnCreate makes a stash without an avatar, and Init
 * replaces it with one bound to the local avatar, which equipping a weapon needs.
 */
#include "shelter/stash/shelter_stash_ui.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/widgets/ui_helper.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/item_info_panel.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/items/weapon.h"
#include "survivor/movement/player_state_manager.h"
#include "zone/game/authority.h"

namespace kelmar {
namespace {

constexpr float EMPTY_SLOT_ALPHA = 0.35f;
// In the order of WEAPONS, AMMO and CONSUMABLES, since selectorIndex picks the title.
constexpr const char* GRID_TITLES[] = {MultiLanguageStrings::WEAPONS_ID, MultiLanguageStrings::AMMO_ID,
                                       MultiLanguageStrings::CONSUMABLES_ID};

/// Resources are only for selling, and the stash keeps no throwables.
std::optional<int> GridOf(const Item& item) {
    // Tested by id before the switch, which would otherwise place these two by their type.
    if (item.id == EnumName(Weapon::AmmoType::m26) || item.id == EnumName(Weapon::AmmoType::landmine01)) return {};
    switch (item.type) {
        case Item::Type::Weapon: return ShelterStashUI::WEAPONS;
        case Item::Type::Ammo: return ShelterStashUI::AMMO;
        case Item::Type::Consumable: return ShelterStashUI::CONSUMABLES;
        case Item::Type::Resource: break;
    }
    return {};
}

} // namespace

// Defined here, where kelmar::ShelterStash is a complete type. The header only declares it, and
// the unique_ptr needs the full type to delete it.
ShelterStashUI::ShelterStashUI() = default;
ShelterStashUI::~ShelterStashUI() = default;

void ShelterStashUI::OnCreate() {
    ShelterStash = std::make_unique<kelmar::ShelterStash>();
    ArrowSelectorBase.emplace(nextButton->GetObject(), backButton->GetObject(), GRID_COUNT);
    nextButton->onClick.Subscribe(this, &ShelterStashUI::OnNextClick);
    backButton->onClick.Subscribe(this, &ShelterStashUI::OnBackClick);
    ItemInfoPanel->stashTakeButton->GetObject().Get<ui::Button>()->onClick.Subscribe(this, &ShelterStashUI::Equip);
    ItemInfoPanel->stashSendBackButton->GetObject().Get<ui::Button>()->onClick.Subscribe(this,
                                                                                         &ShelterStashUI::SendBack);
}

void ShelterStashUI::SubscribeEvents(AvatarSetup& avatarSetup) {
    avatarSetup.onAvatarSetCallback.Subscribe(this, &ShelterStashUI::Init);
}

void ShelterStashUI::Init() {
    const Ref<Object> avatar = FindLocalAvatar();
    ShelterStash =
        std::make_unique<kelmar::ShelterStash>(avatar ? avatar->GetInChildren<PlayerStateManager>() : nullptr);
    // The buffer is static and outlives the stash just replaced. Left filled, it would have the
    // next FillBuffer append to the old contents.
    kelmar::ShelterStash::Buffer.clear();
}

void ShelterStashUI::UpdateShelterStash() {
    // Drops whatever the working copy had changed. With 60 in the mirror and 30 taken, the screen
    // shows 60 again, and EquipItem finds the 30 still available by subtracting what is carried.
    ShelterStash->LoadState(BackendManager::instance->PlayerData.shelterStashLoot);
}

void ShelterStashUI::ResetUI() {
    ArrowSelectorBase->Reset();
    // Set along with the selector's own reset, so that the next arrow press starts from the grid
    // on view.
    selectorIndex = WEAPONS;
    UpdateUI();
}

void ShelterStashUI::FillBuffer() {
    // Init binds to the present avatar and empties the buffer, which turns the appending call
    // below into a replacement.
    Init();
    ShelterStash->FillBuffer();
}

bool ShelterStashUI::HasPlayerEquipment() const {
    return !ShelterStash->GetCurrentLoot().empty();
}

void ShelterStashUI::SetFocus(InventorySlot& slot) {
    // The slot must hold an item, since it is dereferenced unchecked.
    const Item& item = *slot.GetItem();
    ItemInfoPanel->Focus(slot);
    ItemInfoPanel->DisplayInfo(item);
    ItemInfoPanel->ShowHideUseButton(false);
    ItemInfoPanel->ShowHideDestroyButton(false);
    ItemInfoPanel->ShowHideLootButtons(false);
    ItemInfoPanel->ShowHideStashSendBackButton(false);
    // Depends on the stash count alone, so the button stays even when everything is already
    // carried. EquipItem then takes nothing.
    ItemInfoPanel->ShowHideStashTakeButton(ShelterStash->RequestAmount(item.id) != 0);
    // Kept by id for each grid, so turning away and back returns to the same item.
    if (const std::optional<int> grid = GridOf(item)) lastFocusId[*grid] = item.id;
}

void ShelterStashUI::Equip() {
    // Held here, since the inventory moves the focus as it changes.
    const Asset<Item> item = ItemInfoPanel->focusInvSlot->GetItem();
    // The 0 has no effect: outside an encounter EquipItem works out the amount itself.
    ShelterStash->EquipItem(item, 0, false);
    UpdateUI();
}

void ShelterStashUI::SendBack() {
    // What lasts is the removal from the inventory. The count added to the working copy is
    // replaced when UpdateUI reloads the mirror, which never left out the carried units.
    ShelterStash->SendBackItem(*ItemInfoPanel->focusInvSlot);
    AudioManager::instance->PlaySfxUI(AudioManager::SEND_ITEM_BACK);
    UpdateUI();
}

void ShelterStashUI::TurnTo(int index) {
    selectorIndex = index;
    UpdateUI();
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

void ShelterStashUI::UpdateUI() {
    DisplayItems();
    DisplaySelector();
    ManageFocus();
}

void ShelterStashUI::DisplayItems() {
    UpdateShelterStash();
    std::array<int, GRID_COUNT> counts{};
    // Each grid counts its own places, from 0. Items without a grid use no index, so the slots of
    // a grid follow on without gaps.
    for (const Inventory::ItemSlot& entry : ShelterStash->GetAllItems())
        if (const std::optional<int> grid = GridOf(*entry.item)) AddItem(entry, *grid, counts[*grid]++);
}

void ShelterStashUI::AddItem(const Inventory::ItemSlot& itemSlot, int grid, int index) {
    // The catalogue never changes, so each item keeps the widget that it was first given.
    Ref<Object> widget = grids[grid].itemsParent->Child(index);
    // On the first fill there is no child at this index. The new widget is parented to the grid,
    // so later fills find it there.
    if (!widget) widget = Instantiate(*grids[grid].slotPrefab, {.parent = grids[grid].itemsParent});
    // An item with none in stock is dimmed, not left out, which keeps the later items at their
    // index.
    UIHelper::SetTransparency(widget->Get<ui::CanvasGroup>(), itemSlot.amount > 0 ? 1 : EMPTY_SLOT_ALPHA);

    InventorySlot& slot = *widget->Get<InventorySlot>();
    // A rebuilt grid is new to the player's taps: the tap after a quick double tap only focuses, and takes no
    // second stack.
    slot.ForgetTaps();
    slot.index = index;
    slot.InventoryUI = InventoryUI;
    slot.isShelterStashSlot = true;
    slot.AddItem(itemSlot);
    if (itemSlot.item->id == lastFocusId[grid]) lastFocus[grid] = slot;
}

void ShelterStashUI::DisplaySelector() {
    selectionText->SetText(Languages::Language->GetString(GRID_TITLES[selectorIndex]));
    // The hidden grids have been filled as well, so turning to one needs no separate loading step.
    for (int grid = 0; grid < GRID_COUNT; ++grid) UIHelper::ShowHide(grids[grid].canvas, grid == selectorIndex);
}

void ShelterStashUI::ManageFocus() {
    // Needs a recorded slot, so each starting id in lastFocusId has to belong to an item that
    // GridOf puts in that grid.
    SetFocus(*lastFocus[selectorIndex]);
}

} // namespace kelmar

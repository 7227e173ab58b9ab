/*
 * Builds the equipment tab, with the stash on one side and the carried weapons and backpack on the
 * other. The stash gets its own scroll grids, but the inventory window, item panel and weapon
 * slots are those of the HUD: `AddEquipmentTab` looks them up there and prepares empty places for
 * them. `ShelterStashUI` and `EquipmentPanel` receive the references, so the HUD must be complete
 * before this code runs.
 */
#include "content/screens/items/item_widgets.h"
#include "content/screens/shelter/shelter_parts.h"
#include "shelter/expedition/equipment_panel.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/inventory_ui.h"
#include "shelter/windows/item_info_panel.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar::content {
namespace {

constexpr float CARRIED_WIDTH = 716;
constexpr Vec2 STASH_CELL{170, 92};
/// The inventory window and its item panel are made for a whole screen.
constexpr float INVENTORY_ZOOM = 0.9f;

// clang-format off
const Caption STASH{"Stash", "Almacén", "Deposito", "Armazém", "Estoque", "Réserve", "Vorrat", "Склад"};
// Texts follow the same language order as the other captions: English, Spanish, Italian,
// Portuguese, Brazilian Portuguese, French, German, Russian.
const Caption CARRIED{"Your weapons", "Tus armas", "Le tue armi", "As tuas armas", "Suas armas", "Vos armes", "Deine Waffen", "Ваше оружие"};
const Caption CLEAR_WEAPONS{"Send all back", "Devolver todas", "Riponi tutte", "Devolver todas", "Devolver todas", "Tout ranger", "Alle zurücklegen", "Вернуть всё"};
const Caption ADVICE{
    "Choose what to take on the next expedition. A gun needs ammunition of its own calibre.",
    "Elige qué llevar a la próxima expedición. Cada arma necesita munición de su calibre.",
    "Scegli cosa portare nella prossima spedizione. Ogni arma richiede munizioni del suo calibro.",
    "Escolhe o que levar na próxima expedição. Cada arma precisa de munições do seu calibre.",
    "Escolha o que levar na próxima expedição. Cada arma precisa de munição do seu calibre.",
    "Choisissez quoi emporter en expédition. Chaque arme demande des munitions de son calibre.",
    "Wähle, was du auf die nächste Expedition mitnimmst. Jede Waffe braucht Munition ihres Kalibers.",
    "Выберите, что взять в экспедицию. Каждому оружию нужны патроны его калибра."};
// clang-format on

void BuildWeaponSlot(Object& root) {
    // Has to run first in both slot builders: `BuildSupplySlot` goes on to dereference the
    // `InventorySlot` and its icon without a test.
    MakeCountedWeaponSlot(root);
    root.Add<ui::CanvasGroup>();
}

/// As wide as a weapon's, since there is room for its name.
void BuildSupplySlot(Object& root) {
    BuildWeaponSlot(root);
    // The margins are left, top, right and bottom. In a cell of 170 by 92 they leave the icon 146
    // by 64.
    Widget(*root.Get<InventorySlot>()->icon).Fill({12, 24, 12, 4});
}

// Makes no slots, but packs `buildSlot` into a template that the stash can make them from. The
// result holds that template, the hidden scroll view and the content object, in the order of the
// fields of `Grid`.
ShelterStashUI::Grid AddStashGrid(Object& parent, std::string name, void (*buildSlot)(Object&)) {
    const ScrollParts list = AddScrollGrid(parent, std::move(name), STASH_CELL);
    return {MakeAsset(Template{"StashSlot", buildSlot}), list.view.Hidden().Group(), list.content};
}

void AddStash(Object& parent, ShelterStashUI& stash) {
    const auto panel = AddPanel(parent, "Stash").Column(10, {16, 12, 6, 16});
    AddPanelHeader(panel, Pictogram::Crate, STASH);

    // The panel pads its right side by just 6, to let the lists reach further out. The well adds
    // 12, which makes 18 and roughly matches the 16 on the left.
    const auto pager = AddWell(AddArea(panel, "Pager").Height(theme::CONTROL_HEIGHT), "Well").Fill({0, 0, 12, 0});
    const auto title = AddLabel(pager, {}, TextRole::Title).Named("StashPage").FontSize(22).Aligned(Align::Center);
    // Keeps the title clear of the arrow buttons, which lie over the two ends of the same well.
    stash.selectionText = title.Fill({theme::CONTROL_HEIGHT, 0});
    stash.backButton = AddIconButton(pager, "PreviousPageButton", Pictogram::ArrowLeft).At(Align::Left);
    stash.nextButton = AddIconButton(pager, "NextPageButton", Pictogram::ArrowRight).At(Align::Right);

    const auto grids = AddArea(panel, "Grids");
    // The grids carry no mark of their category, so their order has to agree with what
    // `ShelterStashUI` expects: weapons, ammunition, consumables.
    stash.grids = {AddStashGrid(grids, "WeaponsGrid", BuildWeaponSlot),
                   AddStashGrid(grids, "AmmoGrid", BuildSupplySlot),
                   AddStashGrid(grids, "ConsumablesGrid", BuildSupplySlot)};
}

void AddCarried(Object& parent, EquipmentPanel& panel) {
    const auto side = AddColumn(parent, "Carried").Width(CARRIED_WIDTH);

    const auto weapons = AddPanel(side, "Weapons").Height(140).Column(4, {16, 12, 16, 12});
    const auto header = AddPanelHeader(weapons, Pictogram::Rifle, CARRIED);
    panel.clearAllWeaponButton = AddButton(header, "ClearAllWeaponsButton", CLEAR_WEAPONS).Size(220, 40);
    panel.weaponSlotsPlace = AddArea(weapons, "WeaponSlotsPlace");

    const auto backpack = AddPanel(side, "Backpack");
    // Centred at -204 with a width of 272, the note spans -340 to -68. That is inside the panel,
    // whose half width is 716 / 2 = 358.
    AddLabel(backpack, ADVICE, TextRole::Note).Size(272, 96).At(Align::Center, {-204, 166});
    // A place without size is just a point to hang the inventory window on. Scaling the point
    // shrinks what is put under it, so 100 units become 90, while the note beside it keeps its
    // size.
    const auto place = AddArea(backpack, "InventoryPlace").Size(0, 0).At(Align::Center, {153, 0});
    place.GetObject().SetLocalScale(Vec3{INVENTORY_ZOOM});
    panel.playerInventoryPlace = place;
}

} // namespace

// The stash component goes on `stashOwner` and the panel on `tab`, so the two can sit on different
// objects.
void AddEquipmentTab(Object& tab, Object& stashOwner, const UIManager& hud) {
    ShelterStashUI& stash = stashOwner.Add<ShelterStashUI>();
    stash.InventoryUI = hud.playerInventoryCanvas->GetObject().GetInChildren<InventoryUI>();
    // Read through the field set just above, so these two lines cannot change places.
    stash.ItemInfoPanel = stash.InventoryUI->ItemInfoPanel;

    EquipmentPanel& panel = tab.Add<EquipmentPanel>();
    panel.ShelterStashUI = stash;
    panel.playerInventory = stash.InventoryUI->GetObject();
    panel.itemInfoPanel = stash.ItemInfoPanel->GetObject();
    panel.weaponSlots = hud.playerUI->GetInChildren<WeaponSlotsManager>()->GetObject();

    const auto contents = AddTabBackdrop(tab).Row();
    AddStash(contents, stash);
    AddCarried(contents, panel);
}

} // namespace kelmar::content

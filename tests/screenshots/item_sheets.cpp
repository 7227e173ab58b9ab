/*
 * Lays out weapons and supplies on contact sheets so that meshes, icons and sights can be compared
 * side by side. The fixture fills a Studio's world with tables, sounds and items. Each test then
 * loads folders of items, makes one captioned picture per item and hands the list to ContactSheet;
 * no game is run.
 */
#include "content/items/item_icons.h"
#include "content/items/items.h"
#include "content/items/weapon_model.h"
#include "content/sounds/sounds.h"
#include "platform/core/tables.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "survivor/items/weapon.h"

namespace kelmar::content {
namespace {

class ItemSheets : public testing::Test {
protected:
    ItemSheets() {
        studio.world.Provide<Tables>(Tables::BesideProgram());
        AddSounds(studio.world.GetResources());
        AddItems(studio.world.GetResources());
    }

    // Sorted by orderIndex, so the cells follow that order rather than the one in which the folder
    // happens to load.
    static std::vector<Asset<Item>> Listed(const char* folder) {
        std::vector<Asset<Item>> items = LoadAll<Item>(folder);
        std::ranges::sort(items, {}, &Item::orderIndex);
        return items;
    }

    Studio studio;
};

TEST_F(ItemSheets, Weapons) {
    std::vector<CaptionedPicture> pictures;
    for (const Asset<Item>& item : Listed(Item::WEAPON_FOLDER)) {
        const Asset<Mesh> mesh = LoadItemMesh(item->id);
        // Firearms keep the mesh's own attitude; other weapons are turned 90 degrees about x
        // before the portrait.
        const PlacedMesh level{mesh, {}, {.rotation = Euler(LoadWeaponModel(item->id)->IsFirearm() ? 0 : 90, 0, 0)}};
        pictures.push_back({fmt::format("{} ({} triangles)", item->id, mesh->TriangleCount()),
                            studio.Portrait({&level, 1}, {-1, -0.16f, -0.14f}, {640, 260})});
    }
    SaveScreenshot("sheet-weapons", ContactSheet(pictures, 3));
}

TEST_F(ItemSheets, Icons) {
    constexpr Color PANEL = Color::Hex(0x23272b);
    // The icon is drawn over a cell of its own size filled with the panel colour, so see-through
    // parts show the panel.
    const auto onPanel = [&](const Picture& icon) {
        Picture cell(icon.width, icon.height, PANEL);
        cell.Draw(icon, 0, 0);
        return cell;
    };
    std::vector<CaptionedPicture> supplies, weapons;
    for (const char* folder : {Item::AMMO_FOLDER, Item::CONSUMABLE_FOLDER, Item::RESOURCE_FOLDER})
        for (const Asset<Item>& item : Listed(folder)) supplies.push_back({item->id, onPanel(DrawItemIcon(*item))});
    for (const Asset<Item>& item : Listed(Item::WEAPON_FOLDER))
        weapons.push_back({item->id, onPanel(DrawItemIcon(*item))});
    SaveScreenshot("sheet-items", ContactSheet(supplies, 6));
    SaveScreenshot("sheet-weapon-icons", ContactSheet(weapons, 6));
}

TEST_F(ItemSheets, Sights) {
    constexpr float AIMING_FIELD_OF_VIEW = 40;
    std::vector<CaptionedPicture> pictures;
    for (const Asset<Item>& item : Listed(Item::WEAPON_FOLDER)) {
        const Asset<WeaponModel> model = LoadWeaponModel(item->id);
        // Only firearms reach this sheet, since the picture is taken from the model's aimEye.
        if (!model->IsFirearm()) continue;
        const PlacedMesh weapon{LoadItemMesh(item->id)};
        // The near clip of 0.03 keeps the parts of the weapon just in front of the eye in the
        // picture.
        const PhotoSetup setup{.size = {300, 400},
                               .from = {model->aimEye},
                               .camera = {.fieldOfView = AIMING_FIELD_OF_VIEW, .nearClip = 0.03f}};
        pictures.push_back({item->id, studio.renderer.Photograph(setup, {&weapon, 1})});
    }
    SaveScreenshot("sheet-sights", ContactSheet(pictures, 8));
}

} // namespace
} // namespace kelmar::content

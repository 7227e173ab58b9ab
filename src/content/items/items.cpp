/*
 * Registers loaders for the models, meshes and records of the items, and looks items up by id. A
 * design supplies a name and a build function; the name goes into the paths under which `LoadItem`
 * and `LoadItemMesh` later find the results. The records draw on the tables registered at the end
 * of `AddItems`.
 */
#include "content/items/items.h"

#include "content/items/bolt_controller.h"
#include "content/items/item_paths.h"
#include "content/items/item_records.h"
#include "content/items/loot_tables.h"
#include "content/items/millimetres.h"
#include "content/items/supplies/supplies.h"
#include "content/items/weapons/armoury.h"
#include "platform/core/door.h"
#include "platform/render/mesh_combining.h"

namespace kelmar::content {
namespace {

Mesh Assembled(const WeaponModel& model) {
    std::vector<PlacedMesh> pieces{{model.body}};
    if (model.bolt) pieces.push_back({model.bolt});
    // Body and bolt are modelled in place, while the magazine has to be moved to where it sits in
    // the weapon.
    if (model.magazine) pieces.push_back({.mesh = model.magazine, .placement = model.magazinePlace});
    Mesh mesh = CombineFirstSubMeshes(pieces);
    mesh.subMeshes.clear();
    return mesh;
}

void AddWeapon(Resources& resources, const WeaponDesign& design) {
    const std::string name(design.name), path = ItemPath(Item::WEAPON_FOLDER, name);
    resources.Add<WeaponModel>(ItemPath(WEAPON_MODELS, name), design.build);
    resources.Add<Mesh>(ItemPath(ITEM_MESHES, name), [name] { return Assembled(*LoadWeaponModel(name)); });
    resources.Add<Weapon>(path, [name] { return MakeWeaponRecord(name); });
    // One path serves two types. The `Item` entry loads the `Weapon` one, so `LoadItem` finds
    // weapons as well.
    resources.Add<Item>(path, [path] { return Load<Weapon>(path); });
}

void AddSupplies(Resources& resources, const std::vector<SupplyDesign>& designs, Item::Type type, const char* folder) {
    for (const SupplyDesign& design : designs) {
        const std::string name(design.name);
        // The build function and the name are captured by value, as the list of designs is gone
        // once `AddItems` moves on.
        resources.Add<Mesh>(ItemPath(ITEM_MESHES, name), [build = design.build] { return BakeMillimetres(build()); });
        resources.Add<Item>(ItemPath(folder, name), [type, name] { return MakeSupplyRecord(type, name); });
    }
}

} // namespace

void AddItems(Resources& resources) {
    for (const auto designs :
         {Pistols, SubmachineGuns, Shotguns, SteelRifles, PolymerRifles, MarksmanRifles, MachineGuns})
        for (const WeaponDesign& design : designs()) {
            AddWeapon(resources, design);
            AddBoltController(resources, design.name);
        }
    for (const WeaponDesign& design : MeleeWeapons()) AddWeapon(resources, design);
    AddSupplies(resources, Ammunition(), Item::Type::Ammo, Item::AMMO_FOLDER);
    AddSupplies(resources, Consumables(), Item::Type::Consumable, Item::CONSUMABLE_FOLDER);
    AddSupplies(resources, Salvage(), Item::Type::Resource, Item::RESOURCE_FOLDER);
    AddItemTables(resources);
    AddLootTables(resources);
}

Asset<Item> LoadItem(std::string_view id) {
    // The first folder that has the id wins, so an id used in two folders would yield the weapon
    // before the ammunition.
    for (const char* folder : {Item::WEAPON_FOLDER, Item::AMMO_FOLDER, Item::CONSUMABLE_FOLDER, Item::RESOURCE_FOLDER})
        if (Asset<Item> item = Load<Item>(ItemPath(folder, id))) return item;
    return nullptr;
}

Asset<Mesh> LoadItemMesh(std::string_view id) {
    return Load<Mesh>(ItemPath(ITEM_MESHES, id));
}

} // namespace kelmar::content

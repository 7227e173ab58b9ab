/*
 * Registers builders for the objects that weapons and items appear as: the weapon in the hand, the
 * unit lying on the ground, and the thrown grenade and landmine. AddWeapons lists the item folders
 * and stores templates by name; a template's function gets the root object and puts mesh,
 * colliders and behaviour on it. The name is the link, as it gives the template's path as well as
 * the data that the builder loads.
 */
#include "content/weapons/weapons.h"

#include "content/effects/effects.h"
#include "content/items/bolt_controller.h"
#include "content/items/item_paths.h"
#include "content/items/items.h"
#include "content/items/weapon_model.h"
#include "content/people/rig/weapon_hold.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "platform/relay/network_view.h"
#include "platform/relay/placement_sync.h"
#include "platform/render/mesh_renderer.h"
#include "survivor/throwables/grenade.h"
#include "survivor/throwables/landmine.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar::content {
namespace {

using Type = Weapon::WeaponType;
using AmmoType = Weapon::AmmoType;

/// Its spent cases stay in the cylinder.
constexpr std::string_view REVOLVER = "magnum357";
/// The louder a weapon, the larger its flash; but through the sights even a rifle's must not hide the target.
constexpr float FLASH_PER_NOISE = 0.011f;

/// Metres round an item within which the crosshair counts as on it.
constexpr float PICKUP_MARGIN = 0.15f;
/// A thinner blade would sink into the ground.
constexpr Vec3 THINNEST_PICKUP{0.04f};

constexpr Vec3 GRENADE_SIZE{0.06f, 0.09f, 0.06f};
/// Larger than it looks, so that a shambling foot does not step over it.
constexpr Vec3 LANDMINE_SIZE{0.5f, 0.2f, 0.5f};

// Rounds that are not named here count as rifle rounds, so a new pistol calibre has to be added to
// the list.
Casing CasingOf(AmmoType ammo) {
    if (ammo == AmmoType::gauge12) return Casing::Shell;
    return ammo == AmmoType::mm9 || ammo == AmmoType::acp45 || ammo == AmmoType::acp380 ? Casing::Pistol
                                                                                        : Casing::Rifle;
}

void BuildWeapon(Object& root, const std::string& name) {
    const Asset<Weapon> record = Load<Weapon>(ItemPath(Item::WEAPON_FOLDER, name));
    const Asset<WeaponModel> model = LoadWeaponModel(name);
    root.SetTag(Tags::WEAPON).SetLocalPosition(HeldPosition(record->weaponType, *model));
    root.Add<WeaponShooting>();
    const WeaponObjects parts = AddWeaponModel(root, *model);
    // A knife ends here: it gets neither the bolt's animator nor a flash or ejected cases, and the
    // parts for these are not touched.
    if (record->weaponType == Type::Knife) return;

    root.Add<Animator>(LoadBoltController(name));
    // A noise level of 50 gives a flash of 50 * 0.011 = 0.55.
    AddMuzzleFlash(*parts.muzzleFlash, static_cast<float>(record->noiseLevel) * FLASH_PER_NOISE);
    if (name != REVOLVER) AddCartridgeEject(*parts.cartridgeEject, CasingOf(record->ammoType));
}

void BuildPickup(Object& root, const std::string& id) {
    const Asset<Mesh> mesh = LoadItemMesh(id);
    const Bounds bounds = mesh->CalculateBounds();
    root.SetTag(Tags::ITEM).SetLayer(Layers::INTERACTABLE);
    root.Add<MeshRenderer>(mesh);
    // The solid box. Only sides below the minimum are raised: a blade of 0.3 x 0.05 x 0.01 gets a
    // box of 0.3 x 0.05 x 0.04.
    root.Add<BoxCollider>(glm::max(bounds.Size(), THINNEST_PICKUP), bounds.Center());
    // The trigger grows by the margin at both ends of each axis, so a side of 0.3 becomes 0.6. It
    // detects and does not block.
    root.Add<BoxCollider>(bounds.Size() + 2 * PICKUP_MARGIN, bounds.Center()).SetTrigger(true);
    root.Add<ItemPickup>().item = LoadItem(id);
}

NetworkView& AddThrowableParts(Object& root, AmmoType type) {
    root.Add<MeshRenderer>(LoadItemMesh(EnumName(type)));
    root.Add<PlacementSync>();
    return root.Add<NetworkView>();
}

void BuildGrenade(Object& root) {
    AddThrowableParts(root, AmmoType::m26);
    root.Add<BoxCollider>(GRENADE_SIZE);
    root.Add<Grenade>(AmmoType::m26);
}

void BuildLandmine(Object& root) {
    // Where blasts look for it.
    root.SetLayer(Layers::SHOOTABLE).SetTag(Tags::METAL);
    AddThrowableParts(root, AmmoType::landmine01).anyoneMayRemove = true;
    // The centre is raised by half the height, 0.1, so the box stands on the mine's origin and
    // does not reach below it.
    root.Add<BoxCollider>(LANDMINE_SIZE, UP * (LANDMINE_SIZE.y / 2));
    root.Add<Landmine>(AmmoType::landmine01);
}

std::vector<std::string> NamesIn(const Resources& resources, std::string_view folder) {
    std::vector<std::string> names;
    // Cuts off the folder and the separator after it: with the folder "Ammo", "Ammo/mm9" becomes
    // "mm9".
    for (const std::string& path : resources.List<Item>(folder)) names.push_back(path.substr(folder.size() + 1));
    return names;
}

} // namespace

void AddWeapons(Resources& resources) {
    // The names are listed at this moment, so items added later get no templates. Each builder
    // captures its name by copy, because it can run after the loop has ended.
    for (const std::string& name : NamesIn(resources, Item::WEAPON_FOLDER))
        resources.AddTemplate(WEAPON_TEMPLATES + name, [name](Object& root) { BuildWeapon(root, name); });
    for (const char* folder : {Item::WEAPON_FOLDER, Item::AMMO_FOLDER, Item::CONSUMABLE_FOLDER, Item::RESOURCE_FOLDER})
        for (const std::string& id : NamesIn(resources, folder))
            resources.AddTemplate(PickupPath(id), [id](Object& root) { BuildPickup(root, id); });

    const std::string throwables = ObjectLauncher::THROWABLE_PREFABS;
    resources.AddTemplate(throwables + std::string(EnumName(AmmoType::m26)), BuildGrenade);
    resources.AddTemplate(throwables + std::string(EnumName(AmmoType::landmine01)), BuildLandmine);
}

// AddWeapons registers the pickups under this same path, so the result can be loaded once that has
// run.
std::string PickupPath(std::string_view itemId) {
    return ActiveWeapon::PICKABLE_PREFABS + std::string(itemId) + ActiveWeapon::PICKABLE_SUFFIX;
}

} // namespace kelmar::content

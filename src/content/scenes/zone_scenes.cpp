/*
 * Builds a zone scene round the map it is given. Services and environment are added at once, and
 * the rest is queued as steps: the map, the HUD, the infected's figures, then the managers. The
 * managers come last because containers and respawn places are looked up among the children of the
 * finished map.
 */
#include "content/avatar/avatar.h"
#include "content/nature/environment.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud/hud.h"
#include "content/zone/placing.h"
#include "content/zone/zone.h"
#include "shelter/windows/unique_id_allocator.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/loot/item_loot_sync.h"

namespace kelmar::content {
namespace {

void AddLootManager(Object& object) {
    object.Add<NetworkView>();
    object.Add<ItemLootSync>();
    ItemLootManager& manager = object.Add<ItemLootManager>();
    const AirDropTables& tables = *LoadAirDropTables();
    manager.expeditionAirDropLT = tables.expeditionAirDropLT;
    manager.hordePrimaryWeaponLT = tables.hordePrimaryWeaponLT;
    manager.hordeSecondaryWeaponLT = tables.hordeSecondaryWeaponLT;
    manager.hordeKnivesLT = tables.hordeKnivesLT;
    manager.hordeAmmoLT = tables.hordeAmmoLT;
    manager.hordeMedicalLT = tables.hordeMedicalLT;
}

void NumberContainers(const Object& map) {
    int number = 0;
    // Numbers start at 1, so 0 is never given out: three containers get 1, 2 and 3 in the order in
    // which the search returns them.
    for (const Ref<Lootable>& container : map.GetAllInChildren<Lootable>()) container->refNumber = ++number;
}

void AddSurvivor(Object& object, const Object& map) {
    PlayerRespawn& respawn = AddPlayerRespawn(object);
    // Only the turn about y is kept of a place's rotation; any tilt is dropped.
    for (const Ref<RespawnPlace>& place : map.GetAllInChildren<RespawnPlace>())
        AddRespawnPoint(respawn, place->list, place->GetObject().Position(),
                        EulerAngles(place->GetObject().Rotation()).y);
}

} // namespace

void BuildZoneScene(SceneBuild& scene, const ZoneMap& map) {
    AddSceneServices(scene);
    AddEnvironment(scene);
    const Ref<Object> root = scene.Add("Map");
    // Steps copy what they need from `map`, since the reference may not outlive this call.
    scene.Then([root, build = map.build](SceneBuild& next) { build(next, *root); });
    scene.Then([size = map.size](SceneBuild& next) { AddHud(next, size); });
    scene.Then([](SceneBuild&) { PrepareInfectedFigures(); });
    scene.Then([root](SceneBuild& next) {
        NumberContainers(*root);
        next.Add("UniqueIDAllocator").Add<UniqueIDAllocator>();
        AddGameDriver(next);
        AddInfectedSpawner(next.Add("EnemyRespawnManager"));
        AddLootManager(next.Add("ItemLootManager"));
        AddSurvivor(next.Add("PlayerRespawn"), *root);
    });
}

} // namespace kelmar::content

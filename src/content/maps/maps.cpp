/*
 * Registers each zone scene's layout and minimap picture under its name, and hands out the maps
 * that build those scenes. Layout, picture and scene meet only through the path made from the
 * name, so the world and its minimap show the same land. AddZoneMaps has to run before a map is
 * built.
 */
#include "content/maps/maps.h"

#include "content/buildings/finish.h"
#include "content/maps/map_builder.h"
#include "content/maps/minimap_picture.h"
#include "content/maps/ribbons.h"
#include "content/screens/hud/hud.h"
#include "platform/core/door.h"

namespace kelmar::content {
namespace {

using namespace maps;

struct MapScene {
    const char* name;
    MapPlan (*plan)();
    uint32_t seed;
};

// The edition is the index, so the order here must follow that of Edition.
constexpr MapScene VALLEYS[]{{"Scene_Encounter_01", PlanHolyValley, 11}, {"Scene_Encounter_02", PlanHolyValley, 57}};
constexpr MapScene FACTORIES[]{{"Scene_Horde_01", PlanFactory, 23}, {"Scene_Horde_02", PlanFactory, 91}};

std::string LayoutPath(const MapScene& scene) {
    return std::string("Maps/") + scene.name;
}

void AddMap(Resources& resources, const MapScene& scene) {
    const std::string path = LayoutPath(scene);
    // Both functions hold copies, as they may run long after this one has returned.
    resources.Add<MapLayout>(path, [scene] { return LayOut(scene.plan(), scene.seed); });
    AddMinimapPicture(resources, scene.name, ui::MakeSprite([path] { return DrawMinimap(*Load<MapLayout>(path)); }));
}

ZoneMap MapOf(const MapScene& scene) {
    // Only the size is needed here, so the plan is drawn up without a layout.
    return {Vec2{scene.plan().size}, [scene](SceneBuild& build, Object& root) {
                BuildMap(build, root, Load<MapLayout>(LayoutPath(scene)), scene.name);
            }};
}

} // namespace

void AddZoneMaps(Resources& resources) {
    buildings::AddBuildingMaterials(resources);
    AddWaterMaterial(resources);
    for (const MapScene& scene : VALLEYS) AddMap(resources, scene);
    for (const MapScene& scene : FACTORIES) AddMap(resources, scene);
}

ZoneMap HolyValley(Edition edition) {
    return MapOf(VALLEYS[static_cast<size_t>(edition)]);
}

ZoneMap AbandonedFactory(Edition edition) {
    return MapOf(FACTORIES[static_cast<size_t>(edition)]);
}

} // namespace kelmar::content

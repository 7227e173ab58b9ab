/*
 * Builds one flat zone in two variants and defines them as scenes 2 and 3. `Install` hands over
 * steps that `Scene` makes; when one runs, it gives `BuildZoneScene` a callback into `Build`, and
 * the horde flag travels by value through both lambdas. `Build` places ground, wall, containers
 * and points first, and the nav surface last.
 */
#include "support/arena.h"

#include "content/screens/hud/hud.h"
#include "content/zone/placing.h"
#include "platform/core/door.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "zone/game/layers.h"

namespace kelmar::arena {
namespace {

using namespace content;

constexpr float SIDE = 100;

// The box is centred on `middle`: the ground, 1 m thick at y = -0.5, has its top at 0.
void AddBlock(Object& root, Vec3 middle, Vec3 size) {
    root.AddChild("Block", {middle}).SetLayer(Layers::SHOOTABLE).Add<BoxCollider>(size);
}

Object& AddTwoLooks(Object& car) {
    Object& level = car.AddChild("Level");
    level.AddChild("Closed");
    level.AddChild("Opened");
    return level;
}

void AddContainers(Object& root) {
    const Bounds box{{-0.4f, 0, -0.4f}, {0.4f, 1.4f, 0.4f}};
    for (int i = 0; i < CARS + CHESTS; ++i) {
        // Cars stand at x = 5 to 33.5 and chests at 35 to 93.5, all within the 100 m ground.
        Object& prop = root.AddChild("Prop", {{5 + 1.5f * static_cast<float>(i), 0, 3}});
        if (i < CARS) {
            MakeCar(prop, {.box = box, .near = AddTwoLooks(prop), .far = AddTwoLooks(prop)});
        } else {
            const ContainerSlot lid{prop.AddChild("Lid"), ContainerSlot::Movement::ROTATION, {-100, 0, 0}};
            const ContainerSlot drawer{prop.AddChild("Drawer"), ContainerSlot::Movement::POSITION, {0, 0, 0.3f}};
            // For chests `i` starts at 20, a multiple of 4, so the first chest vanishes and then
            // every fourth: 10 of 40.
            MakeContainer(prop,
                          {.kind = LootKind::Workshop, .box = box, .slots = {lid, drawer}, .vanishes = i % 4 == 0});
        }
    }
}

void Build(SceneBuild& scene, Object& root, bool horde) {
    AddBlock(root, {SIDE / 2, -0.5f, SIDE / 2}, {SIDE, 1, SIDE});
    AddBlock(root, WALL + UP * 1.5f, {10, 3, 0.4f});
    AddContainers(root);
    for (int list = 0; list < RESPAWN_LISTS; ++list)
        AddRespawnPoint(root, list, START + RIGHT * (3.0f * static_cast<float>(list)), 0);
    for (const float x : {20.0f, 35.0f, 50.0f, 65.0f, 80.0f}) AddAirDropPoint(root, {x, 0, 25});

    if (horde) {
        AddHordeSpawn(root, {8, 0, 92});
        AddHordeSpawn(root, {92, 0, 92});
    } else {
        AddInfected(root, {8, 0, 92}, InfectedFamily::Civilian, {{InfectedType::Shambler, INFECTED}}, 4);
        AddExit(root, EXIT);
        // z = 50 - 820 = -770; the path ends at z = 70.
        const Vec3 start = START + FORWARD * CLOUD_START;
        AddRadiationPath(root, {start, start, start}, START + FORWARD * 20.0f);
    }
    root.Add<NavSurface>(NavSurfaceSettings{.name = "arena", .start = START}).Build(scene);
}

SceneBuild::Step Scene(bool horde) {
    return [horde](SceneBuild& scene) {
        BuildZoneScene(scene, {Vec2{SIDE}, [horde](SceneBuild& next, Object& root) { Build(next, root, horde); }});
    };
}

} // namespace

void Install(SceneDirector& scenes) {
    // A picture is added only where no template loads under that name.
    for (const char* name : {"Scene_Encounter_01", "Scene_Horde_01"})
        if (!Load<Template>(std::string("Minimap/") + name + "_map"))
            AddMinimapPicture(TheWorld().GetResources(), name, nullptr);
    scenes.Define(2, {"Scene_Encounter_01", 1, Scene(false)});
    scenes.Define(3, {"Scene_Horde_01", 1, Scene(true)});
}

} // namespace kelmar::arena

/*
 * Builds a map's gameplay objects as children of whatever object the caller passes. Containers
 * share one path: `AddContainer` makes the child with its aiming box, loot table and sound, and
 * `MakeContainer` or `MakeCar` sets what differs. Spawners likewise start from `AddSpawnPoint`,
 * after which `AddInfected` or `AddHordeSpawn` fills in the bodies and records. Air drop points
 * and the ends of the radiation path get no component here, so their tag or name is all that marks
 * them.
 */
#include "content/zone/placing.h"

#include "content/effects/effects.h"
#include "content/kit/model.h"
#include "content/nature/environment.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/exit_encounter.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy_respawn_point.h"
#include "zone/loot/car_container.h"
#include "zone/radiation/radiation_controller.h"

namespace kelmar::content {
namespace {

/// So that the interaction ray meets the container before the prop.
constexpr float TARGET_MARGIN = 0.03f;
constexpr float CAR_OPEN_SECONDS = 1.5f;

/// No ray asks for it, so an exit's edge stops neither a bullet nor a step.
constexpr char EXIT_LAYER[] = "Exit";
constexpr float EXIT_SMOKE_HEIGHT = 22;
constexpr int EXIT_LAMPS = 12;

// `box` is in the prop's space, but the child sits at the box's centre, so the box is shifted back
// by that centre. A box from (0, 0, 0) to (2, 1, 1) puts the child at (1, 0.5, 0.5) and becomes -1
// to 1 along x.
template <class Container>
Container& AddContainer(Object& prop, const Bounds& box, LootKind kind, Danger danger, const char* sound) {
    Object& object = prop.AddChild("Container", {box.Center()});
    AddContainerTarget(object, box.Transformed({-box.Center()}));
    Container& container = object.Add<Container>();
    container.lootTable = LoadLootTable(kind, danger);
    container.openedSound = Load<SoundClip>(sound);
    return container;
}

/// Stakes with green lamps round a smoke pot. They reach into the ground, in case that is not quite level.
void AddExitLook(Object& exit, float radius) {
    Model model;
    for (int i = 0; i < EXIT_LAMPS; ++i) {
        // Twelve lamps stand 30 degrees apart, so lamp 3 is a quarter turn from lamp 0.
        const Vec3 foot = Euler(0, 360.0f * static_cast<float>(i) / EXIT_LAMPS, 0) * FORWARD * radius;
        // The heights stack: -0.5 + 1.3 = 0.8, where the lamp starts, and 0.8 + 0.18 = 0.98, where
        // the cap starts. Change one and the others must follow.
        model.Add(Cylinder(0.035f, 1.3f, 5).At(foot - UP * 0.5f), palette::IRON);
        model.Add(Cone(0.12f, 0.07f, 6).At(foot + UP * 0.98f), palette::GUNMETAL);
        model.InSubMesh(1, [&] { model.Add(Cylinder(0.085f, 0.18f, 6).At(foot + UP * 0.8f), palette::SIGNAL_GREEN); });
    }
    model.Add(Cylinder(0.17f, 0.6f, 8, 0.02f).At(0, -0.2f, 0), palette::OLIVE);
    model.InSubMesh(1, [&] { model.Add(Cylinder(0.175f, 0.08f, 8).At(0, 0.24f, 0), palette::SIGNAL_GREEN); });
    // The materials go by submesh, so whatever should glow has to be in submesh 1.
    exit.AddChild("Lamps")
        .Add<MeshRenderer>(MakeAsset(model.Bake()))
        .SetMaterials({BuildingMaterial(), GlowMaterial()});
    AddSignalSmoke(exit, UP * 0.4f, palette::SIGNAL_GREEN, EXIT_SMOKE_HEIGHT);
}

// Leaves `templates` and `enemyRespawn` for the caller to fill.
EnemyRespawnPoint& AddSpawnPoint(Object& parent, Vec3 position, int radius) {
    EnemyRespawnPoint& point = parent.AddChild("EnemyRespawnPoint", {position}).Add<EnemyRespawnPoint>();
    point.radius = radius;
    return point;
}

} // namespace

// The margin counts on both sides, so a box 1 m wide becomes 1.06 m. `rotation` turns the box
// about the object's origin, not about its own centre, which is why the centre is rotated too.
void AddContainerTarget(Object& object, const Bounds& box, Quat rotation) {
    object.SetTag(Tags::ITEM_LOOT).SetLayer(Layers::INTERACTABLE);
    object.Add<BoxCollider>(box.Size() + 2 * TARGET_MARGIN, rotation * box.Center(), rotation).SetTrigger(true);
}

GenericContainer& MakeContainer(Object& prop, const ContainerSetup& setup) {
    auto& container = AddContainer<GenericContainer>(prop, setup.box, setup.kind, setup.danger, setup.sound);
    container.slots = setup.slots;
    container.openTimer = setup.openSeconds;
    container.isDestroyable = setup.vanishes;
    return container;
}

CarContainer& MakeCar(Object& car, const CarSetup& setup) {
    auto& container = AddContainer<CarContainer>(car, setup.box, setup.kind, setup.danger, WorldSounds::CAR_OPEN);
    container.openTimer = CAR_OPEN_SECONDS;
    container.carAlarmClip = Load<SoundClip>(WorldSounds::CAR_ALARM);
    container.carLOD0 = setup.near;
    container.carLOD1 = setup.far;
    // Comes last, once both looks, which hold the closed and the opened car, are in place.
    container.CloseState();
    return container;
}

Object& AddExit(Object& parent, Vec3 position, float radius) {
    Object& exit = parent.AddChild("Exit", {position});
    AddExitLook(exit, radius);
    exit.SetLayer(EXIT_LAYER);
    // The trigger has the same radius as the ring of lamps, so the lamps show the player where the
    // exit's edge is.
    exit.Add<CapsuleCollider>(Vec3{0}, UP * 2.0f, radius).SetTrigger(true);
    exit.Add<ExitEncounter>();
    return exit;
}

void AddInfected(Object& parent, Vec3 position, InfectedFamily family, std::initializer_list<Pack> packs, int radius) {
    EnemyRespawnPoint& point = AddSpawnPoint(parent, position, radius);
    point.templates = LoadInfectedTemplates(family);
    for (const Pack& pack : packs) point.enemyRespawn.push_back({LoadInfectedRecord(pack.type), pack.amount});
}

void AddHordeSpawn(Object& parent, Vec3 position, int radius) {
    EnemyRespawnPoint& point = AddSpawnPoint(parent, position, radius);
    for (const InfectedFamily family : EnumValues<InfectedFamily>())
        for (const Asset<Template>& body : LoadInfectedTemplates(family)) point.templates.push_back(body);
    // No amount is given, so each entry keeps the default of its type, unlike the packs of
    // `AddInfected`.
    for (const InfectedType type : EnumValues<InfectedType>()) point.enemyRespawn.push_back({LoadInfectedRecord(type)});
}

void AddAirDropPoint(Object& parent, Vec3 position) {
    parent.AddChild("AirDropPoint", {position}).SetTag(Tags::AIR_DROP_POINT);
}

void AddRadiationPath(Object& parent, const std::array<Vec3, 3>& starts, Vec3 end) {
    // Start i gets name i, so the order of `starts` decides which named point lies where.
    for (size_t i = 0; i < starts.size(); ++i)
        parent.AddChild(std::string(RadiationController::START_POINTS[i]), {starts[i]});
    parent.AddChild(RadiationController::RADIATION_END_POINT, {end});
}

// `heading` is in degrees about the vertical axis, relative to `parent`.
void AddRespawnPoint(Object& parent, int list, Vec3 position, float heading) {
    parent.AddChild("RespawnPlace", {position, Euler(0, heading, 0)}).Add<RespawnPlace>().list = list;
}

} // namespace kelmar::content

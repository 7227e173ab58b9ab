/*
 * Models door leaves in each kind and colour, and assembles working doors around them.
 * `AddDoorLeaves` registers the meshes under the names from `PathOf`, and `AddDoor` loads them by
 * the same names. A door is a chain of objects: the doorway sets position and heading, the leaf
 * below it has its origin at the hinge, and the leaf carries both the visible mesh and the trigger
 * object with the `Door` component.
 */
#include "content/props/doors.h"

#include "content/nature/environment.h"
#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "content/sounds/sounds.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/relay/network_view.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/world/door.h"

namespace kelmar::content {
namespace {

using namespace palette;

constexpr float THICKNESS = 0.06f;
/// What the player aims at is thicker, so that it is met before the leaf.
constexpr float AIM_MARGIN = 0.08f;
constexpr size_t VARIANTS = 3;
// Indexed by the value of `DoorKind`, so the rows must keep the order of the enum.
constexpr std::array<std::array<Color, VARIANTS>, ENUM_COUNT<DoorKind>> COLORS{
    {{RED_WOOD, FADED_GREEN, FADED_BLUE}, {WEATHERED_WOOD, WOOD, FADED_RED}, {IRON, OLIVE, RUST}}};

/// What one face of a leaf shows, centred on x = 0, with its hinges at -x.
Model Face(DoorKind kind, Color color) {
    constexpr float Z = THICKNESS / 2 + 0.007f;
    Model face;
    if (kind == DoorKind::Panelled) {
        face.AddPair(OnFront({0.06f, 0.2f}, {0.44f, 0.9f}, Z), color.Shaded(0.78f));
        for (const float y : {1.15f, 1.57f})
            face.AddPair(OnFront({0.025f, y}, {0.44f, y + 0.37f}, Z), GLASS.Shaded(0.6f));
    } else if (kind == DoorKind::Planks) {
        Spread(-0.36f, 0.36f, 4, [&](float x) {
            face.Add(OnFront({x - 0.008f, 0}, {x + 0.008f, DOORWAY.y}, Z), color.Shaded(0.5f));
        });
        for (const float y : {0.35f, 1.8f}) face.Add(Box({1.14f, 0.14f, 0.025f}).At(0, y, Z), color.Shaded(1.12f));
        // The brace runs from 0.42 to 1.73, exactly between the facing edges of the battens
        // centred at 0.35 and 1.8.
        face.Add(Beam({-0.48f, 0.42f, Z}, {0.48f, 1.73f, Z}, {0.022f, 0.13f}), color.Shaded(1.12f));
    } else {
        face.Add(OnFront({-0.55f, 0.05f}, {0.55f, 0.32f}, Z), STEEL)
            .Add(OnFront({-0.2f, 1.45f}, {0.2f, 1.85f}, Z), GLASS.Shaded(0.5f));
        face.Add(DiscOnFront({0, 1.12f}, 0.16f, Z, 3), MUSTARD);
    }
    face.Add(Box({0.15f, 0.035f, 0.05f}).At(0.45f, 1.02f, Z + 0.025f), kind == DoorKind::Panelled ? BRASS : CHARCOAL);
    return face;
}

/// About its hinge.
Mesh Leaf(DoorKind kind, Color color) {
    Model leaf;
    leaf.Within({RIGHT * (DOORWAY.x / 2)}, [&] {
        leaf.Add(Standing({DOORWAY, THICKNESS}), color);
        // The back is a mirror image in z, not a half turn, which would move its handle to the
        // hinge side.
        for (const float side : {-1.0f, 1.0f}) leaf.Add(Face(kind, color), {.scale = {1, 1, side}});
    });
    return leaf.Bake({.groundHeight = 1, .groundShade = 0.15f});
}

std::string PathOf(DoorKind kind, size_t variant) {
    return fmt::format("Props/Doors/{}/{}", EnumName(kind), variant);
}

} // namespace

Door& AddDoor(Object& parent, DoorKind kind, Vec3 sill, float heading, int variant, Vec2 opening) {
    const bool isSteel = kind == DoorKind::Steel;
    const Vec3 size{opening, THICKNESS}, center{opening * 0.5f, 0};
    // The leaf's origin is half the opening to the left of the sill's middle, so that turning the
    // leaf swings it about its edge.
    Object& leaf = parent.AddChild("Doorway", {sill, Euler(0, heading, 0)}).AddChild("Leaf", {RIGHT * -center.x});
    leaf.SetLayer(Layers::SHOOTABLE).SetTag(isSteel ? Tags::METAL : Tags::WOOD);
    leaf.Add<BoxCollider>(size, center);
    leaf.Add<NavObstacle>(size, center);
    // Only the mesh is stretched: an opening 1.5 wide gives 1.5 / 1.2 = 1.25. The boxes above
    // already use the real size. The remainder keeps any `variant` in range, so 4 shows colour 1.
    leaf.AddChild("Look", {.scale = {opening / DOORWAY, 1}})
        .Add<MeshRenderer>(Load<Mesh>(PathOf(kind, static_cast<size_t>(variant) % VARIANTS)), BuildingMaterial());

    Object& handle = leaf.AddChild("Door", {center}).SetLayer(Layers::INTERACTABLE).SetTag(Tags::DOOR);
    // The margin makes the box 0.14 deep, 4 cm beyond the leaf on each side. As a trigger it
    // blocks nobody.
    handle.Add<BoxCollider>(size + AIM_MARGIN).SetTrigger(true);
    auto& view = handle.Add<NetworkView>();
    auto& door = handle.Add<Door>();
    door.PV = view;
    door.openValue = -90;
    door.openClip = Load<SoundClip>(isSteel ? WorldSounds::METAL_DOOR_OPEN : WorldSounds::WOOD_DOOR_OPEN);
    door.slidingClip = Load<SoundClip>(isSteel ? WorldSounds::METAL_DOOR_CREAK : WorldSounds::WOOD_DOOR_CREAK);
    door.closeClip = Load<SoundClip>(isSteel ? WorldSounds::METAL_DOOR_CLOSE : WorldSounds::WOOD_DOOR_CLOSE);
    return door;
}

void AddDoorLeaves(Resources& resources) {
    for (const DoorKind kind : EnumValues<DoorKind>())
        for (size_t variant = 0; variant < VARIANTS; ++variant)
            resources.Add<Mesh>(PathOf(kind, variant),
                                [=] { return Leaf(kind, COLORS[static_cast<size_t>(kind)][variant]); });
}

} // namespace kelmar::content

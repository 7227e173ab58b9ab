/*
 * Builds props, trees, fences, doors and aircraft one at a time in a SceneryStudio and lays their
 * portraits out on captioned sheets. Most lists come from the enums themselves, so a new
 * enumerator gets its picture without a change to the loops. Add does the usual work: it wraps a
 * build function in a Template, photographs it and stores the result.
 */
#include "content/nature/trees.h"
#include "content/props/doors.h"
#include "content/props/drop_props.h"
#include "content/props/fences.h"
#include "content/props/props.h"
#include "platform/core/enum_names.h"
#include "platform/core/template.h"
#include "screenshots/scenery_studio.h"
#include "support/screenshot.h"
#include "zone/loot/lootable.h"

namespace kelmar {
namespace {

using namespace content;

constexpr PixelSize CELL{240, 200};
constexpr Vec3 FROM_BEHIND{0.62f, -0.4f, 0.68f};

struct PropSheets : testing::Test {
    void Add(std::string_view caption, const std::function<void(Object&)>& build, Vec3 view = Studio::THREE_QUARTERS) {
        pictures.push_back({std::string(caption), studio.Portrait(Template{"Prop", build}, view, CELL)});
    }

    SceneryStudio studio;
    std::vector<CaptionedPicture> pictures;
};

TEST_F(PropSheets, Shut) {
    for (const Prop prop : EnumValues<Prop>()) Add(EnumName(prop), [&](Object& root) { AddProp(root, prop, {}); });
    SaveScreenshot("sheet-props", ContactSheet(pictures, 8));
}

TEST_F(PropSheets, Open) {
    for (const Prop prop : EnumValues<Prop>()) {
        if (!Opens(prop)) continue;
        // The view is chosen by enumerator order: props declared up to and including Prop::Tractor
        // are seen from behind, so moving an enumerator can change its picture.
        Add(
            EnumName(prop),
            [&](Object& root) {
                // Opened while the prop is being built, so the portrait already shows the open
                // state.
                AddLootProp(root, prop, {}, 0, Danger::Low, 1).GetInChildren<Lootable>()->OpenState();
            },
            prop <= Prop::Tractor ? FROM_BEHIND : Studio::THREE_QUARTERS);
    }
    SaveScreenshot("sheet-props-open", ContactSheet(pictures, 7));
}

TEST_F(PropSheets, Outdoors) {
    const std::vector<TreeKind> kinds = LoadTreeKinds();
    for (const Tree tree : EnumValues<Tree>()) {
        // The tree's enum value is the index, so LoadTreeKinds must return its kinds in the order
        // of Tree.
        const TreeKind& kind = kinds[static_cast<size_t>(tree)];
        const std::array meshes{PlacedMesh{kind.mesh, kind.materials}};
        pictures.push_back({std::string(EnumName(tree)), studio.Portrait(meshes, {-0.6f, -0.05f, -0.8f}, CELL)});
    }
    for (const Fence fence : EnumValues<Fence>())
        Add(EnumName(fence), [&](Object& root) { AddFence(root, fence, {{}, {5, 0, 0}}); });
    for (const DoorKind door : EnumValues<DoorKind>())
        Add(EnumName(door), [&](Object& root) { AddDoor(root, door, {}, 0); });
    Add("Air drop", AddAirDropCrateLook);
    // The positive y in the view makes the camera look upwards, at the parachute from below.
    Add("Parachute",
        [](Object& root) {
            AddAirDropCrateLook(root);
            AddParachute(root);
        },
        {-0.6f, 0.25f, -0.75f});
    Add("Drop crate", AddDropCrateLook);
    // Each aircraft is taken twice: looking down with a tilt of -0.4, and looking up with 0.6.
    for (const Aircraft aircraft : EnumValues<Aircraft>())
        for (const float tilt : {-0.4f, 0.6f})
            Add(EnumName(aircraft), [&](Object& root) { AddAircraftLook(root, aircraft); }, {0.6f, tilt, 0.6f});
    SaveScreenshot("sheet-props-outdoors", ContactSheet(pictures, 7));
}

} // namespace
} // namespace kelmar

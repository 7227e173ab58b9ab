/*
 * Draws furniture and a fuel pump into a PropDraft and lists them as designs. Constructing a
 * Carcass draws the open case at once, so each draw function makes one first and then uses it to
 * hang doors and drawers on the front. What stands still goes to `body` and `inside`; what opens
 * becomes a hinged or sliding part, and details added to the model returned for that part move
 * with it. Cases are centred on x and z, stand on y 0 and face +z. CabinetDesigns ties each draw
 * function to its surface, colours, loot and sound.
 */
#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "content/sounds/sounds.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

// Doors and drawer fronts lie on the front plane of the case and stand out from it by this much.
constexpr float LEAF_THICKNESS = 0.03f;
// Taken off a drawer front on all four sides, and off a door everywhere but at its hinge. Two
// neighbours therefore show a seam of twice this, 0.016.
constexpr float GAP = 0.008f;

/// An upright case with its front open.
struct Carcass {
    // `size.y` is the height from the floor to the top, foot included, so the case itself is
    // `size.y - foot` tall. The space under it stays empty until the caller adds legs, wheels or a
    // plinth.
    Carcass(PropDraft& of, Vec3 size, float foot, int shelves, Color lining)
        : draft(of), front(size.z / 2), depth(size.z) {
        const Vec3 min{-size.x / 2, foot, -front}, max{size.x / 2, size.y, front};
        AddHollow(draft.body, draft.inside, min, max, FORWARD, draft.color.Shaded(0.9f), lining);
        for (int i = 1; i <= shelves; ++i) {
            // Dividing by `shelves + 1` and starting at 1 keeps shelves off the floor and the
            // ceiling. The fridge, from 0.07 to 1.72 with 3 shelves, gets them at 0.4825, 0.895
            // and 1.3075.
            const float y = Lerp(foot, size.y, static_cast<float>(i) / static_cast<float>(shelves + 1));
            draft.inside.Add(Box({size.x - 0.06f, 0.025f, depth - 0.08f}).At(0, y, 0), lining.Shaded(1.5f));
        }
        draft.body.Add(
            OnFront({min.x + 0.02f, foot + 0.02f}, {max.x - 0.02f, max.y - 0.02f}, 0.001f).At(0, 0, 0.035f - front),
            lining);
    }

    /// Between two x, hinged at the first, with a handle near the other.
    Model& Door(float hinge, float edge, float low, float high, Color handle, float handleLength = 0.12f) const {
        // 1 for a hinge on the right, -1 for one on the left. It turns the leaf outwards from
        // either side and moves the gap and the handle from the free edge towards the hinge. The
        // two angles differ, so a pair of doors does not open evenly.
        const float side = glm::sign(hinge - edge);
        Model& door = draft.Hinged({hinge, 0, front}, {0, side * (side > 0 ? 100.0f : 112.0f), 0});
        door.Add(BoxBetween({hinge, low + GAP, front}, {edge + side * GAP, high - GAP, Face()}), draft.color);
        // The handle sits at 1.05 where the door reaches that far, otherwise as near as 0.15 from
        // its ends allows. The upper fridge door, 1.26 to 1.72, gets 1.41; a cupboard door, 0.09
        // to 0.67, gets 0.52. A door must be at least 0.3 high, or the bounds given to std::clamp
        // cross.
        const float grip = std::clamp(1.05f, low + 0.15f, high - 0.15f);
        door.Add(Box({0.025f, handleLength, 0.04f}).At(edge + side * 0.06f, grip, Face() + 0.02f), handle);
        return door;
    }

    /// The same with a sunken panel.
    Model& PanelledDoor(float hinge, float edge, float low, float high) const {
        // Signed, so that it leads from the hinge into the leaf, and from the free edge back
        // towards the hinge, whichever side the hinge is on.
        const float margin = glm::sign(hinge - edge) * 0.09f;
        return Door(hinge, edge, low, high, BRASS, 0.08f)
            .Add(OnFront({hinge - margin, low + 0.09f}, {edge + margin, high - 0.09f}, Painted()),
                 draft.color.Shaded(0.84f));
    }

    /// One that slides out by `share` of its depth, or stays shut.
    Model& Drawer(Vec2 min, Vec2 max, float share, Color handle) const {
        // A shut drawer is only a front drawn into the body. The caller gets the model that holds
        // the front in both cases, so a label added to it ends up in the right place.
        Model& drawer = share > 0 ? draft.Sliding(FORWARD * depth * share) : draft.body;
        drawer.Add(BoxBetween({min + GAP, front}, {max - GAP, Face()}), draft.color);
        drawer.Add(
            Box({std::min(0.2f, (max.x - min.x) * 0.35f), 0.025f, 0.035f}).At({(min + max) * 0.5f, Face() + 0.017f}),
            handle);
        // Only a drawer that opens needs a box behind its front. The box is 0.85 of the case's
        // depth, so it clears the back wall when shut, and both its outside and its lining go into
        // the sliding model.
        if (share > 0)
            AddHollow(drawer, drawer, {min + 0.035f, front - depth * 0.85f}, {max - 0.035f, front}, UP,
                      draft.color.Shaded(0.8f), draft.color.Shaded(0.4f));
        return drawer;
    }

    /// From the bottom up. The top one and the one two below it open.
    void Drawers(float left, float right, float low, float high, int count, Color handle) const {
        const float step = (high - low) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float y = low + step * static_cast<float>(i);
            // Of 3 drawers these are numbers 2 and 0, of 5 they are 4 and 2; with fewer than 3
            // just the top one opens. The lower one slides further, so its contents are not
            // covered by the one above.
            Drawer({left, y}, {right, y + step}, i == count - 1 ? 0.45f : i == count - 3 ? 0.7f : 0, handle);
        }
    }

    float Face() const { return front + LEAF_THICKNESS; }
    /// Just in front of a door.
    float Painted() const { return Face() + 0.006f; }

    // A reference, so the draft has to outlive the Carcass. Door and Drawer are const and still
    // add to it.
    PropDraft& draft;
    float front, depth;
};

// `y` is the underside. The slab sits 0.02 forward to reach over the doors as well: on the
// cupboard it ends at z 0.31, while the door faces are at 0.29.
void AddSlab(PropDraft& draft, float width, float depth, float y, Color color) {
    draft.body.Add(Box({width, 0.05f, depth}, 0.012f).At(0, y + 0.025f, 0.02f), color);
}

void Fridge(PropDraft& draft) {
    const Carcass fridge(draft, {0.7f, 1.72f, 0.6f}, 0.07f, 3, GLASS.Shaded(0.75f));
    draft.body.Add(Standing({0.64f, 0.07f, 0.56f}), CHARCOAL);
    Model& door = fridge.Door(-0.35f, 0.35f, 0.07f, 1.25f, STEEL, 0.3f);
    door.Add(OnFront({-0.2f, 0.85f}, {-0.04f, 1.07f}, fridge.Painted()), MUSTARD);
    fridge.Door(-0.35f, 0.35f, 1.26f, 1.72f, STEEL, 0.2f)
        .Add(OnFront({-0.27f, 1.6f}, {-0.1f, 1.64f}, fridge.Painted()), IRON);
}

void Cupboard(PropDraft& draft) {
    const Carcass unit(draft, {1.16f, 0.85f, 0.52f}, 0.09f, 1, DARK_WOOD.Shaded(0.6f));
    draft.body.Add(Standing({1.12f, 0.09f, 0.44f}), CHARCOAL);
    AddSlab(draft, 1.2f, 0.58f, 0.85f, PALE_WOOD);
    for (const float side : {-0.58f, 0.58f}) {
        unit.PanelledDoor(side, 0, 0.09f, 0.67f);
        // `side` is the outer edge of each half, so min and max against 0 put the corners in
        // rising order: -0.58 to 0 on the left, 0 to 0.58 on the right.
        unit.Drawer({std::min(side, 0.0f), 0.67f}, {std::max(side, 0.0f), 0.85f}, 0, BRASS);
    }
    draft.body.Add(Lathe({{0.09f, 0}, {0.1f, 0.1f}, {0.05f, 0.17f}, {0, 0.19f}}, 7).At(-0.3f, 0.9f, -0.05f), FADED_RED);
}

void Wardrobe(PropDraft& draft) {
    const Carcass wardrobe(draft, {1.15f, 1.95f, 0.54f}, 0.1f, 0, DARK_WOOD.Shaded(0.55f));
    AddLegs(draft.body, 0.52f, 0.22f, 0.08f, 0.1f, DARK_WOOD);
    AddSlab(draft, 1.24f, 0.62f, 1.95f, draft.color.Shaded(0.85f));
    for (const float side : {-0.575f, 0.575f}) wardrobe.PanelledDoor(side, 0, 0.1f, 1.95f);
    draft.inside.Add(Wire({-0.55f, 1.72f, 0}, {0.55f, 1.72f, 0}, 0.015f), STEEL);
    float x = -0.55f;
    // `x` grows before it is used, so the clothes hang at -0.38, -0.21 and -0.04 and leave the
    // right half empty. Their tops, at 1.675, end just below the rail.
    for (const Color& cloth : {DENIM, CANVAS, FADED_RED})
        draft.inside.Add(Box({0.08f, 0.85f, 0.42f}).Tapered({0.6f, 0.8f}).At(x += 0.17f, 1.25f, 0), cloth.Shaded(0.7f));
}

void Drawers(PropDraft& draft) {
    const Carcass chest(draft, {0.95f, 0.9f, 0.44f}, 0.12f, 0, SOOT);
    AddLegs(draft.body, 0.42f, 0.17f, 0.06f, 0.12f, DARK_WOOD);
    AddSlab(draft, 1.02f, 0.5f, 0.9f, draft.color);
    chest.Drawers(-0.475f, 0.475f, 0.12f, 0.9f, 3, BRASS);
}

void Locker(PropDraft& draft) {
    const Carcass locker(draft, {0.8f, 1.85f, 0.46f}, 0.08f, 2, CHARCOAL);
    draft.body.Add(Standing({0.76f, 0.08f, 0.42f}), SOOT);
    for (const float side : {-0.4f, 0.4f}) {
        Model& door = locker.Door(side, 0, 0.08f, 1.85f, CHROME);
        // Multiplying by `side` mirrors the slots from one door to the other: 0.088 to 0.32 on the
        // right, -0.088 to -0.32 on the left.
        for (const float y : {0.25f, 0.31f, 1.56f, 1.62f, 1.68f})
            door.Add(OnFront({side * 0.22f, y}, {side * 0.8f, y + 0.025f}, locker.Painted()), SOOT);
        door.Add(OnFront({side * 0.38f, 1.36f}, {side * 0.64f, 1.43f}, locker.Painted()), LINEN);
    }
}

void Desk(PropDraft& draft) {
    const Carcass pedestal(draft, {0.44f, 0.72f, 0.6f}, 0.04f, 0, SOOT);
    pedestal.Drawers(-0.22f, 0.22f, 0.04f, 0.72f, 3, STEEL);
    // A Carcass is centred on x 0, so the pedestal is built there and then shifted, by placing a
    // copy of each model into an empty one. This has to come before the top and the side panel are
    // added, or they would move too. It shifts models and no hinge points, which is enough for
    // drawers, since they slide along a direction.
    const auto moveAside = [](Model& model) { model = Model().Add(Model(model), {{0.44f, 0, 0}}); };
    moveAside(draft.body);
    moveAside(draft.inside);
    for (PropDraft::Part& part : draft.parts) moveAside(part.model);
    AddSlab(draft, 1.4f, 0.68f, 0.72f, draft.color.Shaded(1.1f));
    draft.body.Add(Standing({0.04f, 0.72f, 0.6f}).At(-0.64f, 0, 0), draft.color);
    // Spans x -0.63 to 0.23 and so joins the left side panel to the pedestal, whose near side is
    // at 0.22 after the shift.
    draft.body.Add(Box({0.86f, 0.4f, 0.03f}).At(-0.2f, 0.52f, -0.27f), draft.color.Shaded(0.7f));
    draft.body.Add(OnTop({-0.11f, -0.15f}, {0.11f, 0.15f}, 0.778f).Turned(0, 15, 0).At(-0.15f, 0, 0.1f), LINEN);
    draft.body.Add(Box({0.2f, 0.07f, 0.28f}).Turned(0, -10, 0).At(0.42f, 0.805f, -0.05f), FADED_RED);
}

void FilingCabinet(PropDraft& draft) {
    const Carcass cabinet(draft, {0.48f, 1.32f, 0.58f}, 0, 0, SOOT);
    // Placed one by one because a single drawer opens here, the third from the bottom. Four steps
    // of 0.315 from 0.04 end at 1.3, just under the top at 1.32.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.04f + static_cast<float>(i) * 0.315f;
        cabinet.Drawer({-0.23f, y}, {0.23f, y + 0.315f}, i == 2 ? 0.7f : 0, CHROME)
            .Add(OnFront({-0.06f, y + 0.21f}, {0.06f, y + 0.26f}, cabinet.Painted()), LINEN);
    }
}

void ToolChest(PropDraft& draft) {
    const Carcass chest(draft, {0.8f, 0.95f, 0.46f}, 0.13f, 0, SOOT);
    // The centres are one radius above the floor, so the wheels reach from 0 to 0.13, which is the
    // foot height of the case.
    for (const float z : {-0.16f, 0.16f})
        draft.body.AddPair(Rod({0.3f, 0.065f, z}, {0.35f, 0.065f, z}, 0.065f, 6), RUBBER);
    chest.Drawers(-0.38f, 0.38f, 0.16f, 0.93f, 5, CHROME);
    draft.body.Add(Box({0.78f, 0.02f, 0.44f}).At(0, 0.96f, 0), RUBBER);
    draft.body.Add(
        Tube({{0.4f, 0.85f, -0.15f}, {0.48f, 0.85f, -0.15f}, {0.48f, 0.85f, 0.15f}, {0.4f, 0.85f, 0.15f}}, 0.014f, 3),
        CHROME);
    draft.body.Add(Beam({-0.22f, 0.985f, 0.08f}, {0.08f, 0.985f, -0.04f}, {0.03f, 0.03f}), PALE_WOOD);
    draft.body.Add(Beam({0.06f, 0.99f, -0.1f}, {0.11f, 0.99f, 0.03f}, {0.045f, 0.045f}), STEEL);
}

void GunCabinet(PropDraft& draft) {
    const Carcass cabinet(draft, {0.76f, 1.8f, 0.38f}, 0.06f, 0, MOSS.Shaded(0.5f));
    draft.body.Add(Standing({0.8f, 0.06f, 0.42f}), DARK_WOOD);
    AddSlab(draft, 0.84f, 0.46f, 1.8f, draft.color.Shaded(0.85f));
    cabinet.Drawer({-0.38f, 0.06f}, {0.38f, 0.4f}, 0, BRASS);
    Model& door = cabinet.Door(-0.38f, 0.38f, 0.4f, 1.8f, BRASS, 0.08f);
    door.Add(OnFront({-0.29f, 0.5f}, {0.27f, 1.7f}, cabinet.Painted()), GLASS.Shaded(0.75f));
    // The guns, as they show through the glass.
    for (const float x : {-0.18f, 0.0f, 0.17f}) {
        // In front of the pane, which would otherwise hide them. They are flat shapes on the door
        // itself and swing with it.
        const float z = cabinet.Painted() + 0.005f;
        door.Add(Facing({{x - 0.05f, 0.53f, z},
                         {x + 0.05f, 0.53f, z},
                         {x + 0.015f, 0.82f, z},
                         {x + 0.02f, 1.25f, z},
                         {x - 0.025f, 1.25f, z},
                         {x - 0.03f, 0.8f, z}},
                        FORWARD),
                 RED_WOOD);
        door.Add(OnFront({x - 0.025f, 1.25f}, {x - 0.003f, 1.62f}, z), SOOT);
    }
}

void MedicalCabinet(PropDraft& draft) {
    const Carcass cabinet(draft, {0.7f, 1.6f, 0.34f}, 0.55f, 2, STEEL.Shaded(0.7f));
    AddLegs(draft.body, 0.32f, 0.14f, 0.04f, 0.55f, STEEL);
    draft.body.Add(Box({0.66f, 0.025f, 0.3f}).At(0, 0.2f, 0), STEEL);
    AddCross(cabinet.Door(-0.35f, 0.35f, 0.55f, 1.6f, STEEL), {-0.02f, 1.15f}, 0.36f, cabinet.Painted(), SIGNAL_RED);
}

void FuelPump(PropDraft& draft) {
    const Carcass pump(draft, {0.66f, 1.05f, 0.42f}, 0.12f, 0, CHARCOAL);
    Model& body = draft.body;
    body.Add(Standing({0.9f, 0.12f, 0.62f}, 0.03f), CONCRETE);
    pump.Door(-0.33f, 0.33f, 0.14f, 1.03f, CHROME)
        .Add(DiscOnFront({-0.02f, 0.62f}, 0.15f, pump.Painted(), 10), SIGNAL_YELLOW.Shaded(0.85f));
    draft.inside.Add(Rod({0, 0.15f, 0}, {0, 0.7f, 0}, 0.12f), IRON);
    // The case ends at 1.05 and this head begins there, so the door opens the lower half alone.
    body.Add(Box({0.72f, 0.62f, 0.48f}, 0.05f).At(0, 1.36f, 0), LINEN)
        .Add(Box({0.74f, 0.14f, 0.5f}, 0.04f).At(0, 1.72f, 0), draft.color);
    // The same dials on the front and the back. `z` keeps its sign when scaled by 1.025 below,
    // which lifts the pale plates outwards from the dark panel on both faces.
    for (const float z : {-0.248f, 0.248f}) {
        body.Add(OnFront({-0.27f, 1.2f}, {0.27f, 1.57f}, z), CHARCOAL);
        for (const float y : {1.26f, 1.42f})
            Spread(-0.2f, 0.12f, 4, [&](float x) {
                body.Add(OnFront({x, y}, {x + 0.08f, y + 0.1f}, z * 1.025f), LINEN);
            });
    }
    body.Add(
        Tube(Curve({{0.35f, 1.5f, -0.1f}, {0.5f, 1.2f, -0.1f}, {0.52f, 0.45f, 0}, {0.43f, 0.5f, 0.1f}, {0.4f, 1, 0.1f}},
                   2),
             0.022f, 4),
        RUBBER);
    body.Add(Beam({0.41f, 0.98f, 0.1f}, {0.36f, 1.22f, 0.1f}, {0.07f, 0.06f}), FADED_GREEN);
}

} // namespace

std::vector<PropDesign> CabinetDesigns() {
    using Kind = LootKind;
    using Sounds = WorldSounds;
    const std::vector woods{WOOD, RED_WOOD, PALE_WOOD};
    const std::vector steels{FADED_BLUE, FADED_GREEN, STEEL, OLIVE};
    // Fills in what the indoor props share. The fuel pump is written out in full because it has a
    // different `seen` value.
    const auto indoors = [](Prop prop, void (*draw)(PropDraft&), const char* surface, std::vector<Color> colors,
                            Kind kind, const char* sound) {
        return PropDesign{prop, draw, surface, seen::INDOORS, std::move(colors), PropOpening{kind, sound}};
    };
    return {
        indoors(Prop::Fridge, Fridge, Tags::METAL, {LINEN, Lerp(LINEN, FADED_GREEN, 0.35f)}, Kind::Kitchen,
                Sounds::FRIDGE_OPEN),
        indoors(Prop::Cupboard, Cupboard, Tags::WOOD, {FADED_GREEN, PLASTER, FADED_BLUE}, Kind::Kitchen,
                Sounds::CUPBOARD_OPEN),
        indoors(Prop::Wardrobe, Wardrobe, Tags::WOOD, woods, Kind::Wardrobe, Sounds::CUPBOARD_OPEN),
        indoors(Prop::Drawers, Drawers, Tags::WOOD, woods, Kind::Wardrobe, Sounds::DRAWER_OPEN),
        indoors(Prop::Locker, Locker, Tags::METAL, steels, Kind::Office, Sounds::LOCKER_OPEN),
        indoors(Prop::Desk, Desk, Tags::WOOD, woods, Kind::Office, Sounds::DRAWER_OPEN),
        indoors(Prop::FilingCabinet, FilingCabinet, Tags::METAL, {STEEL, KHAKI}, Kind::Office, Sounds::DRAWER_OPEN),
        indoors(Prop::ToolChest, ToolChest, Tags::METAL, {SIGNAL_RED.Shaded(0.8f), DENIM}, Kind::Workshop,
                Sounds::DRAWER_OPEN),
        indoors(Prop::GunCabinet, GunCabinet, Tags::WOOD, {RED_WOOD}, Kind::Hunter, Sounds::CUPBOARD_OPEN),
        indoors(Prop::MedicalCabinet, MedicalCabinet, Tags::METAL, {SNOW}, Kind::Medical, Sounds::LOCKER_OPEN),
        {Prop::FuelPump,
         FuelPump,
         Tags::METAL,
         seen::LARGE,
         {FADED_RED, FADED_GREEN},
         PropOpening{Kind::Fuel, Sounds::LOCKER_OPEN}},
    };
}

} // namespace kelmar::content

/*
 * Models containers that open and lists them with their tags, colours, loot and sounds. A builder
 * fills a draft: the outer shape goes to the body, what an open lid reveals goes to the inside,
 * and the lid is a separate hinged model. The front faces +z and the hinges lie at the back. Three
 * of the props share one ribbed case, while the crate and drum helpers draw into a plain model and
 * so serve without a draft too.
 */
#include "content/props/designs/boxes.h"

#include "content/props/joinery.h"
#include "content/sounds/sounds.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

// Flat marks lie this far off the surface below them, since two faces in one plane would flicker.
constexpr float PAINT_LIFT = 0.006f;

/// The frame, the brace and the gaps between the planks on a crate's four sides.
void AddBattens(Model& model, Vec3 size, Color wood) {
    constexpr float BATTEN = 0.09f;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Odd quarters look at the crate's shorter or longer neighbour side, so width and depth
        // change places. For 0.96 by 0.66, quarter 0 has x = 0.48 and z = 0.33, and quarter 1 the
        // reverse.
        const float x = (quarter % 2 == 0 ? size.x : size.z) / 2, z = (quarter % 2 == 0 ? size.z : size.x) / 2;
        model.Within({.rotation = Euler(0, static_cast<float>(quarter) * 90, 0)}, [&] {
            for (const float share : {0.36f, 0.64f})
                model.Add(OnFront({-x, size.y * share}, {x, size.y * share + 0.012f}, z + PAINT_LIFT),
                          wood.Shaded(0.5f));
            // Twice the lift, so that the frame and the brace cover the dark gaps, which lie at
            // one lift.
            const float face = z + PAINT_LIFT * 2;
            for (const float y : {0.0f, size.y - BATTEN})
                model.Add(OnFront({-x, y}, {x, y + BATTEN}, face), wood.Shaded(1.1f));
            model.Add(Facing({{-x, BATTEN, face},
                              {-x + BATTEN * 1.8f, BATTEN, face},
                              {x, size.y - BATTEN, face},
                              {x - BATTEN * 1.8f, size.y - BATTEN, face}},
                             FORWARD),
                      wood.Shaded(1.05f));
            // One post for each side is enough, as the quarter turns carry it to the four corners.
            model.Add(Post(x - 0.025f, z - 0.025f, BATTEN, size.y + 0.004f), wood);
        });
    }
}

void AddPlankGaps(Model& model, Vec3 size, float y, Color wood) {
    for (const float z : {-size.z / 6, size.z / 6})
        model.Add(OnTop({-size.x / 2, z}, {size.x / 2, z + 0.012f}, y + PAINT_LIFT), wood.Shaded(0.5f));
}

void WoodCrate(PropDraft& draft) {
    constexpr Vec3 SIZE{0.96f, 0.64f, 0.66f};
    AddHollow(draft.body, draft.inside, {-0.48f, 0, -0.33f}, {0.48f, SIZE.y, 0.33f}, UP, draft.color.Shaded(0.82f),
              DARK_WOOD.Shaded(0.6f));
    AddBattens(draft.body, SIZE, draft.color);
    draft.inside.Add(OnTop({-0.45f, -0.3f}, {0.45f, 0.3f}, 0.3f), DRY_GRASS.Shaded(0.7f));
    // The lid's parts are placed in the prop's space as they lie when shut, not from the hinge.
    // The board, 0.035 thick at 0.66, starts at 0.6425, just above the body's 0.64.
    Model& lid = draft.Hinged({0, SIZE.y, -0.35f}, {-98, 0, 0});
    lid.Add(Box({1.02f, 0.035f, 0.72f}).At(0, 0.66f, 0), draft.color);
    AddPlankGaps(lid, {1.02f, 0, 0.72f}, 0.678f, draft.color);
    lid.AddPair(Box({0.09f, 0.025f, 0.72f}).At(0.36f, 0.69f, 0), draft.color.Shaded(1.1f));
}

// `z` is the body's front face. The four strokes and their gaps run from -0.17 to 0.17, which
// centres them; changing a width means changing the start as well. The marks belong to the body,
// so they have to stay below the lid's seam.
void AddStencil(Model& model, float y, float z, Color color) {
    float x = -0.17f;
    for (const float width : {0.05f, 0.09f, 0.04f, 0.1f}) {
        model.Add(OnFront({x, y}, {x + width, y + 0.04f}, z + PAINT_LIFT), color);
        x += width + 0.02f;
    }
    model.Add(OnFront({-0.17f, y - 0.04f}, {0.08f, y - 0.02f}, z + PAINT_LIFT), color);
}

void AmmoBox(PropDraft& draft) {
    // The label at 0.447 is 0.007 above the lid's top of 0.44, and the other two cases keep the
    // same distance. It goes on the returned lid so that it swings along.
    AddCase(draft, {0.78f, 0.44f, 0.44f}, GUNMETAL).Add(OnTop({-0.15f, -0.07f}, {0.15f, 0.07f}, 0.447f), MUSTARD);
    AddStencil(draft.body, 0.19f, 0.22f, SIGNAL_YELLOW);
}

void WeaponCase(PropDraft& draft) {
    Model& lid = AddCase(draft, {1.35f, 0.38f, 0.5f}, STEEL);
    lid.Add(Facing({{-0.3f, 0.387f, -0.1f},
                    {-0.12f, 0.387f, -0.02f},
                    {-0.06f, 0.387f, -0.1f},
                    {0, 0.387f, -0.01f},
                    {0.32f, 0.387f, 0.02f},
                    {0.32f, 0.387f, 0.045f},
                    {-0.3f, 0.387f, 0.045f}},
                   UP),
            LINEN);
    AddStencil(draft.body, 0.16f, 0.25f, LINEN);
}

void Suitcase(PropDraft& draft) {
    AddCase(draft, {0.76f, 0.26f, 0.5f}, BRASS).Add(OnTop({0.02f, -0.12f}, {0.16f, 0}, 0.267f), PLASTER);
    draft.body.Add(
        Tube({{-0.09f, 0.12f, 0.25f}, {-0.07f, 0.11f, 0.31f}, {0.07f, 0.11f, 0.31f}, {0.09f, 0.12f, 0.25f}}, 0.014f, 4),
        DARK_WOOD);
}

void FuelDrum(PropDraft& draft) {
    AddDrum(draft.body, draft.color, LINEN);
    // Centred on the pale band, which runs from 0.32 to 0.58; a radius of 0.11 just fits in.
    draft.body.Add(DiscOnFront({}, 0.11f, DRUM_RADIUS, 4).Turned(0, 0, 45).At(0, 0.45f, 0), SIGNAL_ORANGE);
    // The drum's shell has no ends, so this disc just below the rim is what shows when the lid is
    // up.
    draft.inside.Add(Cylinder(DRUM_RADIUS * 0.97f, 0.01f).At(0, DRUM_HEIGHT - 0.02f, 0), SOOT);
    Model& lid = draft.Hinged({0, DRUM_HEIGHT, -DRUM_RADIUS}, {-100, 0, 0});
    lid.Add(Cylinder(DRUM_RADIUS + 0.012f, 0.025f).At(0, DRUM_HEIGHT, 0), draft.color.Shaded(1.1f));
    lid.Add(Cylinder(0.04f, 0.025f, 6).At(0.12f, DRUM_HEIGHT + 0.025f, 0.1f), STEEL);
}

void Skip(PropDraft& draft) {
    // The floor is at 0.18 because the wheels, of radius 0.09 and centred at 0.09, fill the space
    // down to the ground.
    AddHollow(draft.body, draft.inside, {-0.7f, 0.18f, -0.45f}, {0.7f, 1.15f, 0.45f}, UP, draft.color, SOOT);
    for (const float z : {-0.32f, 0.32f})
        draft.body.AddPair(Rod({0.52f, 0.09f, z}, {0.6f, 0.09f, z}, 0.09f, 6), RUBBER);
    Spread(-0.5f, 0.5f, 4, [&](float x) {
        // Each box passes through the whole skip and stands out by 0.03 in front and behind, 0.96
        // against 0.9. Its upward face is dropped, as it would lie across the opening at 1.045,
        // below the rim at 1.15.
        draft.body.Add(Box({0.06f, 0.85f, 0.96f}).At(x, 0.62f, 0).Without([](Vec3 /*center*/, Vec3 normal) {
            return normal.y > 0;
        }),
                       draft.color.Shaded(0.82f));
    });
    draft.body.AddPair(Box({0.08f, 0.1f, 0.5f}).At(0.74f, 0.9f, 0), IRON);
    draft.body.Add(OnFront({-0.11f, 0.65f}, {0.11f, 0.9f}, 0.458f), LINEN);
    // The outline is a side view, as z and y. A width of 1.46 over a body of 1.4 lets the lid
    // overhang by 0.03 at either end.
    draft.Hinged({0, 1.15f, -0.47f}, {-100, 0, 0})
        .Add(ExtrudeSide({{-0.49f, 1.15f}, {-0.45f, 1.28f}, {0.1f, 1.3f}, {0.5f, 1.19f}, {0.5f, 1.15f}}, 1.46f),
             POLYMER);
}

} // namespace

// `size` includes the lid, which takes the top 26 percent: a height of 0.38 puts the seam at
// 0.2812. The lid is returned so that the caller's details can move with it.
Model& AddCase(PropDraft& draft, Vec3 size, Color fittings) {
    const float x = size.x / 2, z = size.z / 2, seam = size.y * 0.74f, strap = x * 0.64f;
    const Color ribs = draft.color.Shaded(0.72f);
    AddHollow(draft.body, draft.inside, {-x, 0, -z}, {x, seam, z}, UP, draft.color, CHARCOAL);
    for (const float side : {-z, z}) draft.body.AddPair(Box({0.06f, seam, 0.03f}).At(strap, seam / 2, side), ribs);
    draft.body.AddPair(Box({0.04f, 0.03f, size.z * 0.4f}).At(x + 0.02f, seam * 0.7f, 0), fittings);
    Model& lid = draft.Hinged({0, seam, -z}, {-100, 0, 0});
    lid.Add(BoxBetween({-x - 0.012f, seam, -z - 0.012f}, {x + 0.012f, size.y, z + 0.012f}, 0.02f),
            draft.color.Shaded(1.08f));
    // The straps reach 0.02 past the body and 0.012 above the lid, so they stand out from the
    // lid's own overhang of 0.012. Marks on the lid should keep between them: at a width of 1.35
    // the inner edges are at 0.402 to either side.
    lid.AddPair(BoxBetween({strap - 0.03f, seam + 0.004f, -z - 0.02f}, {strap + 0.03f, size.y + 0.012f, z + 0.02f}),
                ribs);
    lid.AddPair(Box({0.05f, 0.09f, 0.02f}).At(strap, seam, z + 0.028f), fittings);
    return lid;
}

// A closed, solid crate. `Within` applies the placement, so the helpers can work as if the crate
// stood at the origin.
void AddCrate(Model& model, const Placement& placement, Vec3 size, Color wood) {
    model.Within(placement, [&] {
        model.Add(Standing(size), wood.Shaded(0.85f));
        AddBattens(model, size, wood);
        AddPlankGaps(model, size, size.y, wood);
    });
}

// The bulges at 0.29 and 0.61 and the band are at fixed heights, so `DRUM_HEIGHT` has to stay
// above 0.64. Both ends are open, and whoever needs a top adds it, as `FuelDrum` does.
void AddDrum(Model& model, Color color, Color band) {
    const auto ring = [](float y, float swell, Color paint) {
        return Ring{.center = UP * y, .radii = Vec2{DRUM_RADIUS + swell}, .color = paint};
    };
    model.Add(Loft({ring(0, 0, color), ring(0.26f, 0, color.Shaded(0.7f)), ring(0.29f, 0.02f, color),
                    ring(0.32f, 0, band), ring(0.58f, 0, color.Shaded(0.7f)), ring(0.61f, 0.02f, color),
                    ring(0.64f, 0, color), ring(DRUM_HEIGHT, 0, color)},
                   {.section = Round(10), .ends = Ends::Open}),
              color);
}

std::vector<PropDesign> BoxDesigns() {
    using Sounds = WorldSounds;
    // Shared by the ammo box and the weapon case, so a change here alters the loot and the sound
    // of both.
    const PropOpening military{LootKind::Military, Sounds::SUPPLY_CASE_OPEN};
    return {
        {Prop::Suitcase,
         Suitcase,
         Tags::PLASTIC,
         seen::INDOORS,
         {LEATHER.Shaded(1.25f), DENIM, FADED_RED},
         PropOpening{LootKind::Wardrobe, Sounds::BAG_OPEN}},
        {Prop::WoodCrate,
         WoodCrate,
         Tags::WOOD,
         seen::SMALL,
         {PALE_WOOD, WOOD},
         PropOpening{LootKind::Workshop, Sounds::WOOD_CRATE_OPEN}},
        {Prop::AmmoBox, AmmoBox, Tags::METAL, seen::SMALL, {OLIVE.Shaded(1.1f)}, military},
        {Prop::WeaponCase, WeaponCase, Tags::PLASTIC, seen::SMALL, {PINE, GUNMETAL}, military},
        {Prop::FuelDrum,
         FuelDrum,
         Tags::METAL,
         seen::SMALL,
         {SIGNAL_RED.Shaded(0.8f)},
         PropOpening{LootKind::Fuel, Sounds::LOCKER_OPEN}},
        {Prop::Skip,
         Skip,
         Tags::METAL,
         seen::SMALL,
         {FADED_GREEN, FADED_BLUE},
         PropOpening{LootKind::Workshop, Sounds::LOCKER_OPEN}},
    };
}

} // namespace kelmar::content

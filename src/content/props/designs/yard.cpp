/*
 * Builds outdoor props out of simple shapes, with the ground at y = 0. Each drawing function
 * receives a `PropDraft`, reads its `color` and adds shapes to its `body`; some also add plain
 * boxes through `Solid`, which are typed in by hand and must be changed along with the shapes they
 * stand for. The functions share no state. `YardDesigns` pairs them with a tag, a range and their
 * colours.
 */
#include "content/props/designs/boxes.h"
#include "content/props/joinery.h"
#include "platform/core/random.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

void Drum(PropDraft& draft) {
    AddDrum(draft.body, draft.color, draft.color.Shaded(1.1f));
    draft.body.Add(Lathe({{DRUM_RADIUS, DRUM_HEIGHT}, {0.27f, DRUM_HEIGHT - 0.03f}, {0, DRUM_HEIGHT - 0.03f}})
                       .Without([](Vec3 /*center*/, Vec3 normal) { return normal.y < -0.95f; })
                       .TwoSided(),
                   Lerp(draft.color, RUST, 0.4f));
}

void Pallet(PropDraft& draft) {
    // Boards 0.22 apart and 0.14 wide leave gaps of 8 cm. Their undersides are at 0.135 - 0.0125 =
    // 0.1225, just above the bearers' tops at 0.122.
    Spread(-0.44f, 0.44f, 5, [&](float z) {
        draft.body.Add(Box({1.2f, 0.025f, 0.14f}).At(0, 0.135f, z), {PALE_WOOD, 0.08f});
    });
    Spread(-0.55f, 0.55f, 3, [&](float x) { draft.body.Add(Standing({0.09f, 0.122f, 1}).At(x, 0, 0), WOOD); });
}

void LoadedPallet(PropDraft& draft) {
    Pallet(draft);
    // Integer division puts two sacks in each of three layers: sacks 2 and 3 are in layer 1, at
    // 0.29 + 0.28 = 0.57. Sacks are 0.3 tall, so layers overlap by 2 cm and no gap shows.
    for (int sack = 0; sack < 6; ++sack) {
        const int layer = sack / 2;
        // The turn follows the shift, so both sacks of a layer swing together about the pallet's
        // middle and lie across the layer below.
        draft.body.Add(Box({1, 0.3f, 0.48f}, 0.08f)
                           .At(0, 0.29f + static_cast<float>(layer) * 0.28f, sack % 2 == 0 ? -0.25f : 0.25f)
                           .Turned(0, static_cast<float>(layer) * 93, 0),
                       {draft.color, 0.05f});
    }
}

void CrateStack(PropDraft& draft) {
    AddCrate(draft.body, {{-0.56f, 0, 0}}, {1.05f, 1, 1.05f}, draft.color);
    AddCrate(draft.body, {{0.58f, 0, 0}, Euler(0, 4, 0)}, {1, 1, 1}, draft.color.Shaded(0.88f));
    AddCrate(draft.body, {{-0.15f, 1, 0}, Euler(0, -12, 0)}, {0.9f, 0.8f, 0.85f}, draft.color.Shaded(1.06f));
    draft.Solid({-1.1f, 0, -0.54f}, {1.1f, 1, 0.54f});
    draft.Solid({-0.62f, 1, -0.45f}, {0.32f, 1.8f, 0.45f});
}

void CardboardBoxes(PropDraft& draft) {
    const auto box = [&](Vec3 at, float heading, Vec3 size) {
        draft.body.Within({at, Euler(0, heading, 0)}, [&] {
            draft.body.Add(Standing(size), {draft.color, 0.07f});
            // The tape is centred 0.064 below the top and is 0.14 tall, so it stands 6 mm above
            // the box. Its extra length puts it 6 mm proud at both ends too.
            draft.body.Add(Box({0.07f, 0.14f, size.z + 0.012f}).At(0, size.y - 0.064f, 0), SAND.Shaded(1.1f));
            draft.body.Add(OnFront({0.08f, 0.08f}, {0.2f, 0.17f}, size.z / 2 + 0.006f), LINEN);
        });
    };
    box({-0.3f, 0, 0}, 5, {0.6f, 0.48f, 0.55f});
    box({0.34f, 0, 0.05f}, -14, {0.5f, 0.38f, 0.5f});
    box({-0.22f, 0.48f, 0}, -20, {0.46f, 0.34f, 0.42f});
}

void Tyres(PropDraft& draft) {
    Spread(0.11f, 0.77f, 4, [&](float y) {
        // Repeating the first point closes the profile around a hole of radius 0.2. The offsets
        // are computed from `y`, not drawn at random, so the stack leans the same way each time.
        draft.body.Add(
            Lathe({{0.2f, -0.1f}, {0.33f, -0.11f}, {0.38f, 0}, {0.33f, 0.11f}, {0.2f, 0.1f}, {0.2f, -0.1f}}, 9)
                .At(std::sin(y * 9) * 0.05f, y, std::cos(y * 13) * 0.05f),
            {draft.color, 0.1f});
    });
}

void CableReel(PropDraft& draft) {
    draft.body.AddPair(Rod({0.38f, 0.72f, 0}, {0.46f, 0.72f, 0}, 0.75f, 12), {draft.color, 0.06f});
    draft.body.Add(Rod({-0.48f, 0.72f, 0}, {0.48f, 0.72f, 0}, 0.1f, 6), SOOT);
    // Each turn of cable narrows from 0.52 to 0.47 for a ridged outline. The last runs from 0.23
    // to 0.38, where the flange begins.
    Spread(-0.37f, 0.23f, 5, [&](float x) {
        draft.body.Add(Limb({x, 0.72f, 0}, {x + 0.15f, 0.72f, 0}, 0.52f, 0.47f, 9), POLYMER);
    });
}

void Pipes(PropDraft& draft) {
    // The lower centres are 1.2 apart, twice the radius, so those pipes touch. The upper centre is
    // about 1.175 from each, so it settles between them without a gap. `Painted` comes before the
    // turn because its test needs an upright axis: the normal of the inner wall points back at the
    // axis, which makes the product negative.
    for (const Vec2& at : {Vec2{-0.6f, 0.57f}, Vec2{0.6f, 0.57f}, Vec2{0, 1.58f}})
        draft.body.Add(Lathe({{0.47f, -1.5f}, {0.6f, -1.5f}, {0.6f, 1.5f}, {0.47f, 1.5f}, {0.47f, -1.5f}})
                           .Painted(draft.color.Shaded(0.45f),
                                    [](Vec3 center, Vec3 normal) { return Dot(Horizontal(center), normal) < -0.2f; })
                           .Turned(90, 0, 0)
                           .At(at.x, at.y, at.x * 0.2f),
                       draft.color);
    draft.Solid({-1.2f, 0, -1.5f}, {1.2f, 1.15f, 1.5f});
    draft.Solid({-0.58f, 1.15f, -1.5f}, {0.58f, 2.15f, 1.5f});
}

void ShippingContainer(PropDraft& draft) {
    constexpr float X = 1.22f, Y = 2.6f, Z = 3.05f;
    Model& body = draft.body;
    const Color frame = draft.color.Shaded(0.78f);
    // The far model is one box of the full outer size. The detailed shell is 7 cm narrower on each
    // long side, which leaves room for the ribs.
    draft.far.Add(Standing({X * 2, Y, Z * 2}), draft.color.Shaded(0.93f));
    body.Add(Standing({X * 2 - 0.14f, Y - 0.02f, Z * 2 - 0.1f}), draft.color.Shaded(0.88f));
    AddLegs(body, X - 0.08f, Z - 0.08f, 0.16f, Y, frame);
    for (const float y : {0.08f, Y - 0.085f}) {
        body.AddPair(Box({0.14f, 0.16f, Z * 2 - 0.3f}).At(X - 0.075f, y, 0), frame);
        for (const float z : {-Z + 0.075f, Z - 0.075f}) body.Add(Box({X * 2 - 0.3f, 0.16f, 0.14f}).At(0, y, z), frame);
    }
    // Only the front and the two slanted faces survive, as the back, top and bottom have a
    // `normal.x` of 0 or less. On the long sides the open ends, at 0.15 and 2.45, are hidden by
    // the rails.
    const Shape rib = ExtrudePlan({{0, -0.13f}, {0.06f, -0.07f}, {0.06f, 0.07f}, {0, 0.13f}}, Y - 0.3f)
                          .Without([](Vec3 /*center*/, Vec3 normal) { return normal.x < 0.1f; })
                          .At(0, 0.15f, 0);
    Spread(-2.66f, 2.66f, 14, [&](float z) { body.AddPair(rib.At(X - 0.07f, 0, z), {draft.color, 0.05f}); });
    Spread(-0.8f, 0.8f, 5, [&](float x) { body.Add(rib.Turned(0, 90, 0).At(x, 0, 0.05f - Z), draft.color); });
    body.Add(OnFront({-0.012f, 0.16f}, {0.012f, Y - 0.16f}, Z - 0.04f), SOOT);
    for (const float x : {0.25f, 0.75f})
        body.AddPair(Wire({x, 0.1f, Z - 0.02f}, {x, Y - 0.1f, Z - 0.02f}, 0.025f), STEEL);
    body.AddPair(Box({0.3f, 0.04f, 0.03f}).At(0.38f, 1.1f, Z - 0.02f), STEEL);
    body.AddPair(OnSide({1.5f, 1.9f}, {2.6f, 2.2f}, X), LINEN.Shaded(0.9f));
    draft.Solid({-X, 0, -Z}, {X, Y, Z});
}

void Generator(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Standing({1.5f, 0.12f, 0.8f}), CHARCOAL)
        .Add(Box({1.4f, 0.82f, 0.74f}, 0.05f).At(0, 0.53f, 0), draft.color);
    Spread(0.3f, 0.72f, 5, [&](float y) { body.Add(Box({0.55f, 0.04f, 0.76f}).At(-0.3f, y, 0), SOOT); });
    // The case ends at z = 0.37, the panel is at 0.377 and the dials are at 0.384. Surfaces at
    // equal depth would flicker.
    body.Add(OnFront({0.15f, 0.48f}, {0.58f, 0.82f}, 0.377f), CHARCOAL);
    for (const float x : {0.27f, 0.46f})
        body.Add(DiscOnFront({x, 0.7f}, 0.06f, 0.384f), LINEN)
            .Add(DiscOnFront({x, 0.55f}, 0.025f, 0.384f, 6), SIGNAL_RED);
    body.Add(Tube({{-0.45f, 0.9f, -0.15f}, {-0.45f, 1.25f, -0.15f}, {-0.58f, 1.34f, -0.15f}}, 0.045f, 5), RUST);
    body.Add(Cylinder(0.07f, 0.05f, 6).At(0.4f, 0.94f, 0), CHARCOAL);
    draft.Solid({-0.75f, 0, -0.4f}, {0.75f, 0.94f, 0.4f});
}

void Tent(PropDraft& draft) {
    constexpr float Z = 2.3f;
    Model& body = draft.body;
    // `sag` pulls in the three upper points but not the feet, so the hem stays on the ground. At
    // 0.09 the ridge drops from 2.4 to 2.31. `Bridge` joins the hoops, so keep their point counts
    // equal.
    const auto hoop = [](float z, float sag) {
        return std::vector<Vec3>{{-1.8f, 0, z},
                                 {-1.65f + sag, 1.4f - sag, z},
                                 {0, 2.4f - sag, z},
                                 {1.65f - sag, 1.4f - sag, z},
                                 {1.8f, 0, z}};
    };
    body.Add(Bridge({hoop(-Z, 0), hoop(-Z / 2, 0.09f), hoop(0, 0), hoop(Z / 2, 0.09f), hoop(Z, 0)}),
             {draft.color, 0.04f});
    body.Add(Facing({{-0.5f, 0, Z + 0.012f}, {0.5f, 0, Z + 0.012f}, {0, 1.95f, Z + 0.012f}}, FORWARD), SOOT);
    body.AddPair(Facing({{0.5f, 0, Z + 0.02f}, {0.85f, 0.7f, Z + 0.12f}, {0, 1.95f, Z + 0.02f}}, FORWARD),
                 draft.color.Shaded(1.2f));
    for (const float z : {-Z, 0.0f, Z}) body.AddPair(Wire({1.65f, 1.4f, z}, {2.35f, 0, z}, 0.014f), CANVAS);
    for (const float z : {-Z, Z}) body.Add(Wire({0, 2.3f, z}, {0, 2.6f, z}, 0.035f), WOOD);
    draft.Solid({-1.75f, 0, -Z}, {1.75f, 1.5f, Z});
    draft.Solid({-0.8f, 1.5f, -Z}, {0.8f, 2.2f, Z});
}

void Rubble(PropDraft& draft) {
    // The fixed seed repeats the same heap in every colour. All blocks draw from one sequence, so
    // an added or moved draw changes every later block.
    RandomGenerator random(5);
    draft.body.Add(Rock({1.25f, 0.26f, 1.05f}, 2, 0), {CONCRETE.Shaded(0.85f), 0.08f});
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = random.InsideUnitCircle() * 1.15f;
        // Blocks lie lower towards the edge: 0.3 high in the middle, but 0.3 - 1.15 * 0.2 = 0.07
        // at the rim.
        draft.body.Add(Box(i % 3 == 0 ? Vec3{0.6f, 0.12f, 0.45f} : Vec3{0.28f, 0.1f, 0.14f})
                           .Turned(Euler(random.InsideUnitSphere() * Vec3{35, 180, 35}))
                           .At(at.x, 0.3f - Length(at) * 0.2f, at.y),
                       {i % 3 == 0 ? CONCRETE : draft.color, 0.08f});
    }
    draft.body.Add(Beam({-0.9f, 0.1f, 0.5f}, {0.5f, 0.55f, -0.2f}, {0.14f, 0.06f}), WEATHERED_WOOD);
}

void BodyBag(PropDraft& draft) {
    // The centre is at only 0.8 of the vertical radius, so the underside dips slightly below the
    // ground and the bag seems to lie heavily on it.
    const auto ring = [](float z, float width, float height) {
        return Ring{.center = {0, height * 0.8f, z}, .radii = {width, height}};
    };
    draft.body.Add(Loft({ring(-0.95f, 0.08f, 0.05f), ring(-0.8f, 0.15f, 0.13f), ring(-0.62f, 0.14f, 0.09f),
                         ring(-0.48f, 0.29f, 0.15f), ring(0.1f, 0.24f, 0.13f), ring(0.7f, 0.15f, 0.08f),
                         ring(0.84f, 0.16f, 0.16f), ring(0.93f, 0.12f, 0.1f)},
                        {.section = Round(6), .axis = FORWARD}),
                   {draft.color, 0.06f});
    for (const auto& [z, size] : {std::pair{-0.2f, Vec2{0.56f, 0.26f}}, {0.5f, Vec2{0.38f, 0.19f}}})
        draft.body.Add(ExtrudeFront(Round(6), 0.04f).Scaled({size * 0.53f, 1}).At(0, size.y * 0.43f, z), LEATHER);
}

} // namespace

// The tag may be null, as for `Rubble` and `BodyBag`.
std::vector<PropDesign> YardDesigns() {
    return {
        {Prop::Drum, Drum, Tags::METAL, seen::SMALL, {DENIM, RUST, OLIVE, MUSTARD}},
        {Prop::Pallet, Pallet, Tags::WOOD, seen::SMALL, {PALE_WOOD}},
        {Prop::LoadedPallet, LoadedPallet, Tags::PAPER, seen::SMALL, {CANVAS, CARDBOARD}},
        {Prop::CrateStack, CrateStack, Tags::WOOD, seen::LARGE, {WEATHERED_WOOD.Shaded(1.15f), WOOD}},
        {Prop::CardboardBoxes, CardboardBoxes, Tags::PAPER, seen::INDOORS, {CARDBOARD}},
        {Prop::Tyres, Tyres, Tags::PLASTIC, seen::SMALL, {POLYMER}},
        {Prop::CableReel, CableReel, Tags::WOOD, seen::LARGE, {PALE_WOOD}},
        {Prop::Pipes, Pipes, Tags::CONCRETE, seen::LARGE, {CONCRETE}},
        {Prop::ShippingContainer,
         ShippingContainer,
         Tags::METAL,
         seen::ALWAYS,
         {FADED_RED, FADED_BLUE, FADED_GREEN, AUTUMN, STEEL}},
        {Prop::Generator, Generator, Tags::METAL, seen::SMALL, {MUSTARD, OLIVE}},
        {Prop::Tent, Tent, Tags::PAPER, seen::ALWAYS, {Lerp(OLIVE, KHAKI, 0.35f), CANVAS}},
        {Prop::Rubble, Rubble, nullptr, seen::SMALL, {BRICK, CONCRETE}},
        {Prop::BodyBag, BodyBag, nullptr, seen::SMALL, {CANVAS, GUNMETAL}},
    };
}

} // namespace kelmar::content

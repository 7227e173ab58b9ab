#include "content/props/designs/roadside.h"

#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

void Sandbags(PropDraft& draft) {
    const auto ring = [](float x, float girth) {
        return Ring{.center = RIGHT * x, .radii = Vec2{0.15f, 0.3f} * girth};
    };
    const Shape bag = Loft({ring(-0.29f, 0.6f), ring(-0.17f, 1), ring(0.17f, 1), ring(0.29f, 0.6f)},
                           {.section = Round(6), .across = FORWARD})
                          .Scaled({1, 0.52f, 1.9f});
    uint32_t seed = 0;
    for (int row = 0; row < 4; ++row) {
        const float reach = row % 2 == 0 ? 0.82f : 0.55f;
        Spread(-reach, reach, 4 - row % 2, [&](float x) {
            ++seed;
            draft.body.Add(bag.Roughened(0.015f, seed).At(x, 0.12f + static_cast<float>(row) * 0.245f, 0),
                           draft.color.Shaded(0.9f + static_cast<float>(seed % 3) * 0.08f));
        });
    }
    draft.far.Add(Standing({2.2f, 0.98f, 0.55f}).Tapered({0.75f, 0.8f}), draft.color.Shaded(0.9f));
}

/// Slanting bars on both faces of something `depth` thick.
void AddStripes(Model& model, float reach, float low, float high, float depth, int count, Color color) {
    const float width = reach / static_cast<float>(count), slant = (high - low) * 0.6f;
    for (const float z : {-depth / 2 - 0.008f, depth / 2 + 0.008f})
        Spread(-reach, reach - width - slant, count, [&](float x) {
            model.Add(Facing({{x, low, z}, {x + width, low, z}, {x + width + slant, high, z}, {x + slant, high, z}},
                             FORWARD * z),
                      color);
        });
}

void Barrier(PropDraft& draft) {
    draft.body.Add(ExtrudeSide({{-0.3f, 0},
                                {-0.3f, 0.12f},
                                {-0.12f, 0.38f},
                                {-0.12f, 0.85f},
                                {0.12f, 0.85f},
                                {0.12f, 0.38f},
                                {0.3f, 0.12f},
                                {0.3f, 0}},
                               2.4f, 0.025f),
                   CONCRETE);
    AddStripes(draft.body, 1.12f, 0.52f, 0.76f, 0.24f, 4, draft.color);
}

void RoadBlock(PropDraft& draft) {
    for (const float y : {0.5f, 0.92f}) {
        draft.body.Add(Box({2.2f, 0.22f, 0.04f}).At(0, y, 0), LINEN);
        AddStripes(draft.body, 1.08f, y - 0.11f, y + 0.11f, 0.04f, 4, draft.color);
    }
    for (const float z : {-0.35f, 0.35f})
        draft.body.AddPair(Beam({0.9f, 0, z}, {0.9f, 1.08f, z * 0.12f}, {0.07f, 0.05f}), WEATHERED_WOOD);
}

void TankTrap(PropDraft& draft) {
    for (const float turn : {0.0f, 120.0f, 240.0f})
        for (const Vec2& flange : {Vec2{0.17f, 0.04f}, Vec2{0.04f, 0.17f}})
            draft.body.Add(Beam({0.05f, 0, -0.8f}, {0.05f, 1.15f, 0.8f}, flange).Turned(0, turn, 0),
                           {draft.color, 0.08f});
    draft.Solid({-0.5f, 0, -0.5f}, {0.5f, 1.05f, 0.5f});
}

void TrafficCone(PropDraft& draft) {
    draft.body.Add(Standing({0.38f, 0.04f, 0.38f}), CHARCOAL);
    draft.body.Add(Lathe({{0.14f, 0.04f}, {0.095f, 0.28f}, {0.068f, 0.43f}, {0.03f, 0.64f}}, 8)
                       .Painted(LINEN, [](Vec3 center, Vec3 /*normal*/) { return std::abs(center.y - 0.35f) < 0.05f; }),
                   draft.color);
}

/// A red one warns; any other points the way.
void RoadSign(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Cylinder(0.035f, 2.6f, 5), STEEL);
    if (draft.color == FADED_RED) {
        body.Add(ExtrudeFront(Round(3), 0.02f).Scaled({0.52f, 0.52f, 1}).At(0, 2.25f, 0.045f),
                 SIGNAL_RED.Shaded(0.85f));
        body.Add(DiscOnFront({0, 2.25f}, 0.36f, 0.062f, 3), LINEN);
        body.Add(OnFront({-0.025f, 2.22f}, {0.025f, 2.43f}, 0.07f), SOOT)
            .Add(DiscOnFront({0, 2.15f}, 0.033f, 0.07f, 6), SOOT);
    } else {
        body.Add(ExtrudeFront(Round(12), 0.02f).Scaled({0.38f, 0.38f, 1}).At(0, 2.3f, 0.045f), draft.color);
        body.Add(OnFront({-0.05f, 2.05f}, {0.05f, 2.35f}, 0.062f), LINEN)
            .Add(DiscOnFront({0, 2.41f}, 0.17f, 0.062f, 3), LINEN);
    }
    draft.Solid({-0.05f, 0, -0.05f}, {0.05f, 2.6f, 0.05f});
}

void LampPost(PropDraft& draft) {
    draft.body.Add(Lathe({{0.14f, -0.3f}, {0.13f, 0.9f}, {0.08f, 1}, {0.055f, 5.6f}}, 6), draft.color);
    draft.body.Add(Tube({{0, 5.6f, 0}, {0, 6.1f, 0.15f}, {0, 6.4f, 0.6f}, {0, 6.45f, 1.2f}}, 0.048f, 4), draft.color);
    draft.body.Add(Box({0.32f, 0.14f, 0.75f}).Tapered({0.6f, 0.85f}).At(0, 6.46f, 1.5f), draft.color);
    draft.body.Add(Box({0.24f, 0.07f, 0.5f}).At(0, 6.36f, 1.55f), LINEN.Shaded(1.2f));
    draft.Solid({-0.11f, 0, -0.11f}, {0.11f, 5.6f, 0.11f});
}

void PowerPole(PropDraft& draft) {
    draft.body.Add(Limb(UP * -0.5f, UP * 8.55f, 0.16f, 0.1f, 6), {draft.color, 0.06f});
    draft.body.Add(Box({2, 0.12f, 0.1f}).At(0, 7.72f, 0.1f), draft.color);
    draft.body.AddPair(Wire({0, 6.9f, 0.1f}, {0.7f, 7.7f, 0.1f}, 0.03f), IRON);
    for (const Vec3& top : INSULATORS) draft.body.Add(Limb(top - UP * 0.2f, top, 0.075f, 0.04f, 4), LINEN);
    draft.Solid({-0.14f, 0, -0.14f}, {0.14f, 8.5f, 0.14f});
}

} // namespace

std::vector<PropDesign> RoadsideDesigns() {
    return {
        {Prop::Sandbags, Sandbags, Tags::SAND, seen::LARGE, {KHAKI}},
        {Prop::Barrier, Barrier, Tags::CONCRETE, seen::LARGE, {MUSTARD, FADED_RED}},
        {Prop::RoadBlock, RoadBlock, Tags::WOOD, seen::LARGE, {SIGNAL_RED.Shaded(0.85f)}},
        {Prop::TankTrap, TankTrap, Tags::METAL, seen::LARGE, {Lerp(RUST, GUNMETAL, 0.45f)}},
        {Prop::TrafficCone, TrafficCone, nullptr, seen::SMALL, {SIGNAL_ORANGE}},
        {Prop::RoadSign, RoadSign, Tags::METAL, seen::LARGE, {FADED_RED, SIGNAL_BLUE.Shaded(0.75f)}},
        {Prop::LampPost, LampPost, Tags::METAL, seen::ALWAYS, {IRON}},
        {Prop::PowerPole, PowerPole, Tags::WOOD, seen::ALWAYS, {Lerp(BARK, WEATHERED_WOOD, 0.4f)}},
    };
}

} // namespace kelmar::content

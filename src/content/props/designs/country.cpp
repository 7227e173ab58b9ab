#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "platform/core/random.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

constexpr Color STRAW = Color::Hex(0xc4ab62);

void HayBale(PropDraft& draft) {
    // Its ends are stepped, to show how it was rolled.
    const Shape half = Lathe({{0.75f, 0},
                              {0.75f, 0.26f},
                              {0.75f, 0.3f},
                              {0.75f, 0.52f},
                              {0.66f, 0.6f},
                              {0.5f, 0.58f},
                              {0.42f, 0.62f},
                              {0.26f, 0.58f},
                              {0.18f, 0.63f},
                              {0, 0.6f}},
                             11)
                           .Painted(draft.color.Shaded(0.7f), [](Vec3 center, Vec3 normal) {
                               return std::abs(center.y - 0.28f) < 0.01f || Dot(Horizontal(center), normal) < -0.02f;
                           });
    draft.body.AddPair(half.Turned(0, 0, -90).At(0, 0.7f, 0), {draft.color, 0.06f});
    draft.far.Add(Rod({-0.6f, 0.7f, 0}, {0.6f, 0.7f, 0}, 0.75f, 8), draft.color);
}

void HayStack(PropDraft& draft) {
    uint32_t seed = 0;
    for (int row = 0; row < 3; ++row) {
        const float reach = static_cast<float>(2 - row) * 0.34f;
        Spread(-reach, reach, 3 - row, [&](float x) {
            const Vec3 at{x, 0.23f + static_cast<float>(row) * 0.45f, static_cast<float>(++seed % 3) * 0.05f - 0.05f};
            draft.body.Add(Box({0.65f, 0.45f, 1.1f}, 0.05f).Roughened(0.012f, seed).At(at), {draft.color, 0.07f});
            for (const float z : {-0.27f, 0.27f})
                draft.body.Add(Box({0.67f, 0.47f, 0.025f}).At(at + FORWARD * z), WOOD);
        });
        draft.Solid({-reach - 0.33f, 0, -0.55f}, {reach + 0.33f, static_cast<float>(row + 1) * 0.45f, 0.55f});
    }
}

void WoodPile(PropDraft& draft) {
    RandomGenerator random(8);
    for (int row = 0; row < 4; ++row) {
        const float reach = row % 2 == 0 ? 0.72f : 0.58f, y = 0.14f + static_cast<float>(row) * 0.245f;
        Spread(-reach, reach, 6 - row % 2, [&](float x) {
            const float shift = random.Range(-0.06f, 0.06f);
            AddLog(draft.body, {x, y, shift - 0.38f}, {x, y, shift + 0.38f}, random.Range(0.125f, 0.155f), 6);
        });
    }
    AddLegs(draft.body, 0.9f, 0.22f, 0.07f, 1.1f, draft.color);
}

void Well(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Lathe({{0.55f, 0.3f},
                    {0.55f, 0.85f},
                    {0.8f, 0.85f},
                    {0.8f, 0.7f},
                    {0.75f, 0.7f},
                    {0.76f, 0.35f},
                    {0.78f, -0.2f},
                    {0.55f, -0.2f},
                    {0.55f, 0.3f}}),
             {ROCK, 0.12f});
    body.Add(Cylinder(0.57f, 0.5f), WATER.Shaded(0.4f));
    body.AddPair(Post(0.72f, 0, 0.11f, 2.15f), DARK_WOOD);
    AddLog(body, {-0.68f, 1.45f, 0}, {0.68f, 1.45f, 0}, 0.09f);
    body.Add(Tube({{0.7f, 1.45f, 0}, {0.9f, 1.45f, 0}, {0.9f, 1.22f, 0}, {1.05f, 1.22f, 0}}, 0.02f, 3), IRON);
    body.Add(Wire({0, 1.45f, 0.09f}, {0, 1.1f, 0.09f}, 0.015f), CANVAS)
        .Add(Limb({0, 0.88f, 0.09f}, {0, 1.12f, 0.09f}, 0.1f, 0.14f, 7), STEEL);
    for (const float z : {-0.8f, 0.8f}) body.Add(Beam({0, 2.32f, 0}, {0, 1.82f, z}, {1.9f, 0.06f}), draft.color);
    draft.Solid({-0.74f, 0, -0.74f}, {0.74f, 0.85f, 0.74f});
}

void AddGrave(Model& body) {
    body.Add(Box({0.7f, 0.2f, 1.35f}).Tapered({0.7f, 0.85f}).At(0, 0.02f, 0.2f), SOIL);
}

void Gravestone(PropDraft& draft) {
    AddGrave(draft.body);
    draft.body.Within({{0, 0, -0.6f}, Euler(-3, 0, 2)}, [&] {
        draft.body.Add(ExtrudeFront(Joined({{{-0.3f, -0.1f}, {0.3f, -0.1f}}, Arc({0, 0.68f}, 0.3f, 0, 180, 5)}), 0.14f),
                       draft.color);
        draft.body.Add(Box({0.76f, 0.24f, 0.28f}), draft.color.Shaded(0.85f));
        AddCross(draft.body, {0, 0.75f}, 0.2f, 0.077f, draft.color.Shaded(0.55f));
        for (const float y : {0.36f, 0.48f})
            draft.body.Add(OnFront({-y * 0.4f, y}, {y * 0.4f, y + 0.035f}, 0.077f), draft.color.Shaded(0.55f));
    });
    draft.Solid({-0.32f, 0, -0.7f}, {0.32f, 0.95f, -0.5f});
}

void GraveCross(PropDraft& draft) {
    AddGrave(draft.body);
    draft.body.Within({{0, -0.1f, -0.6f}, Euler(2, 0, -4)}, [&] {
        draft.body.Add(Post(0, 0, 0.13f, 1.4f), draft.color)
            .Add(Box({0.7f, 0.13f, 0.11f}).At(0, 1.03f, 0), draft.color);
        draft.body.Add(Standing({0.4f, 0.28f, 0.34f}).Tapered({0.75f, 0.75f}), ROCK);
    });
    draft.Solid({-0.1f, 0, -0.7f}, {0.1f, 1.3f, -0.5f});
}

/// Mossy on top. Each colour has its own lumps.
void AddRock(PropDraft& draft, Vec3 at, Vec3 radii, int detail) {
    const auto seed = static_cast<uint32_t>(draft.color.r * 100 + radii.x * 10);
    const auto isMossy = [&](Vec3 center, Vec3 normal) {
        return normal.y + 0.25f * Noise({center.x, center.z}, seed) > 0.92f;
    };
    draft.body.Add(Rock(radii, seed, detail, 0.26f).Painted(Lerp(draft.color, MOSS, 0.65f), isMossy).At(at),
                   {draft.color, 0.07f});
    draft.isSolidAsShown = true;
}

void Stone(PropDraft& draft) {
    AddRock(draft, {0, 0.07f, 0}, {0.3f, 0.2f, 0.25f}, 0);
    AddRock(draft, {0.3f, 0.03f, 0.18f}, {0.14f, 0.1f, 0.12f}, 0);
}

void Boulder(PropDraft& draft) {
    AddRock(draft, {0, 0.4f, 0}, {1.1f, 0.95f, 0.95f}, 1);
    AddRock(draft, {0.85f, 0.12f, 0.55f}, {0.5f, 0.42f, 0.48f}, 0);
}

void Crag(PropDraft& draft) {
    AddRock(draft, {0, 1.4f, 0}, {2.3f, 3.6f, 2.1f}, 1);
    AddRock(draft, {1.9f, 0.6f, 0.6f}, {1.7f, 2.3f, 1.8f}, 1);
    AddRock(draft, {-2, 0.3f, 0.7f}, {1.5f, 1.6f, 1.6f}, 0);
}

void Stump(PropDraft& draft) {
    draft.body.Add(Lathe({{0.5f, -0.2f}, {0.33f, 0.14f}, {0.29f, 0.5f}}, 8).Roughened(0.025f), {draft.color, 0.1f});
    draft.body.Add(Cylinder(0.25f, 0.03f, 8).At(0, 0.5f, 0), PALE_WOOD)
        .Add(Cylinder(0.12f, 0.037f, 6).At(0, 0.5f, 0), WOOD);
    draft.Solid({-0.3f, 0, -0.3f}, {0.3f, 0.53f, 0.3f});
}

void FallenTrunk(PropDraft& draft) {
    AddLog(draft.body, {-2.2f, 0.26f, 0}, {2.2f, 0.22f, 0}, 0.31f);
    draft.body.Add(Limb({0.6f, 0.4f, 0}, {1.1f, 1.1f, 0.25f}, 0.1f, 0.05f, 5), draft.color)
        .Add(Limb({-0.9f, 0.35f, 0}, {-0.6f, 0.7f, -0.55f}, 0.09f, 0.05f, 5), draft.color);
    draft.body.Add(Rock({0.7f, 0.12f, 0.24f}, 1, 0).At(-0.6f, 0.48f, 0.03f), MOSS);
    draft.Solid({-2.2f, 0, -0.3f}, {2.2f, 0.54f, 0.3f});
}

} // namespace

std::vector<PropDesign> CountryDesigns() {
    const std::vector rocks{ROCK, Lerp(ROCK, SAND, 0.25f), Lerp(ROCK, SLATE, 0.3f)};
    return {
        {Prop::HayBale, HayBale, Tags::PAPER, seen::ALWAYS, {STRAW}},
        {Prop::HayStack, HayStack, Tags::PAPER, seen::SMALL, {STRAW}},
        {Prop::WoodPile, WoodPile, Tags::WOOD, seen::SMALL, {WEATHERED_WOOD}},
        {Prop::Well, Well, Tags::CONCRETE, seen::LARGE, {ROOF_TILE}},
        {Prop::Gravestone, Gravestone, Tags::CONCRETE, seen::SMALL, {CONCRETE, ROCK, SLATE.Shaded(1.2f)}},
        {Prop::GraveCross, GraveCross, Tags::CONCRETE, seen::SMALL, {CONCRETE, WEATHERED_WOOD}},
        {Prop::Stone, Stone, nullptr, seen::SMALL, rocks},
        {Prop::Boulder, Boulder, Tags::CONCRETE, seen::LARGE, rocks},
        {Prop::Crag, Crag, Tags::CONCRETE, seen::ALWAYS, rocks},
        {Prop::Stump, Stump, Tags::WOOD, seen::SMALL, {BARK}},
        {Prop::FallenTrunk, FallenTrunk, Tags::WOOD, seen::SMALL, {BARK}},
    };
}

} // namespace kelmar::content

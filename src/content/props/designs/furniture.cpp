#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "platform/core/random.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

constexpr std::array GOODS{FADED_RED, DENIM, MUSTARD, FADED_GREEN, LINEN, LEATHER, CARDBOARD};

/// A row of books or boxes from -`reach` to `reach`, with gaps.
void AddRow(Model& model, RandomGenerator& random, float y, float reach, Vec3 largest) {
    for (float x = -reach; x + largest.x < reach;) {
        const Vec3 size = largest * Vec3{random.Range(0.55f, 1.0f), random.Range(0.65f, 1.0f), 1};
        if (random.Chance(0.75f))
            model.Add(Standing(size)
                          .Without([](Vec3 /*center*/, Vec3 normal) { return normal.y < 0; })
                          .At(x + size.x / 2, y, 0),
                      random.Pick(GOODS));
        x += size.x + largest.x * 0.12f;
    }
}

void Table(PropDraft& draft) {
    draft.body.Add(Box({1.4f, 0.05f, 0.85f}, 0.012f).At(0, 0.755f, 0), draft.color);
    draft.body.Add(Box({1.24f, 0.09f, 0.69f}).At(0, 0.69f, 0), draft.color.Shaded(0.8f));
    AddLegs(draft.body, 0.6f, 0.33f, 0.07f, 0.73f, draft.color.Shaded(0.9f));
    draft.body.Add(OnTop({-0.69f, -0.16f}, {0.69f, 0.16f}, 0.786f), LINEN);
    draft.body.Add(Lathe({{0.06f, 0}, {0.13f, 0.06f}, {0, 0.03f}}, 7).At(0.15f, 0.786f, 0), FADED_BLUE);
}

void Chair(PropDraft& draft) {
    draft.body.Add(Box({0.44f, 0.04f, 0.44f}).At(0, 0.45f, 0), draft.color);
    draft.body.AddPair(Post(0.19f, 0.19f, 0.04f, 0.44f), draft.color)
        .AddPair(Post(0.19f, -0.19f, 0.045f, 0.93f), draft.color);
    for (const float y : {0.68f, 0.86f}) draft.body.Add(Box({0.36f, 0.09f, 0.025f}).At(0, y, -0.19f), draft.color);
}

void AddBedding(Model& model, float y, float width, Color blanket) {
    model.Add(Box({width, 0.16f, 1.95f}).At(0, y, 0), CANVAS);
    model.Add(Box({width + 0.05f, 0.2f, 1.35f}, 0.04f).At(0, y + 0.01f, 0.31f), blanket);
    model.Add(Box({width * 0.62f, 0.12f, 0.36f}, 0.045f).Turned(0, 5, 0).At(0, y + 0.13f, -0.72f), LINEN);
}

void Bed(PropDraft& draft) {
    draft.body.Add(Box({1.04f, 0.14f, 2}).At(0, 0.27f, 0), WOOD);
    for (const auto& [z, height] : {std::pair{-1.01f, 0.92f}, {1.01f, 0.62f}}) {
        draft.body.AddPair(Post(0.51f, z, 0.07f, height), WOOD.Shaded(0.9f));
        draft.body.Add(BoxBetween({-0.5f, 0.22f, z - 0.02f}, {0.5f, height - 0.06f, z + 0.02f}), WOOD);
    }
    AddBedding(draft.body, 0.42f, 0.96f, draft.color);
    draft.Solid({-0.55f, 0, -1.05f}, {0.55f, 0.55f, 1.05f});
}

void BunkBed(PropDraft& draft) {
    AddLegs(draft.body, 0.45f, 1, 0.05f, 1.75f, IRON);
    for (const float y : {0.42f, 1.38f}) {
        draft.body.Add(Box({0.92f, 0.05f, 2}).At(0, y - 0.1f, 0), IRON);
        AddBedding(draft.body, y, 0.82f, draft.color);
    }
    for (const float y : {0.7f, 1.0f, 1.7f})
        for (const float z : {-1.0f, 1.0f}) draft.body.Add(Wire({-0.45f, y, z}, {0.45f, y, z}, 0.022f), IRON);
}

void AddSeats(PropDraft& draft, int seats) {
    const float half = static_cast<float>(seats) * 0.29f;
    draft.body.Add(BoxBetween({-half, 0.07f, -0.4f}, {half, 0.3f, 0.38f}), draft.color.Shaded(0.8f));
    draft.body.Add(BoxBetween({-half - 0.05f, 0.2f, -0.44f}, {half + 0.05f, 0.88f, -0.2f}, 0.07f), draft.color);
    draft.body.AddPair(BoxBetween({half, 0.07f, -0.42f}, {half + 0.19f, 0.62f, 0.42f}, 0.06f), draft.color);
    Spread(0.29f - half, half - 0.29f, seats, [&](float x) {
        draft.body.Add(Box({0.57f, 0.17f, 0.64f}, 0.05f).At(x, 0.38f, 0.11f), draft.color.Shaded(1.12f));
    });
    AddLegs(draft.body, half + 0.08f, 0.33f, 0.06f, 0.07f, DARK_WOOD);
}

void Bookcase(PropDraft& draft) {
    RandomGenerator random(2);
    AddHollow(draft.body, draft.body, {-0.5f, 0, -0.16f}, {0.5f, 1.85f, 0.16f}, FORWARD, draft.color,
              draft.color.Shaded(0.45f));
    Spread(0.08f, 1.42f, 4, [&](float y) {
        draft.body.Add(Box({0.94f, 0.035f, 0.29f}).At(0, y, 0.01f), draft.color);
        AddRow(draft.body, random, y + 0.017f, 0.46f, {0.13f, 0.32f, 0.22f});
    });
}

void Shelves(PropDraft& draft) {
    RandomGenerator random(static_cast<uint64_t>(draft.color.b * 100));
    AddLegs(draft.body, 0.88f, 0.23f, 0.045f, 2, draft.color);
    Spread(0.15f, 1.65f, 4, [&](float y) {
        draft.body.Add(Box({1.78f, 0.04f, 0.48f}).At(0, y, 0), STEEL);
        AddRow(draft.body, random, y + 0.02f, 0.85f, {0.36f, 0.33f, 0.36f});
    });
}

void Stove(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Standing({0.62f, 0.88f, 0.58f}, 0.02f), draft.color)
        .Add(Box({0.62f, 0.14f, 0.04f}).At(0, 0.95f, -0.27f), draft.color);
    body.Add(OnFront({-0.22f, 0.26f}, {0.22f, 0.58f}, 0.297f), SOOT)
        .Add(Box({0.46f, 0.025f, 0.04f}).At(0, 0.66f, 0.31f), STEEL);
    Spread(-0.2f, 0.2f, 4, [&](float x) { body.Add(DiscOnFront({x, 0.79f}, 0.028f, 0.297f, 6), CHARCOAL); });
    for (const float z : {-0.11f, 0.14f}) body.AddPair(DiscOnFront({0.15f, -z}, 0.1f, 0.887f).Turned(-90, 0, 0), SOOT);
    body.Add(Cylinder(0.11f, 0.14f, 8).At(0.15f, 0.89f, -0.11f), STEEL);
}

void Sink(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Standing({0.86f, 0.72f, 0.52f}), draft.color.Shaded(0.85f));
    body.AddPair(OnFront({0.01f, 0.1f}, {0.41f, 0.69f}, 0.267f), draft.color)
        .AddPair(Box({0.025f, 0.08f, 0.04f}).At(0.06f, 0.58f, 0.28f), BRASS);
    AddHollow(body, body, {-0.45f, 0.72f, -0.28f}, {0.45f, 0.9f, 0.3f}, UP, SNOW, STEEL);
    body.Add(Tube({{0, 0.88f, -0.26f}, {0, 1.12f, -0.26f}, {0, 1.17f, -0.15f}, {0, 1.08f, -0.06f}}, 0.018f, 4), CHROME);
    body.AddPair(Box({0.05f, 0.05f, 0.04f}).At(0.1f, 0.925f, -0.26f), CHROME);
}

void Television(PropDraft& draft) {
    Model& body = draft.body;
    AddLegs(body, 0.4f, 0.17f, 0.04f, 0.2f, DARK_WOOD);
    AddHollow(body, body, {-0.47f, 0.2f, -0.22f}, {0.47f, 0.48f, 0.22f}, FORWARD, draft.color, SOOT);
    body.Add(Box({0.7f, 0.52f, 0.42f}, 0.03f).At(0, 0.74f, 0), CHARCOAL)
        .Add(Box({0.48f, 0.4f, 0.06f}, 0.025f).At(0.06f, 0.74f, 0.2f), GLASS.Shaded(0.7f));
    for (const float y : {0.76f, 0.87f}) body.Add(DiscOnFront({-0.26f, y}, 0.035f, 0.217f, 6), STEEL);
    body.AddPair(Wire({0, 1, -0.05f}, {0.2f, 1.32f, -0.05f}, 0.008f), STEEL);
}

void Rug(PropDraft& draft) {
    draft.body.Add(OnTop({-1.2f, -0.8f}, {1.2f, 0.8f}, 0.012f), draft.color.Shaded(1.2f));
    draft.body.Add(OnTop({-1.06f, -0.66f}, {1.06f, 0.66f}, 0.017f), CANVAS)
        .Add(OnTop({-1, -0.6f}, {1, 0.6f}, 0.022f), draft.color);
    for (const float x : {-0.62f, 0.0f, 0.62f})
        draft.body.Add(OnTop({-0.2f, -0.2f}, {0.2f, 0.2f}, 0.027f).Turned(0, 45, 0).Scaled({1, 1, 1.5f}).At(x, 0, 0),
                       MUSTARD);
}

void Counter(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Standing({1.9f, 0.95f, 0.58f}), draft.color)
        .Add(Box({2, 0.05f, 0.7f}, 0.012f).At(0, 0.975f, 0), PALE_WOOD);
    Spread(-0.62f, 0.62f, 3, [&](float x) {
        body.Add(OnFront({x - 0.25f, 0.15f}, {x + 0.25f, 0.83f}, 0.297f), draft.color.Shaded(0.8f));
    });
    body.Add(
        ExtrudeSide({{-0.2f, 1}, {-0.2f, 1.08f}, {0.05f, 1.22f}, {0.18f, 1.22f}, {0.18f, 1}}, 0.38f).At(0.55f, 0, 0),
        STEEL);
    body.Add(Box({0.24f, 0.1f, 0.06f}).At(0.55f, 1.27f, 0.12f), CHARCOAL);
    draft.Solid({-1, 0, -0.35f}, {1, 1, 0.35f});
}

void Bench(PropDraft& draft) {
    for (const float z : {-0.12f, 0.03f, 0.18f})
        draft.body.Add(Box({1.7f, 0.04f, 0.13f}).At(0, 0.45f, z), {draft.color, 0.06f});
    for (const float y : {0.64f, 0.81f})
        draft.body.Add(Box({1.7f, 0.13f, 0.035f}).At(0, y, -0.21f), {draft.color, 0.06f});
    draft.body.AddPair(Post(0.7f, 0.19f, 0.05f, 0.43f), CHARCOAL).AddPair(Post(0.7f, -0.25f, 0.05f, 0.88f), CHARCOAL);
    draft.body.AddPair(Box({0.05f, 0.05f, 0.46f}).At(0.7f, 0.405f, -0.02f), CHARCOAL);
}

void Workbench(PropDraft& draft) {
    Model& body = draft.body;
    body.Add(Box({2, 0.08f, 0.76f}, 0.015f).At(0, 0.88f, 0), draft.color)
        .Add(Box({1.8f, 0.04f, 0.6f}).At(0, 0.22f, 0), draft.color.Shaded(0.7f));
    AddLegs(body, 0.88f, 0.29f, 0.1f, 0.85f, draft.color.Shaded(0.8f));
    body.Add(Box({1.9f, 0.9f, 0.03f}).At(0, 1.37f, -0.36f), CARDBOARD.Shaded(0.8f));
    // A saw, a hammer and three spanners hang on the board.
    body.Add(
        Facing({{-0.75f, 1.5f, -0.335f}, {-0.2f, 1.58f, -0.335f}, {-0.2f, 1.64f, -0.335f}, {-0.75f, 1.66f, -0.335f}},
               FORWARD),
        CHROME);
    body.Add(Box({0.13f, 0.16f, 0.03f}).At(-0.8f, 1.58f, -0.33f), RED_WOOD);
    body.Add(Box({0.035f, 0.36f, 0.03f}).At(0.05f, 1.45f, -0.33f), PALE_WOOD)
        .Add(Box({0.16f, 0.06f, 0.05f}).At(0.05f, 1.64f, -0.32f), GUNMETAL);
    Spread(0.38f, 0.72f, 3, [&](float x) {
        body.Add(OnFront({x - 0.015f, 1.2f + x * 0.3f}, {x + 0.015f, 1.65f}, 0.001f).At(0, 0, -0.335f), CHROME);
        body.Add(DiscOnFront({x, 1.66f}, 0.038f, 0.003f, 6).At(0, 0, -0.335f), CHROME);
    });
    body.Add(Box({0.14f, 0.1f, 0.3f}).At(0.72f, 0.97f, 0.26f), DENIM);
    for (const float z : {0.24f, 0.36f}) body.Add(Box({0.2f, 0.09f, 0.05f}).At(0.72f, 1.06f, z), DENIM);
    body.Add(Wire({0.6f, 0.95f, 0.43f}, {0.84f, 0.99f, 0.43f}, 0.012f), CHROME);
    body.Add(Box({0.46f, 0.2f, 0.22f}, 0.025f).At(-0.6f, 1.02f, -0.15f), SIGNAL_RED.Shaded(0.8f));
    body.Add(Standing({0.5f, 0.3f, 0.4f}).At(-0.4f, 0.24f, 0), CARDBOARD)
        .Add(Cylinder(0.12f, 0.26f, 7).At(0.45f, 0.24f, 0.05f), STEEL);
    draft.Solid({-1, 0, -0.38f}, {1, 0.92f, 0.38f});
    draft.Solid({-0.95f, 0.92f, -0.38f}, {0.95f, 1.82f, -0.33f});
}

} // namespace

std::vector<PropDesign> FurnitureDesigns() {
    const std::vector woods{WOOD, RED_WOOD, PALE_WOOD}, cloths{FADED_RED, FADED_BLUE, MOSS, TAN};
    const std::vector kitchens{FADED_GREEN, PLASTER, FADED_BLUE};
    return {
        {Prop::Table, Table, Tags::WOOD, seen::INDOORS, woods},
        {Prop::Chair, Chair, Tags::WOOD, seen::INDOORS, woods},
        {Prop::Bed, Bed, Tags::PAPER, seen::INDOORS, cloths},
        {Prop::BunkBed, BunkBed, Tags::METAL, seen::INDOORS, {OLIVE, SLATE}},
        {Prop::Sofa, [](PropDraft& draft) { AddSeats(draft, 3); }, Tags::PAPER, seen::INDOORS, cloths},
        {Prop::Armchair, [](PropDraft& draft) { AddSeats(draft, 1); }, Tags::PAPER, seen::INDOORS, cloths},
        {Prop::Bookcase, Bookcase, Tags::PAPER, seen::INDOORS, woods},
        {Prop::Shelves, Shelves, Tags::METAL, seen::INDOORS, {DENIM, RUST, IRON}},
        {Prop::Stove, Stove, Tags::METAL, seen::INDOORS, {LINEN}},
        {Prop::Sink, Sink, Tags::WOOD, seen::INDOORS, kitchens},
        {Prop::Television, Television, Tags::PLASTIC, seen::INDOORS, woods},
        {Prop::Rug, Rug, nullptr, seen::INDOORS, cloths},
        {Prop::Counter, Counter, Tags::WOOD, seen::INDOORS, kitchens},
        {Prop::Bench, Bench, Tags::WOOD, seen::SMALL, {WOOD, FADED_GREEN}},
        {Prop::Workbench, Workbench, Tags::WOOD, seen::INDOORS, {PALE_WOOD}},
    };
}

} // namespace kelmar::content

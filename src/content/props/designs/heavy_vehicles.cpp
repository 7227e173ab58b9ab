#include "content/props/designs/coachwork.h"
#include "content/sounds/sounds.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Of a lorry's load bed.
constexpr float BED_BACK = -3.5f, BED_FRONT = 0.55f, BED_HEIGHT = 1.2f, BED_HALF = 1.2f;

void AddLorryFrame(PropDraft& draft, Color hub, float loadTop) {
    AddCoachwork(draft, {.width = 2.15f,
                         .nose = 3.45f,
                         .tail = 0.65f,
                         .sill = 0.6f,
                         .bonnet = 1.5f,
                         .waist = 1.65f,
                         .roof = 2.4f,
                         .cabinFront = 2.1f,
                         .roofFront = 1.85f,
                         .roofBack = 0.76f,
                         .cabinBack = 0.7f,
                         .wheelRadius = 0.5f,
                         .axles = {2.65f},
                         .doorBack = 0.9f,
                         .rearWindows = 0,
                         .hub = hub});
    for (const float z : {-1.35f, -2.5f}) AddAxle(draft, z, 1.12f, 0.5f, hub);
    AddChassis(draft, 0.7f, BED_BACK + 0.15f, 0.9f, 0.55f, BED_HEIGHT);
    draft.body.AddPair(Rod({0.88f, 0.8f, -0.5f}, {0.88f, 0.8f, 0.45f}, 0.25f), IRON);
    draft.Solid({-BED_HALF, 0, BED_BACK}, {BED_HALF, loadTop, BED_FRONT});
}

void Lorry(PropDraft& draft) {
    constexpr float TOP = 3.2f;
    constexpr Color BOX = Lerp(PLASTER, STEEL, 0.35f);
    AddLorryFrame(draft, STEEL, TOP);
    for (Model* model : {&draft.body, &draft.far}) {
        model->Add(BoxBetween({-BED_HALF, BED_HEIGHT, BED_BACK}, {BED_HALF, TOP, BED_FRONT}), BOX);
        model->AddPair(OnSide({BED_BACK, 1.9f}, {BED_FRONT, 2.35f}, BED_HALF + 0.02f), draft.color);
    }
    Spread(BED_BACK + 0.04f, BED_FRONT - 0.04f, 5, [&](float z) {
        draft.body.Add(
            BoxBetween({-BED_HALF - 0.03f, BED_HEIGHT - 0.03f, z - 0.03f}, {BED_HALF + 0.03f, TOP + 0.02f, z + 0.03f}),
            STEEL);
    });
    for (const float side : {-1.0f, 1.0f}) {
        Model& door = draft.Hinged({1.14f * side, 0, BED_BACK}, {0, -110 * side, 0});
        door.Add(BoxBetween({0.01f * side, 1.28f, BED_BACK - 0.06f}, {1.14f * side, 3.12f, BED_BACK}), BOX);
        door.Add(OnFront({0.2f * side, 1.28f}, {0.24f * side, 3.12f}, BED_BACK - 0.075f), IRON);
    }
    draft.inside.Add(OnFront({-1.1f, 1.3f}, {1.1f, 3.1f}, BED_BACK - 0.015f), SOOT);
}

void ArmyLorry(PropDraft& draft) {
    constexpr float SIDE_TOP = 1.85f;
    const Color tilt = Lerp(draft.color, KHAKI, 0.55f);
    AddLorryFrame(draft, draft.color, 3);
    const Outline hoop{{-1.18f, SIDE_TOP}, {-1.15f, 2.7f}, {-0.75f, 3.05f},
                       {0.75f, 3.05f},     {1.15f, 2.7f},  {1.18f, SIDE_TOP}};
    const float length = BED_FRONT - BED_BACK, middle = (BED_FRONT + BED_BACK) / 2;
    for (Model* model : {&draft.body, &draft.far}) {
        model->Add(BoxBetween({-BED_HALF, BED_HEIGHT, BED_BACK}, {BED_HALF, SIDE_TOP, BED_FRONT}), draft.color);
        model->Add(ExtrudeFront(hoop, length - 0.04f).At(0, 0, middle), tilt);
    }
    Spread(BED_BACK + 0.08f, BED_FRONT - 0.08f, 4, [&](float z) {
        draft.body.Add(ExtrudeFront(hoop, 0.07f).Scaled({1.025f, 1.008f, 1}).At(0, 0, z), tilt.Shaded(0.8f));
        draft.body.AddPair(Box({0.05f, 0.65f, 0.09f}).At(BED_HALF, 1.52f, z), draft.color.Shaded(0.75f));
    });
    draft.body.Add(OnFront({-0.85f, SIDE_TOP}, {0.85f, 2.75f}, BED_BACK + 0.005f), SOOT);
    draft.Hinged({0, BED_HEIGHT, BED_BACK - 0.03f}, {-165, 0, 0})
        .Add(BoxBetween({-1.12f, BED_HEIGHT, BED_BACK - 0.07f}, {1.12f, SIDE_TOP + 0.05f, BED_BACK}), draft.color);
    draft.inside.Add(OnFront({-1.05f, 1.28f}, {1.05f, SIDE_TOP}, BED_BACK - 0.015f), SOOT);
}

void Bus(PropDraft& draft) {
    AddCoachwork(draft, {.width = 2.4f,
                         .nose = 4.15f,
                         .tail = -4.15f,
                         .sill = 0.42f,
                         .bonnet = 1.3f,
                         .waist = 1.6f,
                         .roof = 2.75f,
                         .cabinFront = 4.05f,
                         .roofFront = 3.8f,
                         .roofBack = -3.95f,
                         .cabinBack = -4.1f,
                         .wheelRadius = 0.48f,
                         .axles = {2.3f, -2.3f},
                         .doorBack = 3,
                         .rearWindows = 6,
                         .top = LINEN});
    draft.body.AddPair(OnSide({-4.05f, 1.25f}, {2.95f, 1.4f}, 1.215f), LINEN);
    for (const float z : {-2.0f, 1.2f}) draft.body.Add(Box({0.8f, 0.1f, 0.8f}).At(0, 2.83f, z), STEEL);
}

void Tractor(PropDraft& draft) {
    Model& body = draft.body;
    body.Mirrored([&] {
        AddWheel(body, {0.72f, 0.74f, -0.85f}, 0.76f, 0.44f, MUSTARD);
        AddWheel(body, {0.66f, 0.41f, 1.25f}, 0.42f, 0.24f, MUSTARD);
        body.Add(ExtrudeSide(Joined({Arc({-0.85f, 0.74f}, 0.9f, 25, 160, 4), Arc({-0.85f, 0.74f}, 0.85f, 160, 25, 4)}),
                             0.48f)
                     .At(0.72f, 0, 0),
                 draft.color);
        body.Add(Beam({0.5f, 1.1f, 0.05f}, {0.5f, 2.4f, -0.1f}, {0.06f, 0.06f}), CHARCOAL);
        body.Add(Beam({0.55f, 1.55f, -1.3f}, {0.5f, 2.4f, -1.2f}, {0.06f, 0.06f}), CHARCOAL);
        body.Add(DiscOnFront({0.2f, 1.3f}, 0.07f, 1.73f), LINEN);
    });
    body.Add(BoxBetween({-0.36f, 0.95f, 0.05f}, {0.36f, 1.48f, 1.7f}, 0.08f), draft.color);
    body.Add(OnFront({-0.26f, 1.02f}, {0.26f, 1.4f}, 1.715f), CHARCOAL);
    body.Add(BoxBetween({-0.28f, 0.5f, -1.3f}, {0.28f, 0.98f, 1.6f}), GUNMETAL);
    body.Add(BoxBetween({-0.52f, 0.7f, -1.35f}, {0.52f, 1.12f, 0.1f}), CHARCOAL);
    body.Add(Rod({-0.6f, 0.42f, 1.25f}, {0.6f, 0.42f, 1.25f}, 0.07f, 4), CHARCOAL);
    body.Add(Box({1.25f, 0.1f, 1.45f}, 0.04f).At(0, 2.43f, -0.65f), LINEN);
    body.Add(Box({0.5f, 0.14f, 0.45f}).At(0, 1.28f, -0.85f), LEATHER)
        .Add(Box({0.5f, 0.45f, 0.1f}).At(0, 1.55f, -1.1f), LEATHER);
    body.Add(Wire({0, 1.3f, 0.1f}, {0, 1.7f, -0.22f}, 0.03f), SOOT);
    body.Add(Torus(0.18f, 0.02f, 8, 3).Turned(-38, 0, 0).At(0, 1.7f, -0.22f), SOOT);
    body.Add(Rod({0.24f, 1.45f, 1.1f}, {0.24f, 2.3f, 1.1f}, 0.05f, 6), RUST);
    AddHollow(body, draft.inside, {-0.38f, 0.8f, -1.72f}, {0.38f, 1.12f, -1.36f}, UP, draft.color, SOOT);
    draft.Hinged({0, 1.12f, -1.36f}, {85, 0, 0})
        .Add(BoxBetween({-0.39f, 1.12f, -1.73f}, {0.39f, 1.16f, -1.36f}), draft.color);
    draft.Solid({-0.94f, 0, -1.7f}, {0.94f, 1.6f, 0});
    draft.Solid({-0.6f, 0, 0}, {0.6f, 1.48f, 1.7f});
}

} // namespace

std::vector<PropDesign> HeavyVehicleDesigns() {
    return {
        {Prop::Lorry,
         Lorry,
         Tags::METAL,
         seen::ALWAYS,
         {FADED_BLUE, FADED_RED, MUSTARD},
         PropOpening{LootKind::Workshop}},
        {Prop::ArmyLorry, ArmyLorry, Tags::METAL, seen::ALWAYS, {OLIVE}, PropOpening{LootKind::Military}},
        {Prop::Bus, Bus, Tags::METAL, seen::ALWAYS, {MUSTARD, FADED_RED}, PropOpening{LootKind::Wardrobe}},
        {Prop::Tractor,
         Tractor,
         Tags::METAL,
         seen::LARGE,
         {FADED_RED, FADED_BLUE, FADED_GREEN},
         PropOpening{LootKind::Fuel, WorldSounds::LOCKER_OPEN}},
    };
}

} // namespace kelmar::content

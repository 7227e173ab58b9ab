/*
 * Builds the vehicles, each from a Coachwork of measurements that AddCoachwork turns into body,
 * doors, wheels and solid boxes. The function for a vehicle then adds what sets it apart, such as
 * a boot lid, a load, stripes or beacons, at coordinates matched by hand to those measurements.
 * Changing a measurement therefore means checking the numbers in the functions that use it. The
 * front of a car is towards +z. CarDesigns lists the results with their colours and loot.
 */
#include "content/props/designs/coachwork.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

// Shared by the saloon, the police car and the wreck. It is returned by value, so the wreck can
// alter its own copy.
Coachwork SaloonBody() {
    return {.width = 1.68f,
            .nose = 2.1f,
            .tail = -2.1f,
            .sill = 0.24f,
            .bonnet = 0.8f,
            .waist = 0.9f,
            .roof = 1.4f,
            .cabinFront = 0.92f,
            .roofFront = 0.42f,
            .roofBack = -0.85f,
            .cabinBack = -1.28f,
            .wheelRadius = 0.32f,
            .axles = {1.35f, -1.25f},
            .doorBack = -0.18f};
}

// Shared by the van and the ambulance. The cabin's back is almost upright, from -2.25 to -2.2, to
// suit the flat back doors, and without rear windows the sides stay blank for stripes and crosses.
Coachwork VanBody() {
    return {.width = 1.9f,
            .nose = 2.3f,
            .tail = -2.3f,
            .sill = 0.3f,
            .bonnet = 0.98f,
            .waist = 1.2f,
            .roof = 2.05f,
            .cabinFront = 1.6f,
            .roofFront = 1.1f,
            .roofBack = -2.2f,
            .cabinBack = -2.25f,
            .wheelRadius = 0.35f,
            .axles = {1.6f, -1.35f},
            .doorBack = 0.45f,
            .rearWindows = 0};
}

void Saloon(PropDraft& draft) {
    AddCoachwork(draft, SaloonBody());
    // Hinged along its front edge, just behind the cabin, so the end at the tail rises.
    draft.Hinged({0, 0.92f, -1.34f}, {62, 0, 0})
        .Add(BoxBetween({-0.72f, 0.9f, -2.05f}, {0.72f, 0.94f, -1.34f}), draft.color.Shaded(1.05f));
    // The body is solid, so a dark sheet stands for the open boot. At 0.912 it is above the deck
    // at 0.9 and within the thickness of the lid, which hides it when shut.
    draft.inside.Add(OnTop({-0.68f, -2}, {0.68f, -1.38f}, 0.912f), SOOT);
}

void Hatchback(PropDraft& draft) {
    AddCoachwork(draft, {.width = 1.58f,
                         .nose = 1.8f,
                         .tail = -1.8f,
                         .sill = 0.22f,
                         .bonnet = 0.74f,
                         .waist = 0.88f,
                         .roof = 1.4f,
                         .cabinFront = 0.82f,
                         .roofFront = 0.25f,
                         .roofBack = -1.2f,
                         .cabinBack = -1.74f,
                         .wheelRadius = 0.3f,
                         .axles = {1.18f, -1.15f},
                         .doorBack = -0.4f});
    Model& hatch = draft.Hinged({0, 1.42f, -1.2f}, {68, 0, 0});
    hatch.Add(Beam({0, 1.41f, -1.23f}, {0, 0.9f, -1.76f}, {1.22f, 0.04f}), draft.color);
    // Follows the slope of the panel about 0.03 further back, so the glass shows on the outside of
    // it.
    hatch.Add(Beam({0, 1.37f, -1.3f}, {0, 1.02f, -1.665f}, {1.04f, 0.04f}), WINDOW);
}

void Pickup(PropDraft& draft) {
    AddCoachwork(draft, {.width = 1.8f,
                         .nose = 2.4f,
                         .tail = -2.4f,
                         .sill = 0.36f,
                         .bonnet = 1,
                         .waist = 1.06f,
                         .roof = 1.68f,
                         .cabinFront = 1.05f,
                         .roofFront = 0.7f,
                         .roofBack = -0.35f,
                         .cabinBack = -0.45f,
                         .wheelRadius = 0.38f,
                         .axles = {1.58f, -1.4f},
                         .doorBack = -0.3f,
                         .rearWindows = 0,
                         .top = LINEN});
    // The bed is not hollow: this dark floor lies 0.01 above the waist, and the raised sides and
    // the tailgate make it look sunken. The load rests at the same height.
    draft.body.Add(OnTop({-0.8f, -2.3f}, {0.8f, -0.52f}, 1.07f), CHARCOAL);
    draft.body.AddPair(BoxBetween({0.78f, 1.04f, -2.36f}, {0.88f, 1.22f, -0.5f}), draft.color);
    draft.body.Add(Box({0.7f, 0.36f, 0.55f}).Turned(0, 12, 0).At(0.25f, 1.25f, -1), PALE_WOOD);
    draft.body.Add(Torus(0.26f, 0.1f, 8, 4).At(-0.3f, 1.16f, -1.75f), RUBBER);
    // Hinged at its lower edge, so it drops backwards until almost level.
    draft.Hinged({0, 0.8f, -2.42f}, {-88, 0, 0})
        .Add(BoxBetween({-0.78f, 0.8f, -2.44f}, {0.78f, 1.22f, -2.38f}), draft.color);
}

void AddBackDoors(PropDraft& draft) {
    // `side` mirrors the hinge, the swing and the leaf. Starting each leaf at 0.01 leaves a seam
    // of 0.02 in the middle.
    for (const float side : {-1.0f, 1.0f}) {
        Model& door = draft.Hinged({0.76f * side, 0, -2.32f}, {0, -105 * side, 0});
        door.Add(BoxBetween({0.01f * side, 0.75f, -2.34f}, {0.76f * side, 1.98f, -2.28f}), draft.color);
        door.Add(OnFront({0.1f * side, 1.38f}, {0.66f * side, 1.86f}, -2.352f), WINDOW);
    }
    // The dark opening lies just behind the tail at -2.3 and inside the thickness of the leaves,
    // so shut doors cover it.
    draft.inside.Add(OnFront({-0.72f, 0.78f}, {0.72f, 1.96f}, -2.305f), SOOT);
}

void AddStripe(PropDraft& draft, float low, float high, Color color) {
    // Drawn on the simpler far model too, so that both show the stripe. It ends at z 0.42, short
    // of the door at 0.45, because the door moves and the stripe does not.
    for (Model* model : {&draft.body, &draft.far}) model->AddPair(OnSide({-2.2f, low}, {0.42f, high}, 0.965f), color);
}

void Van(PropDraft& draft) {
    AddCoachwork(draft, VanBody());
    AddBackDoors(draft);
    AddStripe(draft, 0.95f, 1.08f, LINEN);
    for (const float z : {-1.6f, -0.6f, 0.4f}) draft.body.Add(Box({1.5f, 0.04f, 0.05f}).At(0, 2.15f, z), IRON);
    draft.body.AddPair(Box({0.05f, 0.12f, 2.3f}).At(0.72f, 2.13f, -0.6f), IRON);
}

// `at` is the middle of the bar. `left` colours the lamp on the -x side; the other one is blue.
void AddBeacons(Model& body, Vec3 at, Color left) {
    body.Add(Box({1, 0.05f, 0.24f}).At(at), CHARCOAL);
    body.Add(Box({0.36f, 0.13f, 0.2f}).At(at + Vec3{-0.29f, 0.08f, 0}), left);
    body.Add(Box({0.36f, 0.13f, 0.2f}).At(at + Vec3{0.29f, 0.08f, 0}), SIGNAL_BLUE);
}

void Ambulance(PropDraft& draft) {
    constexpr Color RED = SIGNAL_RED.Shaded(0.85f);
    AddCoachwork(draft, VanBody());
    AddBackDoors(draft);
    AddStripe(draft, 0.9f, 1.12f, RED);
    AddBeacons(draft.body, {0, 2.11f, 0.75f}, SIGNAL_BLUE);
    draft.body.Mirrored([&] {
        // Turns the cross to face sideways and leans it with the cabin wall, which comes in by
        // 0.12 over a height of 0.85, about 8 degrees. At y 1.62 that wall is at x 0.84.
        draft.body.Within({{0.84f, 1.62f, -0.9f}, Euler(-8, 90, 0)},
                          [&] { AddCross(draft.body, {}, 0.58f, 0.02f, RED); });
    });
}

void PoliceCar(PropDraft& draft) {
    Saloon(draft);
    AddBeacons(draft.body, {0, 1.46f, -0.1f}, SIGNAL_RED);
    // Slopes with the bonnet and stays a little above it, by about 0.019 at the back and 0.014 at
    // the front.
    draft.body.Add(Facing({{-0.6f, 0.912f, 1}, {0.6f, 0.912f, 1}, {0.6f, 0.82f, 2}, {-0.6f, 0.82f, 2}}, UP), NAVY);
    draft.body.AddPair(OnSide({-2, 0.72f}, {-0.2f, 0.84f}, 0.855f), NAVY);
    // Relies on AddCoachwork adding the left door first and the right one second, before the boot
    // lid of Saloon. The paint goes on the door models so that it swings with them, at 0.875, just
    // outside their faces at 0.864.
    for (size_t door = 0; door < 2; ++door)
        draft.parts[door].model.Add(OnSide({-0.16f, 0.36f}, {0.82f, 0.72f}, door == 0 ? -0.875f : 0.875f), NAVY);
}

void Jeep(PropDraft& draft) {
    AddCoachwork(draft, {.width = 1.76f,
                         .nose = 1.9f,
                         .tail = -1.85f,
                         .sill = 0.44f,
                         .bonnet = 1.1f,
                         .waist = 1.16f,
                         .roof = 1.86f,
                         .cabinFront = 0.72f,
                         .roofFront = 0.55f,
                         .roofBack = -1.72f,
                         .cabinBack = -1.8f,
                         .wheelRadius = 0.41f,
                         .axles = {1.22f, -1.1f},
                         .doorBack = -0.35f,
                         .rearWindows = 2,
                         .hub = draft.color,
                         .top = Lerp(draft.color, KHAKI, 0.6f)});
    Model& back = draft.Hinged({0.7f, 0, -1.87f}, {0, -80, 0});
    back.Add(BoxBetween({-0.55f, 0.66f, -1.9f}, {0.7f, 1.16f, -1.84f}), draft.color);
    // AddWheel lays the axle along x, so it is turned by 90 degrees to put the spare wheel flat
    // against the door. Being part of that door, it swings along.
    back.Within({{0, 1.05f, -2.02f}, Euler(0, 90, 0)}, [&] { AddWheel(back, {}, 0.38f, 0.24f, draft.color); });
    draft.inside.Add(OnFront({-0.5f, 0.68f}, {0.66f, 1.13f}, -1.865f), SOOT);
    draft.body.AddPair(Box({0.14f, 0.05f, 0.8f}).At(0.92f, 0.95f, 1.25f), draft.color.Shaded(0.85f));
    draft.body.Add(Wire({-0.82f, 1.15f, -1.7f}, {-0.86f, 2, -1.85f}, 0.012f), SOOT);
}

void Wreck(PropDraft& draft) {
    // Built in a draft of its own, from which only the three models are taken. The doors are parts
    // and stay behind, so the dark openings and seats show, and the solid boxes have to be given
    // again below. The colour must be set before AddCoachwork reads it.
    PropDraft car;
    car.color = draft.color;
    Coachwork shell = SaloonBody();
    shell.top = CHARCOAL;
    shell.hub = RUST;
    shell.roof = 1.3f;
    AddCoachwork(car, shell);
    // The first shift puts the back edge of the bonnet at the origin, so the turn lifts its front
    // end; the last one sets it down at the windscreen. Another order would turn it about another
    // point.
    car.body.Add(Box({1.4f, 0.04f, 1.05f}).At(0, 0, 0.52f).Turned(-32, 0, 6).At(0, 0.92f, 0.98f), RUST.Shaded(0.7f));
    car.body.Add(Facing({{-0.7f, 0.912f, 1}, {0.7f, 0.912f, 1}, {0.7f, 0.82f, 2}, {-0.7f, 0.82f, 2}}, UP), SOOT);
    car.body.Add(Box({0.6f, 0.14f, 0.6f}).At(0, 0.9f, 1.5f), IRON);
    const Placement sunk{{0, -0.17f, 0}, Euler(2.5f, 0, 3)};
    draft.body.Add(car.body, sunk).Add(car.inside, sunk);
    draft.far.Add(car.far, sunk);
    // Upright boxes, lowered to fit the sunken car: the waist of 0.9 less 0.17 is about 0.72.
    draft.Solid({-0.84f, 0, -2.1f}, {0.84f, 0.72f, 2.1f});
    draft.Solid({-0.7f, 0.72f, -1.1f}, {0.7f, 1.15f, 0.7f});
}

} // namespace

std::vector<PropDesign> CarDesigns() {
    // Used by the ordinary cars. The wreck has no opening at all, in line with having no moving
    // parts.
    const PropOpening boot{LootKind::Vehicle};
    return {
        {Prop::Saloon, Saloon, Tags::METAL, seen::ALWAYS, {FADED_RED, FADED_BLUE, PLASTER, FADED_GREEN, SLATE}, boot},
        {Prop::Hatchback, Hatchback, Tags::METAL, seen::ALWAYS, {MUSTARD, FADED_GREEN, AUTUMN, DENIM, LINEN}, boot},
        {Prop::Pickup, Pickup, Tags::METAL, seen::ALWAYS, {FADED_BLUE, FADED_RED, MOSS}, boot},
        {Prop::Van, Van, Tags::METAL, seen::ALWAYS, {DENIM, TAN, STEEL}, boot},
        {Prop::Ambulance, Ambulance, Tags::METAL, seen::ALWAYS, {LINEN}, PropOpening{LootKind::Medical}},
        {Prop::PoliceCar, PoliceCar, Tags::METAL, seen::ALWAYS, {LINEN}, PropOpening{LootKind::Hunter}},
        {Prop::Jeep, Jeep, Tags::METAL, seen::ALWAYS, {OLIVE, KHAKI}, PropOpening{LootKind::Military}},
        {Prop::Wreck, Wreck, Tags::METAL, seen::ALWAYS, {RUST.Shaded(0.8f), Lerp(RUST, CHARCOAL, 0.7f)}},
    };
}

} // namespace kelmar::content

/*
 * Turns the measurements of a car into models. A side outline is extruded across the width for the
 * lower body, and a tapering cabin is set on it; OnCabin gives points on the cabin's slanting
 * side, from which the cabin and its panes are made. AddCoachwork runs the whole sequence and
 * fills `body` and a simpler `far` with the same measurements. The doors are hinged parts laid
 * over the body, with painted openings behind them in `inside`.
 */
#include "content/props/designs/coachwork.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// How far paint and glass stand off the body.
constexpr float LIFT = 0.012f;
/// How much narrower the cabin is than the body on each side, at the waist and at the roof.
constexpr float SHOULDER = 0.05f, TUMBLE = 0.17f;
// The frame around a side pane, as a length along z; SidePane also uses it as a share of the
// cabin's height.
constexpr float PILLAR = 0.05f;

/// The point of the cabin's right side at `z`, from the waist (0) to the roof (1), kept between its end pillars.
Vec3 OnCabin(const Coachwork& car, float z, float rise, float margin = 0) {
    // The side leans inwards and the ends slope, so both depend on `rise`. An infinite `z` gives
    // the very end of the cabin: for the saloon, halfway up, 0.67 in front and -1.065 behind. The
    // cabin must be longer than twice the margin at that height, or the bounds of the clamp cross.
    return {car.width / 2 - Lerp(SHOULDER, TUMBLE, rise), Lerp(car.waist, car.roof, rise),
            std::clamp(z, Lerp(car.cabinBack, car.roofBack, rise) + margin,
                       Lerp(car.cabinFront, car.roofFront, rise) - margin)};
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

Shape Cabin(const Coachwork& car) {
    const auto loop = [&](float rise, float lift, float inset) {
        const Vec3 front = OnCabin(car, INFINITE, rise) + Vec3{-inset, lift, -inset};
        const Vec3 back = OnCabin(car, -INFINITE, rise) + Vec3{-inset, lift, inset};
        return std::vector{front, back, Mirrored(back), Mirrored(front)};
    };
    // The lowest loop dips 0.02 into the body to leave no slit, and the last one rounds off the
    // roof, 0.05 above `car.roof`. All loops list their corners in the same order, so that
    // matching corners are joined.
    return Bridge({loop(0, -0.02f, 0), loop(1, 0, 0), loop(1, 0.05f, 0.13f)});
}

Shape SidePane(const Coachwork& car, float back, float front, float margin, float lift) {
    const float low = margin * 1.4f, high = 1 - margin * 1.8f;
    // The clamp in OnCabin shapes panes next to a sloping pillar. On the saloon's door the front
    // edge is at z 0.785 below but is pulled back to 0.365 above, so it follows the windscreen.
    return Facing({OnCabin(car, back + margin, low, margin * 2), OnCabin(car, front - margin, low, margin * 2),
                   OnCabin(car, front - margin, high, margin * 2), OnCabin(car, back + margin, high, margin * 2)},
                  RIGHT)
        .At(lift, 0, 0);
}

/// `end` is 1 for the windscreen and -1 for the rear window.
Shape EndPane(const Coachwork& car, float end) {
    const Vec3 inset{-0.08f, LIFT, LIFT * end};
    const Vec3 low = OnCabin(car, INFINITE * end, 0.1f) + inset, high = OnCabin(car, INFINITE * end, 0.9f) + inset;
    return Facing({low, high, Mirrored(high), Mirrored(low)}, FORWARD * end);
}

Outline Profile(const Coachwork& car, bool withArches) {
    Outline side{{car.tail + 0.06f, car.sill}, {car.tail, car.sill + 0.2f},    {car.tail + 0.03f, car.waist},
                 {car.cabinFront, car.waist},  {car.nose - 0.03f, car.bonnet}, {car.nose, car.sill + 0.2f},
                 {car.nose - 0.06f, car.sill}};
    if (!withArches) return side;
    const float arch = car.wheelRadius + 0.08f, top = car.wheelRadius + arch * 0.92f;
    // The outline ends at the bottom of the nose, so the arches are appended on the way back to
    // the tail. `axles` must hold the front one first, or the outline would cross itself.
    for (const float z : car.axles)
        side = Joined(
            {side, {{z + arch, car.sill}, {z + arch * 0.55f, top}, {z - arch * 0.55f, top}, {z - arch, car.sill}}});
    return side;
}

void AddDoors(PropDraft& draft, const Coachwork& car) {
    const float front = car.cabinFront - 0.08f, x = car.width / 2;
    const float archTop = car.wheelRadius * 2 + 0.1f;
    // A door that reaches over the front wheel starts above the arch. The van's wheel begins at z
    // 1.25, behind the door's front at 1.52, so its door starts at 0.8; the saloon's starts at
    // 0.32, just above the sill.
    const float low = car.axles[0] - car.wheelRadius < front ? archTop : car.sill + 0.08f, high = car.waist - 0.04f;
    Model door;
    door.Add(BoxBetween({x - 0.03f, low, car.doorBack}, {x + LIFT * 2, high, front}), draft.color.Shaded(1.05f));
    door.Add(OnSide({car.doorBack + 0.08f, high - 0.11f}, {car.doorBack + 0.24f, high - 0.07f}, x + LIFT * 3),
             CHARCOAL);
    // Two-sided, because an open door shows its glass from within as well.
    door.Add(SidePane(car, car.doorBack, front, PILLAR, LIFT * 2).TwoSided(), WINDOW);
    door.Add(Box({0.15f, 0.1f, 0.05f}).At(x + 0.06f, car.waist + 0.07f, front - 0.12f), CHARCOAL);
    // One right-hand door serves both sides, mirrored by a negative scale. Left comes first, an
    // order that code painting the doors by index depends on.
    for (const float side : {-1.0f, 1.0f})
        draft.Hinged({x * side, 0, front}, {0, side * (side > 0 ? -28.0f : -58.0f), 0})
            .Add(door, {.scale = {side, 1, 1}});
    // The interior is flat paint on the body, covered by the shut door. The seat lies slightly
    // further out than the dark sheet, so the two do not share a plane.
    draft.inside.AddPair(OnSide({car.doorBack, low}, {front, high}, x + LIFT / 2), SOOT);
    draft.inside.AddPair(OnSide({car.doorBack + 0.05f, low + 0.05f}, {car.doorBack + 0.5f, low + 0.22f}, x + LIFT),
                         LEATHER);
    draft.inside.AddPair(OnSide({car.doorBack + 0.05f, low + 0.22f}, {car.doorBack + 0.2f, high}, x + LIFT), LEATHER);
    draft.inside.AddPair(SidePane(car, car.doorBack, front, PILLAR, LIFT), SOOT);
}

void AddTrim(Model& body, const Coachwork& car) {
    const float x = car.width / 2, lamp = car.bonnet - 0.17f, face = car.nose + LIFT;
    body.Add(OnFront({-x + 0.42f, lamp - 0.09f}, {x - 0.42f, lamp + 0.08f}, face), SOOT);
    Spread(lamp - 0.04f, lamp + 0.03f, 2, [&](float y) {
        body.Add(OnFront({-x + 0.44f, y}, {x - 0.44f, y + 0.018f}, face + LIFT), STEEL);
    });
    body.AddPair(DiscOnFront({x - 0.24f, lamp}, 0.1f, face), LINEN.Shaded(1.1f));
    body.Add(Box({car.width + 0.02f, 0.12f, 0.16f}, 0.03f).At(0, car.sill + 0.1f, car.nose), IRON);
    body.Add(OnFront({-0.2f, car.sill + 0.05f}, {0.2f, car.sill + 0.15f}, car.nose + 0.08f + LIFT), LINEN);
    // A body whose tail lies ahead of z 0 gets no rear bumper or lamps. Anything for the front has
    // to be added before this line.
    if (car.tail > 0) return;
    body.Add(Box({car.width + 0.02f, 0.12f, 0.14f}).At(0, car.sill + 0.1f, car.tail), IRON);
    body.AddPair(OnFront({x - 0.3f, car.sill + 0.28f}, {x - 0.08f, car.sill + 0.42f}, car.tail - LIFT),
                 SIGNAL_RED.Shaded(0.75f));
}

} // namespace

void AddCoachwork(PropDraft& draft, const Coachwork& car) {
    const float x = car.width / 2;
    // Faces that look down below the waist are painted dark, which covers the floor and the upper
    // part of the wheel arches.
    const auto isUnderside = [&](Vec3 center, Vec3 normal) { return normal.y < -0.3f && center.y < car.waist; };
    draft.body.Add(ExtrudeSide(Profile(car, true), car.width, 0.04f).Painted(SOOT, isUnderside), draft.color);
    draft.far.Add(ExtrudeSide(Profile(car, false), car.width), draft.color);
    // The stretch behind the door is shared out evenly. The max avoids a division by zero for
    // bodies without rear windows, for which the loop below does not run.
    const float windowLength = (car.doorBack - car.cabinBack) / static_cast<float>(std::max(car.rearWindows, 1));
    for (Model* model : {&draft.body, &draft.far}) {
        model->Add(Cabin(car), car.top.value_or(draft.color));
        model->Add(EndPane(car, 1), WINDOW.Shaded(1.15f)).Add(EndPane(car, -1), WINDOW);
        for (int i = 0; i < car.rearWindows; ++i) {
            const float front = car.doorBack - windowLength * static_cast<float>(i);
            model->AddPair(SidePane(car, front - windowLength, front, PILLAR, LIFT * 2), WINDOW);
        }
    }
    // The far model has no doors to carry the front side windows, so they are put straight on its
    // cabin.
    draft.far.AddPair(SidePane(car, car.doorBack, car.cabinFront, PILLAR, LIFT * 4), WINDOW);
    AddDoors(draft, car);
    AddTrim(draft.body, car);
    for (const float z : car.axles) AddAxle(draft, z, x + 0.01f, car.wheelRadius, car.hub);
    // Fills the space between the wheels so that one cannot look through the arches. For the
    // saloon it reaches up to 0.7, just over the arch top at 0.688.
    AddChassis(draft, x - 0.25f, car.tail + 0.25f, car.nose - 0.25f, car.sill - 0.06f, car.wheelRadius * 2 + 0.06f);
    draft.Solid({-x, 0, car.tail}, {x, car.waist, car.nose});
    // The ends of the cabin slope, so its box stops halfway along each slope.
    draft.Solid({-x + TUMBLE, car.waist, (car.cabinBack + car.roofBack) / 2},
                {x - TUMBLE, car.roof, (car.cabinFront + car.roofFront) / 2});
}

void AddAxle(PropDraft& draft, float z, float halfWidth, float radius, Color hub) {
    const float width = radius * 0.66f;
    // The centre is a little lower than the radius, which sinks the tyre slightly into the ground.
    draft.body.Mirrored([&] { AddWheel(draft.body, {halfWidth - width / 2, radius * 0.96f, z}, radius, width, hub); });
    // From afar a single bar through the whole width stands for both wheels.
    draft.far.Add(Rod({-halfWidth - 0.03f, radius, z}, {halfWidth + 0.03f, radius, z}, radius, 6), RUBBER);
}

void AddChassis(PropDraft& draft, float halfWidth, float back, float front, float bottom, float top) {
    draft.body.Add(BoxBetween({-halfWidth, bottom, back}, {halfWidth, top, front}), SOOT);
}

} // namespace kelmar::content

/*
 * Builds the models of the consumables in millimetres, standing on y = 0. Parts that share a tilt
 * are modelled about a local origin and placed together with `Within`. `Consumables` pairs the
 * build functions with the names that become item ids, and each needs a row of that id in
 * items/consumables.json.
 */
#include "content/items/supplies/supplies.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Flat, and facing +z.
void AddCross(Model& m, Vec3 center, float size, Color color) {
    m.Add(Box({size, size / 3, 1}).At(center), Paint(color, 0));
    // A tenth deeper than the bar across it, so their front faces do not coincide where they
    // overlap.
    m.Add(Box({size / 3, size, 1.1f}).At(center), Paint(color, 0));
}

Model Bandages() {
    Model m;
    m.Add(Box({84, 84, 26}, 5).At(18, 42, -34), LINEN);
    AddCross(m, {18, 50, -21}, 46, SIGNAL_RED);
    m.Within({{-22, 25, 16}, Euler(0, -28, 0)}, [&] {
        const Color gauze = Color::Hex(0xf2e8d2);
        // The profile returns to its first point, giving a hollow roll with radii 7 and 25. The
        // placement's height of 25 sets it on the ground.
        m.Add(Lathe({{7, -30}, {25, -30}, {25, 30}, {7, 30}, {7, -30}}, 12).Turned(0, 0, 90).Smoothed(), gauze);
        for (const float radius : {13.0f, 19.0f})
            m.AddPair(Torus(radius, 1.4f, 12, 3).Turned(0, 0, 90).At(30, 0, 0), CANVAS);
        const Outline tail{{0, -25}, {32, -25}, {50, -19}, {72, -25}, {72, -23}, {50, -17}, {32, -23}, {0, -22}};
        m.Add(ExtrudeSide(tail, 58), gauze);
    });
    return m;
}

Model Painkillers() {
    Model m;
    m.Add(Cylinder(24, 68, 12, 3).Smoothed(35), SIGNAL_ORANGE);
    m.Add(Cylinder(24.6f, 34, 12).At(0, 15, 0).Smoothed(35), LINEN);
    m.Add(Cylinder(27, 17, 12, 2).At(0, 66, 0), Paint(SNOW, 0.06f));
    AddCross(m, {0, 32, 24.2f}, 18, SIGNAL_RED);
    // The point at height 0 splits the side there, so that no face straddles the change of colour.
    // Upper faces are red and the rest take the colour given to `Add`.
    const Shape capsule = Lathe({{0, -13}, {4, -11.5f}, {5.5f, -8}, {5.5f, 0}, {5.5f, 8}, {4, 11.5f}, {0, 13}}, 6)
                              .Painted(SIGNAL_RED, [](Vec3 center, Vec3) { return center.y > 0; })
                              .Smoothed(70);
    // Here y is no height but goes into an angle: 40 gives a turn of 100 degrees. The capsules lie
    // at 5.5, their radius.
    for (const Vec3& at : {Vec3{-30, 40, 28}, Vec3{4, -70, 42}, Vec3{36, 20, 20}})
        m.Add(capsule.Turned(90, at.y + 60, 0).At(at.x, 5.5f, at.z), SNOW);
    return m;
}

Model AdrenalineInjector() {
    Model m;
    m.Within({{-58, 8, 0}, Euler(0, 0, -45)}, [&] {
        m.Add(Limb({0, 0, 0}, {0, 34, 0}, 0.6f, 1.3f, 4), CHROME);
        m.Add(Lathe({{3, 32}, {5, 44}, {12, 50}}, 8), SIGNAL_RED);
        m.Add(Cylinder(12, 52, 8).At(0, 50, 0), SIGNAL_YELLOW);
        m.Add(Cylinder(12.3f, 6, 8).At(0, 100, 0), RUBBER);
        m.Add(Cylinder(12, 24, 8).At(0, 106, 0), GLASS.Shaded(1.25f));
        for (const float y : {60.0f, 70.0f, 80.0f, 90.0f}) m.Add(Box({8, 1.6f, 1}).At(0, y, 11.2f), SOOT);
        m.Add(Box({46, 5, 22}, 2).At(0, 131, 0), SNOW);
        m.Add(Cylinder(4.5f, 28, 6).At(0, 132, 0), SNOW);
        m.Add(Cylinder(14, 5, 8, 1).At(0, 158, 0), SIGNAL_RED);
    });
    return m;
}

Model LockPicks() {
    Model m;
    m.Add(Box({58, 48, 22}, 4).At(0, 24, 0), BRASS);
    // One end is sunk in the body, whose top is at 48; the other stops at 56, so the lock hangs
    // open.
    m.Add(Tube(Curve({{-18, 44, 0}, {-18, 68, 0}, {0, 86, 0}, {18, 68, 0}, {18, 56, 0}}), 5).Smoothed(70), CHROME);
    m.Add(Rod({0, 29, 10}, {0, 29, 11.6f}, 6), SOOT);
    m.Add(Box({5, 16, 1}).At(0, 19, 11.1f), SOOT);
    // Both outlines begin at 46, inside the handle that reaches 50, so blade and handle join
    // without a gap.
    const Outline hook{{-1.6f, 46}, {1.6f, 46}, {1.6f, 84}, {9, 92}, {7, 95}, {-1.6f, 86}};
    const Outline rake{{-1.6f, 46}, {1.6f, 46}, {1.6f, 72}, {7, 77}, {1.6f, 82}, {7, 87}, {1.6f, 92}, {-1.6f, 94}};
    const auto addPick = [&](const Outline& tip, float x, float lean) {
        m.Within({{x, 2, 20}, Euler(0, 0, lean)}, [&] {
            m.Add(Box({11, 50, 5}, 2).At(0, 25, 0), SIGNAL_RED.Shaded(0.8f));
            m.Add(ExtrudeFront(tip, 2), CHROME);
        });
    };
    addPick(hook, -26, 14);
    addPick(rake, -40, 26);
    return m;
}

} // namespace

std::vector<SupplyDesign> Consumables() {
    return {{"bandages", Bandages},
            {"painkillers", Painkillers},
            {"adrenalineInjector", AdrenalineInjector},
            {"lockPicks", LockPicks}};
}

} // namespace kelmar::content

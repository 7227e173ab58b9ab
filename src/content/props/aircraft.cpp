/*
 * Builds the meshes of two aircraft from lofted hulls, extruded wings and simple solids, and hangs
 * the chosen one below an object. Registration and loading meet through a path made from the
 * enum's name. The modelling functions work in the aircraft's own space, with x across, y up and
 * the nose towards +z, and the half turn is left to the object that shows the mesh.
 */
#include "content/props/drop_props.h"
#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/render/mesh_renderer.h"

// Both are modelled with the nose towards +z, and turned round when they are added.

namespace kelmar::content {
namespace {

using namespace palette;

// Empty radii shrink the ring to a point, which closes a nose.
Ring Frame(float z, float y, Vec2 radii) {
    return {.center = {0, y, z}, .radii = radii};
}

Shape Hull(const std::vector<Ring>& frames) {
    return Loft(frames, {.section = Round(10), .axis = FORWARD});
}

// `plan` is the outline seen from above, as x and z; `y` sets the height afterwards.
Shape Wing(const Outline& plan, float y, float thickness) {
    return ExtrudePlan(plan, thickness).At(0, y, 0);
}

Mesh Jet() {
    constexpr Color SKIN = Lerp(STEEL, FADED_BLUE, 0.35f);
    Model jet;
    // A ring stands at 8.6, the limit that the dark nose is painted from, so the colour changes
    // along an edge of the loft. Move both together.
    jet.Add(Hull({Frame(11, -0.3f, {}), Frame(8.6f, -0.1f, {0.55f, 0.55f}), Frame(5.5f, 0.2f, {0.8f, 0.85f}),
                  Frame(0, 0.1f, {1.5f, 0.7f}), Frame(-7, 0, {1.2f, 0.35f}), Frame(-10.5f, 0, {0.15f, 0.15f})})
                .Painted(CHARCOAL, [](Vec3 center, Vec3 /*normal*/) { return center.z > 8.6f; }),
            SKIN);
    jet.Add(Ellipsoid({0.48f, 0.55f, 1.7f}, 8, 4).At(0, 0.85f, 6), NAVY);
    // The wing's root at x = 0.6 lies inside the hull, which is 0.8 wide to a side at z = 5.5 and
    // 1.5 at z = 0, so no gap opens between them.
    jet.AddPair(Wing({{0.6f, 5.5f}, {2, 1}, {7.3f, -3.6f}, {7.3f, -5.2f}, {0.6f, -4.4f}}, -0.05f, 0.16f), SKIN);
    jet.AddPair(Wing({{0.8f, 4.4f}, {3.1f, 2.3f}, {3.1f, 1.7f}, {0.8f, 2.2f}}, 0.15f, 0.08f), SKIN.Shaded(0.85f));
    jet.AddPair(Wing({{1.6f, -5.8f}, {4.9f, -8.8f}, {4.6f, -9.8f}, {1.6f, -8.8f}}, -0.15f, 0.1f), SKIN.Shaded(0.85f));
    jet.AddPair(ExtrudeSide({{-4, 0}, {-7, 3.6f}, {-8.2f, 3.3f}, {-7.8f, 0}}, 0.14f).At(1.9f, 0, 0), SKIN);
    jet.AddPair(Rod({1.1f, -0.55f, 1.5f}, {1.1f, -0.3f, -8}, 0.66f), SKIN.Shaded(0.8f));
    jet.AddPair(Limb({1.1f, -0.3f, -8}, {1.1f, -0.3f, -9.2f}, 0.64f, 0.46f), GUNMETAL);
    jet.AddPair(Limb({1.1f, -0.3f, -9.2f}, {1.1f, -0.3f, -11.5f}, 0.38f, 0.03f, 6), {AMBER.Shaded(1.3f), 0});
    for (const float x : {4.2f, 7.35f})
        jet.AddPair(Limb({x, -0.25f, -4.8f}, {x, -0.25f, -1.4f}, 0.14f, 0.09f, 5), LINEN);
    return jet.Bake();
}

Mesh Transport() {
    constexpr Color SKIN = Lerp(OLIVE, STEEL, 0.4f);
    Model plane;
    // The rings at 13.2, 11.6, -4 and -10 are also the limits of the two painted patches, the
    // windscreen above and the dark strip below. Shifting a ring without its limit would make the
    // patch's edge ragged or move it by a whole section.
    plane.Add(Hull({Frame(14.5f, -0.7f, {0.3f, 0.3f}), Frame(13.2f, -0.55f, {1.3f, 1.15f}),
                    Frame(11.6f, -0.1f, {1.85f, 1.85f}), Frame(9.5f, 0, {2.1f, 2.1f}), Frame(-4, 0, {2.1f, 2.1f}),
                    Frame(-10, 1, {1.5f, 1.05f}), Frame(-15, 1.6f, {0.45f, 0.3f})})
                  .Painted(NAVY, [](Vec3 center,
                                    Vec3 normal) { return center.z > 11.6f && center.z < 13.2f && normal.y > 0.4f; })
                  .Painted(SOOT, [](Vec3 center,
                                    Vec3 normal) { return center.z < -4 && center.z > -10 && normal.y < -0.9f; }),
              SKIN);
    plane.AddPair(Wing({{0, 3.6f}, {6, 3.6f}, {19.5f, 2.6f}, {19.5f, 0.3f}, {6, -1.2f}, {0, -1.2f}}, 1.7f, 0.45f),
                  SKIN);
    plane.AddPair(Wing({{0, -10.8f}, {7.5f, -12.8f}, {7.5f, -14.5f}, {0, -14.8f}}, 1.6f, 0.25f), SKIN);
    plane.Add(ExtrudeSide({{-7, 1.8f}, {-10.3f, 3}, {-12.2f, 8.6f}, {-14, 8.6f}, {-14.8f, 1.8f}}, 0.35f), SKIN);
    plane.AddPair(OnSide({-13.9f, 6.4f}, {-11.8f, 7.4f}, 0.2f), SIGNAL_ORANGE);
    plane.AddPair(Ellipsoid({0.8f, 0.9f, 3.8f}, 6, 4).At(1.9f, -1.2f, 0.5f), SKIN.Shaded(0.85f));
    plane.Add(Beam({0, -2, -4}, {0, -2.5f, -8}, {2.4f, 0.15f}), SKIN.Shaded(0.8f));
    for (const float x : {5.2f, 10.2f}) {
        plane.AddPair(Hull({Frame(7, 0, {}), Frame(6.2f, 0, {0.4f, 0.4f}), Frame(5, -0.2f, {0.65f, 0.85f}),
                            Frame(0.5f, 0, {0.4f, 0.4f})})
                          .At(x, 1.55f, 0),
                      SKIN.Shaded(0.85f));
        // Two crossed bars make four blades. The engines are 5 apart, so `x * 9` sets their
        // propellers 45 degrees apart, half the angle between blades, and they do not look alike.
        // At z = 6.4 the blades sit within the engine's pointed front, between 6.2 and 7.
        for (const float turn : {25.0f, 115.0f})
            plane.AddPair(Box({4, 0.3f, 0.06f}).Turned(0, 0, turn + x * 9).At(x, 1.55f, 6.4f), CHARCOAL);
    }
    return plane.Bake();
}

// Used for adding and for loading, so the two cannot disagree on a name.
std::string PathOf(Aircraft aircraft) {
    return fmt::format("Props/Aircraft/{}", EnumName(aircraft));
}

} // namespace

// The mesh goes on a turned child, so the nose points to the root's -z while the root keeps its
// own rotation.
Object& AddAircraftLook(Object& root, Aircraft aircraft) {
    Object& look = root.AddChild("Look", {.rotation = Euler(0, 180, 0)});
    look.Add<MeshRenderer>(Load<Mesh>(PathOf(aircraft)));
    return look;
}

// A further `Aircraft` needs its own line here before `AddAircraftLook` can load it.
void AddAircraft(Resources& resources) {
    resources.Add<Mesh>(PathOf(Aircraft::Jet), Jet);
    resources.Add<Mesh>(PathOf(Aircraft::Transport), Transport);
}

} // namespace kelmar::content

/*
 * Models two supply crates and an animated parachute, and attaches them to objects on request.
 * `AddDropProps` registers the builders under the path constants, and the other public functions
 * load the finished assets by those paths. Both crates go through `AddCrateLook`, which shows the
 * frame, adds the remaining parts below it and returns the bounds and slots. The parachute's mesh
 * and its animation are separate assets that meet in `AddParachute`.
 */
#include "content/props/drop_props.h"

#include "content/kit/clip_keys.h"
#include "content/nature/environment.h"
#include "content/props/designs/boxes.h"
#include "content/props/joinery.h"
#include "content/props/prop_look.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/door.h"
#include "platform/render/mesh_renderer.h"

namespace kelmar::content {
namespace {

using namespace palette;

constexpr char AIR_DROP_CRATE[] = "Props/Drops/AirDropCrate";
constexpr char DROP_CRATE[] = "Props/Drops/DropCrate";
constexpr char PARACHUTE[] = "Props/Drops/Parachute";
// Names both the child object and the target of the animation keys, so the two must stay equal for
// the clips to move anything.
constexpr char CANOPY[] = "Canopy";
constexpr float AIR_DROP_HEIGHT = 1.05f;

PropLook AirDropCrate() {
    PropDraft draft;
    draft.color = OLIVE.Shaded(1.1f);
    Model& lid = AddCase(draft, {1.4f, AIR_DROP_HEIGHT, 1.1f}, STEEL);
    // Added to the lid's own model and not to the body, so that the marking belongs to the lid.
    lid.Add(OnTop({-0.34f, -0.45f}, {0.34f, 0.45f}, AIR_DROP_HEIGHT + 0.007f), SIGNAL_ORANGE);
    AddLegs(draft.body, 0.67f, 0.52f, 0.12f, 0.76f, GUNMETAL);
    for (const float z : {-0.558f, 0.558f}) {
        draft.body.Add(OnFront({-0.36f, 0.18f}, {0.36f, 0.7f}, z), SIGNAL_ORANGE);
        // Multiplying moves the marking outwards for either sign of `z`: 0.558 becomes about
        // 0.565, and -0.558 becomes -0.565.
        const float face = z * 1.012f;
        draft.body.Add(DiscOnFront({}, 0.17f, face, 3).Scaled({1.3f, -0.9f, 1}).At(0, 0.39f, 0), LINEN);
        draft.body.Add(OnFront({-0.07f, 0.46f}, {0.07f, 0.64f}, face), LINEN);
    }
    draft.body.AddPair(OnSide({-0.46f, 0.2f}, {0.46f, 0.4f}, 0.708f), SIGNAL_ORANGE);
    return PropLook(draft);
}

PropLook DropCrate() {
    PropDraft draft;
    draft.color = WOOD;
    Model& lid = AddCase(draft, {0.8f, 0.46f, 0.52f}, STEEL);
    lid.Add(OnTop({-0.17f, -0.2f}, {0.17f, 0.2f}, 0.467f), AMBER);
    for (const float z : {-0.267f, 0.267f}) draft.body.Add(OnFront({-0.17f, 0.1f}, {0.17f, 0.28f}, z), AMBER);
    return PropLook(draft);
}

/// Its lines meet at the origin.
Mesh Canopy() {
    constexpr int GORES = 12;
    constexpr float RADIUS = 3, HEM = 4.4f;
    Model model;
    for (int gore = 0; gore < GORES; ++gore) {
        constexpr float HALF = 180.0f / GORES;
        // Each gore bellies out between its two seams.
        const auto line = [](float degrees, float swell, float hemLift) {
            std::vector<Vec3> points;
            // The arc starts at the hem and climbs towards the crown. It stops at 84 degrees,
            // about 3 * cos 84 = 0.31 from the axis, which leaves a vent at the top.
            for (const Vec2& point : Arc({}, RADIUS, 8, 84, 4))
                points.push_back(Euler(0, degrees, 0) * Vec3{0, HEM + point.y * 0.72f * swell, point.x * swell});
            points[0].y += hemLift;
            return points;
        };
        // With 12 gores `HALF` is 15, so the seams are at -15 and 15 degrees. The next gore is
        // turned by 30, which lays its left seam on this one's right. Seams must therefore share
        // the same swell and lift.
        const auto left = line(-HALF, 1, 0), middle = line(0, 1.05f, 0.22f), right = line(HALF, 1, 0);
        model.Within({.rotation = Euler(0, static_cast<float>(gore) * HALF * 2, 0)}, [&] {
            for (const auto* seam : {&left, &right})
                for (size_t i = 1; i < middle.size(); ++i)
                    model.Add(Polygon({middle[i - 1], middle[i], (*seam)[i], (*seam)[i - 1]}).TwoSided(),
                              gore % 2 == 0 ? SIGNAL_ORANGE : LINEN);
            // One line per gore is enough, as the right seam gets its line from the neighbour.
            model.Add(Wire({}, left[0], 0.018f), CANVAS);
        });
    }
    // The sun shines through it, so its underside is not darkened.
    return model.Bake({.topLight = -0.25f});
}

AnimatorController ParachuteController() {
    AnimationClip breathe{.length = 2.4f, .loops = true};
    // The first and last keys are equal, so the loop has no jump.
    AddKeys<Vec3>(breathe, CANOPY, Channel::Scale, {{0, Vec3{1}}, {1.2f, {1.04f, 0.98f, 1.04f}}, {2.4f, Vec3{1}}});
    AnimationClip fall{.length = 3.9f};
    AddKeys<Quat>(fall, CANOPY, Channel::Rotation, {{0, {}}, {1, Euler(22, 0, 0)}, {2.6f, Euler(99, 0, 0)}});
    // Once the canopy has tipped over by about 90 degrees its own z axis is upright, so shrinking
    // z flattens it onto the ground. The last key leaves 2% of its size.
    AddKeys<Vec3>(fall, CANOPY, Channel::Scale,
                  {{0, Vec3{1}},
                   {1, {0.95f, 0.82f, 0.8f}},
                   {2.6f, {0.7f, 0.7f, 0.06f}},
                   {3.3f, {0.65f, 0.68f, 0.03f}},
                   {3.9f, Vec3{0.02f}}});
    return AnimatorController(
        {{"FallDown", ParameterKind::Trigger}},
        {{.states = {{.name = "Drift", .clip = MakeAsset(std::move(breathe))},
                     {.name = "Fall", .clip = MakeAsset(std::move(fall))}},
          .transitions = {{.from = {"Drift"}, .to = "Fall", .when = {{"FallDown"}}, .fade = 0.2f}}}});
}

CrateLook AddCrateLook(Object& root, const char* path) {
    const PropLook& look = *Load<PropLook>(path);
    Object& crate = root.AddChild("Crate");
    crate.Add<MeshRenderer>(look.frame, BuildingMaterial());
    return {look.bounds, look.AddParts(crate, seen::ALWAYS)};
}

} // namespace

CrateLook AddAirDropCrateLook(Object& root) {
    return AddCrateLook(root, AIR_DROP_CRATE);
}

CrateLook AddDropCrateLook(Object& root) {
    return AddCrateLook(root, DROP_CRATE);
}

Object& AddParachute(Object& root) {
    // The origin, where the lines meet, is put at the top of the crate. The canopy is a child, so
    // it also tips over about this point.
    Object& parachute = root.AddChild("Parachute", {UP * AIR_DROP_HEIGHT});
    parachute.AddChild(CANOPY).Add<MeshRenderer>(Load<Mesh>(PARACHUTE));
    parachute.Add<Animator>(Load<AnimatorController>(PARACHUTE));
    return parachute;
}

void AddDropProps(Resources& resources) {
    // `PARACHUTE` serves twice below, for a mesh and for a controller; the type tells them apart.
    resources.Add<PropLook>(AIR_DROP_CRATE, AirDropCrate);
    resources.Add<PropLook>(DROP_CRATE, DropCrate);
    resources.Add<Mesh>(PARACHUTE, Canopy);
    resources.Add<AnimatorController>(PARACHUTE, ParachuteController);
}

} // namespace kelmar::content

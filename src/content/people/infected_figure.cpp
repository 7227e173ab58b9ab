/*
 * Registers the infected's meshes, materials and ragdoll template, and assembles a living figure
 * from them. `BODIES` drives it: a row gives a body its name, family and looks, and the name is
 * part of the mesh paths. `AddInfectedFigures` has to run first, since the other functions load by
 * the paths it registers. Meshes are given as recipes, which `PrepareInfectedFigures` can have
 * made early and `DressAsInfected` otherwise asks for. The ragdoll is one template for all bodies,
 * so its renderers get no mesh here.
 */
#include "content/people/infected_figure.h"

#include "content/people/clips/controllers.h"
#include "content/people/infected/infected_body.h"
#include "content/people/mortal_body.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider_group.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using enum InfectedFamily;

constexpr char RAGDOLL_PATH[] = "Zombies/Ragdolls/Zombie_ragdoll";
/// Metres from the camera at which each level of detail begins, and the last ends.
constexpr std::array DETAIL_RANGES{0.0f, 14.0f, 38.0f, INFINITE};
constexpr float REACH = 1.1f;
constexpr float SHADOW_RADIUS = 0.5f;

// For what keeps its colour whichever material the body is given.
constexpr Color Own(uint32_t rgb) {
    return Undyed(Color::Hex(rgb));
}

constexpr Color ASHEN = Own(0x9a9e90), SALLOW = Own(0x98966f), MOULDY = Undyed(palette::SKIN_INFECTED.Shaded(0.9f)),
                LIVID = Own(0x8f929a);
constexpr Color BOOT = Own(0x2e2924);

// Where a sleeve or a trouser leg ends.
constexpr float WHOLE = -1, AT_FOREARM = -0.5f, AT_ELBOW = -0.35f, SHORT = -0.2f, BARE = 2;
// A level below its end is bare. So -1, under the lowest level of arm and leg, tears nothing off,
// and 2, above the highest, leaves no sleeve at all.
constexpr float AT_SHIN = 0.3f, AT_KNEE = 0.45f, AT_THIGH = 0.8f;

struct Body {
    std::string_view name;
    InfectedFamily family;
    InfectedLooks looks;
};

// clang-format off
constexpr std::array<Body, 8> BODIES{{
    {"Zombie01_A", Civilian, {Attire::ShirtAndTie, Headgear::ShortHair, ASHEN, Own(0x3a2d24), Dyed(), Own(0x3d4048), BOOT,
                              {SHORT, AT_FOREARM}, {AT_KNEE, WHOLE}, -0.006f}},
    {"Zombie01_B", Civilian, {Attire::Dress, Headgear::LongHair, LIVID, Own(0x241e1d), LIVID, Dyed(0.8f), BOOT,
                              {BARE, BARE}, {AT_THIGH, AT_THIGH}, -0.018f}},
    {"Zombie01_C", Civilian, {Attire::Singlet, Headgear::Bald, SALLOW, SALLOW, SALLOW, Own(0x44546c), Own(0x9a968a),
                              {BARE, BARE}, {WHOLE, AT_SHIN}, 0.05f}},
    {"Zombie03_A", Worker, {Attire::SafetyVest, Headgear::HardHat, MOULDY, Own(0xe0b92e), Own(0x4a4d55), Own(0x39445a),
                            Own(0x6b4a2c), {SHORT, AT_ELBOW}, {WHOLE, WHOLE}, 0.026f}},
    {"Zombie03_F", Worker, {Attire::Overalls, Headgear::HardHat, ASHEN, Own(0xdcdad0), Dyed(), Dyed(0.85f), BOOT,
                            {AT_FOREARM, SHORT}, {WHOLE, WHOLE}, 0.016f}},
    {"Zombie03_J", Military, {Attire::BodyArmour, Headgear::Helmet, ASHEN, Dyed(0.8f), Dyed(), Dyed(0.9f), BOOT,
                              {AT_ELBOW, AT_FOREARM}, {WHOLE, WHOLE}, 0.024f}},
    {"Zombie03_K", Military, {Attire::BodyArmour, Headgear::GasMask, MOULDY, Dyed(0.7f), Dyed(), Dyed(0.9f), BOOT,
                              {WHOLE, AT_FOREARM}, {WHOLE, WHOLE}, 0.024f}},
    {"Zombie03_L", Military, {Attire::Tunic, Headgear::Beret, SALLOW, Own(0x6e2226), Dyed(), Dyed(0.8f), BOOT,
                              {AT_FOREARM, SHORT}, {WHOLE, WHOLE}, 0.002f}},
}};
// clang-format on

/// Washed-out everyday colours, warning colours, and drab ones.
std::vector<uint32_t> DyesOf(InfectedFamily family) {
    // The number of colours sets the number of materials: six for civilians, four for the others.
    // A family without a line of its own would get the drab ones.
    if (family == Civilian) return {0xd8d4c6, 0x7f9fbc, 0xb98490, 0x8d7fae, 0x6fa39a, 0xc4b48c};
    if (family == Worker) return {0xe0742a, 0xd9b62f, 0xa8c23a, 0xc9502e};
    return {0x5f6b42, 0x968760, 0x59626b, 0x41543f};
}

std::string MeshPath(std::string_view name, Detail detail) {
    // Registering and loading both build their paths here, so they cannot drift apart:
    // "Zombies/Meshes/Zombie01_A/Near".
    return fmt::format("Zombies/Meshes/{}/{}", name, EnumName(detail));
}

std::string MaterialFolder(InfectedFamily family) {
    return fmt::format("Zombies/Materials/{}", EnumName(family));
}

SkinnedMeshRenderer& AddLevelOfDetail(Object& root, Detail detail) {
    const auto index = static_cast<size_t>(detail);
    auto& renderer = root.AddChild(std::string(EnumName(detail))).Add<SkinnedMeshRenderer>();
    // There is one more border than there are levels, so the next index is valid for the last
    // level too: the middle one shows from 14 to 38 metres, the far one from 38 on.
    renderer.SetVisibleRange(DETAIL_RANGES[index], DETAIL_RANGES[index + 1]);
    return renderer;
}

} // namespace

std::vector<std::string> InfectedNames(InfectedFamily family) {
    std::vector<std::string> names;
    for (const Body& body : BODIES)
        if (body.family == family) names.emplace_back(body.name);
    return names;
}

Materials LoadInfectedMaterials(InfectedFamily family) {
    return LoadAll<Material>(MaterialFolder(family));
}

Animator& DressAsInfected(Object& root, std::string_view name) {
    // The skeleton must come before the levels of detail, because the order of adding makes the
    // armature child 0 and the levels children 1 to 3.
    const Skeleton skeleton = AddSkeleton(root);
    for (const Detail detail : EnumValues<Detail>())
        AddLevelOfDetail(root, detail).SetMesh(Load<Mesh>(MeshPath(name, detail)));
    root.Add<BlobShadow>(SHADOW_RADIUS);

    Animator& animator = AddInfectedAnimator(root);
    // The colliders hang on the bones, so the animator is asked to bring its pose up to date when
    // the group needs the limbs. It has to exist before this line, which hands over its address.
    AddHitColliders(root, skeleton, Tags::ENEMY_HEAD_COLLIDER, Tags::ENEMY_BODY_COLLIDER, REACH)
        .limbsNeeded.Subscribe(&animator, &Animator::CatchUpPose);
    AddRagdollSetup(root, skeleton, RAGDOLL_PATH);
    return animator;
}

void PrepareInfectedFigures() {
    // The results are dropped: loading is done for its effect, once for each of the 24 meshes.
    // Materials are not loaded here.
    for (const Body& body : BODIES)
        for (const Detail detail : EnumValues<Detail>()) Load<Mesh>(MeshPath(body.name, detail));
    LoadInfectedController();
}

void AddInfectedFigures(Resources& resources) {
    // A recipe may run long after this loop. It can refer to `body`, as the table lasts as long as
    // the program, but must copy `detail`, which ends with its turn of the loop.
    for (const Body& body : BODIES)
        for (const Detail detail : EnumValues<Detail>())
            resources.Add<Mesh>(MeshPath(body.name, detail),
                                [&body, detail] { return MakeInfectedMesh(body.looks, detail); });

    for (const InfectedFamily family : EnumValues<InfectedFamily>()) {
        int number = 0;
        // Numbers start at 1, as in "Zombies/Materials/Worker/1". Loading takes the whole folder,
        // so a new dye needs no change there.
        for (const uint32_t dye : DyesOf(family))
            resources.Add<Material>(fmt::format("{}/{}", MaterialFolder(family), ++number),
                                    [dye] { return Material{.color = Color::Hex(dye)}; });
    }

    resources.AddTemplate(RAGDOLL_PATH, [](Object& root) {
        // Before the levels, so that the children stand in the same order as those of the living
        // figure.
        AddRagdoll(root);
        for (const Detail detail : EnumValues<Detail>()) AddLevelOfDetail(root, detail);
    });
}

} // namespace kelmar::content

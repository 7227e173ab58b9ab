/*
 * Builds a plain figure out of simple shapes, each tied to one bone, and hangs it with a ground
 * disc below a given object. MannequinMesh adds the trunk and head, then calls AddLimbs once per
 * side, and bakes everything into one mesh for a SkinnedMeshRenderer. Shapes are written relative
 * to their bone's joint, and AddOn moves them to the rest pose.
 */
#include "screenshots/mannequin.h"

#include "content/kit/model.h"
#include "content/people/skeleton.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelmar {
namespace {

using namespace content;

const Color JACKET = Color::Hex(0x6b7a52);
const Color TROUSERS = Color::Hex(0x4a5568);
const Color LIGHT_TROUSERS = Color::Hex(0x66738a);
const Color SKIN = Color::Hex(0xd6a483);
const Color LEATHER = Color::Hex(0x3a3028);

void AddOn(Model& model, Bone bone, const Shape& shape, Color color) {
    model.OnBone(std::string(BoneName(bone)), [&] { model.Add(shape.At(RestPosition(bone)), color); });
}

void AddLimbs(Model& model, Side side) {
    // Bones are named for the left and mapped to the wanted side here, so one description serves
    // both.
    const auto add = [&](Bone bone, const Shape& shape, Color color) {
        AddOn(model, OnSide(bone, side), shape, color);
    };
    // The piece belongs to the parent of `end` and runs from the parent's joint to the rest offset
    // of `end`. The ball of topRadius at the parent's joint keeps the figure closed there when the
    // joint bends.
    const auto limb = [&](Bone end, float topRadius, float endRadius, Color color) {
        add(ParentOf(end), Limb({}, RestOffset(OnSide(end, side)), topRadius, endRadius), color);
        add(ParentOf(end), Ellipsoid(Vec3{topRadius}), color);
    };
    const Color leg = side == Side::Left ? TROUSERS : LIGHT_TROUSERS;
    limb(Bone::LeftUpperArm, 0.05f, 0.055f, JACKET);
    limb(Bone::LeftForearm, 0.058f, 0.046f, JACKET);
    limb(Bone::LeftHand, 0.046f, 0.03f, JACKET);
    limb(Bone::LeftShin, 0.088f, 0.062f, leg);
    limb(Bone::LeftFoot, 0.062f, 0.044f, leg);

    // Sign(side) flips this angle and the thumb's x, so the two hands mirror each other.
    const Quat alongArm = Euler(0, 0, Sign(side) * ARM_REST_DEGREES);
    const Shape thumb = Rod({0, -0.02f, 0.03f}, {-Sign(side) * 0.035f, -0.08f, 0.055f}, 0.012f);
    add(Bone::LeftHand, Box({0.028f, 0.09f, 0.082f}, 0.006f).At(0, -0.045f, 0).Turned(alongArm), SKIN);
    add(Bone::LeftHand, thumb.Turned(alongArm), SKIN);
    add(Bone::LeftFingers, Box({0.02f, 0.07f, 0.08f}, 0.005f).At(0, -0.035f, 0).Turned(alongArm), SKIN);
    add(Bone::LeftFoot, Box({0.095f, 0.09f, 0.2f}, 0.015f).At(0, -0.04f, 0.03f), LEATHER);
    add(Bone::LeftToes, Box({0.095f, 0.05f, 0.08f}, 0.015f).At(0, 0, 0.03f), LEATHER);
}

Mesh MannequinMesh() {
    Model model(MeshBones());
    AddOn(model, Bone::Hips, Ellipsoid({0.175f, 0.13f, 0.12f}).At(0, -0.02f, 0), TROUSERS);
    AddOn(model, Bone::Spine, Ellipsoid({0.155f, 0.13f, 0.11f}).At(0, 0.04f, 0), JACKET);
    AddOn(model, Bone::Spine1, Ellipsoid({0.165f, 0.14f, 0.115f}).At(0, 0.05f, 0), JACKET);
    AddOn(model, Bone::Spine2, Ellipsoid({0.19f, 0.15f, 0.12f}).At(0, 0.06f, 0), JACKET);
    AddOn(model, Bone::Neck, Rod({0, -0.02f, 0}, {0, 0.11f, 0.01f}, 0.052f), SKIN);
    AddOn(model, Bone::Head, Ellipsoid({0.08f, 0.115f, 0.1f}).At(0, 0.075f, 0.005f), SKIN);
    // AddOn adds the head's rest position, so subtracting it first puts the box exactly at
    // EYE_POINT.
    AddOn(model, Bone::Head, Box({0.11f, 0.02f, 0.04f}).At(EYE_POINT - RestPosition(Bone::Head)), LEATHER);
    for (const Side side : SIDES) AddLimbs(model, side);
    return model.Bake();
}

} // namespace

void AddMannequin(Object& root) {
    root.AddChild("Mannequin").Add<SkinnedMeshRenderer>(MakeAsset(MannequinMesh()));
    const Shape disc = Cylinder(0.6f, 0.01f, 16).At(0, -0.01f, 0);
    root.AddChild("Ground").Add<MeshRenderer>(MakeAsset(Model().Add(disc, LEATHER).Bake()));
}

} // namespace kelmar

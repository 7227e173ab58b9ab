/*
 * Models the human body as a set of forms, says which bones move each point of them, and bakes the
 * finished figure. Each form pairs a table of cross-sections with a binding rule, and the rule is
 * asked about positions in the space of the whole figure. Neighbouring forms overlap, and their
 * rules agree closely where they do, so that the parts stay together when the skeleton bends. The
 * forms are built on the first call and shared from then on. OnEachSide serves the modelling of
 * limbs, and BakeFigure comes last, once the model is complete.
 */
#include "content/people/body/anatomy.h"

#include "platform/core/random.h"

namespace kelmar::content {
namespace {

// A level at which `bone` carries all of the weight. Lists of these rise by level.
struct Hold {
    float level;
    Bone bone;
};

// `share` is the part that goes to `to`, while the binding stores the weight of `from`: a share of
// 0.25 is stored as 0.75.
Binding Between(Bone from, Bone to, float share) {
    return {std::string(BoneName(from)), std::string(BoneName(to)), 1 - share};
}

/// Each bone has all of the weight at its level, and hands it over on the way to the next.
Binding Along(std::initializer_list<Hold> holds, float level) {
    // Stops at the last pair at the latest, so `low[1]` exists as long as there are two holds. On
    // the trunk, level 1.2 falls between Spine at 1.12 and Spine1 at 1.25: the share is 0.08 /
    // 0.13, about 0.62, and Spine keeps 0.38.
    const Hold* low = holds.begin();
    while (low + 2 < holds.end() && low[1].level < level) ++low;
    return Between(low[0].bone, low[1].bone, InverseLerp(low[0].level, low[1].level, level));
}

/// The thigh takes over lower down at the back, so that the seat keeps its shape in a crouch.
float ThighShare(Vec3 p) {
    // Points behind the middle count as higher than they are. At height 0.9 a point at the front
    // is halfway, 0.07 / 0.14, but one 0.1 m behind counts as 0.925 and gives the thigh only 0.32.
    return InverseLerp(0.97f, 0.83f, p.y - 0.25f * std::min(p.z, 0.0f));
}

Binding OnTrunk(Vec3 p) {
    // Left and right thigh meet at x = 0, so their share fades out over the last 5 cm towards the
    // middle. Without that, neighbouring points on either side would follow different legs and
    // tear the crotch apart.
    if (p.y < 0.99f)
        return Between(Bone::Hips, p.x < 0 ? Bone::LeftThigh : Bone::RightThigh,
                       ThighShare(p) * InverseLerp(0, 0.05f, std::abs(p.x)));
    // The thighs' share has run out by 0.97, so around the change of rule at 0.99 the hips hold
    // the weight on both sides of it.
    return Along({{1.0f, Bone::Hips}, {1.12f, Bone::Spine}, {1.25f, Bone::Spine1}, {1.37f, Bone::Spine2}}, p.y);
}

Binding OnNeck(Vec3 p) {
    // Starts on the bone that ends the trunk and finishes on the one that carries the whole head,
    // so both seams move as one.
    return Along({{1.51f, Bone::Spine2}, {1.565f, Bone::Neck}, {1.62f, Bone::Head}}, p.y);
}

Binding OnLeg(Vec3 p) {
    // The same share as on the trunk, so the top of the leg and the seat over it bend alike. It is
    // complete well above 0.7, where the knee's rule takes over with the thigh at full weight.
    if (p.y > 0.7f) return Between(Bone::Hips, Bone::RightThigh, ThighShare(p));
    return Along({{0.44f, Bone::RightShin}, {0.56f, Bone::RightThigh}}, p.y);
}

Binding OnFoot(Vec3 p) {
    // The toes bend along z and the ankle along y, so the front of the foot is decided first. At z
    // = 0.135 foot and toes have half each.
    if (p.z > 0.1f) return Between(Bone::RightFoot, Bone::RightToes, InverseLerp(0.11f, 0.16f, p.z));
    return Along({{0.08f, Bone::RightFoot}, {0.15f, Bone::RightShin}}, p.y);
}

Placement ArmAtRest() {
    return {RestPosition(Bone::RightUpperArm), Euler(0, 0, ARM_REST_DEGREES)};
}

// Undoes the arm's tilt to measure along it from the shoulder. A bone listed twice holds its whole
// stretch, which keeps the bending to the joints: at the elbow, -0.3, forearm and upper arm have
// half each. The hand uses this rule too, so its wrist moves with the sleeve's.
Binding OnArm(Vec3 p) {
    return Along({{-0.59f, Bone::RightHand},
                  {-0.53f, Bone::RightForearm},
                  {-0.35f, Bone::RightForearm},
                  {-0.25f, Bone::RightUpperArm},
                  {-0.06f, Bone::RightUpperArm},
                  {0.08f, Bone::RightCollar}},
                 ArmAtRest().InversePoint(p).y);
}

} // namespace

const Form& TrunkForm() {
    // Each row is a level, the half width, the front and the back; a fifth number, where given,
    // shifts the middle sideways.
    static const Form FORM({{0.90f, 0.174f, 0.100f, -0.120f},
                            {0.98f, 0.166f, 0.102f, -0.114f},
                            {1.07f, 0.148f, 0.100f, -0.092f},
                            {1.19f, 0.152f, 0.106f, -0.094f},
                            {1.30f, 0.168f, 0.120f, -0.108f},
                            {1.38f, 0.178f, 0.116f, -0.116f},
                            {1.45f, 0.186f, 0.090f, -0.108f},
                            {1.485f, 0.168f, 0.068f, -0.094f},
                            {1.522f, 0.088f, 0.048f, -0.078f},
                            {1.54f, 0.058f, 0.040f, -0.068f}},
                           Columns(16), 2.6f, OnTrunk);
    return FORM;
}

const Form& PelvisForm() {
    // Narrower than the trunk wherever the two overlap, so it shows only below it. It stays with
    // the hips, whatever the legs do.
    static const Form FORM({{0.825f, 0.025f, 0.035f, -0.045f},
                            {0.87f, 0.075f, 0.074f, -0.098f},
                            {0.94f, 0.125f, 0.094f, -0.114f},
                            {1.02f, 0.125f, 0.085f, -0.090f}},
                           Columns(8), 2.6f, [](Vec3) { return OnlyOn(Bone::Hips); });
    return FORM;
}

const Form& NeckForm() {
    // Both ends are hidden, the lower in the trunk and the upper in the head.
    static const Form FORM({{1.49f, 0.066f, 0.052f, -0.074f},
                            {1.54f, 0.056f, 0.042f, -0.066f},
                            {1.585f, 0.054f, 0.050f, -0.060f},
                            {1.64f, 0.058f, 0.050f, -0.068f}},
                           Columns(10), 2, OnNeck);
    return FORM;
}

const Form& HeadForm() {
    // The angles mirror each other, 11 with 349 and so on. They lie 11 degrees apart at the front
    // and 30 at the back, which spends the points on the face.
    static const Form FORM({{1.560f, 0.026f, 0.086f, 0.030f},
                            {1.572f, 0.046f, 0.097f, -0.005f},
                            {1.596f, 0.063f, 0.096f, -0.042f},
                            {1.614f, 0.068f, 0.099f, -0.062f},
                            {1.636f, 0.071f, 0.098f, -0.078f},
                            {1.660f, 0.076f, 0.095f, -0.090f},
                            {1.680f, 0.076f, 0.092f, -0.097f},
                            {1.700f, 0.077f, 0.097f, -0.101f},
                            {1.735f, 0.076f, 0.092f, -0.100f},
                            {1.765f, 0.066f, 0.077f, -0.087f},
                            {1.786f, 0.044f, 0.048f, -0.060f},
                            {1.795f, 0.008f, 0.004f, -0.016f}},
                           {0, 11, 26, 44, 66, 92, 120, 150, 180, 210, 240, 268, 294, 316, 334, 349}, 2.25f,
                           [](Vec3) { return OnlyOn(Bone::Head); });
    return FORM;
}

const Form& ArmForm() {
    // The top rings shift towards the body and shrink, which rounds off the shoulder. The levels
    // are along the arm; the placement at the end tilts them into the figure's space.
    static const Form FORM({{-0.58f, 0.022f, 0.029f, -0.029f},
                            {-0.50f, 0.027f, 0.032f, -0.032f},
                            {-0.38f, 0.039f, 0.042f, -0.042f},
                            {-0.30f, 0.038f, 0.037f, -0.042f},
                            {-0.20f, 0.043f, 0.050f, -0.048f},
                            {-0.10f, 0.048f, 0.053f, -0.055f},
                            {-0.03f, 0.052f, 0.056f, -0.064f, -0.007f},
                            {0.015f, 0.042f, 0.048f, -0.062f, -0.02f},
                            {0.042f, 0.016f, 0.02f, -0.04f, -0.036f}},
                           Columns(10), 2, OnArm, ArmAtRest());
    return FORM;
}

const Form& HandForm() {
    // Reaches 5 cm above the wrist, into the end of the arm.
    static const Form FORM({{-0.098f, 0.008f, 0.038f, -0.036f},
                            {-0.086f, 0.014f, 0.044f, -0.042f},
                            {-0.035f, 0.019f, 0.042f, -0.039f, -0.001f},
                            {0.0f, 0.019f, 0.028f, -0.028f},
                            {0.05f, 0.022f, 0.028f, -0.028f}},
                           Columns(8), 2.5f, OnArm, HandAtRest());
    return FORM;
}

const Form& LegForm() {
    // Has no placement, so the shift of about 0.095 sets it under the right hip. It moves inwards
    // at the top to end inside the trunk.
    static const Form FORM({{0.10f, 0.036f, 0.040f, -0.044f, 0.095f},
                            {0.20f, 0.039f, 0.042f, -0.047f, 0.095f},
                            {0.36f, 0.052f, 0.048f, -0.070f, 0.097f},
                            {0.46f, 0.051f, 0.055f, -0.056f, 0.095f},
                            {0.52f, 0.055f, 0.066f, -0.054f, 0.095f},
                            {0.65f, 0.069f, 0.078f, -0.070f, 0.095f},
                            {0.80f, 0.081f, 0.088f, -0.088f, 0.091f},
                            {0.88f, 0.086f, 0.092f, -0.110f, 0.085f},
                            {0.95f, 0.086f, 0.090f, -0.108f, 0.076f},
                            {1.02f, 0.075f, 0.078f, -0.084f, 0.060f}},
                           Columns(10), 2.15f, OnLeg);
    return FORM;
}

const Form& FootForm() {
    // The shaft above the ankle is slightly wider than the leg and covers its lower end.
    static const Form FORM({{0.0f, 0.048f, TOE_TIP_Z - 0.004f, HEEL_Z + 0.004f, 0.097f},
                            {0.03f, 0.048f, TOE_TIP_Z - 0.004f, HEEL_Z + 0.002f, 0.097f},
                            {0.058f, 0.045f, 0.180f, HEEL_Z, 0.097f},
                            {0.078f, 0.042f, 0.118f, -0.064f, 0.096f},
                            {0.115f, 0.040f, 0.066f, -0.054f, 0.095f},
                            {0.16f, 0.040f, 0.048f, -0.050f, 0.095f},
                            {0.22f, 0.042f, 0.046f, -0.052f, 0.095f}},
                           Columns(12), 2.7f, OnFoot);
    return FORM;
}

Placement HandAtRest() {
    return {RestPosition(Bone::RightHand), Euler(0, 0, ARM_REST_DEGREES)};
}

Binding OnlyOn(Bone bone) {
    return {std::string(BoneName(bone))};
}

void OnEachSide(Model& model, const std::function<void(Side)>& parts) {
    // The side follows from the order of the calls alone: the first gets Right and leaves Left
    // behind for the second.
    Side next = Side::Right;
    model.Mirrored([&] { parts(std::exchange(next, Side::Left)); });
}

Mesh BakeFigure(const Model& model, float grime) {
    const auto light = [grime](Vec3 p, Vec3 normal) {
        // Darkens what faces the middle of the body by up to a fifth, but nothing above 1.5, which
        // spares the head. At 1.45 the effect is half, so a surface facing straight inwards keeps
        // 0.9 of its light.
        const float inwards = Clamp01(p.x < 0 ? normal.x : -normal.x) * InverseLerp(1.5f, 1.4f, p.y);
        const float dirt = Noise({p.x * 13 + p.z * 9, p.y * 11 - p.z * 5});
        return (1 - 0.2f * inwards) * (1 + grime * dirt);
    };
    // The coordinates appended below pair with the vertices by index, so they must be the first
    // ones in the mesh. A vertex at (0.1, 1.2, 0.1) gets (0.145, 1.26).
    Mesh mesh = model.Bake({.topLight = 0.26f, .groundHeight = 0.5f, .groundShade = 0.16f, .light = light});
    // Projected askew, so that no side of the figure is met edge on.
    for (const Vertex& vertex : mesh.vertices)
        mesh.uvs.push_back(Vec2{vertex.position} + Vec2{0.45f, 0.6f} * vertex.position.z);
    return mesh;
}

} // namespace kelmar::content

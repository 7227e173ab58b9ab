/*
 * Turns whole-figure postures into animation clips. The builder methods fill in trunk attitudes,
 * planted feet and arm rotations. Solve then makes these into local bone rotations, working out
 * the legs anew from the hips and ankles. Bake calls it at evenly spaced phases and adds a track
 * for each bone, plus one for the hips' position. Hold reads the trunk and the collar as they
 * stand, so it must come after them.
 */
#include "content/kit/clip_posture.h"

#include "platform/animation/two_bones.h"

namespace kelmar::content {
namespace {

// A key list of 0.5 seconds is baked in 20 steps, which makes 21 samples.
constexpr float KEY_SAMPLES_A_SECOND = 40;
constexpr float MAX_TOE_BEND = 55;

struct SpineShare {
    Bone bone;
    /// Of the turn from the pelvis to the chest, up to and with this bone.
    float share;
};
// Shares are cumulative since they blend attitudes in the figure's space. With the pelvis at lean
// 0 and the chest at 20, the three bones lean 6, 13 and 20. The last share must stay 1, as Hold
// takes the chest's attitude for that of the last bone.
constexpr std::array<SpineShare, 3> SPINE{{{Bone::Spine, 0.3f}, {Bone::Spine1, 0.65f}, {Bone::Spine2, 1}}};

/// From an arm's rest to hanging straight down.
Quat Hanging(Side side) {
    return AngleAxis(-Sign(side) * ARM_REST_DEGREES, FORWARD);
}

Vec3 Flipped(Vec3 point) {
    return {-point.x, point.y, point.z};
}

// Mirroring across x = 0 keeps a turn about x and reverses turns about y and z.
Quat Flipped(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

Vec3 FlippedAttitude(Vec3 attitude) {
    return {attitude.x, -attitude.y, -attitude.z};
}

// Takes steps + 1 samples, so that phases 0 and 1 are both included. `steps` must be above zero,
// since the phase is divided by it.
AnimationClip Bake(float seconds, bool loops, int steps, const std::function<Posture(float)>& postureAt) {
    std::vector<Vec4> hips;
    std::array<std::vector<Vec4>, BONE_COUNT> rotations;
    for (int step = 0; step <= steps; ++step) {
        const Posture posture = postureAt(static_cast<float>(step) / static_cast<float>(steps));
        hips.push_back(ToSample(posture.hips));
        const std::array<Quat, BONE_COUNT> solved = posture.Solve();
        for (size_t bone = 0; bone < BONE_COUNT; ++bone) rotations[bone].push_back(ToSample(solved[bone]));
    }

    AnimationClip clip{.length = seconds, .loops = loops};
    AddTrack(clip, BonePath(Bone::Hips), Channel::Position, std::move(hips));
    for (size_t bone = 0; bone < BONE_COUNT; ++bone)
        AddTrack(clip, BonePath(static_cast<Bone>(bone)), Channel::Rotation, std::move(rotations[bone]));
    return clip;
}

} // namespace

Quat FromAttitude(Vec3 attitude) {
    // The rightmost turn applies first: the twist comes while the part still stands upright, and
    // so is about its own length, then the tilt, then the lean.
    return AngleAxis(attitude.x, RIGHT) * AngleAxis(attitude.z, FORWARD) * AngleAxis(attitude.y, UP);
}

Posture::Posture() {
    for (const Side side : SIDES) Plant(side, {RestPosition(OnSide(Bone::LeftFoot, side)).x, 0}, 0).Swing(side, {});
}

Posture& Posture::Plant(Side side, Vec2 place, float heading, float roll) {
    const float ankleHeight = RestPosition(Bone::LeftFoot).y;
    // The point that stays on the ground, seen from the ankle: the toe joint when the heel rises,
    // else the heel.
    const Vec3 pivot = roll > 0 ? RestOffset(Bone::LeftToes) : Vec3{0, -ankleHeight, HEEL_Z};
    const Quat flat = AngleAxis(heading, UP);
    const Quat rolled = flat * AngleAxis(roll, RIGHT);
    // Adding the flat pivot and taking away the rolled one moves the ankle so that the pivot keeps
    // its place. At roll 0 the two cancel out. Toes bend with a raised heel only: roll 70 gives
    // 55, roll -20 gives 0.
    LegOf(side) = {Vec3{place.x, ankleHeight, place.y} + flat * pivot - rolled * pivot, rolled,
                   std::clamp(roll, 0.0f, MAX_TOE_BEND), flat * FORWARD};
    return *this;
}

Posture& Posture::Swing(Side side, const ArmAngles& angles) {
    const float sign = Sign(side);
    const Quat hanging = Hanging(side);
    // Half of the roll goes to the forearm and half to the hand, so 90 degrees twist each by 45.
    const Quat halfRoll = AngleAxis(-sign * angles.roll / 2, UP);
    Arm& arm = ArmOf(side);
    // `forward` is negated because a lean that takes the top of a part forwards takes a hanging
    // arm's end backwards.
    arm.upper = FromAttitude({-angles.forward, -sign * angles.inward, sign * angles.out}) * hanging;
    // Wrapping the turn in `hanging` and its inverse lets it be given in the axes of a hanging
    // arm. Down the chain the inner pairs cancel, leaving one `hanging` at the end.
    arm.forearm = Inverse(hanging) * AngleAxis(-angles.elbow, RIGHT) * halfRoll * hanging;
    arm.hand = Inverse(hanging) * halfRoll * FromAttitude({angles.drop, 0, -sign * angles.flex}) * hanging;
    return *this;
}

Posture& Posture::Shrug(Side side, float up, float forward) {
    ArmOf(side).collar = Euler(0, -Sign(side) * forward, Sign(side) * up);
    return *this;
}

Posture& Posture::Hold(Side side, const Placement& handle, Vec3 elbowDirection) {
    const auto offset = [&](Bone bone) { return RestOffset(OnSide(bone, side)); };
    Arm& arm = ArmOf(side);
    // The shoulder joint hangs from the collar, so a later shrug or trunk change would carry the
    // hand off the handle.
    const Placement collar = ChestPlacement() * Placement{offset(Bone::LeftCollar), arm.collar};
    const Placement wrist = handle * HandOnHandle(side);
    const TwoBones bones{offset(Bone::LeftForearm), offset(Bone::LeftHand), -FORWARD};
    const TwoBones::Rotations reach =
        bones.Reach(wrist.position - collar.Point(offset(Bone::LeftUpperArm)), elbowDirection);
    const Quat forearm = bones.RollWithTip(reach.lower, wrist.rotation);
    // Reach answers in the figure's space, so each rotation is taken back to the one it is stored
    // against. The hand is measured from the rolled forearm and thus ends at the wrist's rotation,
    // whatever the roll.
    arm.upper = Inverse(FromAttitude(chest)) * reach.upper;
    arm.forearm = Inverse(reach.upper) * forearm;
    arm.hand = Inverse(forearm) * wrist.rotation;
    return *this;
}

Posture& Posture::Clench(float degrees) {
    for (Arm& arm : arms) arm.fist = degrees;
    return *this;
}

Placement Posture::ChestPlacement() const {
    Placement placement{hips, FromAttitude(pelvis)};
    // The joint is placed by its parent's rotation before the bone's own replaces it. The blend
    // must match the one in Solve.
    for (const auto& [bone, share] : SPINE)
        placement = {placement.Point(RestOffset(bone)), FromAttitude(Lerp(pelvis, chest, share))};
    return placement;
}

Posture Posture::Mirrored() const {
    Posture other = *this;
    other.hips = Flipped(hips);
    for (Vec3* const attitude : {&other.pelvis, &other.chest, &other.head, &other.neck})
        *attitude = FlippedAttitude(*attitude);
    for (size_t i = 0; i < SIDES.size(); ++i) {
        // Reads from this posture and not from `other`, whose sides are being overwritten. Toes
        // and fist are plain amounts without a side, so they carry over as they are.
        const Leg& leg = legs[1 - i];
        const Arm& arm = arms[1 - i];
        other.legs[i] = {Flipped(leg.ankle), Flipped(leg.foot), leg.toes, Flipped(leg.knee)};
        other.arms[i] = {Flipped(arm.collar), Flipped(arm.upper), Flipped(arm.forearm), Flipped(arm.hand), arm.fist};
    }
    return other;
}

std::array<Quat, BONE_COUNT> Posture::Solve() const {
    std::array<Quat, BONE_COUNT> local;
    Quat below;
    // Takes attitudes in the figure's space and stores each relative to the bone stacked before
    // it, so calls must run from parent to child.
    const auto stack = [&](Bone bone, Vec3 attitude) {
        const Quat rotation = FromAttitude(attitude);
        local[Index(bone)] = Inverse(below) * rotation;
        below = rotation;
    };
    stack(Bone::Hips, pelvis);
    for (const auto& [bone, share] : SPINE) stack(bone, Lerp(pelvis, chest, share));
    // Chest lean 10, head lean 30 and 5 extra put the neck at 25. The head is stacked after it, so
    // bending the neck does not turn the head.
    stack(Bone::Neck, (chest + head) / 2.0f + neck);
    stack(Bone::Head, head);

    const Placement seat{hips, local[Index(Bone::Hips)]};
    for (const Side side : SIDES) {
        const auto of = [&](Bone bone) -> Quat& { return local[Index(OnSide(bone, side))]; };
        const Arm& arm = arms[static_cast<size_t>(side)];
        of(Bone::LeftCollar) = arm.collar;
        // Takes the collar out again, because `upper` is kept relative to the chest.
        of(Bone::LeftUpperArm) = Inverse(arm.collar) * arm.upper;
        of(Bone::LeftForearm) = arm.forearm;
        of(Bone::LeftHand) = arm.hand;
        of(Bone::LeftFingers) = AngleAxis(-Sign(side) * arm.fist, FORWARD);

        const Leg& leg = legs[static_cast<size_t>(side)];
        const TwoBones bones{RestOffset(Bone::LeftShin), RestOffset(Bone::LeftFoot), FORWARD};
        // The leg is solved from hip joint to ankle, so moving the hips bends the knees and leaves
        // the feet where they are.
        const TwoBones::Rotations reach =
            bones.Reach(leg.ankle - seat.Point(RestOffset(OnSide(Bone::LeftThigh, side))), leg.knee);
        of(Bone::LeftThigh) = Inverse(seat.rotation) * reach.upper;
        of(Bone::LeftShin) = Inverse(reach.upper) * reach.lower;
        of(Bone::LeftFoot) = Inverse(reach.lower) * leg.foot;
        // Undoes the foot's roll about the same axis: a heel raised by 30 degrees leaves the toes
        // flat on the ground.
        of(Bone::LeftToes) = AngleAxis(-leg.toes, RIGHT);
    }
    return local;
}

// ValueAt finds this overload through its argument's namespace, so it must stay in the one that
// holds Posture. Blending ankles instead of leg angles is what keeps a planted foot still.
Posture Between(const Posture& from, const Posture& to, float t) {
    Posture between = from;
    for (Vec3 Posture::*const part :
         {&Posture::hips, &Posture::pelvis, &Posture::chest, &Posture::head, &Posture::neck})
        between.*part = Lerp(from.*part, to.*part, t);
    for (size_t i = 0; i < SIDES.size(); ++i) {
        const Posture::Leg &legA = from.legs[i], &legB = to.legs[i];
        between.legs[i] = {Lerp(legA.ankle, legB.ankle, t), Slerp(legA.foot, legB.foot, t),
                           Lerp(legA.toes, legB.toes, t), Lerp(legA.knee, legB.knee, t)};
        const Posture::Arm &armA = from.arms[i], &armB = to.arms[i];
        between.arms[i] = {Slerp(armA.collar, armB.collar, t), Slerp(armA.upper, armB.upper, t),
                           Slerp(armA.forearm, armB.forearm, t), Slerp(armA.hand, armB.hand, t),
                           Lerp(armA.fist, armB.fist, t)};
    }
    return between;
}

// Phases 0 and 1 are both sampled, so `postureAt` should give the same posture for them or the
// loop will jump.
AnimationClip BakeCycle(float seconds, const std::function<Posture(float)>& postureAt, int steps) {
    return Bake(seconds, true, steps, postureAt);
}

AnimationClip BakeKeys(const Keyframes<Posture>& keys) {
    const float seconds = keys.back().time;
    // At least one step, as a single key at time 0 would otherwise lead to a division by zero.
    return Bake(seconds, false, std::max(RoundToInt(seconds * KEY_SAMPLES_A_SECOND), 1),
                [&](float phase) { return ValueAt(keys, phase * seconds); });
}

} // namespace kelmar::content

#include "content/people/clips/human_stances.h"

#include "content/people/rig/rig_parts.h"

namespace kelmar::content {
namespace {

// Degrees by which the fingers fold.
constexpr float GRIPPING = 82;
constexpr float CUPPED = 66;
/// Closed enough to hold a knife.
constexpr float LOOSE_FIST = 62;

/// Degrees by which the feet of a figure lying on its front turn out.
constexpr float LEG_TURNED_OUT = 35;
/// Degrees of lean that point the foot back along the shin, its toes on the ground.
constexpr float TOES_POINTED = 130;
/// Metres above the ground, lying on the front.
constexpr float ANKLE_LYING = 0.07f;
constexpr float KNEE_LYING = 0.055f;
/// Metres from the hip to the ankle of a leg stretched out, and of a leg with its knee drawn up.
constexpr float LEG_STRETCHED = 0.835f;
constexpr float KNEE_DRAWN_UP = 0.68f;

Posture Standing(Bearing bearing) {
    Posture body;
    if (bearing.armed == Armed::Hands) {
        body.hips = {0, 0.968f, 0.01f};
        body.pelvis = {2, 6, 0};
        body.chest = {2, 2, 0};
        body.Plant(Side::Left, {-0.135f, 0.04f}, -7).Plant(Side::Right, {0.14f, -0.04f}, 15);
        for (const Side side : SIDES)
            body.Swing(side, {.forward = -3, .out = 10, .inward = 12, .elbow = 22, .drop = 8});
        return body;
    }
    const bool shouldered = bearing.aiming && bearing.armed == Armed::Rifle;
    body.hips = {0, bearing.aiming ? 0.935f : 0.955f, 0};
    body.pelvis = {5, shouldered ? 34.0f : 16.0f, 0};
    body.chest = {bearing.aiming ? 11.0f : 6.0f, shouldered ? 36.0f : bearing.armed == Armed::Rifle ? 27.0f : 12.0f, 0};
    const float stagger = bearing.aiming ? 0.17f : 0.09f;
    body.Plant(Side::Left, {-0.15f, stagger}, bearing.aiming ? 6 : -3)
        .Plant(Side::Right, {0.16f, -stagger}, body.pelvis.y + 14);
    return body;
}

Posture Crouching(Bearing bearing) {
    const bool shouldered = bearing.aiming && bearing.armed == Armed::Rifle;
    Posture body;
    body.hips = {0.02f, 0.56f, -0.15f};
    body.pelvis = {24, shouldered ? 26.0f : 16.0f, 0};
    body.chest = {bearing.aiming ? 22.0f : 29.0f, shouldered ? 36.0f : bearing.armed == Armed::Rifle ? 25.0f : 6.0f, 0};
    body.head = {5, 0, 0};
    body.Plant(Side::Left, {-0.16f, 0.13f}, -6).Plant(Side::Right, {0.15f, -0.27f}, 26, 42);
    for (const Side side : SIDES) body.Swing(side, {.forward = 30, .out = 18, .inward = 22, .elbow = 58, .drop = 10});
    return body;
}

Posture Prone(Bearing bearing) {
    // Behind a rifle the body lies off to the left, which brings the support arm forward.
    const float slant = bearing.armed == Armed::Rifle ? (bearing.aiming ? -17 : -8) : 0;
    Posture body;
    body.hips = {slant * 0.008f, 0.125f, -0.25f};
    body.pelvis = {88, 0, slant * 0.6f};
    body.chest = {55, 0, slant * 1.4f};
    body.head = {12, 0, 0};
    for (const Side side : SIDES) {
        const float sign = Sign(side);
        // Behind a rifle the right knee comes up a little, which rolls the body onto the support side.
        const float drawnUp = side == Side::Right && slant < 0 ? 0.2f : 0;
        body.LegOf(side) = LyingLeg(body, side, drawnUp, {slant * 0.018f, 0});
        body.Hold(side, {{sign * 0.1f, 0.055f, 0.5f}, Euler(0, -sign * 28, sign * 65)}, {sign * 0.8f, -1, -0.3f});
    }
    return body;
}

void Shoulder(Posture& body, Bearing bearing) {
    if (bearing.armed == Armed::Rifle && bearing.aiming) {
        // The cheek goes down to the stock.
        body.head += Vec3{7, 0, -11};
        body.neck = {30, 0, -16};
        body.Shrug(Side::Left, 0, 20).Shrug(Side::Right, 11, 6);
    } else if (bearing.armed == Armed::Rifle) {
        body.Shrug(Side::Left, -2, 20).Shrug(Side::Right, 3, 0);
    } else if (bearing.armed == Armed::Pistol) {
        body.neck = {bearing.aiming ? 16.0f : 4.0f, 0, 0};
        for (const Side side : SIDES) body.Shrug(side, bearing.aiming ? 8 : 0, bearing.aiming ? 22 : 12);
    }
}

Posture Trunk(Stance stance, Bearing bearing) {
    Posture body = stance == Stance::Standing    ? Standing(bearing)
                   : stance == Stance::Crouching ? Crouching(bearing)
                                                 : Prone(bearing);
    Shoulder(body, bearing);
    body.Clench(bearing.armed == Armed::Hands ? LOOSE_FIST : GRIPPING);
    if (bearing.armed == Armed::Rifle) body.ArmOf(Side::Left).fist = CUPPED;
    return body;
}

/// In the chest's space, from a point of the chest, a way from there along the figure's axes, and the figure's angles.
Placement OnChest(const Posture& body, Vec3 point, Vec3 away, Vec3 angles) {
    const Quat toChest = Inverse(FromAttitude(body.chest));
    return {point + toChest * away, toChest * Euler(angles)};
}

Placement Carry(Stance stance, Armed armed) {
    const Posture body = Trunk(stance, {armed});
    if (armed == Armed::Pistol) {
        if (stance == Stance::Prone) return OnChest(body, {}, {0.04f, -0.04f, 0.5f}, {0, -10, 0});
        return OnChest(body, {}, {0.22f, 0.13f, 0.33f}, {-48, 4, -6});
    }
    if (stance == Stance::Prone) return OnChest(body, {0.2f, 0.15f, 0.1f}, {0, -0.03f, 0}, {-2, -30, 0});
    // Muzzle high, so that the player sees his weapon over the shoulder.
    return OnChest(body, {0.225f, -0.1f, 0.07f}, {}, {-29, 3, -8});
}

Placement Aim(Stance stance, Armed armed) {
    const Posture body = Trunk(stance, {armed, true});
    if (armed == Armed::Pistol)
        return OnChest(body, {0, 0.13f, 0},
                       {0.05f, stance == Stance::Prone ? 0.12f : 0.185f, stance == Stance::Prone ? 0.53f : 0.6f}, {});
    return OnChest(body, stance == Stance::Prone ? Vec3{0.12f, 0.2f, 0.02f} : Vec3{0.1f, 0.185f, 0.095f}, {}, {});
}

Placement SprintCarry(Armed armed) {
    if (armed == Armed::Pistol) return {{0.17f, 0.17f, 0.27f}, Euler(-88, 0, 0)};
    return {{0.24f, -0.19f, 0.13f}, Euler(-64, -26, 0)};
}

/// With the firing hand at the hip, where a weapon is let go and taken up.
Placement Lowered(Stance stance, Armed armed) {
    if (stance == Stance::Prone) return Carry(stance, armed);
    if (armed == Armed::Pistol) return {{0.27f, -0.33f, 0.12f}, Euler(60, 0, 0)};
    return {{0.27f, -0.1f, -0.1f}, Euler(42, 0, 0)};
}

void HoldWeapon(Posture& body, Armed armed, const Placement& anchorOnChest) {
    const Placement anchor = body.ChestPlacement() * anchorOnChest;
    const bool pistol = armed == Armed::Pistol;
    const Placement right{pistol ? Vec3{0, -0.075f, 0} : Vec3{0, -0.06f, 0.3f}, Euler(15, 0, 0)};
    const Placement left = pistol ? Placement{{-0.02f, -0.09f, 0.01f}, Euler(15, 0, 0)}
                                  : Placement{{0, 0, 0.54f}, LookRotation({1, 0.3f, 0.6f}, FORWARD)};
    body.Hold(Side::Right, anchor * right, rig::ElbowDirection(Side::Right));
    body.Hold(Side::Left, anchor * left, rig::ElbowDirection(Side::Left));
}

void AddPlace(AnimationClip& clip, const char* part, const Placement& placement) {
    AddTrack(clip, rig::FromFigure(part), Channel::Position, {ToSample(placement.position)});
    AddTrack(clip, rig::FromFigure(part), Channel::Rotation, {ToSample(placement.rotation)});
}

} // namespace

Posture::Leg LyingLeg(const Posture& body, Side side, float drawnUp, Vec2 shift) {
    const float sign = Sign(side);
    const float thighLength = Length(RestOffset(Bone::LeftShin));
    const float shinLength = Length(RestOffset(Bone::LeftFoot));
    const Vec3 thigh = Placement{body.hips, FromAttitude(body.pelvis)}.Point(RestOffset(OnSide(Bone::LeftThigh, side)));
    // Stretched out, the leg keeps a little bend, whichever way the body lies.
    const Vec2 across{sign * Lerp(0.17f, 0.32f, drawnUp) + shift.x, ANKLE_LYING};
    const Vec2 fromThigh{across.x - thigh.x, across.y - thigh.y};
    const float stretched = std::sqrt(std::max(LEG_STRETCHED * LEG_STRETCHED - Dot(fromThigh, fromThigh), 0.0f));
    const Vec3 ankle{across.x, across.y, thigh.z - Lerp(stretched, KNEE_DRAWN_UP, drawnUp) + shift.y};

    // The knee bends as far out to the side as it must to stay on the ground: straight down while the leg is all but
    // stretched, and flat along the ground once it is drawn up.
    const Vec3 along = Normalized(ankle - thigh);
    const float reach = std::min(Length(ankle - thigh), thighLength + shinLength);
    const float toKnee = (thighLength * thighLength - shinLength * shinLength + reach * reach) / (2 * reach);
    const float bend = std::sqrt(std::max(thighLength * thighLength - toKnee * toKnee, 1e-6f));
    const Vec3 down = Normalized(-UP - along * Dot(-UP, along));
    const Vec3 out = Normalized(Cross(down, along) * (Dot(Cross(down, along), RIGHT) * sign > 0 ? 1.0f : -1.0f));
    const float below = (thigh + along * toKnee).y - KNEE_LYING;
    const float turn = std::acos(std::clamp(below / bend, 0.0f, 1.0f));
    const Vec3 knee = down * std::cos(turn) + out * std::sin(turn);

    // The foot follows the shin and rolls out with the knee, until its inside lies on the ground.
    const Vec3 shin = ankle - (thigh + along * toKnee + knee * bend);
    const Quat behindShin = AngleAxis(DeltaAngle(180, Degrees(std::atan2(shin.x, shin.z))), UP);
    const Quat turnedOut = AngleAxis(sign * std::max(Degrees(turn), LEG_TURNED_OUT), FORWARD);
    return {ankle, behindShin * turnedOut * FromAttitude({TOES_POINTED, 0, 0}), 0, knee};
}

Posture StancePosture(Stance stance, Bearing bearing) {
    Posture body = Trunk(stance, bearing);
    if (bearing.armed != Armed::Hands)
        HoldWeapon(body, bearing.armed, bearing.aiming ? Aim(stance, bearing.armed) : Carry(stance, bearing.armed));
    return body;
}

Posture KneelingPosture(Bearing bearing) {
    Posture body = StancePosture(Stance::Crouching, bearing);
    body.hips = {0, 0.42f, -0.24f};
    body.pelvis = {64, 0, 0};
    body.chest = {72, 0, 0};
    body.head = {25, 0, 0};
    for (const Side side : SIDES) {
        body.Plant(side, {Sign(side) * 0.15f, side == Side::Left ? -0.92f : -1.02f}, Sign(side) * 8, 65);
        body.LegOf(side).knee = {Sign(side) * 0.5f, -1, 0.5f};
        if (bearing.armed == Armed::Hands)
            body.Hold(side, {{Sign(side) * 0.22f, 0.1f, 0.36f}, Euler(20, 0, Sign(side) * 80)}, {Sign(side), 0, -1});
    }
    return body;
}

Placement StandingCarry(Armed armed) {
    return Carry(Stance::Standing, armed);
}

void AddWeaponPlaces(AnimationClip& clip, Stance stance, Armed armed, float sprinting) {
    const Armed kind = armed == Armed::Pistol ? Armed::Pistol : Armed::Rifle;
    AddPlace(clip, rig::SPRINT_POSE, SprintCarry(kind));
    AddTrack(clip, rig::FromFigure(rig::SPRINT_POSE), Channel::Weight, {ToSample(sprinting)});
    // The game changes from one carry to the next at its own pace, so both suit the chest as it is now.
    AddPlace(clip, rig::CROUCH_POSE, Carry(stance, kind));
    AddPlace(clip, rig::PRONE_POSE, Carry(stance, kind));
    AddPlace(clip, rig::AIM_POSE, Placement{-rig::AIM_PIVOT} * Aim(stance, kind));
    AddPlace(clip, rig::LOWERED_POSE, Lowered(stance, kind));
}

} // namespace kelmar::content

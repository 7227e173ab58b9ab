#include "content/kit/clip_gait.h"

namespace kelmar::content {
namespace {

constexpr float TOE_OUT = 5;
constexpr float DRAGGED_TOE_OUT = 32;
/// A planted leg never quite locks.
constexpr float MAX_LEG_STRETCH = 0.992f;

struct Pace {
    float speed, period, duty, lift, bob, sway;
};
constexpr std::array<Pace, 6> PACES{{
    {0.4f, 1.35f, 0.64f, 0.04f, 0.008f, 0.03f},
    {0.8f, 1.05f, 0.62f, 0.05f, 0.012f, 0.025f},
    {1.6f, 0.92f, 0.57f, 0.06f, 0.02f, 0.02f},
    {2.4f, 0.76f, 0.42f, 0.14f, 0.024f, 0.016f},
    {3.5f, 0.7f, 0.33f, 0.25f, 0.034f, 0.012f},
    {5.3f, 0.62f, 0.26f, 0.38f, 0.034f, 0.008f},
}};

float Fraction(float phase) {
    return phase - std::floor(phase);
}

/// One foot's way over the ground.
struct Footfall {
    /// Metres along the direction of travel, and above the ground.
    float along;
    float height;
    /// Degrees, heel up.
    float roll;
    /// 0..1: how far the toes still lie on the ground.
    float toeBend;
};

/// `forwardness` is 1 where the toes point the way of travel and -1 where the heels do.
Footfall FootfallAt(const Gait& gait, float phase, float forwardness) {
    const float running = gait.Running();
    const float stride = Length(gait.velocity) * gait.period * gait.duty;
    const float forwards = Clamp01(forwardness);
    const float backwards = Clamp01(-forwardness);
    const float landing = stride * (Lerp(0.44f, 0.34f, running) + 0.14f * backwards);
    const float size = Clamp01(stride / 0.8f);
    const float landingRoll = size * (Lerp(-18.0f, -8.0f, running) * forwards + 26 * backwards);
    const float leavingRoll = size * Lerp(Lerp(16.0f, Lerp(46.0f, 56.0f, running), forwards), 0.0f, backwards);

    if (phase < gait.duty) {
        const float t = phase / gait.duty;
        const float roll = landingRoll * (1 - Smooth(t / 0.22f)) +
                           leavingRoll * Eased(Ease::In, InverseLerp(Lerp(0.52f, 0.35f, running), 1, t));
        return {landing - stride * t, 0, roll, 1};
    }

    // The foot leaves and lands with some of the ground's speed, so it neither jerks off nor skids in.
    const float t = InverseLerp(gait.duty, 1, phase);
    const float groundSlope = -stride * (1 - gait.duty) / gait.duty;
    const float carried =
        groundSlope * t * (1 - t) * (Lerp(0.7f, 0.55f, running) * (1 - t) - Lerp(0.7f, 0.5f, running) * t);
    // A runner's heel flies up behind; a walker's foot skims.
    const float arc = std::sin(PI * std::pow(t, 1 - 0.25f * running * forwards));
    const float trailing = 38 * running * forwards * std::sin(PI * Clamp01(t / 0.7f));
    return {landing - stride * (1 - Smooth(t)) + carried, gait.lift * std::max(arc, 0.0f) * (1 - 0.45f * backwards),
            Lerp(leavingRoll, landingRoll, Smooth(InverseLerp(0.05f, 0.92f, t))) + trailing, 1 - Smooth(t / 0.3f)};
}

void PlaceFoot(const Gait& gait, Posture& body, Side side, float phase) {
    const float limp = side == Side::Right ? gait.limp : 0;
    const Vec2 travel = Normalized(gait.velocity);
    const Vec2 facing{std::sin(Radians(gait.heading)), std::cos(Radians(gait.heading))};
    const float own = Fraction(phase + (side == Side::Right ? 0.5f : 0));
    Footfall step = FootfallAt(gait, own, Dot(travel, facing));
    const float inTheAir = InverseLerp(gait.duty, 1, own);
    step.roll = Lerp(step.roll, step.roll * 0.5f + 30 * std::sin(PI * inTheAir), limp);

    const Vec2 place = Vec2{facing.y, -facing.x} * (Sign(side) * gait.track / 2) + travel * step.along;
    body.Plant(side, place, gait.heading + Sign(side) * Lerp(TOE_OUT, DRAGGED_TOE_OUT, limp), step.roll);
    Posture::Leg& leg = body.LegOf(side);
    leg.ankle.y += step.height * (1 - 0.75f * limp);
    leg.toes *= Lerp(step.toeBend, 1.0f, limp);
    // With the heel up behind, "forwards" alone would lie along the leg.
    leg.knee -= UP * Dot(body.hips - leg.ankle, leg.knee);
}

/// Sinks the hips until both feet can be reached.
void KeepFeetInReach(Posture& body) {
    const float reach = (Length(RestOffset(Bone::LeftShin)) + Length(RestOffset(Bone::LeftFoot))) * MAX_LEG_STRETCH;
    for (const Side side : SIDES) {
        const Vec3 top = body.hips + FromAttitude(body.pelvis) * RestOffset(OnSide(Bone::LeftThigh, side));
        const Vec3 span = top - body.LegOf(side).ankle;
        const float highest = std::sqrt(std::max(reach * reach - LengthSquared(Horizontal(span)), 0.0f));
        body.hips.y -= std::max(span.y - highest, 0.0f);
    }
}

} // namespace

Gait Gait::At(Vec2 velocity) {
    const float speed = Length(velocity);
    const auto faster = std::ranges::upper_bound(PACES.begin() + 1, PACES.end() - 1, speed, {}, &Pace::speed);
    const Pace& slower = *std::prev(faster);
    const auto between = [&](float Pace::*figure) {
        return Lerp(slower.*figure, (*faster).*figure, InverseLerp(slower.speed, faster->speed, speed));
    };
    return {.velocity = velocity,
            .period = between(&Pace::period),
            .duty = between(&Pace::duty),
            .lift = between(&Pace::lift),
            .bob = between(&Pace::bob),
            .sway = between(&Pace::sway)};
}

float Gait::Running() const {
    return InverseLerp(0.52f, 0.36f, duty);
}

float Gait::Lead(Side side, float phase) const {
    const Vec2 facing{std::sin(Radians(heading)), std::cos(Radians(heading))};
    const float farthest = Lerp(0.0f, -0.14f, Running());
    return -Sign(side) * Wave(phase - farthest + 0.25f) * Dot(Normalized(velocity), facing);
}

Posture Gait::Stride(Posture body, float phase) const {
    const float midStance = duty / 2;
    // 1 with the weight on the left foot, -1 on the right.
    const float weight = Wave(phase - midStance + 0.25f);
    // A walker vaults over the planted leg; a runner sinks into it.
    const float rise = Wave(2 * (phase - midStance) + 0.25f) * Lerp(1.0f, -1.0f, Running());
    const float stumble = limp * Smooth(-weight);
    const float lead = Lead(Side::Left, phase);

    body.hips += AngleAxis(heading, UP) * Vec3{-sway * weight, bob * rise - 0.035f * stumble, 0};
    body.pelvis += Vec3{0, heading + hipSwing * lead, -3 * weight};
    body.chest += Vec3{-rise * bob * 45 + 9 * stumble, -chestSwing * lead, 1.2f * weight - 9 * stumble};
    body.head += Vec3{-rise * bob * 15 + 7 * stumble, 0, -6 * stumble};
    for (const Side side : SIDES) PlaceFoot(*this, body, side, phase);
    KeepFeetInReach(body);
    return body;
}

} // namespace kelmar::content

/*
 * Bakes the clips that move the survivor's whole body: idling, striding, crawling, jumping, and
 * going down and up again. Each begins with a posture for the stance and bearing, in which armed
 * hands already hold the weapon, and bends it over time. BakeCycle samples a phase from 0 to 1 for
 * the looping clips, while BakeKeys joins fixed poses for the rest. The moves also get footstep
 * events, and AddWeaponPlaces finishes every clip with the places for the weapon.
 */
#include "content/kit/clip_gait.h"
#include "content/people/clips/controllers.h"
#include "content/people/clips/human_clips.h"

namespace kelmar::content {
namespace {

constexpr float IDLE_SECONDS = 7;
constexpr float CRAWL_SECONDS = 1.3f;
/// Degrees: how far the hips turn into a sideways run, and how far they may turn from the chest.
constexpr float STRAFE_HEADING = 58;
constexpr float MAX_WAIST_TWIST = 66;
constexpr float SPRINT_SPEED = 1.5f * HUMAN_SPEED;

/// The legs run where they go, or back away from it, while the chest stays with the view.
float HeadingFor(Vec2 velocity, float chestTwist) {
    const float travel = Degrees(std::atan2(velocity.x, velocity.y));
    // Past 100 degrees the legs back away along the opposite line: a travel of 135 becomes -45 and
    // turns the hips by -36, where 90 still counts as a run to the side.
    const float line = std::abs(travel) > 100 ? DeltaAngle(180, travel) : travel;
    const float heading = std::clamp(line * 0.8f, -STRAFE_HEADING, STRAFE_HEADING) + chestTwist * 0.25f;
    // Keeps the waist from wringing. With the chest at 36 behind a rifle, a run to the left asks
    // for -58 + 9 = -49 degrees and gets 36 - 66 = -30.
    return std::clamp(heading, chestTwist - MAX_WAIST_TWIST, chestTwist + MAX_WAIST_TWIST);
}

Gait GaitFor(Stance stance, Bearing bearing, Vec2 velocity, float chestTwist) {
    Gait gait = Gait::At(velocity);
    gait.heading = HeadingFor(velocity, chestTwist);
    // Steps to the side and to the back are shorter and quicker.
    const float forwards = Clamp01(Normalized(velocity).y);
    // `forwards` is 1 straight ahead and 0 for anything sideways or backwards, which shortens the
    // period by 14%.
    gait.period *= Lerp(0.86f, 1.0f, forwards);
    gait.track = Lerp(0.24f, Lerp(0.17f, 0.12f, gait.Running()), forwards);
    gait.hipSwing = Lerp(6.0f, 9.0f, gait.Running());
    gait.chestSwing = Lerp(5.0f, 14.0f, gait.Running()) * (bearing.armed == Armed::Hands ? 1 : 0.6f);
    if (stance == Stance::Crouching) {
        gait.duty = std::max(gait.duty, 0.55f);
        gait.lift = 0.07f;
        gait.track = 0.25f;
        gait.bob = 0.012f;
    }
    // Comes after the crouch, so that aiming has the last word: a crouching survivor who aims bobs
    // by 0.005, not 0.012.
    if (bearing.aiming) {
        gait.bob = 0.005f;
        gait.sway = 0.008f;
        gait.chestSwing = 0.5f;
    }
    return gait;
}

/// The stance's trunk, lifted or sunk to a striding height and leaning into the move.
Posture MovingTrunk(Posture body, Stance stance, Bearing bearing, const Gait& gait) {
    const bool crouching = stance == Stance::Crouching;
    const float upright = bearing.aiming ? 0.905f : Lerp(0.945f, 0.928f, gait.Running());
    body.hips = crouching ? Vec3{0, 0.69f, -0.08f} : Vec3{0, upright, 0};
    // The gait's heading turns the hips from here on, so the turn that the stance gave them has to
    // go.
    body.pelvis.y = 0;
    // Behind the sights the trunk keeps the angles of its stance, without any lean.
    if (bearing.aiming) return body;

    const Vec2 push = gait.velocity / HUMAN_SPEED;
    // Degrees, growing faster than the speed: 11 at a run, 19.5 at a sprint, and -2.5 when backing
    // away at half speed.
    const float lean = push.y * (push.y > 0 ? 7 + 4 * push.y : 5);
    body.pelvis += Vec3{lean * 0.8f, 0, -3 * push.x};
    body.chest += Vec3{lean, gait.heading * 0.4f, -6 * push.x};
    body.head += Vec3{lean * 0.3f, gait.heading * 0.12f, 0};
    return body;
}

void SwingArms(Posture& body, Stance stance, const Gait& gait, float phase) {
    const float running = gait.Running();
    // 1 at a full sprint. A run of 3.5 m/s gives 0.67, and so an upper arm that swings by 39
    // degrees each way instead of 56.
    const float effort = Length(gait.velocity) / SPRINT_SPEED;
    const bool crouching = stance == Stance::Crouching;
    for (const Side side : SIDES) {
        // The minus sets each arm against the leg of its own side.
        const float swing = -gait.Lead(side, phase);
        // The forearm trails the upper arm a little.
        const float follow = -gait.Lead(side, phase - 0.06f);
        body.Shrug(side, 2 * running, 6 * effort * swing);
        body.Swing(side,
                   {.forward = (crouching ? 18 : Lerp(-2.0f, -10.0f, running)) + (6 + 50 * effort) * swing,
                    .out = (crouching ? 18 : Lerp(8.0f, 14.0f, running)) - 3 * running * swing,
                    .inward = Lerp(10.0f, 18.0f, running),
                    .elbow = (crouching ? 55 : Lerp(24.0f, 86.0f, running)) + Lerp(10.0f, 17.0f, running) * follow,
                    .drop = 6});
    }
    body.Clench(Lerp(62.0f, 80.0f, running));
}

AnimationClip StrideClip(Stance stance, Bearing bearing, Vec2 velocity) {
    const Posture atRest = StancePosture(stance, bearing);
    const Gait gait = GaitFor(stance, bearing, velocity, atRest.chest.y);
    const Posture trunk = MovingTrunk(atRest, stance, bearing, gait);
    AnimationClip clip = BakeCycle(gait.period, [&](float phase) {
        Posture body = gait.Stride(trunk, phase);
        // Armed hands stay where the stance put them on the weapon; swinging the arms would tear
        // them off it.
        if (bearing.armed == Armed::Hands) SwingArms(body, stance, gait, phase);
        return body;
    });
    const char* const step = stance == Stance::Standing ? "FootstepUp" : "FootstepCrouch";
    // Events are timed in seconds, so the phase is scaled by the period. The two steps lie half a
    // cycle apart.
    for (const float phase : {0.02f, 0.52f}) clip.events.push_back({phase * gait.period, TEXT_EVENT, step});
    return clip;
}

/// One knee draws up while the other side's elbow reaches out, and both push the body on.
Posture Crawling(Posture body, Bearing bearing, Vec2 velocity, float phase) {
    // A quarter cycle's travel. The hand goes from one `reach` ahead to one behind in half a
    // cycle, just as far as the body moves meanwhile, and so stays put on the ground. At 0.35 m/s
    // that is 0.11 m each way, or 0.23 m in 0.65 s.
    const Vec3 reach = Vec3{velocity.x, 0, velocity.y} * (CRAWL_SECONDS / 4);
    const float beat = Wave(phase + 0.25f);
    body.hips += Vec3{0.025f * beat, 0.012f * std::abs(beat), 0};
    body.pelvis += Vec3{0, -11 * beat, -9 * beat};
    body.chest += Vec3{6, 6 * beat, 8 * beat};
    body.head += Vec3{4, 3 * beat, 0};
    for (const Side side : SIDES) {
        const float sign = Sign(side);
        // At phase 0 the left knee is fully drawn up and the right leg stretched, while the right
        // hand is furthest out.
        const float drawnUp = Smooth(0.5f - 0.5f * sign * beat);
        // The drawn-up knee grips the ground and pushes the body on as the leg stretches out again.
        body.LegOf(side) =
            LyingLeg(body, side, drawnUp, {body.hips.x + reach.x * (2 * drawnUp - 1), 2 * std::abs(reach.z) * drawnUp});
        if (bearing.armed != Armed::Hands) continue;

        const float own = std::fmod(phase + (side == Side::Left ? 0.5f : 0), 1.0f);
        // In the first half the hand grips and slides back evenly from 1 to -1, as a body at
        // constant speed demands. In the second it returns with a soft start and end, lifted by up
        // to 0.04 m.
        const float ahead = own < 0.5f ? 1 - 4 * own : 2 * Smooth(2 * own - 1) - 1;
        const Vec3 hand = Vec3{sign * 0.13f, 0.055f + 0.04f * std::max(-Wave(own), 0.0f), 0.48f} + reach * ahead;
        body.Hold(side, {hand, Euler(0, -sign * 28, sign * 65)}, {sign, -0.7f, -0.3f});
    }
    return body;
}

AnimationClip CrawlClip(Bearing bearing, Vec2 velocity) {
    const Posture atRest = StancePosture(Stance::Prone, bearing);
    AnimationClip clip =
        BakeCycle(CRAWL_SECONDS, [&](float phase) { return Crawling(atRest, bearing, velocity, phase); });
    for (const float phase : {0.1f, 0.6f}) clip.events.push_back({phase * CRAWL_SECONDS, TEXT_EVENT, "FootstepProne"});
    return clip;
}

} // namespace

AnimationClip IdleClip(Stance stance, Bearing bearing) {
    const Posture atRest = StancePosture(stance, bearing);
    // Behind the sights he all but holds his breath.
    const float ease = bearing.aiming ? 0.12f : 1;
    // Lying down leaves only the breath and the glances, since shifting the hips would drag the
    // body over the ground.
    const float restless = stance == Stance::Prone ? 0 : ease;
    AnimationClip clip = BakeCycle(IDLE_SECONDS, [&](float phase) {
        // Two breaths to a cycle, 3.5 s each. The factor on the phase has to be whole, or the loop
        // would jump where it closes.
        const float breath = ease * Wave(2 * phase);
        const float shift = restless * Wave(phase);
        Posture body = atRest;
        body.hips += Vec3{0.018f * shift, 0.002f * breath * restless, 0.005f * restless * Wave(2 * phase + 0.2f)};
        body.pelvis.z += 2 * shift;
        body.chest += Vec3{-1.3f * breath, 1.5f * restless * Wave(phase + 0.15f), -0.9f * shift};
        // Cubing keeps the head near the middle and makes its glances brief: half a wave's height
        // turns it by 1 degree, the full height by 8. The exponent must stay odd and whole, to
        // keep the sign and to allow a negative base.
        body.head += Vec3{-0.8f * breath, 8 * ease * std::pow(Wave(phase + 0.4f), 3.0f), 0};
        for (const Side side : SIDES) body.ArmOf(side).collar *= Euler(0, 0, Sign(side) * 1.2f * breath);
        return body;
    });
    AddWeaponPlaces(clip, stance, bearing.armed);
    return clip;
}

AnimationClip MoveClip(Stance stance, Bearing bearing, Vec2 velocity) {
    AnimationClip clip = stance == Stance::Prone ? CrawlClip(bearing, velocity) : StrideClip(stance, bearing, velocity);
    // The last argument weighs the sprint carry: 0 at 3.5 m/s, 0.5 at 4.375 and 1 at 5.25.
    AddWeaponPlaces(clip, stance, bearing.armed, InverseLerp(HUMAN_SPEED, SPRINT_SPEED, Length(velocity)));
    return clip;
}

AnimationClip JumpClip(Bearing bearing) {
    const Posture standing = StancePosture(Stance::Standing, bearing);
    struct Foot {
        float height, z, roll;
    };
    // `sink` lowers the hips in metres, and a negative one raises them. The feet's heights count
    // from the ground, not from the hips.
    const auto key = [&](float sink, float lean, Foot left, Foot right, float armSwing, float armSpread) {
        Posture body = standing;
        body.hips.y -= sink;
        body.hips.z -= sink * 0.3f;
        body.pelvis += Vec3{lean * 0.7f, -body.pelvis.y * 0.5f, 0};
        body.chest.x += bearing.aiming ? 0 : lean;
        for (const Side side : SIDES) {
            const Foot& foot = side == Side::Left ? left : right;
            body.Plant(side, {Sign(side) * 0.13f, foot.z}, Sign(side) * 8, foot.roll);
            // Plant puts the foot on the ground, so the height can only be added afterwards.
            body.LegOf(side).ankle.y += foot.height;
            if (foot.height > 0) body.LegOf(side).toes = 0;
            if (bearing.armed == Armed::Hands)
                body.Swing(side, {.forward = 8 + Sign(side) * armSwing, .out = armSpread, .inward = 12, .elbow = 68});
        }
        return body;
    };
    // The mover leaves the ground at once and is back on it after 0.8 s.
    AnimationClip clip = BakeKeys({
        {0, key(0.09f, 12, {0, 0.1f, 0}, {0, -0.1f, 15}, 0, 14)},
        {0.13f, key(-0.01f, 4, {0.2f, 0.16f, 25}, {0.01f, -0.24f, 55}, 42, 16), Ease::Out},
        {0.42f, key(0, 11, {0.36f, 0.22f, 15}, {0.3f, -0.24f, 65}, 26, 34)},
        {0.74f, key(0, 6, {0.02f, 0.14f, 8}, {0.04f, -0.08f, 28}, 6, 36)},
        {0.9f, key(0.17f, 17, {0, 0.12f, 0}, {0, -0.08f, 8}, -4, 22), Ease::Out},
        {1.15f, standing},
    });
    AddWeaponPlaces(clip, Stance::Standing, bearing.armed);
    return clip;
}

AnimationClip LieDownClip(Bearing bearing) {
    AnimationClip clip =
        BakeKeys({{0.15f, StancePosture(Stance::Crouching, bearing)}, {0.45f, KneelingPosture(bearing), Ease::Linear}});
    // The places are those of the stance he is going to, not of the crouch he leaves, so the
    // weapon is on its way before he is down.
    AddWeaponPlaces(clip, Stance::Prone, bearing.armed);
    return clip;
}

AnimationClip GetUpClip(Bearing bearing) {
    // The way down in reverse, through the same kneeling posture. It ends in a crouch even if he
    // is to stand, and the fade into the next state does the rest.
    AnimationClip clip =
        BakeKeys({{0.22f, KneelingPosture(bearing)}, {0.52f, StancePosture(Stance::Crouching, bearing), Ease::Linear}});
    AddWeaponPlaces(clip, Stance::Crouching, bearing.armed);
    return clip;
}

} // namespace kelmar::content

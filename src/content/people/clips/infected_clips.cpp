/*
 * Bakes the clips of the infected from postures worked out in code. The idle and moving clips
 * start from the stooped trunk of Hunched, hang the arms from it with HangArms and pass through
 * Lopsided last, so that a gait favours the same side standing and walking. Attacks and flinches
 * are a few keyed Lunge postures that end in Menacing, which lets one follow another from a common
 * pose. Speed shapes the moving clips through the gait and through one number, frenzy, which is 0
 * at 0.4 m/s and 1 at FRENZY_SPEED.
 */
#include "content/people/clips/infected_clips.h"

#include "content/kit/clip_gait.h"

namespace kelmar::content {
namespace {

constexpr float IDLE_SECONDS = 5;
/// Metres a second at which the hunt shows fully in the body.
constexpr float FRENZY_SPEED = 3;
constexpr float CLAW = 42;
/// Seconds. The game eases the attack layer in over most of this time.
constexpr float HIT = 0.6f;

Posture Hunched(InfectedGait style, float frenzy) {
    Posture body;
    body.Plant(Side::Left, {-0.14f, 0.1f}, 8).Plant(Side::Right, {0.16f, -0.1f}, 28, 10).Clench(CLAW);
    switch (style) {
        case InfectedGait::Dragging:
            body.hips = {-0.02f, 0.935f, -0.02f};
            body.pelvis = {5, 10, -3};
            body.chest = {19, 12, -9};
            body.head = {6, -6, -22};
            body.Shrug(Side::Left, 12, 10).Shrug(Side::Right, -12, 10);
            break;
        case InfectedGait::Reaching:
            body.hips = {0.01f, 0.94f, 0.01f};
            body.pelvis = {-3, -4, 3};
            body.chest = {13, -8, 6};
            body.head = {-12, 8, 20};
            body.Shrug(Side::Left, 2, 18).Shrug(Side::Right, 13, 14);
            break;
        case InfectedGait::Feral:
            body.hips = {0, 0.86f, -0.09f};
            body.pelvis = {20, 0, 2};
            body.chest = {44, -6, 4};
            body.head = {-4, 6, -12};
            body.Shrug(Side::Left, 16, 6).Shrug(Side::Right, 10, 6);
            break;
    }
    body.neck = {22, 0, 0};
    body.pelvis.x += 8 * frenzy;
    // Frenzy may bend the chest further but never straightens it. Dragging goes from 19 to 31
    // degrees, while Feral, already at 44, stays there and gains only the 8 degrees of the pelvis.
    body.chest.x = Lerp(body.chest.x, std::max(body.chest.x, 31.0f), frenzy);
    body.head = Lerp(body.head, Vec3{-8, 0, body.head.z / 2}, frenzy);
    return body;
}

/// `swing` is -1..1 for the left arm, and `lag` the same a moment before.
void HangArms(Posture& body, InfectedGait style, float frenzy, float swing, float lag) {
    // Angles are from the chest, so an arm that only hangs is forward by the stoop.
    const float hang = body.chest.x;
    switch (style) {
        case InfectedGait::Dragging:
            body.Swing(Side::Left, {.forward = hang + Lerp(-4.0f, 52.0f, frenzy) + (8 + 8 * frenzy) * swing,
                                    .out = 12,
                                    .inward = 25,
                                    .elbow = Lerp(82.0f, 32.0f, frenzy) + 8 * lag,
                                    .roll = 55,
                                    .flex = Lerp(52.0f, 12.0f, frenzy)});
            // This arm swings against the left one and a moment late, since it follows `lag` with
            // the sign turned. At full frenzy its elbow runs from 14 to 46 degrees as `lag` goes
            // from 1 to -1.
            body.Swing(Side::Right, {.forward = hang - 4 - (15 + 22 * frenzy) * lag,
                                     .out = 24 + 5 * swing,
                                     .inward = 20,
                                     .elbow = 14 + (6 + 10 * frenzy) * (frenzy - lag),
                                     .roll = 35});
            break;
        // The offset 9 - 8 * swing runs from 1 to 17 and never changes sign, so the same arm stays
        // in front, by 2 to 34 degrees. Both arms are fully raised at a third of the frenzy, about
        // 1.27 m/s.
        case InfectedGait::Reaching:
            for (const Side side : SIDES)
                body.Swing(side,
                           {.forward = hang + Lerp(38.0f, 76.0f, Clamp01(frenzy * 3)) + Sign(side) * (9 - 8 * swing),
                            .out = 17,
                            .inward = 35,
                            .elbow = 26 + Sign(side) * 8 * lag,
                            .roll = 50,
                            .flex = Lerp(38.0f, 4.0f, frenzy) + Sign(side) * 10 * lag});
            break;
        // Sign(side) sends the arms opposite ways, by 14 degrees at a full swing without frenzy
        // and by 60 with all of it.
        case InfectedGait::Feral:
            for (const Side side : SIDES)
                body.Swing(side, {.forward = hang - 20 - Sign(side) * (14 + 46 * frenzy) * swing,
                                  .out = 26,
                                  .inward = 18,
                                  .elbow = 52 - Sign(side) * (10 + 14 * frenzy) * lag,
                                  .roll = 55,
                                  .flex = -15});
            break;
    }
}

/// Not all of a crowd limp on the same side.
Posture Lopsided(const Posture& body, InfectedGait style) {
    // This mirrors the whole posture, so it has to come after the legs, head and arms are set.
    // Arms added later would land on the side that was not mirrored.
    return style == InfectedGait::Reaching ? body.Mirrored() : body;
}

/// Only the trunk and the arms count.
Posture Lunge(Vec3 chest, Vec3 head, const ArmAngles& left, const ArmAngles& right) {
    // Neck and claws are the same for every lunge. A caller that needs others sets them on the
    // result, as BiteClip does.
    Posture body;
    body.pelvis = {8, 0, 0};
    body.chest = chest;
    body.head = head;
    body.neck = {16, 0, 0};
    return body.Swing(Side::Left, left).Swing(Side::Right, right).Clench(CLAW);
}

constexpr ArmAngles GROPING{.forward = 58, .out = 18, .inward = 25, .elbow = 45, .roll = 55, .flex = 15};
constexpr ArmAngles FLUNG_BACK{.forward = -30, .out = 42, .elbow = 40, .roll = 30};

Posture Menacing() {
    return Lunge({22, 0, 0}, {0, 0, 8}, GROPING, GROPING);
}

// The keys fall at 0, 0.42, 0.6, 0.78 and 1.3 s. The event shares HIT with the key of the blow, so
// the two move together if HIT is changed. HIT has to stay above 0.18, or the reared key would no
// longer come after the first.
AnimationClip Attack(const Posture& reared, const Posture& hit, const Posture& through) {
    AnimationClip clip = BakeKeys({{0, Menacing()},
                                   {HIT - 0.18f, reared},
                                   {HIT, hit, Ease::In},
                                   {HIT + 0.18f, through, Ease::Out},
                                   {HIT + 0.7f, Menacing()}});
    clip.events.push_back({HIT, "Damage"});
    return clip;
}

} // namespace

AnimationClip InfectedIdleClip(InfectedGait style) {
    return BakeCycle(
        IDLE_SECONDS,
        [&](float phase) {
            // A narrow bell around phase 0.62, which is 3.1 s into the clip. It falls to about a
            // third within 0.11 s on either side and is practically 0 at both ends of the cycle,
            // so it leaves no jump where the clip loops.
            const float twitch = std::exp(-std::pow((phase - 0.62f) * 45, 2.0f));
            Posture body = Hunched(style, 0);
            // Phase enters the waves only in whole multiples, here and below, so that the last
            // moment of the cycle meets the first. A factor such as 1.5 would make the body jump
            // at each repeat.
            body.hips += Vec3{0.035f * Wave(phase), -0.012f + 0.008f * Wave(2 * phase), 0.02f * Wave(phase + 0.3f)};
            body.chest += Vec3{3 * Wave(3 * phase), 7 * Wave(phase + 0.2f) + 6 * twitch, -4 * Wave(phase - 0.08f)};
            body.head +=
                Vec3{6 * Wave(2 * phase + 0.1f), 16 * Wave(phase + 0.1f), 18 * twitch - 7 * Wave(phase - 0.2f)};
            HangArms(body, style, 0, 0.4f * Wave(2 * phase), 0.4f * Wave(2 * phase - 0.12f));
            return Lopsided(body, style);
        },
        80);
}

AnimationClip InfectedMoveClip(InfectedGait style, float speed) {
    // At 1.5 m/s this is 1.1 / 2.6, about 0.42.
    const float frenzy = InverseLerp(0.4f, FRENZY_SPEED, speed);
    Gait gait = Gait::At({0, speed});
    // The limp loses half its strength at full frenzy: Dragging goes from 1 to 0.5, and Reaching
    // from 0.45 to 0.225.
    gait.limp = (style == InfectedGait::Dragging   ? 1
                 : style == InfectedGait::Reaching ? 0.45f
                                                   : 0.2f) *
                (1 - frenzy / 2);
    gait.track = 0.23f;
    // Lift and sway are scaled rather than set, so they keep what Gait::At chose for this speed.
    gait.lift *= 0.8f;
    gait.sway *= 1.9f;
    gait.hipSwing = 10;
    gait.chestSwing = style == InfectedGait::Reaching ? 7 : 9 + 9 * frenzy;
    Posture trunk = Hunched(style, frenzy);
    trunk.hips.y -= 0.02f * gait.Running();
    return BakeCycle(gait.period, [&](float phase) {
        Posture body = gait.Stride(trunk, phase);
        // The head lolls behind the beat.
        body.head += Vec3{5 * Wave(2 * phase - 0.3f), 4 * Wave(phase - 0.1f), 7 * Wave(phase - 0.3f)};
        // The arms come after the stride because HangArms reads the chest's pitch as it stands in
        // `body`. The minus sets the left arm against the left leg.
        HangArms(body, style, frenzy, -gait.Lead(Side::Left, phase), -gait.Lead(Side::Left, phase - 0.12f));
        return Lopsided(body, style);
    });
}

AnimationClip SwipeClip() {
    // From reared to follow-through the chest turns 96 degrees, from 46 to -50, while the right
    // arm comes down from 140 to 70 and its `out` passes from 52 to -28, across the body.
    return Attack(
        Lunge({0, 46, 12}, {0, 8, 10}, GROPING, {.forward = 140, .out = 52, .elbow = 70, .roll = 60, .flex = -25}),
        Lunge({36, -24, -8}, {2, -4, -8}, FLUNG_BACK,
              {.forward = 122, .out = 20, .inward = 20, .elbow = 16, .roll = 40, .flex = 15}),
        Lunge({46, -50, -12}, {14, -14, -14}, FLUNG_BACK,
              {.forward = 70, .out = -28, .inward = 35, .elbow = 38, .roll = 30, .flex = 30}));
}

AnimationClip BiteClip() {
    constexpr ArmAngles WIDE{.forward = 105, .out = 52, .inward = 20, .elbow = 52, .roll = 55, .flex = -25};
    constexpr ArmAngles SEIZING{.forward = 128, .out = 16, .inward = 45, .elbow = 26, .roll = 15, .flex = 15};
    constexpr ArmAngles PULLING{.forward = 76, .out = 34, .inward = 30, .elbow = 88, .roll = 20, .flex = 25};
    Posture biting = Lunge({44, 0, 0}, {-8, 0, 26}, SEIZING, SEIZING);
    biting.neck = {36, 0, 0};
    return Attack(Lunge({-8, 0, 0}, {-28, 0, 6}, WIDE, WIDE), biting,
                  Lunge({38, 12, -6}, {20, 26, -12}, PULLING, PULLING).Clench(85));
}

AnimationClip FlinchClip(Flinch where) {
    constexpr ArmAngles THROWN_UP{.forward = 70, .out = 48, .elbow = 60, .roll = 50};
    constexpr ArmAngles CLUTCHING{.forward = 32, .out = 16, .inward = 62, .elbow = 92};
    // Overdone, since the game shows it at less than full weight.
    const Posture struck = where == Flinch::Head    ? Lunge({-34, 8, 6}, {-75, 14, 16}, THROWN_UP, THROWN_UP)
                           : where == Flinch::Belly ? Lunge({72, 14, -10}, {78, 0, 0}, CLUTCHING, CLUTCHING)
                                                    : Lunge({-10, -68, 16}, {-14, -52, 24}, FLUNG_BACK, THROWN_UP);
    // The blow comes at once, with no key before it at 0.08 s. The body then gives back only 15%
    // of the way by 0.26 s, so the hit stays readable before the slower recovery.
    AnimationClip clip = BakeKeys({{0.08f, struck}, {0.26f, Between(struck, Menacing(), 0.15f)}, {0.75f, Menacing()}});
    clip.events.push_back({0.55f, "TakeDamageAnimationEvent"});
    return clip;
}

} // namespace kelmar::content

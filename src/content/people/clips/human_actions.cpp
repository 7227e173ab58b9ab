/*
 * Bakes the clips of trunk and arms that play over the body's own movement: the knife guard, the
 * strikes, the grenade throw and the reach to the holster. UpperBody turns a chest attitude and
 * two arms into a pose, and BakeKeys joins such poses at times in seconds. The strikes share one
 * timing and one contact event through Strike, while the throw sets its later keys from RELEASE.
 */
#include "content/people/clips/human_clips.h"

namespace kelmar::content {
namespace {

/// Seconds. The game lets the grenade fly at `RELEASE`.
constexpr float CONTACT = 0.3f;
constexpr float RELEASE = 0.8f;

/// Only the trunk and the arms count; the eyes stay on the target.
Posture UpperBody(Vec3 chest, const ArmAngles& left, const ArmAngles& right) {
    Posture body;
    body.chest = chest;
    // The head takes 0.3 of the chest's pitch and 0.15 of its turn, so a chest wound up to 48
    // degrees gives the head only 7.2.
    body.head = {chest.x * 0.3f, chest.y * 0.15f, 0};
    return body.Swing(Side::Left, left).Swing(Side::Right, right).Clench(85);
}

constexpr ArmAngles LEFT_GUARD{.forward = 35, .out = 16, .inward = 30, .elbow = 95};
constexpr ArmAngles LEFT_TUCKED{.forward = -25, .out = 22, .inward = 15, .elbow = 95};

Posture Guard() {
    return UpperBody({6, 16, 0}, LEFT_GUARD, {.forward = 18, .out = 26, .elbow = 98});
}

// The keys fall at 0, 0.17, 0.3, 0.36, 0.5 and 0.9 s. At 0.36 s the pose is only 15% of the way
// from contact to follow-through.
AnimationClip Strike(const Posture& drawnBack, const Posture& contact, const Posture& through) {
    // The blade lingers in its target, so that a slow frame still finds it there.
    AnimationClip clip = BakeKeys({{0, Guard()},
                                   {CONTACT - 0.13f, drawnBack, Ease::Out},
                                   {CONTACT, contact, Ease::In},
                                   {CONTACT + 0.06f, Between(contact, through, 0.15f), Ease::Linear},
                                   {CONTACT + 0.2f, through, Ease::Out},
                                   {CONTACT + 0.6f, Guard()}});
    clip.events.push_back({.time = CONTACT, .method = "MeleeContactAnimatorEvent", .evenIfCutShort = true});
    return clip;
}

} // namespace

AnimationClip GuardClip() {
    return BakeKeys({{1, Guard()}});
}

AnimationClip SlashClip() {
    // The chest turns 100 degrees in all, from 48 to -52, while the right elbow opens from 88 to
    // 14 at contact.
    return Strike(UpperBody({0, 48, 5}, {.forward = 68, .out = 10, .inward = 35, .elbow = 55},
                            {.forward = 35, .out = 72, .inward = -35, .elbow = 88, .roll = -25}),
                  UpperBody({22, -22, -3}, LEFT_TUCKED,
                            {.forward = 102, .out = 24, .inward = -20, .elbow = 14, .roll = -45, .drop = 38}),
                  UpperBody({26, -52, -6}, LEFT_TUCKED,
                            {.forward = 78, .out = -24, .inward = 30, .elbow = 42, .roll = -85, .drop = 40}));
}

AnimationClip ChopClip() {
    // The blow comes from above: the right arm falls from 140 through 108 to 52 as the chest
    // pitches from -9 to 36.
    return Strike(
        UpperBody({-9, 30, 7}, {.forward = 75, .out = 14, .inward = 30, .elbow = 45},
                  {.forward = 140, .out = 30, .inward = 5, .elbow = 88, .drop = -10}),
        UpperBody({24, -18, -3}, LEFT_TUCKED, {.forward = 108, .out = 10, .elbow = 16, .drop = 36}),
        UpperBody({36, -30, -6}, LEFT_TUCKED, {.forward = 52, .out = -8, .inward = 20, .elbow = 20, .drop = 44}));
}

AnimationClip ThrowClip() {
    constexpr ArmAngles RIGHT_LOW{.forward = 10, .out = 16, .inward = 25, .elbow = 65};
    constexpr ArmAngles RIGHT_POINTING{.forward = 70, .out = 38, .inward = 20, .elbow = 25};
    const Posture atBelt = UpperBody({7, -8, 2}, {.forward = -18, .out = 22, .inward = 35, .elbow = 70}, RIGHT_LOW);
    const Posture pinOut = UpperBody({5, -12, 0}, {.forward = 35, .out = 22, .inward = 35, .elbow = 118}, RIGHT_LOW);
    const Posture cocked =
        UpperBody({-12, -42, -9}, {.forward = 120, .out = 72, .inward = 12, .elbow = 100, .roll = 40, .flex = -25},
                  RIGHT_POINTING);
    Posture release =
        UpperBody({15, 28, -8}, {.forward = 138, .out = 18, .elbow = 20, .roll = 75, .flex = 10}, RIGHT_LOW);
    Posture through = UpperBody(
        {27, 44, -2}, {.forward = 62, .out = -14, .inward = 25, .elbow = 28, .roll = 55, .flex = 25}, RIGHT_LOW);
    // UpperBody clenches both fists to 85. The left one has to open here, or it would still be
    // closed as the grenade leaves it.
    release.ArmOf(Side::Left).fist = 20;
    through.ArmOf(Side::Left).fist = 15;

    // With RELEASE at 0.8 the arm is cocked at 0.65 s, follows through at 0.98 s and is back at
    // the belt at 1.5 s. The end event comes at 1 s, just after the follow-through.
    AnimationClip clip = BakeKeys({{0, atBelt},
                                   {0.14f, atBelt},
                                   {0.36f, pinOut},
                                   {RELEASE - 0.15f, cocked},
                                   {RELEASE, release, Ease::In},
                                   {RELEASE + 0.18f, through, Ease::Out},
                                   {RELEASE + 0.7f, atBelt}});
    clip.events.push_back({.time = RELEASE + 0.2f, .method = "ThrowEndAnimatorEvent", .evenIfCutShort = true});
    return clip;
}

AnimationClip ReachForHolsterClip(float seconds) {
    const Posture atHip = UpperBody({}, {.forward = -8, .out = 20, .inward = 35, .elbow = 68},
                                    {.forward = -22, .out = 16, .inward = -4, .elbow = 66});
    const Posture behind = UpperBody({}, {.forward = -5, .out = 14, .inward = 20, .elbow = 40},
                                     {.forward = -36, .out = 18, .inward = 10, .elbow = 58});
    // No key comes before `seconds`, so the way to the hip is left to the cross-fade into the
    // state. That fade has to be the shorter of the two: 0.18 s against 0.2, and 0.4 s against
    // 0.5.
    return BakeKeys({{seconds, atHip}, {seconds + 0.15f, behind, Ease::Out}});
}

} // namespace kelmar::content

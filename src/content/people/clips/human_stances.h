#pragma once

#include "content/kit/clip_posture.h"

namespace kelmar::content {

/// In the order of the parameter "Pose".
enum class Stance { Standing, Crouching, Prone };
/// A melee weapon counts as bare hands, and a shotgun as a rifle.
enum class Armed { Hands, Rifle, Pistol };

/// How a survivor carries himself, whatever his legs do.
struct Bearing {
    Armed armed = Armed::Hands;
    bool aiming = false;
};

/// At rest, with the hands about where the rig will put them, so that little jumps when it lets go.
Posture StancePosture(Stance stance, Bearing bearing);
/// A leg of `body`, which lies on its front with its trunk set: stretched out at `drawnUp` 0, and at 1 with the knee
/// drawn up sideways along the ground. `shift` moves the ankle over the ground, in metres.
Posture::Leg LyingLeg(const Posture& body, Side side, float drawnUp, Vec2 shift = {});
/// On hands and knees: the way down to the ground, and up from it.
Posture KneelingPosture(Bearing bearing);

/// Of the hand anchor in the chest's space, standing with the weapon lowered.
Placement StandingCarry(Armed armed);
/// Adds the tracks that tell the rig where this kind of weapon goes. `sprinting` is 0..1.
void AddWeaponPlaces(AnimationClip& clip, Stance stance, Armed armed, float sprinting = 0);

} // namespace kelmar::content

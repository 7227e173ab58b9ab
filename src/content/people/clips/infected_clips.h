#pragma once

#include "content/people/clips/controllers.h"
#include "platform/animation/animation_clip.h"

namespace kelmar::content {

AnimationClip InfectedIdleClip(InfectedGait style);
/// Metres a second, forwards.
AnimationClip InfectedMoveClip(InfectedGait style, float speed);

// For the upper body.

AnimationClip SwipeClip();
AnimationClip BiteClip();

enum class Flinch { Head, LeftShoulder, Belly };
AnimationClip FlinchClip(Flinch where);

} // namespace kelmar::content

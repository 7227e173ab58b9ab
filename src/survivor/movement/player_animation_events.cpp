/*
 * Subscribes one handler to every animator at or below the object, so listeners need only a single
 * event.
 */
#include "survivor/movement/player_animation_events.h"

#include "platform/animation/animator.h"

namespace kelmar {

void PlayerAnimationEvents::OnCreate() {
    for (const Ref<Animator>& animator : GetObject().GetAllInChildren<Animator>())
        animator->On("OnAnimationEvent").Subscribe(this, &PlayerAnimationEvents::OnAnimationEvent);
}

} // namespace kelmar

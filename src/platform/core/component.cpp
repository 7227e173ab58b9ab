/*
 * Keeps a component's own flags, and hands the work that follows from them to the world's
 * `lifeCycle` and `routines`.
 */
#include "platform/core/component.h"

#include "platform/core/life_cycle.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

// Takes `action` by value: the coroutine outlives the call that made it, and a reference would
// dangle after the wait.
Routine Delayed(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool state) {
    if (enabled == state) return;
    enabled = state;
    // Until `created` is set, only the flag changes here.
    if (created) world->lifeCycle->Refresh(*this);
}

void Component::DestroyComponent() {
    world->lifeCycle->RequestDestruction(*this);
}

bool Component::IsAwaitingDestruction() const {
    return destroyRequested || object->doomed;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world->routines->Start(std::move(routine), *this);
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    world->routines->StopAll(*this);
}

void Component::WatchPlacement() {
    watchesPlacement = true;
    object->hasPlacementWatcher = true;
}

} // namespace kelmar

/*
 * Runs started coroutines and decides in which pass each goes on. Start runs a routine at once, up
 * to its first wait; Sleep records which handle to resume and when, and the later Resume passes
 * pick those that are due. Stopping only sets a mark, and the memory is freed in Sweep.
 */
#include "platform/core/routine_scheduler.h"

#include <typeinfo>

#include "platform/core/world.h"

namespace kelmar {

RunningRoutine::RunningRoutine(Routine started, Component& startedOn, const FrameTime& frameTime)
    : routine(std::move(started)), next(routine.handle), owner(startedOn), time(frameTime) {
    // The promise keeps a plain pointer to this object, which works because the scheduler holds
    // each one on the heap, where it stays put when the list grows.
    next.promise().running = this;
}

void RunningRoutine::Resume() {
    next.resume();
    // The outermost handle is asked, not `next`, which may belong to an inner routine.
    if (routine.handle.done()) RunGuarded(typeid(owner).name(), [this] { routine.await_resume(); });
}

void RunningRoutine::Sleep(Routine::Handle at, Wait::Kind waitKind, float seconds) {
    // Sixty frames of a sixtieth of a second must make a whole second, whatever the rounding.
    constexpr double TOLERANCE = 1e-5;
    next = at;
    kind = waitKind;
    // A wait of 1 s begun at 2.0 gets the wake time 2.99999.
    wakeTime = (kind == Wait::Kind::RealTime ? time.realNow : time.now) + seconds - TOLERANCE;
    sleptInFrame = time.frame;
}

bool RunningRoutine::IsDue() const {
    if (WaitsForEndOfFrame()) return true;
    // A wait of zero seconds has its wake time already behind it, so the frame number alone holds
    // it until the next frame.
    return time.frame > sleptInFrame && (kind == Wait::Kind::RealTime ? time.realNow : time.now) >= wakeTime;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, time));
    running.Resume();
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines)
        if (&routine->Owner() == &owner) routine->Stop();
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // The count is taken beforehand, so a routine started during the pass, which has already run
    // to its first wait, is left for a later pass. The index stays valid when such a start makes
    // the list reallocate.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.WaitsForEndOfFrame() == endOfFrame && routine.IsDue() && !routine.HasEnded() &&
            !routine.Owner().IsAwaitingDestruction())
            routine.Resume();
    }
}

void RoutineScheduler::Sweep() {
    // Freed only once the list is whole again: the destructor of a routine's local may start or stop another.
    std::vector<std::unique_ptr<RunningRoutine>> over;
    for (auto& routine : routines)
        if (routine->HasEnded() || routine->Owner().IsAwaitingDestruction()) over.push_back(std::move(routine));
    // The moved-out entries are null by now; erasing them keeps the others in starting order.
    std::erase(routines, nullptr);
}

} // namespace kelmar

/*
 * Passes control between nested coroutines: awaiting a routine starts it at once, and its end
 * resumes the awaiter.
 */
#include "platform/core/routine.h"

#include "platform/core/routine_scheduler.h"

namespace kelmar {

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Handle finished) const noexcept {
    if (const Handle caller = finished.promise().caller) return caller;
    // With no caller, control returns to whoever resumed the routine.
    return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) const noexcept {
    handle.promise().caller = caller;
    // Handed down at each level, so a `Wait` deep inside puts the innermost coroutine to sleep on
    // the shared `running`.
    handle.promise().running = caller.promise().running;
    return handle;
}

void Routine::await_resume() const {
    // Rethrows in the awaiter what ended the awaited routine.
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const noexcept {
    waiting.promise().running->Sleep(waiting, kind, seconds);
}

bool RoutineHandle::IsRunning() const {
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

} // namespace kelmar

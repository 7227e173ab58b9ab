#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace kelmar {

struct FrameTime;

/// A started routine together with those that it awaits.
class RunningRoutine : public Referable {
public:
    RunningRoutine(Routine started, Component& startedOn, const FrameTime& frameTime);

    void Resume();
    void Stop() { stopped = true; }
    bool HasEnded() const { return stopped || routine.handle.done(); }
    const Component& Owner() const { return owner; }

    void Sleep(Routine::Handle at, Wait::Kind waitKind, float seconds);
    bool IsDue() const;
    bool WaitsForEndOfFrame() const { return kind == Wait::Kind::EndOfFrame; }

private:
    Routine routine;
    /// The innermost routine, which is the one that waits.
    Routine::Handle next;
    Component& owner;
    const FrameTime& time;
    Wait::Kind kind = Wait::Kind::GameTime;
    double wakeTime = 0;
    uint64_t sleptInFrame = 0;
    bool stopped = false;
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& frameTime) : time(frameTime) {}

    RoutineHandle Start(Routine routine, Component& owner);
    void StopAll(const Component& owner);

    void ResumeDue() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    /// Frees those that have ended or whose owner is about to be freed. Never call it from inside a routine.
    void Sweep();

private:
    void Resume(bool endOfFrame);

    const FrameTime& time;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

} // namespace kelmar

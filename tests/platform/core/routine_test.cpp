/*
 * Checks coroutines, timers and events that belong to a component and must fall silent when it
 * goes. Each test starts work on a Runner, advances the world by frames or seconds, and compares
 * the words left in the journal, whose order is the order of execution. Taking the journal also
 * empties it, so each check sees just what happened since the last one.
 */
#include "platform/core/probe.h"

namespace kelmar {
namespace {

class Runner : public Component {};

Routine Steps(Journal& journal, float seconds) {
    journal.Note("begin");
    co_await Seconds(seconds);
    journal.Note("end");
}

class Routines : public ProbeTest {
protected:
    Runner& runner = world.Create("runner").Add<Runner>();
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndWakeOnTime) {
    struct Case {
        float seconds;
        int frames;
    };
    // Frames last 1/60 s by default: 1 s ends on frame 60, 1.01 s needs a 61st, and even a wait of
    // 0 s lasts until the next frame.
    for (const Case each : {Case{0, 1}, {0.001f, 1}, {1, 60}, {1.01f, 61}}) {
        runner.StartRoutine(Steps(journal, each.seconds));
        RunFrames(each.frames - 1);
        EXPECT_EQ(journal.Take(), "begin") << each.seconds;
        RunFrames(1);
        EXPECT_EQ(journal.Take(), "end") << each.seconds;
    }
}

TEST_F(Routines, AwaitEachOtherAndStopTogether) {
    // The journal is a parameter and not a capture, because a coroutine keeps its parameters in
    // its own frame, while captures stay in the lambda object.
    const auto twice = [](Journal& into) -> Routine {
        co_await Steps(into, 1);
        co_await Steps(into, 1);
    };
    const RoutineHandle handle = runner.StartRoutine(twice(journal));
    RunFor(1.5);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    RunFor(2);
    // At 1.5 s the first Steps has ended and the second has begun; stopping the outer routine also
    // drops the inner "end" that was due at 2 s.
    EXPECT_EQ(journal.Take(), "begin end begin");
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(Routines, MayStopThemselvesAndAreFreedAfterwards) {
    // The handle comes by reference because it is assigned after StartRoutine returns, by which
    // time the routine has already run to its first wait. The shared pointer comes by value, so
    // its count shows whether the coroutine's frame still exists.
    const auto quitter = [](Journal& into, const RoutineHandle& self, std::shared_ptr<int> held) -> Routine {
        co_await NextFrame();
        // Stopping itself does not cut the routine off at once: the note below is still written,
        // and the next wait is where it ends.
        self.Stop();
        into.Note(std::to_string(*held));
        co_await NextFrame();
        into.Note("too late");
    };
    const auto held = std::make_shared<int>(7);
    RoutineHandle handle;
    handle = runner.StartRoutine(quitter(journal, handle, held));
    RunFrames(3);
    EXPECT_EQ(journal.Take(), "7");
    EXPECT_EQ(held.use_count(), 1);
}

// Inactivity does not hold timers back, but destruction does: of the two callbacks due at 2 s, the
// first destroys the object and the second is never heard.
TEST_F(Routines, EndWithTheirObjectAndNotBefore) {
    runner.After(1, [&] { journal.Note("inactive"); });
    runner.After(2, [&] { runner.GetObject().Destroy(); });
    runner.After(2, [&] { journal.Note("too late"); });
    runner.GetObject().SetActive(false);
    RunFor(3);
    EXPECT_EQ(journal.Take(), "inactive");
}

TEST_F(Routines, CountAStallOnlyInRealTime) {
    const auto byTheClock = [](Journal& into) -> Routine {
        co_await RealSeconds(5);
        into.Note("real");
    };
    runner.StartRoutine(byTheClock(journal));
    runner.After(5, [&] { journal.Note("game"); });
    // One frame of 10 s carries real time past the 5 s wait, while game time gains less than 5 s
    // from it.
    RunFrames(1, 10);
    EXPECT_EQ(journal.Take(), "real");
}

using Events = Routines;

TEST_F(Events, MayBeChangedWhileTheyAreRaised) {
    auto event = std::make_unique<Event<int>>();
    Runner& removed = world.Create("removed").Add<Runner>();
    Runner& added = world.Create("added").Add<Runner>();
    // For 1, the removed listener is dropped before its turn and the added one has to wait for the
    // next raise. For 2 both remaining listeners answer. For 3 the event is destroyed in the
    // middle of its own raise, so "added" is not called again.
    event->Subscribe(&runner, [&](int value) {
        journal.Note(std::to_string(value));
        event->Unsubscribe(&removed);
        if (!event->IsSubscribed(&added)) event->Subscribe(&added, [&] { journal.Note("added"); });
        if (value == 3) event.reset();
    });
    event->Subscribe(&removed, [&] { journal.Note("removed"); });
    for (const int value : {1, 2, 3}) event->Raise(value);
    EXPECT_EQ(journal.Take(), "1 2 added 3");
}

TEST_F(Events, AndLateAnswersEndWithTheirReceiver) {
    Event<> event;
    event.Subscribe(&runner, [&] { journal.Note("event"); });
    const Action answer = WhileAlive(&runner, [&] { journal.Note("answer"); });
    // Destruction takes effect with the frame, so the first pass of the loop is still heard and
    // the second is not.
    runner.GetObject().Destroy();
    for (int frame = 0; frame < 2; ++frame) {
        event.Raise();
        answer();
        RunFrames(1);
    }
    EXPECT_EQ(journal.Take(), "event answer");
}

} // namespace
} // namespace kelmar

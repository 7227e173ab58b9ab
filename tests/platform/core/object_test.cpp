/*
 * Checks the life of objects and components: creation, search, parenting, frame order and
 * destruction. Probes write each callback into a journal, and the tests compare its text, so both
 * the order and the absence of a callback count. Taking the text empties the journal, which is why
 * some tests take it once just to drop the notes of their setup. Destruction is only asked for at
 * first and carried out near the end of a frame.
 */
#include <gtest/gtest.h>

#include "platform/core/enum_names.h"
#include "platform/core/probe.h"
#include "support/log_capture.h"

namespace kelmar {
namespace {

using Objects = ProbeTest;

TEST_F(Objects, StayWholeUntilTheEndOfTheFrameInWhichTheyAreDestroyed) {
    Object& parent = world.Create("parent");
    const Ref<Object> child = parent.AddChild("child");
    const Ref<Probe> probe = child->AddChild("leaf").Add<Probe>(journal);
    RunFrames(1);
    journal.Take();

    child->Destroy();
    // Asking twice must not bring a second round of farewells.
    child->Destroy();
    // The probe sits one level below the destroyed child, so the wait for destruction covers the
    // whole branch at once.
    EXPECT_TRUE(probe->IsAwaitingDestruction());
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(FindByName("child"), child);

    RunFrames(1);
    EXPECT_EQ(journal.Take(), "leaf.disable leaf.destroy");
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(FindByName("child"));
    // New objects may take over the freed handles; the old references must stay empty even then.
    for (int i = 0; i < 10; ++i) world.Create("reusing the handles");
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
}

TEST_F(Objects, ShareTheFateOfTheParentThatTheyHaveAtTheEndOfTheFrame) {
    Object& doomed = world.Create("doomed");
    const Ref<Object> rescued = doomed.AddChild("rescued");
    const Ref<Object> latecomer = world.Create("latecomer");
    doomed.Destroy();
    // Both changes of parent come after the call to destroy, and the one made last decides: the
    // first child is saved and the newcomer is lost.
    rescued->SetParent(nullptr);
    latecomer->SetParent(doomed);
    RunFrames(1);
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(latecomer);
}

TEST_F(Objects, TakeAlongWhatTheirFarewellDestroys) {
    const Ref<Object> other = world.Create("b");
    other->Add<Probe>(journal);
    Object& first = world.Create("a");
    first.Add<Probe>(journal).hooks["destroy"] = [&] { other->Destroy(); };
    journal.Take();
    first.Destroy();
    // Disabled by hand before the frame, so its destruction must not disable it again. The hook
    // asks for that destruction while the first object is being destroyed, and it is still carried
    // out in the same frame.
    other->Get<Probe>()->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(journal.Take(), "b.disable a.disable a.destroy b.destroy");
    EXPECT_FALSE(other);
}

TEST_F(Objects, AreFoundInCreationOrderAndInactiveOnlyOnRequest) {
    struct Special : Probe {
        using Probe::Probe;
    };
    Object& hidden = world.Create("twin").SetTag("Loot").SetActive(false);
    const Ref<Probe> first = hidden.Add<Probe>(journal);
    Object& second = world.Create("other").SetTag("Loot");
    const Ref<Probe> derived = second.Add<Special>(journal);
    Object& third = world.Create("twin").SetTag("Loot");
    const Ref<Probe> last = third.Add<Probe>(journal);
    // It gets the name after the third object has it, but was created earlier, so it is the one
    // found.
    second.SetName("twin");

    EXPECT_EQ(FindByName("twin").Get(), &second);
    EXPECT_EQ(FindByName("twin", Search::IncludeInactive).Get(), &hidden);
    EXPECT_EQ(FindAllByTag("Loot"), (std::vector<Ref<Object>>{second, third}));
    // The first active match is of a derived type, which counts as a probe too.
    EXPECT_EQ(Find<Probe>(), derived);
    EXPECT_EQ(FindAll<Probe>(Search::IncludeInactive), (std::vector{first, derived, last}));
}

TEST_F(Objects, AnswerForTheirComponentsByTypeAsTheyComeAndGo) {
    struct Marked {
        virtual ~Marked() = default;
    };
    struct Special : Probe, Marked {
        using Probe::Probe;
    };
    Object& parent = world.Create("parent");
    Object& child = parent.AddChild("child");
    const Ref<Probe> plain = child.Add<Probe>(journal);
    EXPECT_FALSE(child.Get<Special>());
    EXPECT_FALSE(child.GetInParents<Marked>());

    const Ref<Special> special = child.Add<Special>(journal);
    const Ref<Special> above = parent.Add<Special>(journal);
    EXPECT_EQ(child.Get<Probe>(), plain);
    EXPECT_EQ(child.Get<Special>(), special);
    // The second base has its own address within the object, so the cast is needed to compare like
    // with like. The search starts at the child itself, before its parent.
    EXPECT_EQ(child.GetInParents<Marked>().Get(), static_cast<Marked*>(special.Get()));

    plain->DestroyComponent();
    EXPECT_EQ(child.Get<Probe>(), plain) << "whole until the end of the frame";
    RunFrames(1);
    // The component added first answers for the type; once it is gone, the next one takes its
    // place.
    EXPECT_EQ(child.Get<Probe>(), special);
    special->DestroyComponent();
    RunFrames(1);
    EXPECT_FALSE(child.Get<Probe>());
    EXPECT_EQ(child.GetInParents<Special>(), above);
}

TEST_F(Objects, FromATemplateAreCreatedInBuildOrderOnceTheTreeIsInPlace) {
    Object& parent = world.Create("parent");
    const Template crate{"Crate", [&](Object& root) {
                             // This probe is built before the root's, and its hook still finds the
                             // root's probe, parent and position: no creation callback runs until
                             // the whole tree is built and placed.
                             root.AddChild("lid").Add<Probe>(journal).hooks["create"] = [&] {
                                 EXPECT_EQ(root.Parent().Get(), &parent);
                                 EXPECT_EQ(root.Position(), Vec3(1, 2, 3));
                                 EXPECT_TRUE(root.Get<Probe>());
                             };
                             root.Add<Probe>(journal);
                             root.AddChild("off").SetActive(false).Add<Probe>(journal);
                         }};
    Object& copy = Instantiate(
        crate, {.parent = parent, .position = Vec3{1, 2, 3}, .prepare = [&](Object&) { journal.Note("prepare"); }});
    EXPECT_EQ(journal.Take(), "prepare lid.create lid.enable Crate(Clone).create Crate(Clone).enable");

    // Built inactive, so its creation was put off until now.
    copy.FindChild("off")->SetActive(true);
    EXPECT_EQ(journal.Take(), "off.create off.enable");
}

TEST_F(Objects, AreCreatedOnceAndGetNoFrameBeforeTheirFirstOrAfterTheirEnd) {
    Object& maker = world.Create("a");
    Probe& probe = maker.Add<Probe>(journal);
    EXPECT_EQ(journal.Take(), "a.create a.enable");
    maker.SetActive(false).SetActive(true);
    EXPECT_EQ(journal.Take(), "a.disable a.enable");

    // Runs in the middle of a frame. The new object gets its first frame only in the next one, and
    // the destroyed one gets no late call in this one.
    probe.hooks["frame"] = [&] {
        world.Create("b").Add<Probe>(journal);
        maker.Destroy();
    };
    RunFrames(2);
    EXPECT_EQ(journal.Take(), "a.first a.frame b.create b.enable a.disable a.destroy b.first b.frame b.late");

    // Repeating a state brings no callback, and pausing is told apart from losing focus.
    world.SetFocused(false);
    world.SetFocused(false);
    world.SetPaused(true);
    world.SetPaused(true);
    world.SetPaused(false);
    world.SetFocused(true);
    EXPECT_EQ(journal.Take(), "b.blur b.pause b.resume b.focus");
}

TEST_F(Objects, AreDrivenInTheOrderOfOneFrame) {
    struct Stepper : Probe {
        using Probe::Probe;
        Routine Loop() {
            co_await NextFrame();
            Note("routine");
            co_await EndOfFrame();
            Note("drawn");
        }

    private:
        void OnPhysicsStep() override {
            EXPECT_EQ(Time::Delta(), 0.02f);
            Note("step");
        }
    };
    Stepper& stepper = world.Create("x").Add<Stepper>(journal);
    stepper.StartRoutine(stepper.Loop());
    Object& victim = world.Create("v");
    // Disabled beforehand, so that it leaves a single note, which marks the point of the frame
    // where destruction takes place.
    victim.Add<Probe>(journal).SetEnabled(false);
    victim.Destroy();
    for (const Phase phase : EnumValues<Phase>())
        if (phase != Phase::Count)
            world.At(phase).Subscribe(&stepper, [this, phase] { journal.Note(std::string(EnumName(phase))); });
    journal.Take();

    // A frame of 0.05 has room for two physics steps of 0.02; the remaining 0.01 is too short for
    // a third.
    RunFrames(1, 0.05);
    EXPECT_EQ(journal.Take(),
              "Devices Pointer Actions Callbacks x.first x.step PhysicsStep x.step PhysicsStep x.frame x.routine "
              "Navigation Animation x.late CameraRig v.destroy Output Drawing x.drawn");
}

TEST_F(Objects, GoOnAfterOneFollowsAnEmptyReference) {
    const LogCapture log;
    // Following the empty reference ends only this hook: the same probe still gets its late call,
    // and the other probe its whole frame.
    world.Create("a").Add<Probe>(journal).hooks["frame"] = [] { Ref<Object>()->Destroy(); };
    world.Create("b").Add<Probe>(journal);
    RunFrames(1);
    EXPECT_TRUE(journal.Take().ends_with("a.frame b.frame a.late b.late"));
    EXPECT_TRUE(log.Contains("empty reference"));
}

TEST_F(Objects, FollowTheirParentsAndRefuseImpossiblePlaces) {
    struct Watcher : Component {
        void OnCreate() override { WatchPlacement(); }
        void OnPlacementChanged() override { ++moves; }
        int moves = 0;
    };
    Object& parent = world.Create("parent", {{10, 0, 0}, Euler(0, 90, 0), Vec3{2}});
    Object& child = parent.AddChild("child", {{0, 0, 1}});
    const Watcher& watcher = child.Add<Watcher>();
    // Scaled by 2 and turned by 90 degrees, the child's z of 1 becomes 2 along the world's x, from
    // 10 to 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);

    // Two moves in a row, with the child not read in between, reach the watcher as one change.
    parent.SetPosition({0, 5, 0}).SetPosition({0, 7, 0});
    EXPECT_EQ(watcher.moves, 1);
    // Leaving the parent keeps the place and size in the world, so the local values take over what
    // the parent used to add.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 7, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3{2});

    const LogCapture log;
    child.SetPosition({NAN, 0, 0});
    // Would make the child its own ancestor, so it is refused and the child stays without a
    // parent.
    child.SetParent(child.AddChild("grandchild"));
    EXPECT_TRUE(IsFinite(child.Position()));
    EXPECT_FALSE(child.Parent());
}

} // namespace
} // namespace kelmar

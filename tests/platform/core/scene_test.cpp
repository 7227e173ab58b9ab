/*
 * Checks that scenes load in the background, replace one another in a fixed order and build
 * repeatably, and that resources are made on demand. The fixture defines a small scene and a large
 * one built in two steps, the first of which waits for the baked flag. Probes write their life
 * cycle into the journal, so one string shows the exact order of a scene change.
 */
#include "platform/core/probe.h"
#include "support/log_capture.h"

namespace kelmar {
namespace {

class SceneLoads : public ProbeTest {
protected:
    SceneLoads() {
        scenes.Define(0, {"Small", 1, [this](SceneBuild& scene) { scene.Add("small").Add<Probe>(journal); }});
        scenes.Define(1, {"Large", 2, [this](SceneBuild& scene) {
                              scene.Then([this](SceneBuild& next) {
                                  next.Add("a", {{next.random.Value(), 0, 0}}).Add<Probe>(journal).SetEnabled(false);
                                  next.WaitUntil([this] { return baked; });
                              });
                              scene.Then([this](SceneBuild& next) { next.Add("b").Add<Probe>(journal); });
                          }});
    }

    // Loads a scene and runs until no load is under way, for at most a second. A failed ASSERT
    // leaves just this helper, not the calling test.
    void Enter(std::string_view name) {
        scenes.Load(name);
        ASSERT_TRUE(RunUntil([&] { return !scenes.CurrentLoad(); }, 1));
    }

    SceneDirector& scenes = world.Scenes();
    bool baked = true;
};

TEST_F(SceneLoads, AreHeldUnseenAndThenReplaceAllThatIsNotKept) {
    Enter("Small");
    // With its probe disabled, this object adds nothing but its destroy to the journal below.
    Find<Probe>()->SetEnabled(false);
    Object& kept = world.Create("kept");
    kept.KeepAcrossScenes();
    scenes.activating.Subscribe(&kept, [&] { journal.Note("activating"); });
    scenes.loaded.Subscribe(&kept, [&] { journal.Note("loaded"); });
    world.At(Phase::Callbacks).Subscribe(&kept, [&] {
        if (scenes.ActiveIndex() == 1) journal.Note("messages");
    });
    journal.Take();

    baked = false;
    const Ref<SceneLoad> load = scenes.Load("Large");
    // Held back like this, progress stays below 0.9 until the bake is done and then stands at
    // exactly 0.9, with the new objects still hidden from searches.
    load->allowActivation = false;
    RunFor(2);
    EXPECT_LT(load->Progress(), 0.9f);
    baked = true;
    RunFor(1);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(FindByName("a", Search::IncludeInactive));
    EXPECT_EQ(scenes.ActiveName(), "Small");

    load->allowActivation = true;
    RunFrames(1);
    // The whole exchange fits in one frame: the old scene goes first, everything new is created
    // before anything is enabled, and frame callbacks follow the loaded event. The probe of "a"
    // was disabled while being built, so it shows only its create.
    EXPECT_EQ(journal.Take(),
              "small.destroy activating a.create b.create b.enable loaded messages b.first b.frame b.late");
    EXPECT_FALSE(load);
    EXPECT_EQ(FindByName("kept").Get(), &kept);
}

TEST_F(SceneLoads, GiveWayToALaterOneAndIgnoreAnUnknownOne) {
    // Two frames are enough to get the load started, so there is something to discard when "Small"
    // takes over.
    const Ref<SceneLoad> dropped = scenes.Load("Large");
    RunFrames(2);
    Enter("Small");
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(FindByName("a", Search::IncludeInactive));

    const LogCapture log;
    EXPECT_FALSE(scenes.Load("Nowhere"));
    EXPECT_FALSE(scenes.Load(7));
    EXPECT_EQ(scenes.ActiveName(), "Small");
}

TEST_F(SceneLoads, BuildTheSameWorldWhateverWasPlayedBefore) {
    Enter("Large");
    const Vec3 first = FindByName("a")->Position();
    // Draws from the shared generator between the loads; the scene's own random must give the same
    // position regardless.
    Random::Value();
    Enter("Large");
    EXPECT_EQ(FindByName("a")->Position(), first);
}

TEST(Resources, AreMadeOnFirstUseAndListedByFolder) {
    Resources resources;
    int made = 0;
    // The third path begins with the same letters as "Items" but lies in another folder, so
    // listing must compare whole folder names.
    for (const char* path : {"Items/b", "Items/Ammo/a", "ItemsOfOthers/c"})
        resources.Add<int>(path, [&] { return ++made; });
    EXPECT_EQ(resources.List<int>("Items"), (std::vector<std::string>{"Items/Ammo/a", "Items/b"}));
    EXPECT_EQ(resources.Load<int>("Items/b"), resources.Load<int>("Items/b"));
    // Neither listing nor the second Load calls the factory again, and "Items/Ammo/a" is not made
    // at all.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(resources.Load<float>("Items/b"));
    EXPECT_FALSE(resources.Load<int>("../Items/b"));
}

} // namespace
} // namespace kelmar

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

namespace kelmar {

/// What a scene's builder works with. Its objects stay inactive and hidden from searches until the scene activates;
/// then their components are created in the order in which they were added.
class SceneBuild {
public:
    using Step = std::function<void(SceneBuild&)>;

    SceneBuild(World& target, uint64_t seed) : world(target), random(seed) {}

    /// A new root object.
    Object& Add(std::string name, const Placement& placement = {});
    /// Goes on in a later frame, so that the window keeps answering. Keep each step to some tens of milliseconds.
    void Then(Step step);
    /// Holds the later steps, and the activation, until `done` says so. Asked once a frame.
    void WaitUntil(std::function<bool()> done);

    World& world;
    /// Seeded by the scene's definition, so that every peer builds the same world.
    RandomGenerator random;

private:
    friend class SceneDirector;

    /// Each returns whether it is finished.
    std::deque<std::function<bool()>> steps;
    /// Where the running step's own steps go: before those that were queued earlier.
    size_t insertAt = 0;
};

struct SceneDefinition {
    std::string name;
    uint64_t seed = 0;
    SceneBuild::Step build;
};

/// A load under way. Its `Ref` goes empty when the scene has activated or another load has taken its place.
class SceneLoad : public Referable {
public:
    /// What a load reports while it is complete and only waits to be allowed to activate.
    static constexpr float HELD_PROGRESS = 0.9f;

    float Progress() const { return progress; }

    bool allowActivation = true;

private:
    friend class SceneDirector;

    int buildIndex = 0;
    float progress = 0;
};

/// The build list, and the change from one scene to the next.
class SceneDirector {
public:
    static constexpr int NO_SCENE = -1;

    explicit SceneDirector(World& owner);
    ~SceneDirector();

    void Define(int buildIndex, SceneDefinition definition);

    /// Builds the scene over the next frames while the old one runs on, then replaces everything that is not kept.
    /// An earlier load that has not activated is dropped. An unknown scene gives a log line and an empty `Ref`.
    Ref<SceneLoad> Load(std::string_view name);
    Ref<SceneLoad> Load(int buildIndex);
    Ref<SceneLoad> CurrentLoad() const;

    /// Empty, and `NO_SCENE`, before the first activation.
    const std::string& ActiveName() const;
    int ActiveIndex() const { return activeIndex; }
    /// The build index of the scene whose builder is running right now, else `NO_SCENE`.
    int BuildingIndex() const { return buildingIndex; }

    /// With the build index, inside `Load`.
    Event<int> loadStarted;
    /// The old scene is gone, and none of the new one's components is created yet.
    Event<> activating;
    /// Every `OnCreate` of the new scene has run.
    Event<> loaded;

private:
    friend class World;

    void Advance();
    void RunStep();
    void Activate();

    World& world;
    std::vector<SceneDefinition> definitions;
    std::unique_ptr<SceneLoad> load;
    /// Shared with the running step, which may start another load.
    std::shared_ptr<SceneBuild> build;
    int activeIndex = NO_SCENE;
    int buildingIndex = NO_SCENE;
};

} // namespace kelmar

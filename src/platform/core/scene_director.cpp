/*
 * Builds a scene in steps spread over frames while the active one runs on, then swaps the two.
 * Load queues the definition's builder as the first step, and that step may queue more. Each
 * Advance either runs the front step or, once the queue is empty and activation is allowed,
 * activates, so the last step and the activation never share a call.
 */
#include "platform/core/scene_director.h"

#include "platform/core/life_cycle.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kelmar {

Object& SceneBuild::Add(std::string name, const Placement& placement) {
    return world.Create(std::move(name), placement);
}

void SceneBuild::Then(Step step) {
    WaitUntil([this, step = std::move(step)] {
        step(*this);
        return true;
    });
}

void SceneBuild::WaitUntil(std::function<bool()> done) {
    // If C is queued and the running step adds A and then B, they go in at 0 and 1, which gives A,
    // B, C.
    steps.insert(steps.begin() + static_cast<ptrdiff_t>(insertAt++), std::move(done));
}

SceneDirector::SceneDirector(World& owner) : world(owner) {}

SceneDirector::~SceneDirector() = default;

void SceneDirector::Define(int buildIndex, SceneDefinition definition) {
    // The list only grows. Defining index 4 in a list of two leaves 2 and 3 without a builder, and
    // Load refuses those.
    definitions.resize(std::max(definitions.size(), static_cast<size_t>(buildIndex) + 1));
    definitions[buildIndex] = std::move(definition);
}

Ref<SceneLoad> SceneDirector::Load(std::string_view name) {
    for (size_t index = 0; index < definitions.size(); ++index)
        if (definitions[index].name == name) return Load(static_cast<int>(index));
    Log::Warning("there is no scene \"{}\"", name);
    return {};
}

Ref<SceneLoad> SceneDirector::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(definitions) || !definitions[buildIndex].build) {
        Log::Warning("there is no scene with the build index {}", buildIndex);
        return {};
    }
    // There is one load at a time, so what the earlier one staged is dropped before its record is
    // replaced.
    if (load) world.lifeCycle->DropStaged();
    load = std::make_unique<SceneLoad>();
    load->buildIndex = buildIndex;
    build = std::make_shared<SceneBuild>(world, definitions[buildIndex].seed);
    build->Then(definitions[buildIndex].build);
    // Taken before the event, since a handler may call Load again and put another load in this
    // one's place.
    const Ref<SceneLoad> started = CurrentLoad();
    loadStarted.Raise(buildIndex);
    return started;
}

Ref<SceneLoad> SceneDirector::CurrentLoad() const {
    return load.get();
}

const std::string& SceneDirector::ActiveName() const {
    static const std::string NONE;
    return activeIndex == NO_SCENE ? NONE : definitions[activeIndex].name;
}

void SceneDirector::Advance() {
    if (!load) return;
    if (!build->steps.empty())
        RunStep();
    else if (load->allowActivation)
        Activate();
}

void SceneDirector::RunStep() {
    const std::shared_ptr<SceneBuild> running = build;
    // The step leaves the queue before it runs, so that the steps it adds land at the very front.
    std::function<bool()> step = std::move(running->steps.front());
    running->steps.pop_front();
    running->insertAt = 0;

    bool finished = false;
    buildingIndex = load->buildIndex;
    world.lifeCycle->Stage([&] { finished = step(); });
    buildingIndex = NO_SCENE;
    // An unfinished step goes back in front of everything, including what it has just queued, and
    // is asked again at the next Advance.
    if (!finished) running->steps.push_front(std::move(step));

    // How many steps are still to be queued is unknown, so the figure only creeps up until the last is done.
    constexpr float ALMOST_HELD = 0.85f;
    // From 0 the figure goes to 0.085, then to 0.1615, and jumps to 0.9 when the queue is empty.
    load->progress = build->steps.empty() ? SceneLoad::HELD_PROGRESS : Lerp(load->progress, ALMOST_HELD, 0.1f);
}

void SceneDirector::Activate() {
    const int buildIndex = load->buildIndex;
    // Cleared before the events are raised, so that a load started by one of their handlers is not
    // thrown away here.
    load.reset();
    build.reset();
    world.lifeCycle->DestroyScene();
    activeIndex = buildIndex;
    activating.Raise();
    world.lifeCycle->ActivateStaged();
    loaded.Raise();
}

} // namespace kelmar

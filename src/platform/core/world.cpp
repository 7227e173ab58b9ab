/*
 * Owns the objects and the systems and drives both, one frame at a time. RunFrame moves the time
 * on once, then alternates the phases, to which systems subscribe, with life-cycle calls and
 * routines in a fixed order, so that each stage works on what the earlier ones left. Systems are
 * kept twice: in the order in which they were provided, for ownership and teardown, and by a slot
 * number per type, for lookup.
 */
#include "platform/core/world.h"

#include "platform/core/fatal_error.h"
#include "platform/core/life_cycle.h"
#include "platform/core/routine_scheduler.h"

namespace kelmar {
namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

Ref<Object> FirstOf(const std::vector<Ref<Object>>& found) {
    return found.empty() ? nullptr : found.front();
}

} // namespace

// The scheduler keeps a reference to `time`, which is declared before it and therefore outlives
// it.
World::World(const Clock& timeSource, uint64_t seed)
    : clock(timeSource),
      clockAtStart(timeSource.Now()),
      random(seed),
      routines(std::make_unique<RoutineScheduler>(time)),
      lifeCycle(std::make_unique<LifeCycle>(*this)),
      scenes(*this) {}

World::~World() {
    // A half-finished load may hold work that leans on the objects and the systems.
    scenes.load.reset();
    scenes.build.reset();
    lifeCycle->DestroyEverything();
    while (!systems.empty()) {
        const std::shared_ptr<void> last = std::move(systems.back());
        systems.pop_back();
        // The slot is emptied before `last` lets go of the system at the end of the round. During
        // its destructor a lookup of its own type gives null, while the systems provided earlier
        // can still be found.
        std::replace(systemBySlot.begin(), systemBySlot.end(), last.get(), static_cast<void*>(nullptr));
    }
    // Once more, for objects that came into being while the systems were going.
    lifeCycle->DestroyEverything();
}

void World::RunFrame() {
    AdvanceTime();
    Run(Phase::Devices);
    Run(Phase::Pointer);
    Run(Phase::Actions);
    scenes.Advance();
    Run(Phase::Callbacks);
    RunFirstFrames();
    // Physics catches up before the frame's own update, which therefore sees the new positions and
    // `stepFraction`.
    RunPhysicsSteps();
    lifeCycle->RunFrame();
    routines->ResumeDue();
    Run(Phase::Navigation);
    Run(Phase::Animation);
    lifeCycle->RunLateFrame();
    Run(Phase::CameraRig);
    lifeCycle->DestroyRequested();
    Run(Phase::Output);
    Run(Phase::Drawing);
    routines->ResumeAtEndOfFrame();
}

void World::RunFirstFrames() {
    lifeCycle->RunFirstFrames();
}

void World::Run(Phase phase) {
    At(phase).Raise();
}

void World::AdvanceTime() {
    // Measured from the start instead of summed up, so rounding errors do not pile up over a long
    // run.
    const double realNow = clock.Now() - clockAtStart;
    const double realDelta = realNow - time.realNow;
    // After a stall of 2 s, `realNow` has moved on by 2 but `now` and `unsteppedTime` only by
    // 0.25, which also limits the physics steps that follow to 13.
    const double delta = std::min(realDelta, double{FrameTime::MAX_DELTA});
    time.realNow = realNow;
    time.realDelta = static_cast<float>(realDelta);
    time.delta = static_cast<float>(delta);
    time.now += delta;
    ++time.frame;
    unsteppedTime += delta;
}

void World::RunPhysicsSteps() {
    const float frameDelta = std::exchange(time.delta, FrameTime::PHYSICS_STEP);
    // With 0.05 s unstepped, two steps run and about 0.01 s is carried over, for a `stepFraction`
    // of about 0.5. A short frame may run no step at all. `now` stays the same through all steps
    // of a frame.
    for (; unsteppedTime >= FrameTime::PHYSICS_STEP; unsteppedTime -= FrameTime::PHYSICS_STEP) {
        lifeCycle->RunPhysicsStep();
        Run(Phase::PhysicsStep);
    }
    time.delta = frameDelta;
    time.stepFraction = static_cast<float>(unsteppedTime / FrameTime::PHYSICS_STEP);
}

void World::SetFocused(bool state) {
    // Setting the state that already holds tells nobody, and the new state is stored before the
    // components hear of it.
    if (std::exchange(focused, state) != state) lifeCycle->Broadcast(&Component::OnFocusChanged, state);
}

void World::SetPaused(bool state) {
    if (std::exchange(paused, state) != state) lifeCycle->Broadcast(&Component::OnPauseChanged, state);
}

size_t World::NewSystemSlot() {
    // One counter serves the whole program, so a type has the same slot in every world.
    static size_t next = 0;
    return next++;
}

void World::ThrowMissingSystem(const std::type_info& type) {
    throw FatalError("the system {} was not provided", type.name());
}

void World::AddSystem(size_t slot, std::shared_ptr<void> system) {
    // Slots skipped by the growth are null, which TryUse reports as a system not provided.
    systemBySlot.resize(std::max(systemBySlot.size(), slot + 1));
    // The plain pointer must be read before the next line moves the owner away.
    systemBySlot[slot] = system.get();
    systems.push_back(std::move(system));
}

Object& World::Create(std::string name, const Placement& placement) {
    return lifeCycle->NewObject(std::move(name), nullptr).SetLocalPlacement(placement);
}

Object& World::Instantiate(const Template& source, const Spawn& spawn) {
    Object& root = Create(source.name + std::string(CLONE_SUFFIX));
    Build([&] {
        source.build(root);
        // The parent comes first: it keeps the local placement, so attaching the root after its
        // world position was set would shift it.
        if (spawn.parent) root.SetParent(spawn.parent, Object::Keep::LocalPlacement);
        if (spawn.position) root.SetPosition(*spawn.position);
        if (spawn.rotation) root.SetRotation(*spawn.rotation);
        if (spawn.prepare) spawn.prepare(root);
    });
    return root;
}

Object& World::Copy(const Object& source) {
    Object& root = Create(source.Name() + std::string(CLONE_SUFFIX), source.WorldPlacement());
    // Inside Build, so that the copied components are created only when the whole tree stands.
    Build([&] { CopyTree(source, root); });
    return root;
}

void World::CopyTree(const Object& source, Object& copy) {
    copy.SetTag(source.Tag()).SetLayer(layerNames[source.Layer()]).SetActive(source.IsActiveSelf());
    // Children go before the object's own components, so that each CopyTo finds the tree below its
    // object already copied.
    for (const Object* child : source.Children())
        CopyTree(*child, copy.AddChild(child->Name(), child->LocalPlacement()));
    for (const auto& component : source.Components()) component->CopyTo(copy);
}

void World::Build(const Action& build) {
    lifeCycle->Build(build);
}

Ref<Object> World::FindByName(std::string_view name, Search search) const {
    return FirstOf(lifeCycle->Index().ByName(name, search, 1));
}

std::vector<Ref<Object>> World::FindAllByTag(std::string_view tag, Search search) const {
    return lifeCycle->Index().ByTag(tag, search, SIZE_MAX);
}

std::vector<Component*> World::FindComponents(bool (*matches)(const Component&), Search search, size_t limit) const {
    return lifeCycle->Index().ByType(matches, search, limit);
}

int World::LayerOf(std::string_view name) {
    const auto layer = std::find(layerNames.begin(), layerNames.end(), name) - layerNames.begin();
    // For an unknown name the index equals the number of names, so this throws only when a new
    // name comes and every bit is taken. "Default" has 0, and the first new name gets 1.
    if (layer == std::numeric_limits<LayerMask>::digits) throw FatalError("there is no room for the layer {}", name);
    if (layer == std::ssize(layerNames)) layerNames.emplace_back(name);
    return static_cast<int>(layer);
}

LayerMask World::LayerMaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // The layers 0 and 3 give 1 + 8 = 9. A name not seen before is given its number here too.
    for (const std::string_view name : names) mask |= LayerMask{1} << LayerOf(name);
    return mask;
}

} // namespace kelmar

#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_director.h"
#include "platform/core/template.h"

namespace kelmar {

class LifeCycle;
class RoutineScheduler;

/// The points of a frame at which the platform's systems do their work, in order.
enum class Phase {
    Devices,     ///< The window hands over what the keys, the mouse and the fingers did.
    Pointer,     ///< The UI answers to it.
    Actions,     ///< The action maps read it. Then a loading scene advances, or activates.
    Callbacks,   ///< Relay, backend and adverts. Then `OnFirstFrame`.
    PhysicsStep, ///< Any number of times, each after `OnPhysicsStep`. Then `OnFrame` and the routines.
    Navigation,
    Animation, ///< With its events and constraints. Then `OnLateFrame`.
    CameraRig, ///< Then destruction.
    Output,    ///< Particles, sound, UI layout, sending. Runs without a window too.
    Drawing,
    Count
};

struct FrameTime {
    static constexpr float PHYSICS_STEP = 0.02f;
    /// A longer frame counts as this long, so the game stands still through a stall.
    static constexpr float MAX_DELTA = 0.25f;

    /// Seconds of game time since the frame before; `PHYSICS_STEP` during a physics step.
    float delta = 0;
    /// Seconds of game time since the start.
    double now = 0;
    /// Seconds by the clock, as of this frame's start.
    float realDelta = 0;
    double realNow = 0;
    /// How far game time is past the last physics step, as a part of one step.
    float stepFraction = 0;
    uint64_t frame = 0;
};

/// Where a copy of a template goes. What is not given stays as the template has it, relative to the parent.
struct Spawn {
    Ref<Object> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Runs on the finished tree before any of its components is created.
    std::function<void(Object& root)> prepare;
};

/// All objects, the frame that drives them, and the systems that serve them.
class World {
public:
    World(const Clock& timeSource, uint64_t seed);
    /// Destroys the objects, then the systems, the last one first.
    ~World();

    /// Reads the clock and runs one frame.
    void RunFrame();
    /// For a system in `Phase::Callbacks`: gives what has been created so far its `OnFirstFrame` now, not after it.
    void RunFirstFrames();
    /// Systems subscribe here; within a phase they run in the order in which they did.
    Event<>& At(Phase phase) { return phases[static_cast<size_t>(phase)]; }

    const FrameTime& Time() const { return time; }
    const Clock& GetClock() const { return clock; }
    RandomGenerator& Random() { return random; }
    Resources& GetResources() { return resources; }
    SceneDirector& Scenes() { return scenes; }

    /// Tells every running component, when the state changes.
    void SetFocused(bool state);
    void SetPaused(bool state);
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Systems: one of each type, owned by the world.

    template <class T, class... Args>
    T& Provide(Args&&... args) {
        return ProvideAs<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// For a system that is known by its interface.
    template <class T>
    T& ProvideAs(std::shared_ptr<T> system) {
        T& provided = *system;
        AddSystem(SystemSlot<T>(), std::move(system));
        return provided;
    }

    template <class T>
    T* TryUse() const {
        const size_t slot = SystemSlot<T>();
        return slot < systemBySlot.size() ? static_cast<T*>(systemBySlot[slot]) : nullptr;
    }

    /// A system that was not provided is a `FatalError`.
    template <class T>
    T& Use() const {
        T* const system = TryUse<T>();
        if (!system) ThrowMissingSystem(typeid(T));
        return *system;
    }

    // Making objects.

    /// A new root object.
    Object& Create(std::string name, const Placement& placement = {});
    /// Named after the template plus "(Clone)". Its components are created before this returns, unless another tree
    /// is being built: then they are created with that one.
    Object& Instantiate(const Template& source, const Spawn& spawn = {});
    /// The tree's names, placements and looks, where it stands, as a new root; see `Component::CopyTo`.
    Object& Copy(const Object& source);
    /// Components that `build` adds are created after it returns, in the order added.
    void Build(const Action& build);

    // Searches, in the order of creation. Objects that await destruction are still found.

    Ref<Object> FindByName(std::string_view name, Search search = Search::ActiveOnly) const;
    std::vector<Ref<Object>> FindAllByTag(std::string_view tag, Search search = Search::ActiveOnly) const;

    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        const std::vector<Component*> found = FindComponents(&IsA<T>, search, 1);
        return found.empty() ? Ref<T>() : Ref<T>(*found[0]->As<T>(), *found[0]);
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (Component* each : FindComponents(&IsA<T>, search, SIZE_MAX)) all.emplace_back(*each->As<T>(), *each);
        return all;
    }

    /// A layer gets its number when it is first named; there are 32.
    int LayerOf(std::string_view name);
    LayerMask LayerMaskOf(std::initializer_list<std::string_view> names);

private:
    friend class Component;
    friend class LifeCycle;
    friend class Object;
    friend class SceneDirector;

    template <class T>
    static bool IsA(const Component& component) {
        return component.As<T>() != nullptr;
    }

    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NewSystemSlot();
        return slot;
    }

    static size_t NewSystemSlot();
    [[noreturn]] static void ThrowMissingSystem(const std::type_info& type);
    void AddSystem(size_t slot, std::shared_ptr<void> system);
    std::vector<Component*> FindComponents(bool (*matches)(const Component&), Search search, size_t limit) const;
    void CopyTree(const Object& source, Object& copy);
    void AdvanceTime();
    void RunPhysicsSteps();
    void Run(Phase phase);

    const Clock& clock;
    double clockAtStart;
    FrameTime time;
    double unsteppedTime = 0;
    RandomGenerator random;
    Resources resources;
    std::array<Event<>, static_cast<size_t>(Phase::Count)> phases;
    std::vector<std::string> layerNames{"Default"};
    std::vector<std::shared_ptr<void>> systems;
    std::vector<void*> systemBySlot;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<LifeCycle> lifeCycle;
    SceneDirector scenes;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

} // namespace kelmar

#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/component_class.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace kelmar {

class Object;
class World;

/// One piece of behaviour on an `Object`. Made by `Object::Add`; include "platform/core/object.h" to derive from it.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not yet available in a constructor.
    Object& GetObject() const { return *object; }
    World& GetWorld() const { return *world; }

    /// This component as a `T`, a base class or an interface, or null when it is not one.
    template <class T>
    const T* As() const {
        if (!kind->Is<T>(*this)) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const T*>(this);
        else
            return dynamic_cast<const T*>(this);
    }
    template <class T>
    T* As() {
        return const_cast<T*>(std::as_const(*this).As<T>());
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool state);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();
    /// Also true while its object awaits destruction.
    bool IsAwaitingDestruction() const;

    /// Runs `routine` to its first wait. It goes on while this component is disabled or its object inactive, and
    /// ends when either is asked to be destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs `action` after `seconds` of game time, as a routine of this component.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

    // The life cycle, in its order. The world calls these; a frame callback that is not overridden costs nothing.

    /// Once, when the object is first active, whether or not this component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while running, before any of the three callbacks below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything that is destroyed along with this component is still whole.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}

    // For the platform's own components.

    /// Inside `Object::Add`, also on an object that is inactive or still being built.
    virtual void OnAttach() {}
    /// After `WatchPlacement`: the object or one above it has moved. Comes once, and again only after the world
    /// placement has been read. Note it and return; move nothing from here.
    virtual void OnPlacementChanged() {}
    /// Adds a like component to `copy`, for `World::Copy`. Components that do not override it are left out.
    virtual void CopyTo(Object& /*copy*/) const {}

protected:
    Component() = default;
    void WatchPlacement();

private:
    friend class LifeCycle;
    friend class Object;
    friend class ObjectIndex;

    enum Callback : uint8_t { FIRST_FRAME = 1, PHYSICS_STEP = 2, FRAME = 4, LATE_FRAME = 8 };

    Object* object = nullptr;
    World* world = nullptr;
    /// Its own class, not a base of it.
    ComponentClass* kind = nullptr;
    uint64_t serial = 0;
    uint8_t callbacks = 0;
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool destroyRequested = false;
    /// Its tree is still being built.
    bool held = false;
    bool ended = false;
    bool watchesPlacement = false;
};

} // namespace kelmar

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/object_index.h"

namespace kelmar {

/// Owns the world's objects, and decides when each component is created, enabled, called and destroyed.
class LifeCycle {
public:
    explicit LifeCycle(World& owner) : world(owner) {}

    ObjectIndex& Index() { return index; }

    Object& NewObject(std::string name, Object* parent);
    void Adopt(Component& component);
    void Build(const Action& build);

    /// Brings a component's callbacks up to date with its flags and its object's.
    void Refresh(Component& component);
    /// The same for a tree whose root was switched or has another parent.
    void RefreshTree(Object& root);

    void RunFirstFrames();
    void RunPhysicsStep() { Run(stepping, &Component::OnPhysicsStep); }
    void RunFrame() { Run(framing, &Component::OnFrame); }
    void RunLateFrame() { Run(lateFraming, &Component::OnLateFrame); }
    void Broadcast(void (Component::*callback)(bool), bool state);

    void RequestDestruction(Object& object);
    void RequestDestruction(Component& component);
    void DestroyRequested();
    void DestroyEverything();

    // A scene that is loading.

    /// The objects that `build` makes are staged.
    void Stage(const Action& build);
    void DropStaged();
    /// Destroys all that is neither kept nor staged.
    void DestroyScene();
    void ActivateStaged();

private:
    using ComponentList = std::vector<Ref<Component>>;

    static void UpdateFlags(Object& object, ComponentList& switched);
    static void CollectTree(Object& root, std::vector<Object*>& tree);
    void Release(ComponentList components);
    void Run(const ComponentList& list, void (Component::*callback)());
    void DestroyRoots(bool (*selected)(const Object&));
    std::vector<Object*> DoomedObjects() const;
    bool EndDoomedComponents();
    void FreeDoomed();

    World& world;
    std::map<uint64_t, std::unique_ptr<Object>> objects;
    ObjectIndex index;
    uint64_t nextSerial = 1;

    int buildDepth = 0;
    bool staging = false;
    ComponentList beingBuilt;
    ComponentList stagedComponents;

    ComponentList starting;
    ComponentList stepping;
    ComponentList framing;
    ComponentList lateFraming;

    std::vector<Object*> objectsToDestroy;
    std::vector<Component*> componentsToDestroy;
};

} // namespace kelmar

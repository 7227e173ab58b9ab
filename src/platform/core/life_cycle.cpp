/*
 * Takes components from creation through enabling and frame callbacks to destruction.
 * `UpdateFlags` settles which objects are active or doomed, and `Refresh` makes the callbacks that
 * bring a component in line with that. Components of staged objects or of an open `Build` are held
 * until `Release`. A destruction request only marks and lists; `DestroyRequested` later says the
 * farewells and frees the memory, so the raw pointers in the lists stay valid until then.
 */
#include "platform/core/life_cycle.h"

#include <typeinfo>

#include "platform/core/routine_scheduler.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

template <class... Args>
void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
    RunGuarded(typeid(component).name(), [&] { (component.*callback)(args...); });
}

/// Gives a variable another value until the scope ends, however it ends.
template <class T>
class Override {
public:
    Override(T& target, T value) : variable(target), before(std::exchange(target, value)) {}
    ~Override() { variable = before; }

private:
    T& variable;
    T before;
};

} // namespace

Object& LifeCycle::NewObject(std::string name, Object* parent) {
    const uint64_t serial = nextSerial++;
    std::unique_ptr<Object> made(new Object(world, std::move(name), serial));
    Object& object = *objects.emplace_hint(objects.end(), serial, std::move(made))->second;
    object.staged = parent ? parent->staged : staging;
    object.activeInTree = parent ? parent->activeInTree : !staging;
    if (parent) {
        object.parent = parent;
        object.layer = parent->layer;
        // A child made under a doomed parent goes with it, as `CollectTree` reaches it through
        // `children`.
        object.doomed = parent->doomed;
        parent->children.push_back(&object);
    }
    index.Add(object);
    return object;
}

void LifeCycle::Adopt(Component& component) {
    component.serial = nextSerial++;
    // `Refresh` ignores a held component, so the call below does nothing for it until `Release`;
    // `OnAttach` runs at once either way.
    component.held = component.object->staged || buildDepth > 0;
    index.Add(component);
    if (component.held) (component.object->staged ? stagedComponents : beingBuilt).emplace_back(component);
    component.OnAttach();
    Refresh(component);
}

void LifeCycle::Build(const Action& build) {
    {
        const Override deeper(buildDepth, buildDepth + 1);
        build();
    }
    // Only the outermost build releases: an inner one ends at depth 1 and leaves its components in
    // the list. The list is emptied before any callback, so a `Build` inside an `OnCreate` fills a
    // fresh one.
    if (buildDepth == 0) Release(std::exchange(beingBuilt, {}));
}

void LifeCycle::Release(ComponentList components) {
    std::erase(components, nullptr);
    // All are let go first, so that one `OnCreate` can activate a later object and find it created.
    for (const Ref<Component>& component : components) component->held = false;
    for (const Ref<Component>& component : components) Refresh(*component);
}

void LifeCycle::Refresh(Component& component) {
    if (component.held || component.ended) return;
    if (!component.created && component.object->activeInTree) {
        // Set before the call, so an `OnCreate` that leads back here does not run twice.
        component.created = true;
        Call(component, &Component::OnCreate);
    }
    // Read after `OnCreate`, which may have disabled the component or its object. A disabled
    // component in an active object is created but not enabled.
    const bool shouldRun = component.enabled && component.object->activeInTree;
    if (component.running == shouldRun) return;
    component.running = shouldRun;
    // Switching off and on before the first frame lists it twice; `started` makes `RunFirstFrames`
    // skip the second entry.
    if (shouldRun && !component.started && component.callbacks != 0) starting.emplace_back(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

// Settles the flags of the whole tree before any callback, so callbacks cannot disturb the walk.
// Components with serials 9, 4 and 7 are then refreshed as 4, 7, 9.
void LifeCycle::RefreshTree(Object& root) {
    ComponentList switched;
    UpdateFlags(root, switched);
    std::sort(switched.begin(), switched.end(), [](const auto& a, const auto& b) { return a->serial < b->serial; });
    for (const Ref<Component>& component : switched) Refresh(*component);
}

void LifeCycle::UpdateFlags(Object& object, ComponentList& switched) {
    const bool active = object.activeSelf && !object.staged && (!object.parent || object.parent->activeInTree);
    const bool doomed = object.destroyRequested || (object.parent && object.parent->doomed);
    // Descendants depend on this object only through these two flags, so when both are unchanged
    // the subtree needs no visit.
    if (active == object.activeInTree && doomed == object.doomed) return;
    if (active != object.activeInTree)
        for (const auto& component : object.components) switched.emplace_back(*component);
    object.activeInTree = active;
    object.doomed = doomed;
    for (Object* child : object.children) UpdateFlags(*child, switched);
}

void LifeCycle::RunFirstFrames() {
    // The list grows meanwhile: what a first frame makes starts in the same pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* const component = starting[i].Get();
        // One that is switched off by now is dropped unstarted, and `Refresh` lists it again when
        // it is next enabled.
        if (!component || component->started || !component->running || component->IsAwaitingDestruction()) continue;
        component->started = true;
        if (component->callbacks & Component::PHYSICS_STEP) stepping.emplace_back(component);
        if (component->callbacks & Component::FRAME) framing.emplace_back(component);
        if (component->callbacks & Component::LATE_FRAME) lateFraming.emplace_back(component);
        Call(*component, &Component::OnFirstFrame);
    }
    starting.clear();
}

// Entries are used without a null check, which relies on `FreeDoomed` purging the lists after it
// frees.
void LifeCycle::Run(const ComponentList& list, void (Component::*callback)()) {
    for (const Ref<Component>& component : list)
        if (component->running && !component->IsAwaitingDestruction()) Call(*component, callback);
}

void LifeCycle::Broadcast(void (Component::*callback)(bool), bool state) {
    for (Component* component : index.ByType([](const Component&) { return true; }, Search::ActiveOnly, SIZE_MAX))
        if (component->running) Call(*component, callback, state);
}

void LifeCycle::RequestDestruction(Object& object) {
    // A repeated request changes nothing, so each object is listed once.
    if (std::exchange(object.destroyRequested, true)) return;
    objectsToDestroy.push_back(&object);
    RefreshTree(object);
}

void LifeCycle::RequestDestruction(Component& component) {
    if (!std::exchange(component.destroyRequested, true)) componentsToDestroy.push_back(&component);
}

void LifeCycle::DestroyRequested() {
    // The farewells may ask for more to be destroyed, or add to what is; nothing is freed until all have had theirs.
    while (EndDoomedComponents()) {
    }
    world.routines->Sweep();
    if (!objectsToDestroy.empty() || !componentsToDestroy.empty()) FreeDoomed();
}

void LifeCycle::CollectTree(Object& root, std::vector<Object*>& tree) {
    tree.push_back(&root);
    for (Object* child : root.children) CollectTree(*child, tree);
}

std::vector<Object*> LifeCycle::DoomedObjects() const {
    std::vector<Object*> doomed;
    // An object with a doomed parent is skipped, as the parent's tree brings it: with A and its
    // child B both requested, A yields A and B, and B adds nothing.
    for (Object* object : objectsToDestroy)
        if (!object->parent || !object->parent->doomed) CollectTree(*object, doomed);
    return doomed;
}

bool LifeCycle::EndDoomedComponents() {
    std::vector<Component*> ending;
    const auto take = [&ending](Component& component) {
        // `ended` keeps a component from being taken twice and makes `Refresh` ignore it, so no
        // farewell can enable it again.
        if (!std::exchange(component.ended, true)) ending.push_back(&component);
    };
    for (Component* component : componentsToDestroy) take(*component);
    for (const Object* object : DoomedObjects())
        for (const auto& component : object->components) take(*component);

    for (Component* component : ending)
        if (std::exchange(component->running, false)) Call(*component, &Component::OnDisable);
    // A second loop, so all are disabled before the first `OnDestroy`. One that was never created
    // gets none.
    for (Component* component : ending)
        if (component->created) Call(*component, &Component::OnDestroy);
    return !ending.empty();
}

void LifeCycle::FreeDoomed() {
    const std::vector<Object*> doomed = DoomedObjects();
    objectsToDestroy.clear();

    std::vector<std::unique_ptr<Component>> freed;
    for (const Component* component : std::exchange(componentsToDestroy, {})) {
        auto& siblings = component->object->components;
        const auto place =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& each) { return each.get() == component; });
        // Taken out of its object here, so the loop over doomed objects does not meet it again.
        freed.push_back(std::move(*place));
        siblings.erase(place);
        component->object->ForgetFirstOfTypes();
    }
    for (Object* object : doomed) {
        for (auto& component : std::exchange(object->components, {})) freed.push_back(std::move(component));
        object->ForgetFirstOfTypes();
        // Only the top of a doomed tree has a surviving parent to be removed from.
        if (object->parent && !object->parent->doomed) std::erase(object->parent->children, object);
    }
    for (const auto& component : freed) index.Remove(*component);
    // Components go before their objects, so a destructor can still ask its object.
    while (!freed.empty()) freed.pop_back();
    for (const Object* object : doomed) {
        index.Remove(*object);
        // The key is a copy, because the object holding the serial is destroyed during the erase.
        objects.erase(uint64_t{object->serial});
    }
    for (ComponentList* list : {&stepping, &framing, &lateFraming}) std::erase(*list, nullptr);
}

void LifeCycle::DestroyRoots(bool (*selected)(const Object&)) {
    // What an `OnDestroy` leaves behind goes too.
    do {
        DestroyRequested();
        for (const auto& [serial, object] : objects)
            if (!object->parent && selected(*object)) RequestDestruction(*object);
    } while (!objectsToDestroy.empty());
}

void LifeCycle::DestroyEverything() {
    DestroyRoots([](const Object&) { return true; });
}

void LifeCycle::DestroyScene() {
    // Only roots are tested, so whatever hangs below a kept or staged root is spared with it.
    DestroyRoots([](const Object& root) { return !root.kept && !root.staged; });
}

void LifeCycle::Stage(const Action& build) {
    const Override staged(staging, true);
    build();
}

void LifeCycle::DropStaged() {
    // These components stay held, so they go without ever getting `OnCreate` or `OnDestroy`.
    stagedComponents.clear();
    for (const auto& [serial, object] : objects)
        if (object->staged) RequestDestruction(*object);
}

void LifeCycle::ActivateStaged() {
    std::vector<Object*> staged;
    // Cleared on all objects first, since `UpdateFlags` reads it on each child as it descends.
    for (const auto& [serial, object] : objects)
        if (std::exchange(object->staged, false)) staged.push_back(object.get());
    ComponentList stillHeld;
    // The collected components are still held, so this list goes unused; `Release` refreshes them
    // in the order of their adoption.
    for (Object* object : staged) UpdateFlags(*object, stillHeld);
    Release(std::exchange(stagedComponents, {}));
}

} // namespace kelmar

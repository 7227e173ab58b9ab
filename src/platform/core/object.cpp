/*
 * Changes an object and passes the change on to what depends on it. Names and tags are filed anew
 * in the index, while activity, parentage, new components and destruction go to the world's
 * LifeCycle. The local placement is what is stored; the world placement is a cache that MarkMoved
 * marks stale down the tree and RefreshPlacement rebuilds on the next read.
 */
#include "platform/core/object.h"

#include "platform/core/life_cycle.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

/// Carries the routine behind `DestroyAfter`.
class Expiry final : public Component {};

} // namespace

Object::Object(World& owner, std::string objectName, uint64_t objectSerial)
    : world(owner), serial(objectSerial), name(std::move(objectName)) {}

Object::~Object() = default;

Object& Object::SetName(std::string newName) {
    // Removal looks the entry up by the current name, so it has to come before the assignment.
    world.lifeCycle->Index().Remove(*this);
    name = std::move(newName);
    world.lifeCycle->Index().Add(*this);
    return *this;
}

Object& Object::SetTag(std::string_view newTag) {
    world.lifeCycle->Index().Remove(*this);
    tag = newTag;
    world.lifeCycle->Index().Add(*this);
    return *this;
}

Object& Object::SetLayer(std::string_view layerName) {
    layer = world.LayerOf(layerName);
    return *this;
}

Object& Object::SetActive(bool state) {
    if (std::exchange(activeSelf, state) != state) world.lifeCycle->RefreshTree(*this);
    return *this;
}

void Object::Destroy() {
    world.lifeCycle->RequestDestruction(*this);
}

void Object::DestroyAfter(float seconds) {
    Add<Expiry>().After(seconds, [this] { Destroy(); });
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    // IsWithin also holds for the object itself. A cycle would leave Root and WorldPlacement
    // recursing without end.
    if (newParent && newParent->IsWithin(*this)) {
        Log::Error("\"{}\" cannot become a child of \"{}\", which lies within it", name, newParent->name);
        return;
    }
    // Worked out while the old parent is still linked, since WorldPlacement may read through it.
    // An object at x = 5 gets a local x of 2 under an unscaled, unturned parent at x = 3.
    if (keep == Keep::WorldPlacement)
        local = newParent ? newParent->WorldPlacement().Relative(WorldPlacement()) : WorldPlacement();
    if (parent) std::erase(parent->children, this);
    parent = newParent.Get();
    if (parent) parent->children.push_back(this);
    MarkMoved();
    world.lifeCycle->RefreshTree(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    // The object leaves the list first, so the index counts only the others: moving A to 2 in A,
    // B, C inserts it at the end of B, C.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

Object& Object::AddChild(std::string childName, const Placement& placement) {
    return world.lifeCycle->NewObject(std::move(childName), this).SetLocalPlacement(placement);
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A child that matches but lacks the rest of the path does not end the search; a sibling
        // of the same name may have it.
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children) {
        if (child->name == descendantName) return child;
        // The whole subtree of one child comes before the next child, so a deep match can win over
        // a direct child further on.
        if (const Ref<Object> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

Object& Object::SetLocalPlacement(const Placement& placement) {
    if (!Accepts(IsFinite(placement.position) && IsFinite(placement.rotation) && IsFinite(placement.scale)))
        return *this;
    local = placement;
    MarkMoved();
    return *this;
}

Object& Object::SetLocalPosition(Vec3 position) {
    return SetLocalPlacement({position, local.rotation, local.scale});
}

Object& Object::SetLocalRotation(Quat rotation) {
    // A rotation that is multiplied every frame would otherwise drift away from unit length.
    return SetLocalPlacement({local.position, glm::normalize(rotation), local.scale});
}

Object& Object::SetLocalScale(Vec3 scale) {
    return SetLocalPlacement({local.position, local.rotation, scale});
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent ? parent->WorldPlacement().InversePoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

Object& Object::SetPositionAndRotation(Vec3 position, Quat rotation) {
    return SetPosition(position).SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (!Accepts(IsFinite(point))) return;
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3{0})
        SetRotation(LookRotation(direction, up));
}

void Object::Attach(std::unique_ptr<Component> component, ComponentClass& kind, uint8_t callbacks) {
    component->object = this;
    component->kind = &kind;
    component->world = &world;
    component->callbacks = callbacks;
    // Refers to the component rather than to its slot, because a callback run during Adopt may add
    // components and move the slots.
    Component& added = *components.emplace_back(std::move(component));
    // Has to precede Adopt: a remembered NONE would hide the new component from a Get in its own
    // callbacks.
    ForgetFirstOfTypes();
    world.lifeCycle->Adopt(added);
}

bool Object::Accepts(bool finite) const {
    if (!finite) Log::Error("refused a placement for \"{}\" that is not finite", name);
    return finite;
}

void Object::MarkMoved() {
    // Everything below is stale already, so the walk can stop here. Watchers are thus not called
    // again until the placement has been read.
    if (placementStale) return;
    placementStale = true;
    for (Object* child : children) child->MarkMoved();
    if (!hasPlacementWatcher) return;
    for (const auto& component : components)
        if (component->watchesPlacement) component->OnPlacementChanged();
}

void Object::RefreshPlacement() const {
    // Reading the parent's placement refreshes that first, so no stale parent is left above a
    // fresh child. The early return in MarkMoved relies on this.
    placed = parent ? parent->WorldPlacement() * local : local;
    placementStale = false;
}

} // namespace kelmar

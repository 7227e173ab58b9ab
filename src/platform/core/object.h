#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kelmar {

/// One bit for each layer; `World::LayerMaskOf` makes one from names.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

inline constexpr std::string_view NO_TAG = "Untagged";

/// Whether a search also sees inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the world that carries components and other objects. The world owns it.
class Object final : public Referable {
public:
    ~Object();

    World& GetWorld() const { return world; }

    const std::string& Name() const { return name; }
    Object& SetName(std::string newName);
    const std::string& Tag() const { return tag; }
    Object& SetTag(std::string_view newTag);
    /// 0..31; 0 is "Default". A child starts on its parent's layer.
    int Layer() const { return layer; }
    Object& SetLayer(std::string_view layerName);
    bool IsOnLayer(LayerMask mask) const { return (mask >> layer & 1) != 0; }

    /// Its own flag, whatever its parents say.
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its parents are active.
    bool IsActive() const { return activeInTree; }
    /// Creates, enables or disables the components below before it returns.
    Object& SetActive(bool state);

    /// With everything below it, at the end of the frame; until then it is whole and among its parent's children.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsAwaitingDestruction() const { return doomed; }
    /// Its tree survives scene loads, for as long as this object is the tree's root.
    void KeepAcrossScenes() { kept = true; }

    // The tree.

    enum class Keep { WorldPlacement, LocalPlacement };

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    /// Makes it the last child, or a root. A parent from its own tree is refused with a log line.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPlacement);
    /// True for itself as well.
    bool IsWithin(const Object& ancestor) const;
    /// Those that await destruction included. Copy the list before adding or moving children in a loop over it.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty when out of range.
    Ref<Object> Child(int index) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    Object& AddChild(std::string childName, const Placement& placement = {});
    /// By a path of names such as "Hips/Spine", active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<Object> FindDescendant(std::string_view descendantName) const;

    // Placement. A value that is not finite is refused with a log line.

    const Placement& LocalPlacement() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Object& SetLocalPlacement(const Placement& placement);
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);

    const Placement& WorldPlacement() const {
        if (placementStale) RefreshPlacement();
        return placed;
    }
    Vec3 Position() const { return WorldPlacement().position; }
    Quat Rotation() const { return WorldPlacement().rotation; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = UP);

    // Components. `T` may be a base class or an interface; searches below and above start with this object.

    /// On a live object, `OnCreate` and `OnEnable` run before this returns; see `World::Build` to set fields first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentClass::Of<T>(), OverriddenCallbacks<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        const int first = FirstOf(SearchedType::Of<T>(), [this] {
            for (size_t i = 0; i < components.size(); ++i)
                if (components[i]->As<T>()) return static_cast<int>(i);
            return NONE;
        });
        if (first == NONE) return {};
        Component& component = *components[first];
        return {*component.As<T>(), component};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }

    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* each = this; each; each = each->parent)
            if (const Ref<T> match = each->Get<T>()) return match;
        return {};
    }

    /// Depth first. `ActiveOnly` passes over the children whose own flag is off.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Object* child : children)
            if (child->activeSelf || search == Search::IncludeInactive)
                if (const Ref<T> match = child->GetInChildren<T>(search)) return match;
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        AppendAllInChildren(found, search);
        return found;
    }

private:
    friend class Component;
    friend class LifeCycle;
    friend class ObjectIndex;

    Object(World& owner, std::string objectName, uint64_t objectSerial);

    /// A callback that `T` inherits unchanged is still a public member of `Component`.
    template <class T>
    static constexpr uint8_t OverriddenCallbacks() {
        using Base = void (Component::*)();
        constexpr bool noFirstFrame = requires {
            requires std::same_as<decltype(&T::OnFirstFrame), Base>;
        };
        constexpr bool noPhysicsStep = requires {
            requires std::same_as<decltype(&T::OnPhysicsStep), Base>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::OnFrame), Base>;
        };
        constexpr bool noLateFrame = requires {
            requires std::same_as<decltype(&T::OnLateFrame), Base>;
        };
        return (noFirstFrame ? 0 : Component::FIRST_FRAME) | (noPhysicsStep ? 0 : Component::PHYSICS_STEP) |
               (noFrame ? 0 : Component::FRAME) | (noLateFrame ? 0 : Component::LATE_FRAME);
    }

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = component->As<T>()) found.emplace_back(*match, *component);
    }

    template <class T>
    void AppendAllInChildren(std::vector<Ref<T>>& found, Search search) const {
        AppendAll(found);
        for (const Object* child : children)
            if (child->activeSelf || search == Search::IncludeInactive) child->AppendAllInChildren(found, search);
    }

    static constexpr int NONE = -1;

    /// The place of the first component of a searched type, which `find` gives when it is not known yet.
    template <class Find>
    int FirstOf(size_t type, const Find& find) const {
        for (const auto& [known, first] : firstOfType)
            if (known == type) return first;
        const int first = find();
        firstOfType.emplace_back(type, first);
        return first;
    }
    /// To be called whenever a component comes or goes.
    void ForgetFirstOfTypes() { firstOfType.clear(); }

    void Attach(std::unique_ptr<Component> component, ComponentClass& kind, uint8_t callbacks);
    bool Accepts(bool finite) const;
    void MarkMoved();
    void RefreshPlacement() const;

    Placement local;
    mutable Placement placed;
    /// When set, it is set on everything below as well.
    mutable bool placementStale = true;
    bool hasPlacementWatcher = false;
    bool activeSelf = true;
    bool activeInTree = true;
    bool destroyRequested = false;
    /// Its own destruction, or a parent's, was requested.
    bool doomed = false;
    bool kept = false;
    /// Part of a scene that is still loading: inactive, and hidden from searches.
    bool staged = false;
    int layer = 0;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// What `Get` has found, so that an object with many components is not searched again and again.
    mutable std::vector<std::pair<size_t, int>> firstOfType;
    World& world;
    uint64_t serial;
    std::string name;
    std::string tag{NO_TAG};
};

} // namespace kelmar

#pragma once

#include <map>
#include <vector>

#include "platform/relay/network_view.h"

namespace kelmar {

struct NetworkObject;

/// The views that can be reached by their ids: those of the scenes, and those of instantiated objects.
class ViewRegistry : public Referable {
public:
    explicit ViewRegistry(World& owner);

    /// Numbers a view of the scene that is being built. It can be reached once that scene activates.
    void Stage(NetworkView& view, int buildIndex);
    /// Builds the object and has its components created. `announce` runs before they are, and may refuse it.
    /// Empty, with a log line, when the template or its components do not take the description.
    Ref<Object> Build(const NetworkObject& description, const std::function<bool(const NetworkView&)>& announce);

    Ref<NetworkView> Find(ViewId id) const;
    bool Holds(const NetworkView& view) const { return Find(view.Id()).Get() == &view; }
    std::vector<Ref<NetworkView>> All() const;

    void Remove(const NetworkView& view);
    /// Removes the view and destroys its object. A scene's view is left alone.
    void DestroyInstantiated(NetworkView& view);

private:
    void RegisterStaged();

    World& world;
    std::map<ViewId, Ref<NetworkView>> views;
    std::vector<Ref<NetworkView>> staged;
};

} // namespace kelmar

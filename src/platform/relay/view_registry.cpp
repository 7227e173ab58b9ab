/*
 * Maps ids to views, which arrive in two ways. A scene's views are numbered as they are staged and
 * become reachable together when that scene activates. An instantiated object is checked,
 * announced and registered by `Build`, inside the callback that it passes to the world, and its
 * components hear of the instantiation only afterwards. A stored reference may have become empty,
 * so its presence in the map does not prove that the view is still there.
 */
#include "platform/relay/view_registry.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/relay/messages.h"

namespace kelmar {
namespace {

/// Each scene numbers its views in a range of its own, since some of them outlive it.
constexpr int SERIALS_PER_SCENE = 100'000;

bool Accepts(const Object& root, const NetworkObject& description, const InstantiateInfo& info) {
    const Ref<NetworkView> view = root.Get<NetworkView>();
    if (!view || (view->roomObjectOnly && !description.isRoomObject)) return false;
    return std::ranges::all_of(root.GetAll<IRelayInstantiated>(),
                               [&info](const auto& component) { return component->AcceptsInstantiation(info); });
}

} // namespace

ViewRegistry::ViewRegistry(World& owner) : world(owner) {
    // Serials count from the size of `staged`, so whatever a load that never activated left here
    // must go before the next one numbers its views.
    world.Scenes().loadStarted.Subscribe(this, [this] { staged.clear(); });
    world.Scenes().activating.Subscribe(this, &ViewRegistry::RegisterStaged);
}

void ViewRegistry::Stage(NetworkView& view, int buildIndex) {
    // The order of staging decides the ids: the third view staged for build index 2 gets serial
    // 200002.
    view.id = {ViewId::SCENE, buildIndex * SERIALS_PER_SCENE + static_cast<int>(staged.size())};
    staged.emplace_back(view);
}

void ViewRegistry::RegisterStaged() {
    // A view that was kept from an earlier load of the same scene gives way to its successor.
    for (const Ref<NetworkView>& view : std::exchange(staged, {}))
        if (view) views[view->id] = view;
}

Ref<Object> ViewRegistry::Build(const NetworkObject& description,
                                const std::function<bool(const NetworkView&)>& announce) {
    const InstantiateInfo info{description.view.creator, description.data};
    // Stays false also when the world is never asked to instantiate, so the one test below covers
    // each refusal.
    bool accepted = false;
    const auto prepare = [&](Object& root) {
        // `Accepts` goes first, as it makes sure that there is a view to hand to `announce`.
        accepted = Accepts(root, description, info) && announce(*root.Get<NetworkView>());
        if (!accepted) return root.SetActive(false).Destroy();
        NetworkView& view = *root.Get<NetworkView>();
        view.id = description.view;
        view.owner = description.isRoomObject ? NO_ACTOR : info.sender;
        view.instantiationData = description.data;
        views[view.id] = view;
    };

    const Asset<Template> source = world.GetResources().Load<Template>(description.path);
    const bool sound = IsSound(description.position) && std::ranges::all_of(description.data, IsSound);
    Ref<Object> root;
    if (source && sound && info.sender > ViewId::SCENE && !Find(description.view))
        root = world.Instantiate(*source, {{}, description.position, description.rotation, prepare});
    if (!accepted) {
        Log::Warning("dropped the instantiation of {:?} by actor {}", description.path, info.sender);
        return {};
    }
    for (const Ref<IRelayInstantiated>& component : root->GetAll<IRelayInstantiated>())
        RunGuarded("an instantiation", [&] { component->OnRelayInstantiate(info); });
    return root;
}

Ref<NetworkView> ViewRegistry::Find(ViewId id) const {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : found->second;
}

std::vector<Ref<NetworkView>> ViewRegistry::All() const {
    std::vector<Ref<NetworkView>> all;
    for (const auto& [id, view] : views)
        if (view) all.push_back(view);
    return all;
}

void ViewRegistry::Remove(const NetworkView& view) {
    // Another view may have taken over this id, and then its entry must stay.
    if (Holds(view)) views.erase(view.id);
}

void ViewRegistry::DestroyInstantiated(NetworkView& view) {
    if (view.id.creator == ViewId::SCENE) return;
    Remove(view);
    view.GetObject().Destroy();
}

} // namespace kelmar

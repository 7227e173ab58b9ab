/*
 * Carries calls and stream records between the relay client and the components of one object. A
 * call that arrives is found by its id, then the sender's right to make it is tested, and then its
 * arguments. A stream record names its component by the place in `observables`, so the writer and
 * the reader must have gathered equal lists.
 */
#include "platform/relay/network_view.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/relay/messages.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/view_registry.h"

namespace kelmar {

void NetworkView::OnAttach() {
    client = GetWorld().TryUse<RelayClient>();
    const int scene = GetWorld().Scenes().BuildingIndex();
    // Only a view that is attached while a scene is being built is staged for that scene.
    if (client && scene != SceneDirector::NO_SCENE) client->views->Stage(*this, scene);
}

void NetworkView::OnCreate() {
    FindObservables();
}

void NetworkView::OnDestroy() {
    if (client) client->Forget(*this);
}

bool NetworkView::IsMine() const {
    if (!client || !client->InRoom() || !id.IsValid()) return false;
    // Puts this peer to the same test that `ReceiveCall` puts a sender to.
    return IsEntitled(From::Owner, client->OwnStamp());
}

bool NetworkView::IsEntitled(From from, const MessageInfo& info) const {
    if (from == From::Anyone) return true;
    // With `From::Owner` and owner 3, only actor 3 passes, master or not. If the view has no
    // owner, or the call is not for owners, the sender must have been the master according to the
    // message itself, whoever is master now.
    return from == From::Owner && owner != NO_ACTOR ? info.sender == owner : info.senderWasMaster;
}

CallHandler& NetworkView::AddHandler(std::string_view name, From from, const Component& receiver,
                                     CallHandler::Test run) {
    const uint32_t callId = CallId(name);
    // A later declaration takes the place of an earlier one, as when a component is replaced.
    std::erase_if(handlers, [&](const auto& each) {
        // A clash of two names is logged, but the earlier handler goes all the same, so that an id
        // never leads to two handlers.
        if (each->id == callId && each->name != name) Log::Error("{} and {} share a call id", each->name, name);
        return each->id == callId;
    });
    // The handler lives behind a pointer, so the returned reference outlasts growth of the list.
    // It ends when the same name is declared again, unless that handler is just running.
    CallHandler& handler = *handlers.emplace_back(std::make_shared<CallHandler>());
    handler.name = name;
    handler.id = callId;
    handler.from = from;
    handler.receiver = receiver;
    handler.run = std::move(run);
    return handler;
}

void NetworkView::SendCall(uint32_t callId, To target, RelayValues arguments) {
    if (client) client->SendCall(*this, callId, target, std::move(arguments));
}

void NetworkView::ReceiveCall(uint32_t callId, const RelayValues& arguments, const MessageInfo& info) {
    const auto found = std::ranges::find_if(handlers, [callId](const auto& each) { return each->id == callId; });
    if (found == handlers.end())
        return Log::Warning("dropped a call from actor {} that \"{}\" does not have", info.sender, GetObject().Name());
    // This copy keeps the handler alive if it declares its own name again while it runs.
    const std::shared_ptr<CallHandler> handler = *found;
    // `run` holds a bare pointer to the receiver, so this test has to come before it.
    if (!handler->receiver || handler->receiver->IsAwaitingDestruction()) return;
    if (!IsEntitled(handler->from, info))
        return Log::Warning("dropped {} from actor {}, who may not send it", handler->name, info.sender);

    RunGuarded(handler->name.c_str(), [&] {
        const auto passes = [&](const CallHandler::Test& check) { return check(arguments, info); };
        if (!std::ranges::all_of(handler->checks, passes) || !handler->run(arguments, info))
            Log::Warning("dropped {} from actor {}: its arguments do not fit", handler->name, info.sender);
    });
}

void NetworkView::FindObservables() {
    observables = GetObject().GetAllInChildren<IRelayObservable>(Search::IncludeInactive);
    std::erase_if(observables, [this](const Ref<IRelayObservable>& each) {
        // A component under a nested view is left to that view. Otherwise both would stream it.
        return each.As<Component>()->GetObject().GetInParents<NetworkView>().Get() != this;
    });
}

void NetworkView::WriteRecords(const MessageInfo& info, std::vector<StreamRecord>& records) {
    for (size_t index = 0; index < observables.size(); ++index) {
        // A destroyed component keeps its empty slot, so that the places of those after it still
        // match the other peers.
        if (!observables[index]) continue;
        RelayStream stream;
        RunGuarded("writing a stream", [&] { observables[index]->OnRelaySerializeView(stream, info); });
        // A component that wrote nothing costs no record, which is how the sync components stay
        // quiet at rest.
        if (!stream.values.empty())
            records.push_back({id, static_cast<int>(index), std::move(stream.values), stream.reliable});
    }
}

void NetworkView::ReadRecord(StreamRecord record, const MessageInfo& info) {
    // A negative number becomes a huge one here, so the one comparison below rejects it too.
    const auto index = static_cast<size_t>(record.observable);
    if (index >= observables.size() || !observables[index] || IsAwaitingDestruction()) return;
    RelayStream stream(std::move(record.values));
    RunGuarded("reading a stream", [&] { observables[index]->OnRelaySerializeView(stream, info); });
    if (stream.failed)
        Log::Warning("dropped a record from actor {} that does not fit \"{}\"", info.sender, GetObject().Name());
}

} // namespace kelmar

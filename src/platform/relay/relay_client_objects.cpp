/*
 * Creates and removes networked objects and sends their calls and streams. The view registry and
 * the relay are kept in step: creation announces an object while it is being built, and removal by
 * its owner is sent before the view is dropped.
 */
#include "platform/relay/relay_client_state.h"

namespace kelmar {

Ref<Object> RelayClient::Instantiate(std::string path, Vec3 position, Quat rotation, RelayValues data) {
    return room ? Create({{}, std::move(path), position, rotation, std::move(data)}) : nullptr;
}

Ref<Object> RelayClient::InstantiateRoomObject(std::string path, Vec3 position, Quat rotation, RelayValues data) {
    if (!IsMasterClient()) return {};
    return Create({{}, std::move(path), position, rotation, std::move(data), /*isRoomObject=*/true});
}

Ref<Object> RelayClient::Create(NetworkObject description) {
    // The actor number with a rising serial keeps ids apart without asking the relay: actor 2 with
    // lastSerial at 4 names its next view {2, 5}.
    description.view = {localActor, ++lastSerial};
    hasNewObjects = true;
    // Announced before its components are created, since they may send calls on it.
    return views->Build(description, [&](const NetworkView& view) {
        // Known only once the view exists, so it is filled in just before the description is sent.
        description.anyoneMayRemove = view.anyoneMayRemove;
        return transport->Send(request::Instantiate{description});
    });
}

void RelayClient::Destroy(const Object& object) {
    const Ref<NetworkView> view = object.Get<NetworkView>();
    if (!view || !IsInstantiated(*view) || !(view->IsMine() || view->anyoneMayRemove)) return;
    transport->Send(request::Destroy{view->Id()});
    views->DestroyInstantiated(*view);
}

void RelayClient::Forget(NetworkView& view) {
    // Must come before Remove, because IsInstantiated asks whether the registry still holds the
    // view.
    if (IsInstantiated(view) && view.IsMine()) transport->Send(request::Destroy{view.Id()});
    views->Remove(view);
}

bool RelayClient::IsInstantiated(const NetworkView& view) const {
    return views->Holds(view) && view.Id().creator != ViewId::SCENE;
}

void RelayClient::SendCall(NetworkView& view, uint32_t callId, To target, RelayValues arguments) {
    if (!room || !views->Holds(view)) return;
    const bool toSelfOnly = target == To::Master && IsMasterClient();
    // A refused call does not run locally either, so this peer does not act on something the
    // others never get.
    if (!toSelfOnly && !transport->Send(request::Call{target, {view.Id(), callId, arguments}})) return;
    // The AllViaServer kinds are left out, since they come back as a Called notice.
    if (toSelfOnly || target == To::All || target == To::AllBuffered) view.ReceiveCall(callId, arguments, OwnStamp());
}

void RelayClient::SendStreams() {
    std::vector<StreamRecord> records;
    for (const Ref<NetworkView>& view : views->All())
        if (view->IsMine() && view->IsRunning()) view->WriteRecords(OwnStamp(), records);
    for (StreamRecord& record : records) transport->Send(request::Stream{std::move(record)});
}

} // namespace kelmar

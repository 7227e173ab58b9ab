#pragma once

#include <memory>

#include "platform/core/object.h"
#include "platform/relay/relay_stream.h"

namespace kelmar {

class RelayClient;
struct StreamRecord;

struct InstantiateInfo {
    int sender = NO_ACTOR;
    /// Read it with `ValueAt` or `ValuesAs`.
    RelayValues data;
};

/// A component on the root of a networked template that takes the instantiation data.
class IRelayInstantiated {
public:
    /// Asked before any component is created; false drops the object with a log line.
    virtual bool AcceptsInstantiation(const InstantiateInfo& /*info*/) const { return true; }
    /// On every peer, the creator too: after `OnCreate`, before the first frame.
    virtual void OnRelayInstantiate(const InstantiateInfo& info) = 0;

protected:
    ~IRelayInstantiated() = default;
};

/// Makes its object the same object on every peer. One that a scene's builder adds is numbered in the order added and
/// belongs to the room; one on a template's root gets its number and owner from `RelayClient::Instantiate`. Any
/// other view, and every view outside a room, is inert: it is not owned locally and its calls do nothing.
class NetworkView final : public Component {
public:
    // Set by the template.

    /// Only the master may create it, as a room object.
    bool roomObjectOnly = false;
    /// `RelayClient::Destroy` counts from any peer.
    bool anyoneMayRemove = false;

    ViewId Id() const { return id; }
    /// This peer owns it, or it belongs to the room and this peer is the master.
    bool IsMine() const;
    /// `NO_ACTOR` for what belongs to the room.
    int OwnerActor() const { return owner; }
    const RelayValues& InstantiationData() const { return instantiationData; }

    /// Declares a call, for as long as `receiver` lives and is not awaiting destruction. The method's parameters are
    /// the call's arguments: types of `RelayValue` or enumerations, optionally followed by a `const MessageInfo&`.
    /// Declare calls in `OnCreate`.
    template <class Receiver, class Class, class... Parameters>
    CallHandler& Handle(std::string_view name, From from, Receiver* receiver, void (Class::*method)(Parameters...)) {
        const auto run = [receiver, method](const RelayValues& values, const MessageInfo& info) {
            const auto call = [&](const auto&... arguments) { (receiver->*method)(arguments...); };
            return detail::CallWithValues<std::decay_t<Parameters>...>(call, values, info);
        };
        return AddHandler(name, from, *receiver, run);
    }

    /// The arguments must have exactly the handler's types: 5.0f for a float, not 5.
    template <class... Arguments>
    void Call(std::string_view name, To target, const Arguments&... arguments) {
        SendCall(CallId(name), target, ToRelayValues(arguments...));
    }

    /// Collects the `IRelayObservable` components on and below the object, as it does when it is created. Every peer
    /// must find the same ones in the same order.
    void FindObservables();

    void OnAttach() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class RelayClient;
    friend class ViewRegistry;

    CallHandler& AddHandler(std::string_view name, From from, const Component& receiver, CallHandler::Test run);
    void SendCall(uint32_t callId, To target, RelayValues arguments);
    void ReceiveCall(uint32_t callId, const RelayValues& arguments, const MessageInfo& info);
    bool IsEntitled(From from, const MessageInfo& info) const;
    void WriteRecords(const MessageInfo& info, std::vector<StreamRecord>& records);
    void ReadRecord(StreamRecord record, const MessageInfo& info);

    Ref<RelayClient> client;
    ViewId id;
    int owner = NO_ACTOR;
    RelayValues instantiationData;
    /// Shared, since a running handler may declare others.
    std::vector<std::shared_ptr<CallHandler>> handlers;
    std::vector<Ref<IRelayObservable>> observables;
};

} // namespace kelmar

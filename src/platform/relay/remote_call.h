#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "platform/core/ref.h"
#include "platform/relay/room.h"

namespace kelmar {

class Component;

/// Names one view on every peer of a room.
struct ViewId {
    static constexpr int SCENE = 0;

    /// The actor that instantiated it, or `SCENE`.
    int creator = NO_ACTOR;
    int serial = 0;

    bool IsValid() const { return creator != NO_ACTOR; }
    bool operator==(const ViewId&) const = default;
    auto operator<=>(const ViewId&) const = default;
};

/// Who gets a call. Where the sender is among them, its own handler runs before the call returns, unless the call
/// goes via the server: then it comes back in the room's order. A buffered call also reaches those who join later.
enum class To { All, Others, Master, AllBuffered, OthersBuffered, AllViaServer, AllBufferedViaServer };

constexpr bool IsViaServer(To target) {
    return target == To::AllViaServer || target == To::AllBufferedViaServer;
}

constexpr bool IsBuffered(To target) {
    return target == To::AllBuffered || target == To::OthersBuffered || target == To::AllBufferedViaServer;
}

/// Whose call counts. The owner of a room object, or of a scene's view, is the master.
enum class From { Anyone, Master, Owner };

/// Stamped by the server. The sender may have left since.
struct MessageInfo {
    int sender = NO_ACTOR;
    bool senderWasMaster = false;
};

/// What one argument must be.
enum class Is { NotNegative, Sender, SenderOrNoActor };

/// A call's name as it travels.
constexpr uint32_t CallId(std::string_view name) {
    uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    return hash;
}

namespace detail {

template <class... Parameters>
constexpr bool EndsWithInfo() {
    bool last = false;
    ((last = std::is_same_v<Parameters, MessageInfo>), ...);
    return last;
}

/// Calls `function` with the values as its parameters, then `info` if it takes that too. False when they do not fit.
template <class... Parameters, class Function>
bool CallWithValues(const Function& function, const RelayValues& values, const MessageInfo& info) {
    using List = std::tuple<Parameters...>;
    constexpr bool takesInfo = EndsWithInfo<Parameters...>();
    const auto call = [&]<size_t... INDEX>(std::index_sequence<INDEX...>) {
        const auto arguments = ValuesAs<std::tuple_element_t<INDEX, List>...>(values);
        if (!arguments) return false;
        if constexpr (takesInfo)
            function(std::get<INDEX>(*arguments)..., info);
        else
            function(std::get<INDEX>(*arguments)...);
        return true;
    };
    return call(std::make_index_sequence<sizeof...(Parameters) - takesInfo>());
}

} // namespace detail

/// One declared remote call. A call that fails a check is dropped with a log line, on its sender too.
///
///     PV->Handle("RPC_TakeDamage", From::Anyone, this, &EnemyHealth::RPC_TakeDamage)
///         .Check(0, Is::NotNegative)
///         .Check(3, Is::SenderOrNoActor);
class CallHandler {
public:
    /// `index` counts the call's arguments from 0.
    CallHandler& Check(size_t index, Is rule);

    /// `accepts` has the call's parameters, and may end with a `const MessageInfo&`.
    template <class Predicate>
    CallHandler& Check(Predicate accepts) {
        return AddCheck(std::function(std::move(accepts)));
    }

private:
    friend class NetworkView;
    using Test = std::function<bool(const RelayValues&, const MessageInfo&)>;

    template <class... Parameters>
    CallHandler& AddCheck(std::function<bool(Parameters...)> accepts) {
        checks.push_back([accepts = std::move(accepts)](const RelayValues& values, const MessageInfo& info) {
            bool accepted = false;
            const auto ask = [&](const auto&... arguments) { accepted = accepts(arguments...); };
            return detail::CallWithValues<std::decay_t<Parameters>...>(ask, values, info) && accepted;
        });
        return *this;
    }

    std::string name;
    uint32_t id = 0;
    From from = From::Anyone;
    Ref<const Component> receiver;
    std::vector<Test> checks;
    /// False when the arguments do not fit.
    Test run;
};

} // namespace kelmar

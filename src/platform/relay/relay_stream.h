#pragma once

#include "platform/relay/remote_call.h"

namespace kelmar {

/// One component's record in one serialisation tick. Records may be lost, but never arrive out of order.
class RelayStream {
public:
    /// For writing.
    RelayStream() = default;
    explicit RelayStream(RelayValues received) : values(std::move(received)), writing(false) {}

    bool IsWriting() const { return writing; }

    /// Writes the fields, or reads the next values into them. Reading sets all of them or, when one is missing or
    /// does not fit, none, and returns false.
    template <class... Fields>
    bool Serialize(Fields&... fields) {
        if (writing) {
            (values.push_back(ToRelayValue(fields)), ...);
            return true;
        }
        size_t ahead = next;
        failed = failed || !(ValueAt<Fields>(values, ahead++) && ...);
        if (!failed) ((fields = *ValueAt<Fields>(values, next++)), ...);
        return !failed;
    }

    /// This tick's record must not be lost.
    void RequireDelivery() { reliable = true; }

private:
    friend class NetworkView;

    RelayValues values;
    size_t next = 0;
    bool writing = true;
    bool reliable = false;
    bool failed = false;
};

/// A component that the `NetworkView` on or above its object streams from the owner to the other peers.
class IRelayObservable {
public:
    /// On the owner once in every serialisation tick, where writing nothing sends nothing; elsewhere for each record.
    virtual void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) = 0;

protected:
    ~IRelayObservable() = default;
};

} // namespace kelmar

#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/relay/relay_stream.h"

namespace kelmar {

class Animator;

/// Streams chosen parts of the state of the `Animator` on its object, for the `NetworkView` on or above it. Changes
/// and triggers are never lost. It does nothing where there is no such view.
class AnimatorSync final : public Component, public IRelayObservable {
public:
    // Set by the template.

    /// The names of parameters of any kind, triggers included.
    std::vector<std::string> parameters;
    /// Their weights are sent.
    std::vector<int> layers;

    void OnCreate() override;
    void OnFrame() override;
    void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) override;

private:
    struct Channel {
        size_t parameter = 0;
        bool isTrigger = false;
        /// How often the trigger had been set at the last record.
        uint32_t timesTriggered = 0;
    };

    void Write(RelayStream& stream);
    void Read(RelayStream& stream);

    Ref<Animator> animator;
    std::vector<Channel> channels;
    /// The last record, with its triggers off: the parameters, then the weights.
    std::vector<float> sent;
    double sentAt = 0;
    /// The weights that a remote copy is still moving to.
    std::vector<std::optional<float>> wantedWeights;
};

} // namespace kelmar

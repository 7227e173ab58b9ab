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
    // Set by the template: parameters by name, and layers whose weights are sent.

    std::vector<std::string> floats;
    std::vector<std::string> ints;
    /// At most 31 of each of these two.
    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    std::vector<int> layers;

    void OnCreate() override;
    void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) override;

private:
    struct State {
        std::vector<float> floats;
        std::vector<int> ints;
        std::vector<float> weights;
        /// One bit for each.
        int bools = 0;

        bool operator==(const State&) const = default;
    };

    State Capture() const;
    void Apply(const State& state, int triggerBits) const;
    void OnTrigger(std::string_view name);

    Ref<Animator> animator;
    State sent;
    double sentAt = 0;
    int unsentTriggers = 0;
};

} // namespace kelmar

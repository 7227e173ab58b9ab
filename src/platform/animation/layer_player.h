#pragma once

#include <span>
#include <vector>

#include "platform/animation/blend.h"
#include "platform/animation/compiled_controller.h"

namespace kelmar {

class PoseMixer;

/// Where one layer of one animator stands: its state, those still fading out, and its cycle.
class LayerPlayer {
public:
    using Events = std::vector<const ClipEvent*>;

    explicit LayerPlayer(const CompiledLayer& compiledLayer);

    size_t State() const { return playing.back().state; }
    void Enter(size_t state, float fade, Events& due);
    void ShiftCycles(float passes);
    void Advance(float seconds, std::span<const float> parameters, Events& due);
    void Mix(PoseMixer& mixer) const;

    float weight;

private:
    struct Playing {
        size_t state;
        /// How often the state's own clip has played through.
        double passes = 0;
        /// 0..1: how far it covers those before it.
        float presence = 1;
        float fadeSeconds = 0;
        BlendWeights blend;
    };

    const CompiledState& StateOf(const Playing& each) const { return layer->states[each.state]; }
    float PassesPerSecond(const Playing& each, std::span<const float> parameters) const;
    void TakeImmediateTransition(std::span<const float> parameters, Events& due);
    /// Returns the seconds that are left when a timed transition ends the state first.
    float PlayCurrent(float seconds, std::span<const float> parameters, Events& due);
    void AdvanceFades(float seconds, std::span<const float> parameters);
    void AdvanceCycle(float seconds, Events& due);

    const CompiledLayer* layer;
    /// The current state is the last.
    std::vector<Playing> playing;
    /// 0..1: the phase that all blends share.
    double cycle = 0;
};

} // namespace kelmar

/*
 * Packs chosen animator parameters and layer weights into one flat row of floats, and applies such
 * rows on the other peers. The channels found in `OnCreate` come first and the layers after them,
 * so both ends need the same lists in the same order. A received parameter is set at once, while a
 * received weight becomes a target that `OnFrame` approaches over the next frames.
 */
#include "platform/relay/animator_sync.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

/// An unchanged state is still sent now and then, for those who join later.
constexpr double REPEAT_SECONDS = 1;
/// Of a layer's weight in a second: from one record to the next at most.
constexpr float WEIGHT_SPEED = 10;

} // namespace

void AnimatorSync::OnCreate() {
    animator = GetObject().Get<Animator>();
    const AnimatorController& controller = animator->Controller();
    for (const std::string& name : parameters) {
        if (const std::optional<size_t> index = controller.FindParameter(name))
            channels.push_back({*index, controller.Parameters()[*index].kind == ParameterKind::Trigger});
        else
            Log::Error("\"{}\" has no animation parameter \"{}\" to synchronise", GetObject().Name(), name);
    }
    wantedWeights.resize(layers.size());
}

void AnimatorSync::OnFrame() {
    for (size_t i = 0; i < layers.size(); ++i) {
        std::optional<float>& wanted = wantedWeights[i];
        if (!wanted) continue;
        // In a frame of 0.02 seconds a weight moves by 0.2 at most, so the whole way from 0 to 1
        // takes a tenth of a second.
        const float step = WEIGHT_SPEED * GetWorld().Time().delta;
        const float weight = MoveTowards(animator->GetLayerWeight(layers[i]), *wanted, step);
        animator->SetLayerWeight(layers[i], weight);
        // A target that is reached is dropped, so that weights set by other code are left alone
        // afterwards.
        if (weight == *wanted) wanted.reset();
    }
}

void AnimatorSync::OnRelaySerializeView(RelayStream& stream, const MessageInfo&) {
    if (!animator) return;
    if (stream.IsWriting())
        Write(stream);
    else
        Read(stream);
}

void AnimatorSync::Write(RelayStream& stream) {
    std::vector<float> state;
    for (const Channel& channel : channels)
        state.push_back(channel.isTrigger ? 0 : animator->GetParameter(channel.parameter));
    for (const int layer : layers) state.push_back(animator->GetLayerWeight(layer));

    std::vector<float> record = state;
    for (size_t i = 0; i < channels.size(); ++i) {
        if (!channels[i].isTrigger) continue;
        const uint32_t times = animator->TimesTriggered(channels[i].parameter);
        // Comparing counts also catches a trigger that was set and used up between two records.
        // Several settings in that time become a single 1.
        if (std::exchange(channels[i].timesTriggered, times) != times) record[i] = 1;
    }

    const double now = GetWorld().Time().now;
    // `sent` holds its triggers as 0, so a record with a fired trigger differs from it and must be
    // delivered. The record after it, with the trigger at 0 again, is no change.
    if (record != sent)
        stream.RequireDelivery();
    else if (now - sentAt < REPEAT_SECONDS)
        return;
    for (float& value : record) stream.Serialize(value);
    sent = std::move(state);
    sentAt = now;
}

void AnimatorSync::Read(RelayStream& stream) {
    std::vector<float> record(channels.size() + layers.size());
    // The record is read to its end before any of it is applied, so one that is too short changes
    // nothing.
    for (float& value : record)
        if (!stream.Serialize(value)) return;

    for (size_t i = 0; i < channels.size(); ++i)
        if (!channels[i].isTrigger || record[i] == 1) animator->SetParameter(channels[i].parameter, record[i]);
    for (size_t i = 0; i < layers.size(); ++i) wantedWeights[i] = Clamp01(record[channels.size() + i]);
}

} // namespace kelmar

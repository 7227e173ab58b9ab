/*
 * Plays the state machine of one layer. Advance takes transitions, moves the current state's
 * passes on, then the fades, the blends and the shared cycle, and gathers the clip events that
 * fall due on the way. The last entry of `playing` is the current state, and those before it are
 * fading out beneath it. Mix then reads all of this without changing it and gives each state its
 * share of the layer's weight.
 */
#include "platform/animation/layer_player.h"

#include "platform/animation/pose_mixer.h"

namespace kelmar {
namespace {

constexpr size_t MAX_PLAYING = 4;
constexpr int MAX_TRANSITIONS_A_STEP = 4;
constexpr float MAX_STATE_SPEED = 10;
/// Steps smaller than this part of a full stride make no sound.
constexpr float MIN_BLEND_FOR_EVENTS = 0.25f;
/// Keeps an event at a clip's very end inside its pass.
constexpr double LAST_PHASE = 0.9999;

// A transition without conditions always holds.
bool Holds(const CompiledTransition& transition, std::span<const float> parameters) {
    return std::all_of(transition.when.begin(), transition.when.end(),
                       [&](const auto& condition) { return parameters[condition.parameter] == condition.equals; });
}

double PhaseOf(const ClipEvent& event, const AnimationClip& clip) {
    return std::min<double>(event.time / clip.length, LAST_PHASE);
}

// After 2.25 passes a looping clip is at 0.25, while another stays at its end, 1.
float PhaseAfter(double passes, const AnimationClip& clip) {
    return static_cast<float>(clip.loops ? passes - std::floor(passes) : std::min(passes, 1.0));
}

/// From `from` up to, but without, `to`.
void CollectEvents(const AnimationClip& clip, double from, double to, LayerPlayer::Events& due) {
    if (clip.events.empty()) return;
    const double end = clip.loops ? to : std::min(to, 1.0);
    // From 0.9 to 2.1 a looping clip's event at phase 0.05 comes up twice, at 1.05 and 2.05. As
    // `to` is left out, an event there waits for the next call and is not heard twice.
    for (auto pass = static_cast<int64_t>(from); static_cast<double>(pass) < end; ++pass)
        for (const ClipEvent& event : clip.events) {
            const double at = static_cast<double>(pass) + PhaseOf(event, clip);
            if (at >= from && at < end) due.push_back(&event);
        }
}

} // namespace

LayerPlayer::LayerPlayer(const CompiledLayer& compiledLayer) : weight(compiledLayer.weight), layer(&compiledLayer) {
    playing.reserve(MAX_PLAYING);
    playing.push_back({0});
}

void LayerPlayer::Enter(size_t state, float fade, Events& due) {
    // When a state is left at 0.4 passes, a marked event at phase 0.7 still comes due, but one at
    // 0.2 has already had its turn.
    if (const CompiledClip* const left = StateOf(playing.back()).clip)
        for (const ClipEvent& event : left->source->events)
            if (event.evenIfCutShort && PhaseOf(event, *left->source) >= playing.back().passes) due.push_back(&event);

    if (fade <= 0) playing.clear();
    // The oldest state makes room. The next one becomes the bottom, which Mix lets fill whatever
    // is left.
    if (playing.size() == MAX_PLAYING) playing.erase(playing.begin());
    playing.push_back({.state = state, .presence = fade > 0 ? 0.0f : 1.0f, .fadeSeconds = fade});
}

void LayerPlayer::ShiftCycles(float passes) {
    // Only the fraction counts, and it is never negative: -0.25 shifts by 0.75. Events in the
    // skipped part are not gathered.
    const double part = passes - std::floor(passes);
    cycle = std::fmod(cycle + part, 1.0);
    playing.back().passes += part;
}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters, Events& due) {
    TakeImmediateTransition(parameters, due);
    float left = seconds;
    // Time left over after a timed transition goes to the state it leads to. The limit ends a
    // circle of transitions that use up no time.
    for (int i = 0; i < MAX_TRANSITIONS_A_STEP && left > 0; ++i) left = PlayCurrent(left, parameters, due);
    AdvanceFades(seconds, parameters);
    for (Playing& each : playing)
        if (!StateOf(each).spokes.empty()) each.blend = BlendWeights(StateOf(each), parameters);
    AdvanceCycle(seconds, due);
}

void LayerPlayer::Mix(PoseMixer& mixer) const {
    float uncovered = weight;
    bool added = false;
    // From the newest down, each state takes its share of what is still uncovered: if the newest
    // takes 0.3 of a weight of 1, those below divide 0.7. The bottom one takes the rest, so the
    // shares add up to the layer's weight.
    for (size_t i = playing.size(); i-- > 0 && uncovered > 0;) {
        const Playing& each = playing[i];
        const float share = i == 0 ? uncovered : uncovered * Smooth(each.presence);
        uncovered -= share;

        for (const auto& [clip, blendWeight] : each.blend.Shares())
            mixer.Add(*clip, static_cast<float>(cycle), share * blendWeight);
        const CompiledClip* const own = StateOf(each).clip;
        const float ownShare = share * (1 - each.blend.Total());
        if (own && ownShare > 0) mixer.Add(*own, PhaseAfter(each.passes, *own->source), ownShare);
        added |= own || each.blend.Total() > 0;
    }
    if (added) mixer.EndLayer();
}

float LayerPlayer::PassesPerSecond(const Playing& each, std::span<const float> parameters) const {
    const CompiledState& state = StateOf(each);
    const float speed = state.speed ? std::clamp(parameters[*state.speed], 0.0f, MAX_STATE_SPEED) : 1;
    // Without a clip, a pass lasts one second at speed 1.
    return state.clip ? speed / state.clip->source->length : speed;
}

void LayerPlayer::TakeImmediateTransition(std::span<const float> parameters, Events& due) {
    for (const CompiledTransition& transition : StateOf(playing.back()).transitions)
        if (transition.afterPasses.value_or(0) <= playing.back().passes && Holds(transition, parameters)) {
            Enter(transition.to, transition.fade, due);
            return;
        }
}

float LayerPlayer::PlayCurrent(float seconds, std::span<const float> parameters, Events& due) {
    Playing& current = playing.back();
    const CompiledState& state = StateOf(current);
    const double rate = PassesPerSecond(current, parameters);
    if (rate == 0) return 0;

    const double from = current.passes;
    double to = from + seconds * rate;
    const CompiledTransition* exit = nullptr;
    // Each find pulls `to` in, so the earliest exit wins, and the first in order on a tie. The
    // maximum keeps time from running backwards when the exit's pass is already behind.
    for (const CompiledTransition& transition : state.transitions)
        if (transition.afterPasses && *transition.afterPasses < to && Holds(transition, parameters)) {
            exit = &transition;
            to = std::max<double>(*transition.afterPasses, from);
        }
    if (state.clip) CollectEvents(*state.clip->source, from, to, due);
    // Stored before Enter, which reads it and may remove the entry that `current` refers to.
    current.passes = to;
    if (!exit) return 0;

    Enter(exit->to, exit->fade, due);
    // A step of 0.5 seconds at 2 passes a second, with an exit 0.4 passes on, leaves 0.3 seconds.
    return seconds - static_cast<float>((to - from) / rate);
}

void LayerPlayer::AdvanceFades(float seconds, std::span<const float> parameters) {
    for (size_t i = playing.size(); i-- > 1;) {
        Playing& each = playing[i];
        // Enter clears the list for a fade of 0, so the entries above the first have a fade time
        // to divide by.
        each.presence = MoveTowards(each.presence, 1, seconds / each.fadeSeconds);
        if (each.presence == 1) {
            playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        playing[i - 1].passes += seconds * PassesPerSecond(playing[i - 1], parameters);
    }
}

void LayerPlayer::AdvanceCycle(float seconds, Events& due) {
    const BlendWeights& blend = playing.back().blend;
    if (blend.Total() == 0) return;
    const double to = cycle + seconds * blend.PassesPerSecond();
    // Only the strongest clip is heard, or blended clips would repeat each other's events. The
    // cycle is wrapped afterwards, so that events past 1 are found.
    if (blend.Total() >= MIN_BLEND_FOR_EVENTS) CollectEvents(*blend.Strongest()->source, cycle, to, due);
    cycle = to - std::floor(to);
}

} // namespace kelmar

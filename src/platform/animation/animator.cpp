/*
 * Plays the layers of a shared controller for one object, keeping its own parameter values, layer
 * players and queue of due events. Setters only store values; the layers read them when the
 * animation system calls `Advance`, after which `ApplyPose` mixes the layers and writes the
 * result, and `RaiseEvents` empties the queue. Values and layers are indexed as in the controller,
 * so both lists keep their size and order.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_system.h"
#include "platform/animation/layer_player.h"
#include "platform/animation/pose_targets.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

constexpr float MAX_SPEED = 100;

bool Accepts(float value) {
    if (!IsFinite(value)) Log::Warning("An animator was given a value that is not finite");
    return IsFinite(value);
}

} // namespace

// `controller` is declared before `timesTriggered`, so it is already filled when its parameters
// are counted here.
Animator::Animator(Asset<AnimatorController> animatorController)
    : controller(std::move(animatorController)), timesTriggered(controller->Parameters().size()) {
    for (const AnimatorParameter& parameter : controller->Parameters()) values.push_back(parameter.initial);
    for (const CompiledLayer& layer : controller->Compiled().layers) layers.emplace_back(layer);
}

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = IndexOf(name)) SetParameter(*index, value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    const auto index = IndexOf(name);
    if (!index || !Accepts(value)) return;
    // The share covered depends on elapsed time, not on the number of frames. With `dampTime` and
    // `deltaTime` both 0.1 it is 1 - 1/e, about 0.63, so 0 moves to 6.3 on the way to 10. A
    // `dampTime` of zero or less jumps straight to the value.
    SetParameter(*index, Lerp(values[*index], value, dampTime > 0 ? 1 - std::exp(-deltaTime / dampTime) : 1));
}

void Animator::SetInt(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1);
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? values[*index] : 0;
}

int Animator::GetInt(std::string_view name) const {
    return RoundToInt(GetFloat(name));
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

// Every way of setting a parameter ends here, except `Rebind`. Only exactly 1 counts as setting a
// trigger, and setting it twice before a step counts twice. An index out of range throws at
// `values.at`, before the unchecked lookups.
void Animator::SetParameter(size_t index, float value) {
    if (!Accepts(value)) return;
    values.at(index) = value;
    if (value == 1 && controller->Parameters()[index].kind == ParameterKind::Trigger) ++timesTriggered[index];
}

int Animator::LayerCount() const {
    return static_cast<int>(layers.size());
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer) && Accepts(weight)) layers[layer].weight = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return HasLayer(layer) ? layers[layer].weight : 0;
}

void Animator::SetSpeed(float value) {
    if (Accepts(value)) speed = std::clamp(value, 0.0f, MAX_SPEED);
}

void Animator::Play(std::string_view state, int layer) {
    if (!HasLayer(layer)) return;
    const std::optional<size_t> index = controller->FindState(layer, state);
    if (!index) {
        Log::Error("The animator of \"{}\" has no state \"{}\" on layer {}", GetObject().Name(), state, layer);
        return;
    }
    // The queue goes along because a state that is cut short may still owe events marked
    // `evenIfCutShort`.
    layers[layer].Enter(*index, controller->Compiled().layers[layer].states[*index].fadeIn, dueEvents);
}

std::string_view Animator::CurrentState(int layer) const {
    if (!HasLayer(layer)) return {};
    return controller->Layers()[layer].states[layers[layer].State()].name;
}

// Playback speed and the trigger counts are kept. State 0 exists on each layer, as the controller
// refuses a layer without states.
void Animator::Rebind() {
    const CompiledController& compiled = controller->Compiled();
    for (size_t i = 0; i < values.size(); ++i) values[i] = compiled.parameters[i].initial;
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i].Enter(0, compiled.layers[i].states[0].fadeIn, dueEvents);
        layers[i].weight = compiled.layers[i].weight;
    }
    // Last, so that events queued by the `Enter` calls above are dropped too.
    dueEvents.clear();
}

void Animator::ShiftCycles(float passes) {
    if (HasLayer(0) && Accepts(passes)) layers[0].ShiftCycles(passes);
}

Event<const std::string&>& Animator::On(std::string_view method) {
    return listeners[std::string(method)];
}

// `Advance` marks the pose stale and `ApplyPose` clears the mark, so it is still set here if the
// system skipped the pose.
void Animator::CatchUpPose() {
    if (poseIsStale) ApplyPose(*GetWorld().Use<AnimationSystem>().mixer);
}

void Animator::OnEnable() {
    GetWorld().Use<AnimationSystem>().animators.push_back(this);
}

void Animator::OnDisable() {
    std::erase(GetWorld().Use<AnimationSystem>().animators, this);
}

std::optional<size_t> Animator::IndexOf(std::string_view name) const {
    const std::optional<size_t> index = controller->FindParameter(name);
    if (!index) Log::Error("The animator of \"{}\" has no parameter \"{}\"", GetObject().Name(), name);
    return index;
}

// Also guards the callers' indexing: a negative layer would turn into a huge index.
bool Animator::HasLayer(int layer) const {
    const bool has = layer >= 0 && layer < LayerCount();
    if (!has) Log::Error("The animator of \"{}\" has no layer {}", GetObject().Name(), layer);
    return has;
}

void Animator::Advance(float deltaTime) {
    poseIsStale = true;
    for (LayerPlayer& layer : layers) layer.Advance(deltaTime * speed, values, dueEvents);
    const std::vector<AnimatorParameter>& parameters = controller->Compiled().parameters;
    // Cleared after all layers have advanced, so one trigger can move several of them. A trigger
    // set by an event handler comes after this and lasts until the next `Advance`. At speed 0
    // triggers are used up all the same.
    for (size_t i = 0; i < values.size(); ++i)
        if (parameters[i].kind == ParameterKind::Trigger) values[i] = 0;
}

void Animator::ApplyPose(PoseMixer& mixer) {
    poseIsStale = false;
    // Made at the first pose, not in the constructor, and then kept.
    if (!targets) targets = std::make_unique<PoseTargets>(GetObject(), controller->Compiled().slots);
    mixer.Begin(targets->Rest());
    // In layer order over the rest pose, since each layer overrides those before it.
    for (const LayerPlayer& layer : layers) layer.Mix(mixer);
    targets->Write(mixer.Result());
}

void Animator::RaiseEvents() {
    // A handler may add to the list, or empty it.
    while (!dueEvents.empty() && !IsAwaitingDestruction()) {
        // The reference outlives the erase below, as the list holds only pointers to events.
        // Erasing before raising lets a handler call `Play` or `Rebind` without this event being
        // raised again.
        const ClipEvent& event = *dueEvents.front();
        dueEvents.erase(dueEvents.begin());
        // Looked up with `find`, so an event that nobody listens for adds no entry to the map.
        if (const auto heard = listeners.find(event.method); heard != listeners.end()) heard->second.Raise(event.text);
    }
}

} // namespace kelmar

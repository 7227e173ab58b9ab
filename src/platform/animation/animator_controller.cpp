/*
 * Turns a controller's design into a compiled form in which names have become indices, so that
 * playing needs no lookups by name. The constructor stores parameters and design first, then
 * compiles the layers one by one; they share one list of pose slots but each has its own clips. A
 * design that cannot be played, such as one with an unknown name or a layer without states, throws
 * before a controller exists. The finished result is const and shared by copies of the controller.
 */
#include "platform/animation/animator_controller.h"

#include "platform/animation/compiled_controller.h"
#include "platform/core/fatal_error.h"

namespace kelmar {
namespace {

constexpr float SAME_SPOKE_DEGREES = 0.5f;

// Of several entries with the same name the first is found.
template <class Named>
std::optional<size_t> IndexByName(const std::vector<Named>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return i;
    return std::nullopt;
}

template <class Named>
size_t RequiredIndex(const std::vector<Named>& list, std::string_view name) {
    const std::optional<size_t> index = IndexByName(list, name);
    if (!index) throw FatalError("an animator controller names \"{}\", which it does not have", name);
    return *index;
}

// The character after the match must end a path part: "Arm" lets through "Arm" and "Arm/Hand" but
// not "Armour".
bool IsInMask(const std::string& path, const std::vector<std::string>& mask) {
    return mask.empty() || std::any_of(mask.begin(), mask.end(), [&](const std::string& top) {
               return path.starts_with(top) && (path.size() == top.size() || path[top.size()] == '/');
           });
}

// Compiles one layer and is then spent, as `Compile` moves the result out. It adds slots to the
// whole controller, whose parameters must already be in place.
class LayerCompiler {
public:
    LayerCompiler(CompiledController& whole, const AnimatorLayer& layerDesign)
        : controller(whole), design(layerDesign) {}

    CompiledLayer Compile() {
        if (design.states.empty()) throw FatalError("an animator layer has no state");
        layer.weight = Clamp01(design.weight);
        for (const AnimatorState& state : design.states) layer.states.push_back(CompileState(state));
        // After all states, because transitions are stored in the states they leave. Design order
        // carries over to each state's list, which matters as the first that holds is taken.
        for (const AnimatorTransition& transition : design.transitions) AddTransition(transition);
        return std::move(layer);
    }

private:
    CompiledState CompileState(const AnimatorState& state) {
        CompiledState compiled{.clip = state.clip ? CompileClip(*state.clip) : nullptr,
                               .blendX = OptionalParameter(state.blendX),
                               .blendY = OptionalParameter(state.blendY),
                               .speed = OptionalParameter(state.speedParameter),
                               .fadeIn = state.fadeIn};
        for (const BlendPoint& point : state.blend) AddPoint(compiled.spokes, point);
        // Sorted once all points are in: spokes by angle, then the points of each spoke outwards
        // from the origin.
        std::ranges::sort(compiled.spokes, {}, &BlendSpoke::angle);
        for (BlendSpoke& spoke : compiled.spokes) std::ranges::sort(spoke.points, {}, &BlendSpoke::Point::distance);
        return compiled;
    }

    void AddPoint(std::vector<BlendSpoke>& spokes, const BlendPoint& point) {
        // A point at the origin has no direction, so it could lie on no spoke; that place belongs
        // to the state's own clip.
        if (!point.clip || point.at == Vec2{0}) throw FatalError("a blend point needs a clip and a place");
        const float angle = BlendAngle(point.at);
        auto spoke = std::find_if(spokes.begin(), spokes.end(), [&](const BlendSpoke& each) {
            return std::abs(DeltaAngle(each.angle, angle)) < SAME_SPOKE_DEGREES;
        });
        // The first point fixes the spoke's angle and later ones within the tolerance join it: (0,
        // 1) and (0, 2) give one spoke with points at distances 1 and 2.
        if (spoke == spokes.end()) spoke = spokes.insert(spoke, {angle, {}});
        spoke->points.push_back({Length(point.at), CompileClip(*point.clip)});
    }

    // A clip used several times in a layer is compiled once, recognised by its address. Each is
    // held by a `unique_ptr`, so the pointers handed out stay valid as the list grows.
    const CompiledClip* CompileClip(const AnimationClip& clip) {
        for (const auto& known : layer.clips)
            if (known->source == &clip) return known.get();
        // Written as a negation so that NaN is refused as well.
        if (!(clip.length > 0)) throw FatalError("an animation clip has no length");

        CompiledClip& compiled = *layer.clips.emplace_back(std::make_unique<CompiledClip>());
        compiled.source = &clip;
        // Tracks without samples are left out, as `Track::At` needs at least one.
        for (const Track& track : clip.tracks)
            if (!track.samples.empty() && IsInMask(track.path, design.mask))
                compiled.tracks.push_back({&track, SlotOf(track)});
        return &compiled;
    }

    // Tracks of different layers that move the same channel of the same path get the same slot,
    // which is where their values meet in the mix.
    uint32_t SlotOf(const Track& track) {
        std::vector<PoseSlot>& slots = controller.slots;
        const auto known = std::find_if(slots.begin(), slots.end(), [&](const PoseSlot& slot) {
            return slot.channel == track.channel && slot.path == track.path;
        });
        // Taken before `push_back`, which may invalidate `known`. With three slots and no match
        // this gives 3, the place of the slot added next.
        const auto index = static_cast<uint32_t>(known - slots.begin());
        if (known == slots.end()) slots.push_back({track.path, track.channel});
        return index;
    }

    void AddTransition(const AnimatorTransition& transition) {
        CompiledTransition compiled{
            RequiredIndex(design.states, transition.to), {}, transition.afterPasses, transition.fade};
        bool triggered = false;
        for (const AnimatorCondition& condition : transition.when) {
            const size_t parameter = RequiredIndex(controller.parameters, condition.parameter);
            triggered |= controller.parameters[parameter].kind == ParameterKind::Trigger;
            compiled.when.push_back({parameter, condition.equals});
        }
        const auto leave = [&](size_t state) {
            // Without a trigger, a transition into its own state is dropped; a bool that stays
            // true would otherwise restart the state over and over.
            if (state != compiled.to || triggered) layer.states[state].transitions.push_back(compiled);
        };
        for (const std::string& from : transition.from) leave(RequiredIndex(design.states, from));
        if (transition.from.empty())
            for (size_t state = 0; state < layer.states.size(); ++state) leave(state);
    }

    // An empty name means that the feature is not used; any other must exist.
    std::optional<size_t> OptionalParameter(const std::string& name) const {
        if (name.empty()) return std::nullopt;
        return RequiredIndex(controller.parameters, name);
    }

    CompiledController& controller;
    const AnimatorLayer& design;
    CompiledLayer layer;
};

} // namespace

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers) {
    auto whole = std::make_shared<CompiledController>();
    whole->parameters = std::move(parameters);
    whole->design = std::move(layers);
    // The design must already be at its final place: compiled clips keep plain pointers to the
    // clips and tracks that it holds.
    for (const AnimatorLayer& layer : whole->design) whole->layers.push_back(LayerCompiler(*whole, layer).Compile());
    compiled = std::move(whole);
}

const std::vector<AnimatorParameter>& AnimatorController::Parameters() const {
    return compiled->parameters;
}

const std::vector<AnimatorLayer>& AnimatorController::Layers() const {
    return compiled->design;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(compiled->parameters, name);
}

std::optional<size_t> AnimatorController::FindState(size_t layer, std::string_view name) const {
    return layer < Layers().size() ? IndexByName(Layers()[layer].states, name) : std::nullopt;
}

} // namespace kelmar

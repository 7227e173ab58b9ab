/*
 * Builds named actions from a JSON description and works out in each frame which of them are held.
 * The constructor turns the bindings' paths into functions that read their controls, so an unknown
 * path fails there and not during play. While the map is enabled, its update first lets the
 * actions combine their bindings and then raises `started`. The functions refer to the `Input`,
 * which must outlive the map.
 */
#include "platform/input/action_map.h"

#include <charconv>

#include "platform/core/fatal_error.h"
#include "platform/core/record.h"
#include "platform/core/world.h"
#include "platform/input/control_paths.h"

namespace kelmar {
namespace {

// With an empty `composite` only `path` is looked up; with "2DVector" only the four directions
// are.
struct BindingRow {
    std::string name, path, interaction, composite, up, down, left, right;
    KELMAR_FIELDS(name, path, interaction, composite, up, down, left, right)
};

struct ActionRow {
    // Value and PassThrough behave alike: both just leave `isButton` false.
    enum class Type { Button, Value, PassThrough };

    std::string name;
    Type type = Type::Button;
    std::vector<BindingRow> bindings;
    KELMAR_FIELDS(name, type, bindings)
};

struct Description {
    std::string name;
    std::vector<ActionRow> actions;
    KELMAR_FIELDS(name, actions)
};

Description ReadDescription(std::string_view text) {
    std::string problem;
    try {
        if (const std::optional<Json> json = Json::Parse(text, &problem))
            return FromJson<Description>(*json, Reading::Table);
    } catch (const RecordError& error) {
        problem = error.what();
    }
    throw FatalError("action map: {}", problem);
}

std::function<Vec2()> ControlOf(const Input& input, const BindingRow& row) {
    if (row.composite.empty()) return ControlAt(input, row.path);
    if (row.composite != "2DVector") throw FatalError("action map: there is no composite \"{}\"", row.composite);
    return [up = ControlAt(input, row.up), down = ControlAt(input, row.down), left = ControlAt(input, row.left),
            right = ControlAt(input, row.right)] {
        // Each part counts by its x alone, and opposites cancel before the length is evened out:
        // up and right give about (0.71, 0.71), while left, right and up give (0, 1).
        return Normalized(Vec2{right().x - left().x, up().x - down().x});
    };
}

/// The seconds of "NAME" or "NAME(duration=SECONDS)"; nothing for any other text.
std::optional<float> DurationOf(std::string_view text, std::string_view name, float fallback) {
    if (text == name) return fallback;
    const std::string opening = fmt::format("{}(duration=", name);
    if (!text.starts_with(opening) || !text.ends_with(')')) return std::nullopt;
    float seconds = 0;
    // The number has to end right at the closing bracket: "Tap(duration=0.3)" gives 0.3, but
    // "Tap(duration=0.3s)" stops at the "s" and gives nothing.
    if (std::from_chars(text.data() + opening.size(), &text.back(), seconds).ptr != &text.back()) return std::nullopt;
    return seconds;
}

} // namespace

bool InputAction::Binding::Update(float deltaTime) {
    value = read();
    const bool wasDown = std::exchange(down, value != Vec2{0});
    // The first frame down counts as 0 seconds, so with frames of 0.25 s a Hold of 0.5 s begins in
    // the third.
    secondsDown = wasDown ? secondsDown + deltaTime : 0;
    // Set by `Reset` for a button that was down. The frame in which it is let go returns false
    // too, so that release cannot pass for a Tap.
    if (spent) {
        spent = down;
        value = {};
        return false;
    }
    switch (interaction) {
        case Interaction::Tap: return wasDown && !down && secondsDown <= duration;
        case Interaction::Hold: return down && secondsDown >= duration;
        case Interaction::None: break;
    }
    return down;
}

void InputAction::Reset() {
    // Sticks and the like have no press to forget: they are read again in the next frame.
    for (Binding& binding : bindings) binding.spent = isButton && binding.read() != Vec2{0};
    for (Binding& binding : bindings) binding.down = false;
    // Clearing both keeps a reset from showing up as a release.
    held = heldBefore = false;
    value = {};
}

void InputAction::Update(float deltaTime) {
    heldBefore = std::exchange(held, false);
    value = {};
    for (Binding& binding : bindings) {
        // `|=` does not short-circuit, so later bindings keep their timing even when an earlier
        // one is held.
        held |= binding.Update(deltaTime);
        if (Length(binding.value) > Length(value)) value = binding.value;
    }
}

ActionMap::ActionMap(World& world, const Input& input, std::string_view description) {
    using Interaction = InputAction::Binding::Interaction;
    const Description rows = ReadDescription(description);
    name = rows.name;
    for (const ActionRow& row : rows.actions) {
        InputAction& action = *actions.emplace_back(std::make_unique<InputAction>());
        action.name = row.name;
        action.isButton = row.type == ActionRow::Type::Button;
        for (const BindingRow& binding : row.bindings) {
            std::function<Vec2()> control = ControlOf(input, binding);
            if (binding.interaction.empty())
                action.bindings.push_back({std::move(control)});
            else if (const auto tap = DurationOf(binding.interaction, "Tap", InputAction::DEFAULT_TAP_SECONDS))
                action.bindings.push_back({std::move(control), Interaction::Tap, *tap});
            else if (const auto hold = DurationOf(binding.interaction, "Hold", InputAction::DEFAULT_HOLD_SECONDS))
                action.bindings.push_back({std::move(control), Interaction::Hold, *hold});
            else
                throw FatalError("action map: there is no interaction \"{}\"", binding.interaction);
        }
    }
    // Comes last, so a description that throws leaves no subscription behind.
    world.At(Phase::Actions).Subscribe(this, [this, &time = world.Time()] { Update(time.delta); });
}

InputAction& ActionMap::FindAction(std::string_view actionName) const {
    for (const auto& action : actions)
        if (action->name == actionName) return *action;
    throw FatalError("the action map \"{}\" has no action \"{}\"", name, actionName);
}

void ActionMap::Enable() {
    // Resetting an enabled map again would silence a button that is being held.
    if (std::exchange(enabled, true)) return;
    for (const auto& action : actions) action->Reset();
}

void ActionMap::Disable() {
    enabled = false;
    for (const auto& action : actions) action->Reset();
}

void ActionMap::Update(float deltaTime) {
    if (!enabled) return;
    for (const auto& action : actions) action->Update(deltaTime);
    // A handler may destroy the map, so `alive` is tested before `actions` is touched. If it calls
    // `Disable` instead, the reset stops the events still to come.
    const Ref<ActionMap> alive = this;
    for (size_t i = 0; alive && i < actions.size(); ++i)
        if (actions[i]->WasPressed()) actions[i]->started.Raise();
}

} // namespace kelmar

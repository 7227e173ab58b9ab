#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace kelmar {

class Input;
class World;

/// One thing that a player can do, and the controls that do it. Read once a frame, before the game's callbacks.
class InputAction {
public:
    static constexpr float DEFAULT_TAP_SECONDS = 0.2f;
    static constexpr float DEFAULT_HOLD_SECONDS = 0.4f;

    const std::string& Name() const { return name; }

    /// A plain binding is held while its control is down, a "Hold" from the moment at which it has been down long
    /// enough, and a "Tap" for the one frame in which it is let go soon enough.
    bool IsHeld() const { return held; }
    bool WasPressed() const { return held && !heldBefore; }
    bool WasReleased() const { return !held && heldBefore; }
    /// Of the binding that is pushed furthest.
    Vec2 Value() const { return value; }

    /// Forgets a press under way: the control has to be let go and pressed again.
    void Reset();

    /// With every `WasPressed`.
    Event<> started;

private:
    friend class ActionMap;

    struct Binding {
        enum class Interaction { None, Tap, Hold };

        bool Update(float deltaTime);

        std::function<Vec2()> read;
        Interaction interaction = Interaction::None;
        float duration = 0;
        Vec2 value{0};
        bool down = false;
        bool spent = false;
        float secondsDown = 0;
    };

    void Update(float deltaTime);

    std::string name;
    bool isButton = true;
    std::vector<Binding> bindings;
    Vec2 value{0};
    bool held = false;
    bool heldBefore = false;
};

/// A named set of actions, built from a description such as:
///
///     {"name": "Player", "actions": [
///       {"name": "Crouch", "type": "Button", "bindings": [{"path": "<Keyboard>/c", "interaction":
///       "Tap(duration=0.3)"}]},
///       {"name": "Move", "type": "Value", "bindings": [
///         {"path": "<Gamepad>/leftStick"},
///         {"name": "WASD", "composite": "2DVector", "up": "<Keyboard>/w", "down": "...", "left": "...", "right":
///         "..."}]}]}
///
/// The types are "Button", "Value" and "PassThrough". It starts disabled.
class ActionMap : public Referable {
public:
    /// A description that is wrong is a `FatalError` that names the place.
    ActionMap(World& world, const Input& input, std::string_view description);

    const std::string& Name() const { return name; }
    /// An unknown name is a `FatalError`.
    InputAction& FindAction(std::string_view actionName) const;

    /// A button that is already down counts only once it is pressed again.
    void Enable();
    void Disable();

private:
    void Update(float deltaTime);

    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;
    bool enabled = false;
};

} // namespace kelmar

/*
 * Turns a control's path into a function that reads its present state from `Input`. Paths are
 * compared once, at the lookup: first the sticks and the mouse, then the table of pad buttons,
 * then the keys. The functions keep a reference to the `Input`, so they must not outlive it, but
 * they do not keep the path.
 */
#include "platform/input/control_paths.h"

#include "platform/core/enum_names.h"
#include "platform/core/fatal_error.h"
#include "platform/core/strings.h"
#include "platform/input/input.h"

namespace kelmar {
namespace {

constexpr std::pair<std::string_view, PadButton> PAD_BUTTONS[] = {
    {"<Gamepad>/buttonSouth", PadButton::South},
    {"<Gamepad>/buttonEast", PadButton::East},
    {"<Gamepad>/buttonWest", PadButton::West},
    {"<Gamepad>/buttonNorth", PadButton::North},
    {"<Gamepad>/leftShoulder", PadButton::LeftShoulder},
    {"<Gamepad>/rightShoulder", PadButton::RightShoulder},
    {"<Gamepad>/leftTrigger", PadButton::LeftTrigger},
    {"<Gamepad>/rightTrigger", PadButton::RightTrigger},
    {"<Gamepad>/leftStickPress", PadButton::LeftStickPress},
    {"<Gamepad>/rightStickPress", PadButton::RightStickPress},
    {"<Gamepad>/select", PadButton::Select},
    {"<Gamepad>/start", PadButton::Start},
    {"<Gamepad>/dpad/up", PadButton::Up},
    {"<Gamepad>/dpad/down", PadButton::Down},
    {"<Gamepad>/dpad/left", PadButton::Left},
    {"<Gamepad>/dpad/right", PadButton::Right},
};

std::string PathOf(Key key) {
    constexpr std::string_view DIGIT = "Digit";
    const std::string_view name = EnumName(key);
    // Digit7 becomes "<Keyboard>/7" and Escape "<Keyboard>/escape". The comparison is exact, so
    // "<Keyboard>/W" matches no key.
    return "<Keyboard>/" + ToLower(name.starts_with(DIGIT) ? name.substr(DIGIT.size()) : name);
}

template <class Button>
std::function<Vec2()> ButtonControl(const Input& input, Button button) {
    // The button's type picks the `IsDown` overload and with it that overload's conditions: a key
    // reads as zero while typing, and a mouse button while the mouse is free.
    return [&input, button] { return Vec2{input.IsDown(button) ? 1 : 0, 0}; };
}

} // namespace

std::function<Vec2()> ControlAt(const Input& input, std::string_view path) {
    if (path == "<Gamepad>/leftStick") return [&input] { return input.Stick(PadStick::Left); };
    if (path == "<Gamepad>/rightStick") return [&input] { return input.Stick(PadStick::Right); };
    // Not limited to 1: 6 pixels read as 0.5 and 24 as 2.
    if (path == "<VirtualMouse>/delta") return [&input] { return input.MouseDelta() / MOUSE_PIXELS_PER_UNIT; };
    if (path == "<Mouse>/leftButton") return ButtonControl(input, MouseButton::Left);
    if (path == "<Mouse>/rightButton") return ButtonControl(input, MouseButton::Right);
    for (const auto& [buttonPath, button] : PAD_BUTTONS)
        if (path == buttonPath) return ButtonControl(input, button);
    for (const Key key : EnumValues<Key>())
        if (path == PathOf(key)) return ButtonControl(input, key);
    throw FatalError("action map: there is no control \"{}\"", path);
}

} // namespace kelmar

/*
 * Translates SDL's events into reports to Input, with positions in the screen's native pixels and
 * y counted upwards. Handle chooses by event type and passes the larger cases to a helper, which
 * looks up the key or rescales the position before it reports. Three things outlast an event: the
 * gamepads held open, the small numbers given to touching fingers, and the last position of both
 * sticks, because SDL tells of one axis at a time.
 */
#include "platform/window/device_events.h"

#include <optional>

#include <fmt/format.h>

#include "platform/input/screen.h"

namespace kelmar {
namespace {

// Share of a trigger's full travel above which it counts as pressed: a raw 13107 of 32767 is just
// over it, 13106 is not.
constexpr float TRIGGER_PRESS_POINT = 0.4f;

// Keys outside the runs that KeyOf computes. Digit0 stands here because SDL numbers 0 after 9. Two
// codes may share one Key, as both Shift keys do.
constexpr std::pair<SDL_Scancode, Key> NAMED_KEYS[] = {
    {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},        {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_HOME, Key::Home},      {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::Shift},   {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},  {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},       {SDL_SCANCODE_RALT, Key::Alt},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

// Letters and the digits 1 to 9 are found by their distance from the start of the run, so Key must
// list them without gaps and in SDL's order: SDL_SCANCODE_C lies 2 after A and gives Key::A + 2. A
// code that is in neither a run nor the table gives nothing.
std::optional<Key> KeyOf(SDL_Scancode code) {
    const auto following = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return following(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return following(Key::Digit1, code - SDL_SCANCODE_1);
    for (const auto& [named, key] : NAMED_KEYS)
        if (named == code) return key;
    return std::nullopt;
}

// Tests a range of the enumeration, so the order of Key matters: whatever is listed from Tab to
// Down is also reported as typing.
bool Edits(Key key) {
    return key >= Key::Tab && key <= Key::Down;
}

} // namespace

// SDL must still be running here, so this object has to go before SDL is shut down.
DeviceEvents::~DeviceEvents() {
    for (SDL_GameController* gamepad : gamepads) SDL_GameControllerClose(gamepad);
}

void DeviceEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: input.ReportTyping(std::string(event.text.text)); break;
        case SDL_MOUSEMOTION:
            input.ReportMouseMotion(ToPixels(event.motion.x, event.motion.y),
                                    Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: OpenGamepads(); break;
        case SDL_CONTROLLERAXISMOTION: HandlePadAxis(event.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (const auto& [code, button] : PAD_BUTTONS)
                if (code == event.cbutton.button) input.ReportPadButton(button, event.cbutton.state == SDL_PRESSED);
            break;
        default: break;
    }
}

void DeviceEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    if (!key) return;
    const bool down = event.state == SDL_PRESSED;
    input.ReportKey(*key, down);
    // SDL sends more key-down events while a key is held, so a held Backspace is typed repeatedly.
    // Characters come by SDL_TEXTINPUT instead.
    if (down && Edits(*key)) input.ReportTyping(*key);
}

void DeviceEvents::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // The position goes first, so that the press lands where it was made even if no motion came
    // before it. The empty step adds no movement.
    input.ReportMouseMotion(ToPixels(event.x, event.y), {});
    input.ReportMouseButton(event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                            event.state == SDL_PRESSED);
}

void DeviceEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports its fingers too, but those only move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (!fingerIds.contains(event.fingerId)) {
        // Finds the lowest unused number: with fingers 0 and 1 down, lifting 0 and touching again
        // gives 0, while the other finger stays 1.
        int free = 0;
        while (std::any_of(fingerIds.begin(), fingerIds.end(), [&](const auto& used) { return used.second == free; }))
            ++free;
        fingerIds[event.fingerId] = free;
    }
    const bool down = event.type != SDL_FINGERUP;
    // SDL gives fingers as shares of the window with y down: (0.25, 0.25) on a 1600 by 900 screen
    // becomes (400, 675).
    input.ReportFinger(fingerIds[event.fingerId], Vec2{event.x, 1 - event.y} * screen.NativeSize().ToVec2(), down);
    if (!down) fingerIds.erase(event.fingerId);
}

void DeviceEvents::HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool left = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        input.ReportPadButton(left ? PadButton::LeftTrigger : PadButton::RightTrigger, value > TRIGGER_PRESS_POINT);
    } else if (event.axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
        // The axes come as left x, left y, right x, right y, with y down.
        const int stick = event.axis / 2;
        // Axis 3 is stick 1, entry 1: the right stick's y, negated to point up. The other entry
        // keeps its last value, so the report carries a whole position.
        sticks[stick][event.axis % 2] = event.axis % 2 == 0 ? value : -value;
        input.ReportPadStick(static_cast<PadStick>(stick), sticks[stick]);
    }
}

void DeviceEvents::OpenGamepads() {
    // The old handles are closed after the new ones are opened. SDL counts the openings, so a
    // gamepad that stays connected is not shut in between.
    const std::vector<SDL_GameController*> before = std::exchange(gamepads, {});
    std::vector<std::string> names;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_GameController* const gamepad = SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr;
        if (!gamepad) continue;
        gamepads.push_back(gamepad);
        // The game tells gamepads from other joysticks by the length of their names, and trusts a long one. Only
        // gamepads are listed here, so each gets its full name: model, identifier and kind.
        char identifier[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), identifier, sizeof identifier);
        const char* const model = SDL_GameControllerName(gamepad);
        names.push_back(fmt::format("{} (standard gamepad {})", model ? model : "Unnamed", identifier));
    }
    for (SDL_GameController* gamepad : before) SDL_GameControllerClose(gamepad);
    input.ReportGamepads(std::move(names));
}

// Window units can be coarser than pixels on a dense display. In an 800 by 450 window on a 1600 by
// 900 screen, (400, 0) becomes (400, 449) after the flip and (800, 898) after scaling.
Vec2 DeviceEvents::ToPixels(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(x, height - 1 - y) / Vec2(width, height) * screen.NativeSize().ToVec2();
}

} // namespace kelmar

/*
 * Collects what the window reports and turns it into a state that holds for a frame. Keys, buttons
 * and fingers queue their changes in a `Switch`, and `BeginFrame` lets each take one step; mouse
 * movement, wheel and typing are summed up and handed over there. Sticks and the free mouse's
 * position take effect at once. Whether the mouse is captured decides if its left button acts as a
 * button or as a finger.
 */
#include "platform/input/input.h"

#include "platform/core/world.h"
#include "platform/input/screen.h"

namespace kelmar {
namespace {

constexpr float DEAD_ZONE = 0.15f;
/// Worn sticks do not reach their rim.
constexpr float FULL_TILT = 0.925f;

template <class Switches, class Which>
bool IsSwitchDown(const Switches& switches, Which which) {
    // A switch that was never reported has no entry and counts as up.
    const auto found = switches.find(which);
    return found != switches.end() && found->second.down;
}

template <class Switches>
void AdvanceAll(Switches& switches) {
    for (auto& [which, each] : switches) each.Advance();
}

template <class Switches>
void ReleaseAll(Switches& switches) {
    for (auto& [which, each] : switches) each.Report(false);
}

} // namespace

void Input::Switch::Advance() {
    // A press and release reported together leave two changes: the next frame sees it go down, the
    // one after sees it go up, and the third sees no change.
    changed = pendingChanges > 0;
    if (!changed) return;
    down = !down;
    --pendingChanges;
}

Input::Input(World& world, const Screen& shownOn) : screen(shownOn) {
    // At the start of this phase, since the window reports during the one before and the UI is provided later.
    world.At(Phase::Pointer).Subscribe(this, &Input::BeginFrame);
}

void Input::ReportKey(Key key, bool down) {
    keys[key].Report(down);
}

void Input::ReportTyping(Keystroke keystroke) {
    pendingTyped.push_back(std::move(keystroke));
}

void Input::ReportMouseButton(MouseButton button, bool down) {
    // A press belongs to the mode in which it began; its release ends it in both.
    if (!down || IsMouseCaptured()) mouseButtons[button].Report(down);
    if (button == MouseButton::Left && (!down || !IsMouseCaptured()))
        ReportFinger(Touch::MOUSE_FINGER, mousePosition, down);
}

void Input::ReportMouseMotion(Vec2 position, Vec2 delta) {
    if (IsMouseCaptured()) {
        pendingMouseDelta += delta;
        return;
    }
    mousePosition = position;
    // Once its release is reported the finger stays put, so the touch ends where the button was
    // let go.
    if (const auto finger = fingers.find(Touch::MOUSE_FINGER); finger != fingers.end())
        if (finger->second.contact.Reported()) finger->second.reportedPosition = position;
}

void Input::ReportWheel(float notches) {
    if (!IsMouseCaptured()) pendingWheel += notches;
}

void Input::ReportFinger(int fingerId, Vec2 position, bool down) {
    Finger& finger = fingers[fingerId];
    // Kept apart from later movement: a finger that lands at x = 10 and reaches 30 before the
    // frame begins at 10, and moves by 20 in the next.
    if (down && !finger.contact.Reported()) finger.pressedAt = position;
    finger.reportedPosition = position;
    finger.contact.Report(down);
}

void Input::ReportGamepads(std::vector<std::string> names) {
    // Buttons are not told apart by pad, so those held on the remaining pads are let go as well.
    if (names.size() < gamepadNames.size()) {
        // A pad that is pulled out reports no release.
        ReleaseAll(padButtons);
        padSticks = {};
    }
    gamepadNames = std::move(names);
}

void Input::ReportPadButton(PadButton button, bool down) {
    padButtons[button].Report(down);
}

void Input::ReportPadStick(PadStick stick, Vec2 value) {
    // Scaling the length rather than each axis keeps the direction. A tilt of 0.5375 lies halfway
    // between the two limits and becomes 0.5.
    padSticks[static_cast<size_t>(stick)] = Normalized(value) * InverseLerp(DEAD_ZONE, FULL_TILT, Length(value));
}

void Input::ReportFocusLost() {
    ReleaseAll(keys);
    ReleaseAll(mouseButtons);
    ReleaseAll(padButtons);
    padSticks = {};
    for (auto& [id, finger] : fingers) finger.contact.Report(false);
    freedByPlayer = true;
}

bool Input::IsDown(Key key) const {
    return !typing && IsModifierDown(key);
}

bool Input::WasPressed(Key key) const {
    // `at` cannot throw here, since a key that is down has an entry.
    return IsDown(key) && keys.at(key).changed;
}

bool Input::IsModifierDown(Key key) const {
    return IsSwitchDown(keys, key);
}

bool Input::IsDown(MouseButton button) const {
    return IsMouseCaptured() && IsSwitchDown(mouseButtons, button);
}

bool Input::IsDown(PadButton button) const {
    return IsSwitchDown(padButtons, button) || IsSwitchDown(screenButtons, button);
}

Vec2 Input::Stick(PadStick stick) const {
    // A pad at (0.8, 0) and a screen stick at (0.6, 0) add up to 1.4, which is cut to (1, 0).
    const Vec2 sum = padSticks[static_cast<size_t>(stick)] + screenSticks[static_cast<size_t>(stick)];
    return Length(sum) > 1 ? Normalized(sum) : sum;
}

std::vector<Touch> Input::Touches() const {
    // With a window 1280 wide and a resolution of 640, a touch at x = 400 is returned at 200.
    const Vec2 scale = screen.Resolution().ToVec2() / screen.NativeSize().ToVec2();
    std::vector<Touch> touches = pointers;
    for (Touch& touch : touches) {
        touch.position *= scale;
        touch.delta *= scale;
    }
    return touches;
}

void Input::SetScreenButton(PadButton button, bool down) {
    Switch& part = screenButtons[button];
    // A second change in the same frame stays queued until the next one, so a quick tap still
    // shows as a press.
    part.Report(down);
    // The UI answers a finger after the frame has begun; the press need not wait for the next one.
    if (!part.changed) part.Advance();
}

void Input::SetScreenStick(PadStick stick, Vec2 value) {
    screenSticks[static_cast<size_t>(stick)] = value;
}

void Input::SetCaptureAllowed(bool state) {
    // Closing a window with the mouse is as good as a click on the world.
    if (state && !captureAllowed) freedByPlayer = false;
    captureAllowed = state;
}

void Input::ReportClickOnWorld() {
    freedByPlayer = false;
}

void Input::BeginFrame() {
    AdvanceAll(keys);
    AdvanceAll(mouseButtons);
    AdvanceAll(padButtons);
    AdvanceAll(screenButtons);
    AdvanceFingers();
    // Needs the keys advanced first, and precedes the mouse so that the frame that frees it has no
    // movement. While typing, Escape does not count as pressed and frees nothing.
    if (WasPressed(Key::Escape)) freedByPlayer = true;
    mouseDelta = IsMouseCaptured() ? pendingMouseDelta : Vec2{0};
    // Dropped even when unused, or movement from before would arrive later as a jump.
    pendingMouseDelta = {};
    wheel = std::exchange(pendingWheel, 0);
    typed = std::exchange(pendingTyped, {});
}

void Input::AdvanceFingers() {
    pointers.clear();
    for (auto& [id, finger] : fingers) {
        finger.contact.Advance();
        if (finger.contact.down && finger.contact.changed) {
            finger.position = finger.pressedAt;
            pointers.push_back({id, Touch::Stage::Began, finger.position});
        } else if (finger.contact.down || finger.contact.changed) {
            const Vec2 delta = finger.reportedPosition - std::exchange(finger.position, finger.reportedPosition);
            const Touch::Stage held = delta == Vec2{0} ? Touch::Stage::Stationary : Touch::Stage::Moved;
            pointers.push_back({id, finger.contact.down ? held : Touch::Stage::Ended, finger.position, delta});
        }
    }
    // A lifted finger is listed as Ended in one frame and removed in the next. No change can be
    // pending by then, as `changed` is false only when the queue was empty.
    std::erase_if(fingers, [](const auto& entry) {
        const Switch& contact = entry.second.contact;
        return !contact.down && !contact.changed;
    });
}

} // namespace kelmar

#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace kelmar {

class Screen;
class World;

/// Keys by where they lie on a US keyboard. Both shift, control and alt keys count as one each.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Tab, Enter, Escape, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control, Alt
};

enum class PadButton {
    South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStickPress, RightStickPress,
    Select, Start, Up, Down, Left, Right
};
// clang-format on

enum class PadStick { Left, Right };
enum class MouseButton { Left, Right };

/// One finger. While the mouse is free, its left button is a finger too.
struct Touch {
    enum class Stage { Began, Moved, Stationary, Ended, Canceled };
    static constexpr int MOUSE_FINGER = 100;

    int fingerId = 0;
    Stage stage = Stage::Began;
    /// Pixels from the lower left corner.
    Vec2 position{0};
    /// Since the frame before.
    Vec2 delta{0};
};

/// What was typed: either text, or a key that edits (repeating while it is held).
using Keystroke = std::variant<std::string, Key>;

/// What the keys, the mouse, the fingers and the gamepads are doing in this frame.
///
/// The window, or a test, reports changes at any time; they take effect at the next frame's start. Nothing is lost
/// between frames: a press and its release that come together are spread over two.
class Input : public Referable {
public:
    Input(World& world, const Screen& shownOn);

    // Reports. Positions are in the window's pixels, from the lower left corner.

    void ReportKey(Key key, bool down);
    void ReportTyping(Keystroke keystroke);
    void ReportMouseButton(MouseButton button, bool down);
    /// `delta` is the mouse's own movement, y up, which goes on while it is captured.
    void ReportMouseMotion(Vec2 position, Vec2 delta);
    /// In notches; up is positive.
    void ReportWheel(float notches);
    void ReportFinger(int fingerId, Vec2 position, bool down);
    void ReportGamepads(std::vector<std::string> names);
    void ReportPadButton(PadButton button, bool down);
    /// Each axis in -1..1, y up.
    void ReportPadStick(PadStick stick, Vec2 value);
    /// Lets go of everything and frees the mouse.
    void ReportFocusLost();

    // For the game. While a field is being typed into, no key is down.

    bool IsDown(Key key) const;
    bool WasPressed(Key key) const;
    /// Only while the mouse is captured.
    bool IsDown(MouseButton button) const;
    /// Pixels since the frame before, y up; zero unless the mouse is captured.
    Vec2 MouseDelta() const { return mouseDelta; }
    /// On any gamepad, or on the screen.
    bool IsDown(PadButton button) const;
    /// At most 1 long, and zero inside the dead zone.
    Vec2 Stick(PadStick stick) const;
    const std::vector<std::string>& GamepadNames() const { return gamepadNames; }
    /// In the pixels of `Screen::Resolution`.
    std::vector<Touch> Touches() const;

    // For the UI.

    /// The touches in the window's pixels.
    const std::vector<Touch>& Pointers() const { return pointers; }
    Vec2 MousePosition() const { return mousePosition; }
    /// Zero while the mouse is captured.
    float Wheel() const { return wheel; }
    const std::vector<Keystroke>& Typed() const { return typed; }
    /// As `IsDown`, but also while typing.
    bool IsModifierDown(Key key) const;
    void SetTyping(bool state) { typing = state; }
    /// On-screen controls act as the parts of a gamepad.
    void SetScreenButton(PadButton button, bool down);
    void SetScreenStick(PadStick stick, Vec2 value);

    // The mouse is captured while the scene is played with it and nothing shown needs a pointer. Escape frees it.

    /// Set by the UI from what is on the screen; off at first.
    void SetCaptureAllowed(bool state);
    /// The UI reports a click that hit nothing, which captures a mouse that Escape had freed.
    void ReportClickOnWorld();
    bool IsMouseCaptured() const { return captureAllowed && !freedByPlayer; }

private:
    /// Changes at most once a frame, so that the shortest press is seen.
    class Switch {
    public:
        void Report(bool state) {
            if (state != Reported()) ++pendingChanges;
        }
        bool Reported() const { return down != (pendingChanges % 2 == 1); }
        void Advance();

        bool down = false;
        bool changed = false;

    private:
        int pendingChanges = 0;
    };

    struct Finger {
        Switch contact;
        Vec2 reportedPosition{0};
        Vec2 pressedAt{0};
        Vec2 position{0};
    };

    void BeginFrame();
    void AdvanceFingers();

    const Screen& screen;
    std::map<Key, Switch> keys;
    std::map<MouseButton, Switch> mouseButtons;
    std::map<PadButton, Switch> padButtons;
    std::map<PadButton, Switch> screenButtons;
    std::array<Vec2, 2> padSticks{};
    std::array<Vec2, 2> screenSticks{};
    std::vector<std::string> gamepadNames;
    std::map<int, Finger> fingers;
    std::vector<Touch> pointers;
    std::vector<Keystroke> typed;
    std::vector<Keystroke> pendingTyped;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    Vec2 pendingMouseDelta{0};
    float wheel = 0;
    float pendingWheel = 0;
    bool typing = false;
    bool captureAllowed = false;
    bool freedByPlayer = false;
};

} // namespace kelmar

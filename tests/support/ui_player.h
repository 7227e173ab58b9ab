#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/screen.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace kelmar {

/// Provides the UI system, and whichever of `Screen`, `Input` and `Fonts` the world lacks. It draws through the
/// world's `Renderer` if there is one.
ui::UiSystem& ProvideUi(World& world);

/// Uses the screen as a player does: with a finger, through `Input`, at the place where a thing is shown.
///
/// A `what` is the name of an object or the whole text of a label, whatever its case and without its tags. Of several
/// that match, the foremost that is not covered is taken. What cannot be done fails the test and returns false.
class UiPlayer {
public:
    UiPlayer(World& played, Action runOneFrame);
    explicit UiPlayer(TestWorld& test) : UiPlayer(test.world, [&test] { test.RunFrames(1); }) {}

    /// Empty when nothing of the kind is shown.
    Ref<Object> Find(std::string_view what) const;
    bool IsShown(std::string_view what) const { return static_cast<bool>(Find(what)); }
    /// Shown, not covered, and interactable.
    bool CanPress(std::string_view what) const;
    /// Whatever a finger could press just now, as `CanPress` tells, from the front to the back.
    std::vector<Ref<Object>> Pressable() const;
    /// From the back to the front, without their tags, in the case in which they were set. Empty ones are left out.
    std::vector<std::string> ShownTexts() const;
    /// Whether any of those holds the words.
    bool Reads(std::string_view words) const;

    /// Scrolls it into view if need be, and taps it; two frames pass.
    bool Press(std::string_view what);
    bool Press(const Object& target);
    /// Puts a finger on it, and leaves it there.
    bool Hold(std::string_view what, int fingerId = 0);
    /// Moves a finger that is down by some pixels, over a few frames.
    void Move(Vec2 by, int fingerId = 0);
    void Lift(int fingerId = 0);
    void Tap(Vec2 pixel);

    /// Replaces what the field holds, and ends the typing. `field` may also be its placeholder.
    bool Type(std::string_view field, std::string_view text);
    bool Choose(std::string_view dropdown, std::string_view option);
    /// Taps a slider at a part, 0..1, of its range.
    bool Slide(std::string_view slider, float part);

private:
    /// Scrolls to it; says why not when it cannot be pressed.
    std::optional<Vec2> Reach(const Object& target);
    Ref<Object> Expect(std::string_view what) const;
    void Touch(int fingerId, Vec2 pixel, bool down);

    World& world;
    Action runFrame;
    std::map<int, Vec2> fingers;
};

/// One line for each label in the tree, shown or not, that overflows its rectangle, or holds a
/// character that the font lacks. A label with translations is tried in all of them.
std::vector<std::string> LabelFaults(const Object& root);
/// The same for every canvas of the world.
std::vector<std::string> LabelFaults(const World& world);

} // namespace kelmar

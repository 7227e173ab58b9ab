#pragma once

#include <map>
#include <vector>

#include "platform/ui/pointer_router.h"
#include "platform/ui/snapshot.h"

namespace kelmar {
class DrawList;
class Renderer;
} // namespace kelmar

namespace kelmar::ui {

class InputField;

/// Runs the canvases: hands them the pointers and the keyboard, draws them, and decides whether the mouse may be
/// captured. In a frame in which nothing is drawn and no pointer moves, it lays nothing out.
class UiSystem : public Referable {
public:
    /// `renderer` may be null.
    UiSystem(World& world, const Screen& shownOn, Input& devices, Fonts& typeface, Renderer* renderer);

    /// Lays out what is shown now. The result holds until the next call or the end of the frame.
    const Snapshot& TakeSnapshot();
    /// Adds everything that is shown, in the window's pixels.
    void Draw(DrawList& list);

    const Screen& GetScreen() const { return screen; }
    Input& GetInput() const { return input; }
    const Fonts& GetFonts() const { return fonts; }

    // For the widgets.

    /// The free mouse is over it or over something below it.
    bool IsHovered(const Object& object) const { return hovered && hovered->IsWithin(object); }
    Ref<InputField> FocusedField() const { return focused; }
    void Focus(Ref<InputField> field);
    /// Counts the holds, so that one of two on-screen buttons does not let go for the other.
    void HoldPadButton(PadButton button, bool down);

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class NeedsPointer;
    friend class PlayedWithMouse;

    void RoutePointers();
    void RouteTyping();
    void FocusNextField(bool backwards);
    void TellInputWhatIsShown();

    const Screen& screen;
    Input& input;
    Fonts& fonts;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<CanvasGroup>> independentGroups;
    std::vector<Ref<Rectangle>> pointerScreens;
    std::vector<Ref<Rectangle>> mouseScreens;

    Snapshot snapshot;
    PointerRouter router;
    Vec2 lastMousePosition{0};
    Ref<Object> hovered;
    Ref<InputField> focused;
    std::map<PadButton, int> padHolds;
};

} // namespace kelmar::ui

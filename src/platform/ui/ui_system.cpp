/*
 * Connects the UI to the world's phases: pointers and typing are routed in `Phase::Pointer`, and
 * `Phase::Output` tells the input whether a field is being typed in and whether the mouse may be
 * captured. Drawing and hit tests both work from `TakeSnapshot`, which sorts the canvases and lays
 * out what is shown at that moment. There is one shared snapshot, so each call replaces the
 * graphics that an earlier one returned.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/world.h"
#include "platform/input/screen.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/painter.h"

namespace kelmar::ui {
namespace {

/// As a part of the window's height.
constexpr float DRAG_DISTANCE = 0.014f;
/// How far a graphic may paint outside its rectangle (a shadow, a tall accent), in its own units.
constexpr float OVERHANG = 48;

bool AnyShown(const std::vector<Ref<Rectangle>>& screens) {
    return std::any_of(screens.begin(), screens.end(), [](const Ref<Rectangle>& each) { return each->IsShown(); });
}

// Leaves out graphics that are flattened to nothing or lie wholly outside their clip. At scale 1,
// one that starts 30 pixels beyond the clip's right edge is still painted, as its overhang of 48
// reaches 18 pixels inside.
bool CanBeSeen(const ShownGraphic& shown) {
    const Mapping& mapping = shown.toScreen;
    if (mapping.xAxis.x * mapping.yAxis.y == mapping.xAxis.y * mapping.yAxis.x) return false;
    if (!shown.clip) return true;
    const Rect reach = mapping.Around({Vec2{-OVERHANG}, shown.size + OVERHANG});
    return glm::all(glm::lessThan(reach.min, shown.clip->max)) && glm::all(glm::lessThan(shown.clip->min, reach.max));
}

} // namespace

UiSystem::UiSystem(World& world, const Screen& shownOn, Input& devices, Fonts& typeface, Renderer* renderer)
    : screen(shownOn), input(devices), fonts(typeface) {
    world.At(Phase::Pointer).Subscribe(this, &UiSystem::RoutePointers);
    world.At(Phase::Pointer).Subscribe(this, &UiSystem::RouteTyping);
    world.At(Phase::Output).Subscribe(this, &UiSystem::TellInputWhatIsShown);
    // Without a renderer nothing is drawn, but input is routed all the same.
    if (renderer) renderer->OnOverlay.Subscribe(this, &UiSystem::Draw);
}

const Snapshot& UiSystem::TakeSnapshot() {
    // A stable sort keeps canvases of equal order as they were, so they do not swap places between
    // frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortOrder < b->sortOrder; });
    snapshot.Take(canvases, independentGroups);
    return snapshot;
}

void UiSystem::Draw(DrawList& list) {
    // The loop runs over the shared snapshot, so no `Paint` may cause it to be taken again.
    for (const ShownGraphic& shown : TakeSnapshot().Graphics()) {
        if (!CanBeSeen(shown)) continue;
        Painter painter(list, fonts, shown);
        shown.graphic->Paint(painter, shown.size);
    }
    list.SetClip({});
}

void UiSystem::Focus(Ref<InputField> field) {
    focused = field;
    if (field) input.SetTyping(true);
}

// Counts holds, so that two screen buttons can act as one pad button: after two presses and one
// release the count is 1 and it stays down. Callers must pair each true with one false.
void UiSystem::HoldPadButton(PadButton button, bool down) {
    int& holds = padHolds[button];
    holds += down ? 1 : -1;
    input.SetScreenButton(button, holds > 0);
}

void UiSystem::RoutePointers() {
    const std::vector<Touch> touches = input.Pointers();
    // Presses that are over end before this frame's touches are routed.
    router.DropStale(touches);

    const float dragDistance = DRAG_DISTANCE * static_cast<float>(screen.NativeSize().height);
    // The object under the mouse is looked up again only if the mouse moved, its touch was routed
    // or the wheel turned.
    bool changed = std::exchange(lastMousePosition, input.MousePosition()) != input.MousePosition();
    for (const Touch& touch : touches) {
        if (touch.stage == Touch::Stage::Stationary) continue;
        // Taken anew for each touch, since the listeners of the one before may have changed the
        // UI.
        const Ref<Object> hit = TakeSnapshot().HitAt(touch.position);
        if (touch.stage == Touch::Stage::Began) {
            // Precedes `Route`, so a field that asks for the focus when pressed keeps it.
            Focus(nullptr);
            if (!hit && touch.fingerId == Touch::MOUSE_FINGER) input.ReportClickOnWorld();
        }
        router.Route(touch, hit, dragDistance);
        changed |= touch.fingerId == Touch::MOUSE_FINGER;
    }
    if (input.Wheel() != 0) {
        PointerRouter::RouteWheel(TakeSnapshot().HitAt(input.MousePosition()), input.Wheel());
        changed = true;
    }

    if (input.IsMouseCaptured())
        hovered = nullptr;
    else if (changed)
        hovered = TakeSnapshot().HitAt(input.MousePosition());
}

void UiSystem::RouteTyping() {
    for (const Keystroke& keystroke : input.Typed()) {
        // Checked for each keystroke, as Enter or Escape may drop the focus midway; the rest of
        // the frame's typing is then ignored.
        if (!focused) return;
        if (keystroke == Keystroke(Key::Tab))
            FocusNextField(input.IsModifierDown(Key::Shift));
        else if (keystroke == Keystroke(Key::Enter) || keystroke == Keystroke(Key::Escape))
            Focus(nullptr);
        else
            focused->Type(keystroke);
    }
}

void UiSystem::FocusNextField(bool backwards) {
    // Fields that another window covers are passed over.
    std::vector<InputField*> fields;
    for (const ShownGraphic& shown : TakeSnapshot().Graphics()) {
        auto* const field = dynamic_cast<InputField*>(shown.control);
        // The graphics of one field tend to follow each other, so comparing with the last entry
        // avoids listing it twice.
        if (!field || !field->interactable || (!fields.empty() && fields.back() == field)) continue;
        // Uses the snapshot at hand, because taking a new one would clear the list that this loop
        // walks through.
        const Ref<Object> hit = snapshot.HitAt(field->GetRectangle().ScreenRect().Center());
        // The focused field is listed even when covered, as the search below needs it for a
        // starting point.
        if (field == focused.Get() || (hit && hit->IsWithin(field->GetObject()))) fields.push_back(field);
    }
    if (backwards) std::reverse(fields.begin(), fields.end());

    const auto current = std::find(fields.begin(), fields.end(), focused.Get());
    if (current == fields.end()) return;
    // Wraps round at the end. Going backwards from A among A, B, C, the list is C, B, A, so the
    // next is C.
    Focus(current + 1 == fields.end() ? fields.front() : *(current + 1));
    focused->Type(Key::End);
}

void UiSystem::TellInputWhatIsShown() {
    // A field that was hidden or disabled loses the focus first, so that the typing state set
    // below already reflects it.
    if (focused && !(focused->interactable && focused->GetRectangle().IsShown())) Focus(nullptr);
    // The typing ends only here, so that the key which ended it triggers no action in this frame.
    input.SetTyping(static_cast<bool>(focused));
    // One visible screen that needs the pointer outweighs all those that want the mouse captured.
    input.SetCaptureAllowed(AnyShown(mouseScreens) && !AnyShown(pointerScreens));
}

} // namespace kelmar::ui

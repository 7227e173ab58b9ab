/*
 * Finds things on the screen by name or text and works them with reported fingers and typing, then
 * lets frames pass so that the UI can respond. A press goes from `Expect`, which finds the object,
 * through `Reach`, which scrolls to it and picks an uncovered pixel, to `Touch`, which reports the
 * finger and runs one frame. Positions come from a snapshot of the UI, so a new one is taken after
 * scrolling. Failures are recorded without ending the test, and callers learn of them from the
 * result. `LabelFaults` stands apart: it checks how labels fit, putting translations in and taking
 * them out again.
 */
#include "support/ui_player.h"

#include <set>

#include <gtest/gtest.h>

#include "common/language/multi_language.h"
#include "platform/core/strings.h"
#include "platform/render/renderer.h"
#include "platform/ui/widgets.h"

namespace kelmar {
namespace {

ui::Rectangle& RectangleOf(const Object& object) {
    return ui::Rectangle::Of(const_cast<Object&>(object));
}

// From the root down, such as "Canvas/Menu/Play", so that a failure tells apart objects of the
// same name.
std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// Tags are dropped only where the label interprets them; elsewhere angle brackets are part of the
// text.
std::string WordsOf(const ui::Text& label) {
    return label.style.rich ? WithoutTags(label.GetText()) : label.GetText();
}

/// The object that a press on this one goes to: a label stands for its button.
const Object& ReceiverOf(const Object& object) {
    // Without a listener the object stands for itself, so plain graphics can still be compared.
    const Ref<ui::PointerListener> listener = object.GetInParents<ui::PointerListener>();
    return listener ? listener->GetObject() : object;
}

/// A pixel of the target at which a finger would reach it; its middle if possible.
std::optional<Vec2> OpenSpot(const ui::Snapshot& snapshot, const Object& target) {
    const Rect box = RectangleOf(target).ScreenRect();
    // Nine spots, the middle first, then towards the edges, for targets that are partly covered.
    // In a box from x = 200 to 300 they lie at 250, 215 and 285.
    for (const float y : {0.5f, 0.15f, 0.85f})
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 pixel = box.min + box.Size() * Vec2{x, y};
            const Ref<Object> hit = snapshot.HitAt(pixel);
            const Rect window{Vec2{0}, target.GetWorld().Use<Screen>().NativeSize().ToVec2()};
            // Receivers are compared, not objects, because the hit is often a label or picture
            // inside the button. A spot beyond the edge of the screen does not count.
            if (hit && window.Contains(pixel) && &ReceiverOf(*hit) == &ReceiverOf(target)) return pixel;
        }
    return {};
}

void ScrollTo(const Object& target) {
    // The search starts at the parent, so that a target which is itself a scroll view is not moved
    // within itself.
    const Ref<ui::ScrollView> view = target.Parent() ? target.Parent()->GetInParents<ui::ScrollView>() : nullptr;
    if (!view) return;
    const Vec2 middle = RectangleOf(target).ScreenRect().Center();
    const Rect window = view->GetRectangle().ScreenRect();
    if (window.Contains(middle)) return;
    const ui::Mapping toScreen = view->GetRectangle().ToScreen();
    const int axis = view->direction == ui::ScrollView::Direction::Horizontal ? 0 : 1;
    // The content's position is in the view's own units, so both points are converted before they
    // are subtracted. At two pixels per unit, a window centre at 300 and a target at 700 give 150
    // - 350 = -200. Only the scrolling axis changes.
    view->content->position[axis] += (toScreen.InversePoint(window.Center()) - toScreen.InversePoint(middle))[axis];
}

void CheckLabel(ui::Text& label, std::vector<std::string>& faults) {
    const Object& object = label.GetObject();
    const Fonts& fonts = object.GetWorld().Use<Fonts>();
    for (const char32_t character : DecodeUtf8(label.ShownText()))
        if (character != '\n' && !fonts.HasGlyph(character))
            faults.push_back(fmt::format("{}: no glyph for U+{:04X} in \"{}\"", PathOf(object),
                                         static_cast<uint32_t>(character), label.GetText()));

    // What was typed into a field slides along instead.
    const Ref<ui::InputField> field = object.GetInParents<ui::InputField>();
    // Only the label that holds the typed text is let off; a placeholder in the same field still
    // has to fit.
    if (field && field->label.Get() == &label) return;
    const Vec2 size = label.GetRectangle().ActualSize();
    if (!label.LayoutIn(size).fits)
        faults.push_back(
            fmt::format("{}: \"{}\" overflows {:.0f} x {:.0f}", PathOf(object), label.GetText(), size.x, size.y));
}

void CheckTree(Object& object, std::vector<std::string>& faults) {
    if (const Ref<ui::Text> label = object.Get<ui::Text>()) CheckLabel(*label, faults);
    for (Object* child : object.Children()) CheckTree(*child, faults);
}

} // namespace

ui::UiSystem& ProvideUi(World& world) {
    // The order counts: `Input` is built on `Screen`, and the UI system on all three. A system
    // provided beforehand is kept. A `Renderer` has to be there before this call, since it is
    // handed over here.
    if (!world.TryUse<Screen>()) world.Provide<Screen>();
    if (!world.TryUse<Input>()) world.Provide<Input>(world, world.Use<Screen>());
    if (!world.TryUse<Fonts>()) world.Provide<Fonts>();
    return world.Provide<ui::UiSystem>(world, world.Use<Screen>(), world.Use<Input>(), world.Use<Fonts>(),
                                       world.TryUse<Renderer>());
}

UiPlayer::UiPlayer(World& played, Action runOneFrame) : world(played), runFrame(std::move(runOneFrame)) {}

Ref<Object> UiPlayer::Find(std::string_view what) const {
    const ui::Snapshot& snapshot = world.Use<ui::UiSystem>().TakeSnapshot();
    const std::string words = ToUpper(what);
    // The foremost match that is covered, returned if no open one turns up. `Reach` can then
    // scroll to it or tell what lies over it. This also means that `IsShown` is true for covered
    // things.
    Ref<Object> covered;
    for (auto shown = snapshot.Graphics().rbegin(); shown != snapshot.Graphics().rend(); ++shown) {
        Ref<Object> match = shown->graphic->GetObject();
        const auto* const label = dynamic_cast<const ui::Text*>(shown->graphic);
        // A label that reads so is the match itself; from any other graphic the search climbs to
        // an ancestor of that name. Texts are compared whatever their case, names exactly. An
        // object with no graphic in or below it is not found.
        if (!label || ToUpper(WordsOf(*label)) != words)
            while (match && match->Name() != what) match = match->Parent();
        if (!match) continue;
        if (OpenSpot(snapshot, *match)) return match;
        if (!covered) covered = match;
    }
    return covered;
}

bool UiPlayer::CanPress(std::string_view what) const {
    const Ref<Object> target = Find(what);
    const Ref<ui::Control> control = target ? target->GetInParents<ui::Control>() : nullptr;
    if (!control || !control->interactable) return false;
    // So asking may move the scroll view, although the method is const.
    ScrollTo(*target);
    return OpenSpot(world.Use<ui::UiSystem>().TakeSnapshot(), *target).has_value();
}

std::vector<Ref<Object>> UiPlayer::Pressable() const {
    const ui::Snapshot& snapshot = world.Use<ui::UiSystem>().TakeSnapshot();
    std::vector<Ref<Object>> found;
    std::set<const Object*> seen;
    for (auto shown = snapshot.Graphics().rbegin(); shown != snapshot.Graphics().rend(); ++shown) {
        const Object& receiver = ReceiverOf(shown->graphic->GetObject());
        // A button with a picture and a label comes up once for each, but is judged only the first
        // time. Unlike `CanPress`, this accepts a listener without a `Control`, and does not
        // scroll.
        if (!seen.insert(&receiver).second || !receiver.Get<ui::PointerListener>()) continue;
        const Ref<ui::Control> control = receiver.GetInParents<ui::Control>();
        if ((!control || control->interactable) && OpenSpot(snapshot, receiver))
            found.emplace_back(const_cast<Object&>(receiver));
    }
    return found;
}

std::vector<std::string> UiPlayer::ShownTexts() const {
    std::vector<std::string> texts;
    for (const ui::ShownGraphic& shown : world.Use<ui::UiSystem>().TakeSnapshot().Graphics())
        if (const auto* const label = dynamic_cast<const ui::Text*>(shown.graphic))
            if (!label->GetText().empty() && label->color.a > 0) texts.push_back(WordsOf(*label));
    return texts;
}

bool UiPlayer::Reads(std::string_view words) const {
    const std::vector<std::string> texts = ShownTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [words](const std::string& text) { return text.find(words) != std::string::npos; });
}

Ref<Object> UiPlayer::Expect(std::string_view what) const {
    const Ref<Object> target = Find(what);
    if (!target) ADD_FAILURE() << '"' << what << "\" is not shown. The screen reads: " << Join(ShownTexts(), " | ");
    return target;
}

std::optional<Vec2> UiPlayer::Reach(const Object& target) {
    const Ref<ui::Control> control = target.GetInParents<ui::Control>();
    // A target without any `Control` passes; one that has a disabled control does not.
    if (!RectangleOf(target).IsShown() || (control && !control->interactable)) {
        ADD_FAILURE() << PathOf(target) << (RectangleOf(target).IsShown() ? " is not interactable" : " is hidden");
        return {};
    }
    ScrollTo(target);
    const ui::Snapshot& snapshot = world.Use<ui::UiSystem>().TakeSnapshot();
    const std::optional<Vec2> spot = OpenSpot(snapshot, target);
    if (!spot) {
        // Only for the message: names what lies over the target's middle.
        const Ref<Object> hit = snapshot.HitAt(RectangleOf(target).ScreenRect().Center());
        ADD_FAILURE() << "a press on " << PathOf(target) << " lands on " << (hit ? PathOf(*hit) : "nothing");
    }
    return spot;
}

void UiPlayer::Touch(int fingerId, Vec2 pixel, bool down) {
    // Remembered for `Move` and `Lift`, which carry on from here; a finger has to be put down
    // before either is used.
    fingers[fingerId] = pixel;
    world.Use<Input>().ReportFinger(fingerId, pixel, down);
    runFrame();
}

void UiPlayer::Tap(Vec2 pixel) {
    // A finger of its own, so that those which hold something stay down.
    constexpr int TAPPING_FINGER = 9;
    Touch(TAPPING_FINGER, pixel, true);
    Touch(TAPPING_FINGER, pixel, false);
}

bool UiPlayer::Press(std::string_view what) {
    const Ref<Object> target = Expect(what);
    return target && Press(*target);
}

bool UiPlayer::Press(const Object& target) {
    const std::optional<Vec2> spot = Reach(target);
    if (spot) Tap(*spot);
    return spot.has_value();
}

bool UiPlayer::Hold(std::string_view what, int fingerId) {
    const Ref<Object> target = Expect(what);
    const std::optional<Vec2> spot = target ? Reach(*target) : std::nullopt;
    if (spot) Touch(fingerId, *spot, true);
    return spot.has_value();
}

void UiPlayer::Move(Vec2 by, int fingerId) {
    constexpr int STEPS = 5;
    // `Touch` updates the stored position, so the steps add up: 50 pixels become five moves of 10,
    // a frame each.
    for (int i = 0; i < STEPS; ++i) Touch(fingerId, fingers[fingerId] + by / static_cast<float>(STEPS), true);
}

void UiPlayer::Lift(int fingerId) {
    Touch(fingerId, fingers[fingerId], false);
}

bool UiPlayer::Type(std::string_view field, std::string_view text) {
    if (!Press(field)) return false;
    // The press gives the field its focus; if nothing has it now, something other than a field was
    // pressed.
    const Ref<ui::InputField> focused = world.Use<ui::UiSystem>().FocusedField();
    if (!focused) {
        ADD_FAILURE() << '"' << field << "\" is not a field";
        return false;
    }
    Input& input = world.Use<Input>();
    // The tap may have put the caret anywhere, and Backspace deletes only what is before it.
    input.ReportTyping(Key::End);
    // The size is in bytes, so text beyond ASCII gets more presses than it has characters. It is
    // read again each round, so the loop relies on the text staying as it is until the frame
    // below.
    for (size_t i = 0; i < focused->GetText().size(); ++i) input.ReportTyping(Key::Backspace);
    input.ReportTyping(std::string(text));
    input.ReportTyping(Key::Enter);
    runFrame();
    return true;
}

bool UiPlayer::Choose(std::string_view dropdown, std::string_view option) {
    // The frames of the first press let the list open before the option is looked for.
    return Press(dropdown) && Press(option);
}

bool UiPlayer::Slide(std::string_view slider, float part) {
    const Ref<Object> target = Expect(slider);
    // `Reach` is called for its checks and its scrolling; the spot it finds is not used.
    if (!target || !Reach(*target)) return false;
    // Read after `Reach`, since scrolling moves the track. The slider must sit on the object that
    // was found, and the track is the rectangle of the handle's parent. From x = 200 to 600, a
    // part of 0.25 is tapped at 300.
    const Rect track = RectangleOf(*target->Get<ui::Slider>()->handle->GetObject().Parent()).ScreenRect();
    Tap({Lerp(track.min.x, track.max.x, part), track.Center().y});
    return true;
}

std::vector<std::string> LabelFaults(const Object& root) {
    std::vector<std::string> faults;
    Object& tree = const_cast<Object&>(root);
    CheckTree(tree, faults);

    // All at once, since one label's length may take room from another.
    const std::vector<Ref<MultiLanguage>> translated = root.GetAllInChildren<MultiLanguage>(Search::IncludeInactive);
    // Kept so that the labels can be given back their texts at the end; the tree is const to the
    // caller.
    std::vector<std::string> originals;
    for (const Ref<MultiLanguage>& each : translated) originals.push_back(each->GetObject().Get<ui::Text>()->GetText());
    for (size_t language = 0; language < std::tuple_size_v<MultiLanguage::Texts> && !translated.empty(); ++language) {
        for (const Ref<MultiLanguage>& each : translated) {
            if (each->texts[language].empty()) faults.push_back(PathOf(each->GetObject()) + ": a translation is empty");
            each->GetObject().Get<ui::Text>()->SetText(each->texts[language]);
        }
        CheckTree(tree, faults);
    }
    for (size_t i = 0; i < translated.size(); ++i) translated[i]->GetObject().Get<ui::Text>()->SetText(originals[i]);

    // Labels without translations are checked again for each language and repeat their faults.
    // Sorting brings equal lines together, as `unique` drops only neighbours.
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

std::vector<std::string> LabelFaults(const World& world) {
    std::vector<std::string> faults;
    // Inactive canvases count too, so menus need not be opened first. Faults are sorted within a
    // canvas, not across them.
    for (const Ref<ui::Canvas>& canvas : world.FindAll<ui::Canvas>(Search::IncludeInactive))
        for (std::string& fault : LabelFaults(canvas->GetObject())) faults.push_back(std::move(fault));
    return faults;
}

} // namespace kelmar

/*
 * Keeps a chosen option and opens a list below or above to change it. Open adds a transparent
 * backdrop, fills the list and places it; a click on the backdrop or on an option leads to Close,
 * which destroys the backdrop and the options. `backdrop` also tells whether the list is open.
 */
#include "platform/ui/dropdown.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelmar::ui {
namespace {

constexpr float LIST_GAP = 4;
/// Covers any window from anywhere in it.
constexpr float BACKDROP_SIZE = 20000;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Fits the old value into the new options and renews the caption; the event is raised if the
    // value had to move.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    // With no options the upper bound would be -1, so the outer max makes the range 0 to 0.
    value = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    ShowCaption();
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::OnPointerClick(const Pointer& /*pointer*/) {
    if (interactable && !backdrop) Open();
}

void Dropdown::Open() {
    backdrop = GetObject().AddChild("Backdrop");
    backdrop->SetSiblingIndex(list->SiblingIndex());
    Image& cover = backdrop->Add<Image>();
    cover.SetAlpha(0);
    cover.isPointerTarget = true;
    cover.GetRectangle().Place(Align::Center, {}, Vec2{BACKDROP_SIZE});
    cover.GetRectangle().floats = cover.GetRectangle().ignoresLayout = true;
    backdrop->Add<Button>().onClick.Subscribe(this, &Dropdown::Close);

    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        addOption(*list, options[static_cast<size_t>(i)], i == value).onClick.Subscribe(this, [this, i] {
            Close();
            SetValue(i);
        });
    list->SetActive(true);

    Rectangle& box = Rectangle::Of(*list);
    const auto hang = [&box](bool above) {
        box.anchorMin.y = box.anchorMax.y = above ? 1 : 0;
        box.pivot.y = above ? 0 : 1;
        box.position.y = above ? LIST_GAP : -LIST_GAP;
    };
    box.floats = box.ignoresLayout = true;
    hang(false);
    // Tried below first, since the test needs it placed; if its lower edge is under the window's,
    // it moves above.
    if (box.ScreenRect().min.y < 0) hang(true);
}

void Dropdown::Close() {
    if (!backdrop) return;
    backdrop->Destroy();
    backdrop = nullptr;
    // All children go, so the list can hold nothing but options.
    for (Object* option : list->Children()) option->Destroy();
    list->SetActive(false);
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? "" : options[static_cast<size_t>(value)]);
}

} // namespace kelmar::ui

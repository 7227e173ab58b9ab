/*
 * Small builders shared by the shelter's tabs, bar and summary. They combine the general widgets
 * with the menu's measures, and return the part that the caller goes on to fill or set up.
 */
#include "content/screens/shelter/shelter_parts.h"

#include "content/screens/items/item_widgets.h"
#include "platform/animation/animator.h"
#include "shelter/windows/inventory_slot.h"

namespace kelmar::content {
namespace {

constexpr float TAB_MARGIN = 16;

} // namespace

Widget<> AddTabBackdrop(Object& tab) {
    AddShade(tab, "Backdrop");
    return AddArea(tab, "Contents").Fill(TAB_MARGIN);
}

WindowParts AddTabWindow(Object& tab, std::string name, const Caption& title, float width) {
    const WindowParts window = AddWindow(tab, std::move(name), title, {width, 0});
    // The tab begins 120 units from the left and 84 from the top; the negative insets take the
    // root back over both, to the menu's corner.
    window.root.Fill({-RAIL_WIDTH, -TOP_BAR_HEIGHT, 0, 0});
    window.panel.Tint(theme::PANEL.WithAlpha(1));
    return window;
}

Widget<> AddPanelHeader(Object& panel, Pictogram icon, const Caption& title) {
    const auto header = AddRow(panel, "Header").Height(44);
    AddIcon(header, icon, 28, theme::ACCENT);
    AddLabel(header, title, TextRole::Title).FontSize(24);
    return header;
}

void MakeCountedWeaponSlot(Object& object) {
    InventorySlot& slot = MakeWeaponSlot(object);
    // The label starts empty and is handed to the slot, which is why the weapon slot has to be
    // made first.
    slot.stackText = AddLabel(object, {}, TextRole::Hud).FontSize(19).Fill({10, 4}).Aligned(Align::BottomLeft);
}

Animator& Animate(Object& object, AnimationClip clip) {
    const AnimatorLayer layer{.states = {{"Play", MakeAsset(std::move(clip))}}};
    return object.Add<Animator>(MakeAsset(AnimatorController({}, {layer})));
}

} // namespace kelmar::content

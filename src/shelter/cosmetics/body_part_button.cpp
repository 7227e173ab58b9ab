/*
 * Fills one row with a body part and the cloth worn on it, which must both be set before Display,
 * and on a click swaps the list of parts for that part's cards and moves the camera to it.
 */
#include "shelter/cosmetics/body_part_button.h"

#include "common/language/languages.h"
#include "platform/core/door.h"
#include "shelter/cosmetics/cosmetics_panel.h"

namespace kelmar {

void BodyPartButton::OnCreate() {
    GetObject().Get<ui::Button>()->onClick.Subscribe(this, &BodyPartButton::OnClick);
}

void BodyPartButton::Display() {
    // The field itself is overwritten, so afterwards it holds the translated word, not NONE.
    if (selectedItem.empty() || selectedItem == Cosmetics::NONE)
        selectedItem = Languages::Language->GetString(Cosmetics::NONE);
    GetObject().Child(0)->Get<ui::Text>()->SetText(Languages::Language->GetString(bodyPart));
    GetObject().Child(1)->Get<ui::Text>()->SetText(selectedItem);
}

void BodyPartButton::OnClick() {
    const Ref<CosmeticsPanel> panel = Find<CosmeticsPanel>();
    panel->ShowHidePartPanel(false);
    panel->SelectionPanel->SetActive(true);
    panel->SelectBodyPart(bodyPart);
    panel->SetCameraPosition(bodyPart);
}

} // namespace kelmar

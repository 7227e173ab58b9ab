/*
 * Shows and hides canvas groups through their alpha and input, without deactivating their objects.
 * ShowHide accepts an empty reference; the other two need a real one.
 */
#include "common/widgets/ui_helper.h"

namespace kelmar {

void UIHelper::ShowHide(Ref<ui::CanvasGroup> canvas, bool state) {
    if (canvas) EnableDisable(canvas, state, 0);
}

void UIHelper::EnableDisable(Ref<ui::CanvasGroup> canvas, bool state, float lowAlphaValue) {
    canvas->alpha = state ? 1 : lowAlphaValue;
    // Alpha alone would leave an unseen group still catching presses.
    canvas->blocksInput = state;
}

void UIHelper::ChangeSprite(Ref<ui::CanvasGroup> canvas, Asset<ui::Sprite> sprite) {
    canvas->GetObject().Get<ui::Image>()->sprite = std::move(sprite);
}

} // namespace kelmar

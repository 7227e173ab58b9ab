#pragma once

#include "platform/ui/widgets.h"

namespace kelmar {

struct UIHelper {
    static constexpr float DISABLED_ALPHA = 0.2f;

    /// A missing group is ignored.
    static void ShowHide(Ref<ui::CanvasGroup> canvas, bool state);
    static void EnableDisable(Ref<ui::CanvasGroup> canvas, bool state, float lowAlphaValue = DISABLED_ALPHA);
    static void EnableDisable(Ref<Object> obj, bool state) { obj->SetActive(state); }

    /// Whether the panel is on, that is, takes input.
    static bool GetState(Ref<ui::CanvasGroup> canvas) { return canvas->blocksInput; }
    static bool IsVisible(Ref<ui::CanvasGroup> canvas) { return canvas->alpha != 0; }

    static void SetTransparency(Ref<ui::CanvasGroup> canvas, float value) { canvas->alpha = value; }
    static void SetTransparency(Ref<ui::Image> image, float value) { image->SetAlpha(value); }
    /// Of the image on the group's own object.
    static void ChangeSprite(Ref<ui::CanvasGroup> canvas, Asset<ui::Sprite> sprite);
    static void ChangeScale(Ref<ui::Button> button, float value) { button->GetObject().SetLocalScale(Vec3{value}); }
    static void ChangeImageColor(Ref<Object> obj, Color32 color) { obj->Get<ui::Image>()->color = color; }
    static void ChangeTextWidth(Ref<Object> obj, float newWidth) { ui::Rectangle::Of(*obj).size.x = newWidth; }
};

} // namespace kelmar

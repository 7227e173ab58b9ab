#pragma once

#include <optional>

#include "common/widgets/selectors.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelmar {

/// The settings window's tab for `Graphics`.
class GraphicsPanel final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<ui::Button> lowGraphicsButton, mediumGraphicsButton, highGraphicsButton;
    /// Each has a canvas group, which hides it on a screen that is too slow for it.
    Ref<ui::Button> FPS_LOWButton, FPS_NORMALButton, FPS_HIGHButton;
    Ref<ui::Toggle> showFPSToggle;
    Ref<ui::Button> realTimeLightEnableButton, realTimeLightDisableButton;
    Ref<ui::Slider> resolutionSlider, FOVSlider, viewDistanceSlider, detailDensitySlider;
    Ref<ui::Text> resolutionText, FOVText, viewDistanceText;

private:
    /// A button and the value that it stands for.
    using Choices = std::vector<std::pair<Ref<ui::Button>, int>>;

    Choices Qualities() const;
    Choices FrameRates() const;
    Choices Lights() const;
    void Bind(std::optional<TabSelectorBase>& selector, const Choices& choices, std::function<void(int)> choose);
    void ChooseQuality(int level);
    void ManageFPSButtonAvailability();
    void ShowSliders();

    void OnResolutionValueChanged(float value);
    void OnSliderEndDrag();
    void OnFOVChanged(float value);
    void OnViewDistanceChanged(float value);
    void OnDetailDensityChanged(float value);

    std::optional<TabSelectorBase> GraphicsSelectorBase, FPSSelectorBase, RealTimeLightSelectorBase;
};

} // namespace kelmar

#pragma once

#include <optional>

#include "common/widgets/selectors.h"
#include "platform/ui/slider.h"

namespace kelmar {

/// The settings window's tab for `Controls`.
class ControlsPanel final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// The HUD's camera button. Does nothing while aiming in first person.
    void OnCameraPerspectivePlayerUIButtonClicked();

    Ref<ui::Button> invertYAxisEnableButton, invertYAxisDisableButton;
    Ref<ui::Button> firstPersonButton, thirdPersonButton;
    Ref<ui::Slider> standardSensitivitySlider, firstPersonSensitivitySlider;
    /// Each has a canvas group on or above its object, which fades it in first person.
    Ref<ui::Slider> cameraDistanceSlider, cameraHeightSlider, cameraDampingSlider;

private:
    void OnStandardSensitivityChanged(float value);
    void OnFirstPersonSensitivityChanged(float value);
    void OnCameraDistanceChanged(float value);
    void OnCameraHeightChanged(float value);
    void OnCameraDampingChanged(float value);
    void ChooseYAxis(int direction);
    void ChoosePerspective(int perspective);
    void ShowYAxis();
    void ShowPerspective();

    std::optional<TabSelectorBase> invertYAxisSelectorBase, playerPerspectiveSelectorBase;
};

} // namespace kelmar

/*
 * Connects the controls tab's buttons and sliders to the shared Controls object. OnCreate wires
 * the buttons and builds the two selectors; OnFirstFrame then shows the stored values and only
 * afterwards listens to the sliders. A button click stores the choice first and then redraws the
 * selector from what was stored, so the display follows the settings and not the click.
 */
#include "shelter/settings/controls_panel.h"

#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "shelter/settings/controls.h"
#include "survivor/weapons/weapon_aiming.h"

namespace kelmar {
namespace {

// Needs the global settings instance and its Controls to exist already, so it is called from the
// first frame on and not in OnCreate.
Controls& Settings() {
    return *GlobalSettings::instance->Controls;
}

} // namespace

void ControlsPanel::OnCreate() {
    invertYAxisEnableButton->onClick.Subscribe(this, [this] { ChooseYAxis(Controls::INVERTED_Y_AXIS_ENABLED); });
    invertYAxisDisableButton->onClick.Subscribe(this, [this] { ChooseYAxis(Controls::INVERTED_Y_AXIS_DISABLED); });
    firstPersonButton->onClick.Subscribe(this, [this] { ChoosePerspective(Controls::FIRST_PERSON); });
    thirdPersonButton->onClick.Subscribe(this, [this] { ChoosePerspective(Controls::THIRD_PERSON); });
    // The Show methods dereference these selectors, so both must be built before the first frame
    // or a click.
    invertYAxisSelectorBase.emplace(std::vector{invertYAxisEnableButton, invertYAxisDisableButton}, false, false);
    playerPerspectiveSelectorBase.emplace(std::vector{firstPersonButton, thirdPersonButton}, false, false);
}

void ControlsPanel::OnFirstFrame() {
    ShowYAxis();
    ShowPerspective();
    // Bound only once it shows its value, so that showing the settings does not apply them.
    const auto bind = [this](Ref<ui::Slider> slider, float value, void (ControlsPanel::*changed)(float)) {
        // The order matters: with the subscription first, setting the initial value could call the
        // handler and so save and refresh the camera.
        slider->SetValue(value);
        slider->onValueChanged.Subscribe(this, changed);
    };
    const Controls& settings = Settings();
    bind(standardSensitivitySlider, settings.GetStandardSensitivity(), &ControlsPanel::OnStandardSensitivityChanged);
    bind(firstPersonSensitivitySlider, settings.GetFirstPersonSensitivity(),
         &ControlsPanel::OnFirstPersonSensitivityChanged);
    bind(cameraDistanceSlider, settings.GetCameraDistance(), &ControlsPanel::OnCameraDistanceChanged);
    bind(cameraHeightSlider, settings.GetCameraHeight(), &ControlsPanel::OnCameraHeightChanged);
    bind(cameraDampingSlider, settings.GetCameraDamping(), &ControlsPanel::OnCameraDampingChanged);
}

// Switches to the other perspective by way of ChoosePerspective, so the tab's selector and sliders
// stay right although the click came from outside the tab.
void ControlsPanel::OnCameraPerspectivePlayerUIButtonClicked() {
    if (WeaponAiming::isFirstPersonAiming) return;
    const bool firstPerson = Settings().GetPlayerPerspective() == Controls::FIRST_PERSON;
    ChoosePerspective(firstPerson ? Controls::THIRD_PERSON : Controls::FIRST_PERSON);
}

// Runs for each change of the slider, not just at its release, so a drag stores the settings and
// refreshes the camera repeatedly. The four handlers below work the same way.
void ControlsPanel::OnStandardSensitivityChanged(float value) {
    Settings().SetStandardSensitivity(value);
}

void ControlsPanel::OnFirstPersonSensitivityChanged(float value) {
    Settings().SetFirstPersonSensitivity(value);
}

void ControlsPanel::OnCameraDistanceChanged(float value) {
    Settings().SetCameraDistance(value);
}

void ControlsPanel::OnCameraHeightChanged(float value) {
    Settings().SetCameraHeight(value);
}

void ControlsPanel::OnCameraDampingChanged(float value) {
    Settings().SetCameraDamping(value);
}

void ControlsPanel::ChooseYAxis(int direction) {
    Settings().SetYAxis(direction);
    ShowYAxis();
}

void ControlsPanel::ChoosePerspective(int perspective) {
    Settings().SetPlayerPerspective(perspective);
    ShowPerspective();
}

// Only -1 counts as inverted; any other stored number selects the disable button.
void ControlsPanel::ShowYAxis() {
    const bool inverted = Controls::yAxisDirection == Controls::INVERTED_Y_AXIS_ENABLED;
    invertYAxisSelectorBase->Select(inverted ? invertYAxisEnableButton : invertYAxisDisableButton);
}

// Any value other than THIRD_PERSON is shown as first person. The distance, height and damping
// sliders are usable in third person only, so their groups are switched here too, after each
// change and on the first frame.
void ControlsPanel::ShowPerspective() {
    const bool thirdPerson = Settings().GetPlayerPerspective() == Controls::THIRD_PERSON;
    playerPerspectiveSelectorBase->Select(thirdPerson ? thirdPersonButton : firstPersonButton);
    for (const Ref<ui::Slider>& slider : {cameraDistanceSlider, cameraHeightSlider, cameraDampingSlider})
        UIHelper::EnableDisable(slider->GetObject().GetInParents<ui::CanvasGroup>(), thirdPerson);
}

} // namespace kelmar

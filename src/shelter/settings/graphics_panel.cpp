/*
 * Runs the graphics tab: buttons choose quality, frame rate and light, while sliders set
 * resolution, field of view, view distance and detail density. OnCreate binds each button group to
 * its action, and OnFirstFrame shows the stored values before it subscribes to the sliders and the
 * toggle. Changes go to the shared Graphics object, and ShowSliders then reads them back, so the
 * display shows what was really stored. Resolution is stored during a drag but applied only on
 * release.
 */
#include "shelter/settings/graphics_panel.h"

#include "common/settings/global_settings.h"
#include "common/widgets/converter.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "platform/input/screen.h"
#include "shelter/settings/graphics.h"

namespace kelmar {
namespace {

/// What choosing a quality forces upon the two sliders that cost the most.
struct Preset {
    int quality;
    float resolution;
    // Empty leaves the player's own view distance as it is, as the high preset does.
    std::optional<int> viewDistance;
};

constexpr Preset PRESETS[] = {
    {Graphics::LOW_QUALITY, 0.6f, 100},
    {Graphics::MEDIUM_QUALITY, 0.8f, 170},
    {Graphics::HIGH_QUALITY, 1, std::nullopt},
};

Graphics& Settings() {
    return *GlobalSettings::instance->Graphics;
}

// A value that matches no button leaves the selection untouched, for example a stored quality of
// 1.
void SelectValue(TabSelectorBase& selector, const std::vector<std::pair<Ref<ui::Button>, int>>& choices, int value) {
    for (const auto& [button, meaning] : choices)
        if (meaning == value) selector.Select(button);
}

} // namespace

// Pairs each button with its constant, since the quality values 0, 2 and 3 cannot serve as button
// indices.
GraphicsPanel::Choices GraphicsPanel::Qualities() const {
    return {{lowGraphicsButton, Graphics::LOW_QUALITY},
            {mediumGraphicsButton, Graphics::MEDIUM_QUALITY},
            {highGraphicsButton, Graphics::HIGH_QUALITY}};
}

GraphicsPanel::Choices GraphicsPanel::FrameRates() const {
    return {{FPS_LOWButton, Graphics::FPS_LOW},
            {FPS_NORMALButton, Graphics::FPS_NORMAL},
            {FPS_HIGHButton, Graphics::FPS_HIGH}};
}

GraphicsPanel::Choices GraphicsPanel::Lights() const {
    return {{realTimeLightDisableButton, Graphics::DISABLE}, {realTimeLightEnableButton, Graphics::ENABLE}};
}

void GraphicsPanel::OnCreate() {
    Bind(GraphicsSelectorBase, Qualities(), [this](int level) { ChooseQuality(level); });
    Bind(FPSSelectorBase, FrameRates(), [](int level) { Settings().SetFPSTarget(level); });
    Bind(RealTimeLightSelectorBase, Lights(), [](int value) { Settings().SetRealTimeLight(value); });
}

// The click handlers outlive this call, so they copy the choice and the action. The selector is
// captured by reference and must therefore be a member of the panel; it is still empty while the
// handlers are being attached and is filled at the end, before a click can use it.
void GraphicsPanel::Bind(std::optional<TabSelectorBase>& selector, const Choices& choices,
                         std::function<void(int)> choose) {
    std::vector<Ref<ui::Button>> buttons;
    for (const auto& choice : choices) {
        buttons.push_back(choice.first);
        choice.first->onClick.Subscribe(this, [&selector, choice, choose] {
            selector->Select(choice.first);
            choose(choice.second);
        });
    }
    selector.emplace(std::move(buttons), false, false);
}

void GraphicsPanel::OnFirstFrame() {
    SelectValue(*GraphicsSelectorBase, Qualities(), Settings().GetQuality());
    SelectValue(*FPSSelectorBase, FrameRates(), Settings().GetFPSTargetLevel());
    ManageFPSButtonAvailability();
    SelectValue(*RealTimeLightSelectorBase, Lights(), Settings().GetRealTimeLight());
    ShowSliders();
    showFPSToggle->SetOn(Settings().GetShowFPS());

    // Only now, so that showing the settings does not apply them to a camera that is not set up yet.
    resolutionSlider->onValueChanged.Subscribe(this, &GraphicsPanel::OnResolutionValueChanged);
    resolutionSlider->onReleased.Subscribe(this, &GraphicsPanel::OnSliderEndDrag);
    FOVSlider->onValueChanged.Subscribe(this, &GraphicsPanel::OnFOVChanged);
    viewDistanceSlider->onValueChanged.Subscribe(this, &GraphicsPanel::OnViewDistanceChanged);
    detailDensitySlider->onValueChanged.Subscribe(this, &GraphicsPanel::OnDetailDensityChanged);
    showFPSToggle->onValueChanged.Subscribe(this, [](bool on) { Settings().SetShowFPS(Converter::BoolToInt(on)); });
}

// Follows Graphics::CalculateFPSByLevel. At 30 Hz all three levels give 30, so only low remains.
// At 60 Hz normal and high both give 60, so high is hidden. At 90 Hz they give 30, 45 and 90, and
// all stay. A change to the divisors there needs a matching change here.
void GraphicsPanel::ManageFPSButtonAvailability() {
    // A level is offered only where it gives more frames than the one below it.
    const int rate = Use<Screen>().refreshRate;
    const bool slow = rate <= 45;
    if (slow) UIHelper::ShowHide(FPS_NORMALButton->GetObject().Get<ui::CanvasGroup>(), false);
    if (slow || (rate >= 60 && rate <= 75))
        UIHelper::ShowHide(FPS_HIGHButton->GetObject().Get<ui::CanvasGroup>(), false);
}

// SetQuality must precede UpdateSettingsByQuality, which looks up its row by the stored level. The
// preset then replaces the player's resolution and perhaps the view distance: low sets 0.6 and 100
// m. The sliders are refreshed last, to show the forced values.
void GraphicsPanel::ChooseQuality(int level) {
    Settings().SetQuality(level);
    Settings().UpdateSettingsByQuality();
    for (const Preset& preset : PRESETS) {
        if (preset.quality != level) continue;
        Settings().SetResolution(preset.resolution);
        Graphics::ApplyResolution(preset.resolution);
        if (preset.viewDistance) Settings().SetViewDistance(*preset.viewDistance);
    }
    ShowSliders();
}

void GraphicsPanel::ShowSliders() {
    const Graphics& settings = Settings();
    resolutionSlider->SetValue(settings.GetResolution());
    // Shows the slider's position, so 0.6 reads "60 %"; the share of the native size is worked out
    // separately in ApplyResolution.
    resolutionText->SetText(fmt::format("{} %", RoundToInt(settings.GetResolution() * 100)));
    FOVSlider->SetValue(static_cast<float>(settings.GetFOV()));
    FOVText->SetText(std::to_string(settings.GetFOV()));
    viewDistanceSlider->SetValue(static_cast<float>(settings.GetViewDistance()));
    viewDistanceText->SetText(fmt::format("{} m", settings.GetViewDistance()));
    detailDensitySlider->SetValue(settings.GetDetailDensity());
}

void GraphicsPanel::OnResolutionValueChanged(float value) {
    Settings().SetResolution(value);
    ShowSliders();
}

// Resizing waits for the release, so that a drag does not change the screen's resolution at every
// step.
void GraphicsPanel::OnSliderEndDrag() {
    Graphics::ApplyResolution(Settings().GetResolution());
}

// Rounds to whole degrees and then sets the slider from the stored number, so 52.6 becomes 53 on
// both slider and text.
void GraphicsPanel::OnFOVChanged(float value) {
    Settings().SetFOV(RoundToInt(value));
    ShowSliders();
}

void GraphicsPanel::OnViewDistanceChanged(float value) {
    Settings().SetViewDistance(RoundToInt(value));
    ShowSliders();
}

// Needs no ShowSliders call, as the value is stored unrounded and has no text beside it.
void GraphicsPanel::OnDetailDensityChanged(float value) {
    Settings().SetDetailDensity(value);
}

} // namespace kelmar

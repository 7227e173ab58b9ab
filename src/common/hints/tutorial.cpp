/*
 * Shows each shelter hint once, guarded by a stored flag per hint that reads 1 until the hint is
 * due and 0 from then on. The first frame brings the welcome, whose button leads on to the daily
 * reward, and starts the pulse of the shelter button while the infected zone menu has not been
 * visited. The menu hints come later, when their methods are called.
 */
#include "common/hints/tutorial.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/widgets/colors.h"
#include "common/widgets/converter.h"
#include "online/rewards/rewards_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/storage/stored_settings.h"

namespace kelmar {
namespace {

constexpr float WELCOME_WIDTH = 450;
constexpr float HINT_WIDTH = 600;

// A key that was never stored reads as 1, so a new device needs no setup to count as a first time.
bool IsFirstTime(std::string_view key) {
    return Converter::IntToBool(Use<StoredSettings>().GetInt(key, 1));
}

/// The flag is written first, so that no hint comes twice, even if the game is closed over it.
void Show(std::string_view key, const Action& tutorialAction) {
    if (!IsFirstTime(key)) return;
    Use<StoredSettings>().SetInt(key, 0);
    tutorialAction();
}

// `Show` runs the action before it returns, if at all, so capturing `text` by reference is enough.
void ShowMenuHint(std::string_view key, std::string_view text) {
    Show(key,
         [&] { GlobalMessages::instance->DisplayMessageDialog(text, Colors::purpleBackground, HINT_WIDTH, true); });
}

} // namespace

void Tutorial::OnFirstFrame() {
    ShowFirstTimeShelter();
    // The flag is only read here, so the pulse starts again on each visit until the menu's own
    // hint clears it.
    if (IsFirstTime(FIRST_TIME_MENU_INFECTED_ZONE)) ShelterButtonAnimationState(true);
}

void Tutorial::ShowFirstTimeShelter() {
    Show(FIRST_TIME_SHELTER, [this] { TutorialActionShelter(); });
}

void Tutorial::ShowFirstTimeMenuInfectedZone() {
    ShowMenuHint(FIRST_TIME_MENU_INFECTED_ZONE, Languages::Language->TutorialInfectedZoneSection);
    // Runs even when the hint was already shown, which is harmless: the animator is just disabled
    // again.
    ShelterButtonAnimationState(false);
}

void Tutorial::ShowFirstTimeMenuEquipment() {
    ShowMenuHint(FIRST_TIME_MENU_EQUIPMENT, Languages::Language->TutorialEquipmentSection);
}

void Tutorial::ShowFirstTimeMenuTrader() {
    ShowMenuHint(FIRST_TIME_MENU_TRADER, Languages::Language->TutorialTraderSection);
}

void Tutorial::ShowFirstTimeMenuCosmetics() {
    ShowMenuHint(FIRST_TIME_MENU_COSMETICS, Languages::Language->TutorialCosmeticSection);
}

// The stored flag covers the time before the first frame. `Show` clears it before opening the
// dialog, and from then on `isWelcomeOpen` gives the answer.
bool Tutorial::IsWelcoming() const {
    return isWelcomeOpen || IsFirstTime(FIRST_TIME_SHELTER);
}

void Tutorial::TutorialActionShelter() {
    if (RewardsManager::instance) RewardsManager::instance->DailyRewardPanelState(false);
    const GlobalMessages::CustomButton start{Languages::Language->Start, Colors::GetColor32(Colors::buttonYellow),
                                             WhileAlive(this, &Tutorial::ShowDailyRewardAction)};
    isWelcomeOpen = GlobalMessages::instance->DisplayCustomButtonDialog(Languages::Language->WelcomeShelter, {start},
                                                                        Colors::transparent, WELCOME_WIDTH, false);
    // With another dialog open, the welcome is not shown, and has no button to bring the reward out: it comes now,
    // or as soon as the backend grants it.
    if (!isWelcomeOpen) ShowDailyRewardAction();
}

// Reached from the welcome's button or directly when the welcome could not open. Without a waiting
// reward it only ends the welcome.
void Tutorial::ShowDailyRewardAction() {
    isWelcomeOpen = false;
    const Ref<RewardsManager> rewards = RewardsManager::instance;
    if (rewards && rewards->IsDailyRewardWaiting()) rewards->DailyRewardPanelState(true);
}

void Tutorial::ShelterButtonAnimationState(bool state) {
    shelterButtonAnimator->SetEnabled(state);
    // Disabling the animator can leave the button at a scale in mid-pulse, so it is set back to
    // full size.
    if (!state) shelterButtonAnimator->GetObject().SetLocalScale(Vec3{1});
}

} // namespace kelmar

/*
 * Fills in one day's button on the daily-reward panel and passes a click on to RewardsManager,
 * with the day that Init stored.
 */
#include "online/rewards/daily_reward_button.h"

#include "common/widgets/colors.h"
#include "online/rewards/rewards_manager.h"

namespace kelmar {

void DailyRewardButton::OnCreate() {
    button->onClick.Subscribe(this, &DailyRewardButton::OnDailyRewardButtonClick);
}

void DailyRewardButton::Init(int day, Asset<ui::Sprite> icon, int quantity, std::string_view text, int claimDay,
                             std::string_view color) {
    rewardNumber = day;
    dayNumberText->SetText(std::to_string(day));
    // Tested before the move below, which may empty the icon.
    rewardIcon->SetEnabled(icon != nullptr);
    rewardIcon->sprite = std::move(icon);
    rewardIcon->color = Colors::GetColor32(color);
    rewardQuantityText->SetText(std::to_string(quantity));
    rewardText->SetText(text);
    // With claim day 3, days 1 and 2 show as claimed, day 3 can be pressed, and day 4 has neither
    // overlay.
    button->interactable = day == claimDay;
    availableOverlay->SetActive(day == claimDay);
    claimedOverlay->SetActive(day < claimDay);
}

void DailyRewardButton::OnDailyRewardButtonClick() const {
    RewardsManager::instance->ClaimDailyReward(rewardNumber);
}

} // namespace kelmar

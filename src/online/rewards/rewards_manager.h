#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/backend/backend_data.h"
#include "platform/ui/widgets.h"

namespace kelmar {

class DailyRewardButton;

/// Asks for the daily reward and the rewards of adverts, and shows them. It is the backend that grants and keeps them.
class RewardsManager final : public Component {
public:
    enum class RewardType { Coins, Fuel, None };

    static constexpr char EXTRA_COIN_REWARD_COUNTER[] = "Extra Coin Rewards Counter";

    /// Only in the shelter.
    static inline Ref<RewardsManager> instance;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// The backend has granted the reward of that day, 1..7. During the welcome the panel waits.
    void InitDailyRewards(int claimDay);
    /// Today's reward was granted, and its button has not been pressed yet.
    bool IsDailyRewardWaiting() const { return isDailyRewardWaiting; }
    /// The game is paused while the panel is shown.
    void DailyRewardPanelState(bool state);
    /// For the day buttons.
    void ClaimDailyReward(int day);
    /// Announces a reward; nothing for a number that the live data lacks.
    void GrantRewardSuccess(int rewardNumber);

    // These two open the offer to watch an advert.
    void LoadRewardCoins();
    void LoadRewardFuel();
    bool IsExtraCoinRewardAvailable() const;
    /// An advert was watched to its end.
    void RequestReward(RewardType type);

    static std::string SetQuantyText(int quantity, bool multiplySign);
    static void GrantRewardFailed(RewardType type);
    // The counter is stored at once.
    void IncreaseExtraCoinRewardCount();
    void ResetExtraCoinRewardCount();

    Ref<Object> adsWatchRewardPanel;
    Ref<ui::Image> rewardItemIcon;
    Ref<ui::Text> rewardQuantityText;
    Ref<ui::Button> adWatchRewardButton, closeAdWatchRewardButton;

    Ref<Object> dailyRewardPanel;
    Ref<ui::ScrollView> scrollView;
    /// Day 1 first.
    std::vector<Ref<DailyRewardButton>> dailyRewardsButtons;

    Ref<Object> grantRewardPanel;
    Ref<ui::Image> grantRewardItemIcon;
    Ref<ui::Text> grantRewardQuantityText;

    Asset<ui::Sprite> kelmarCoinIcon, fuelIcon;

private:
    /// How a reward is shown.
    struct Look {
        Asset<ui::Sprite> icon;
        std::string name;
        std::string_view color;
    };

    Look LookOf(const BackendData::Reward& reward) const;
    void ScrollToDay(int day);
    Routine ShowGrantRewardPanel(Asset<ui::Sprite> icon, int quantity, std::string_view color);
    void ShowAdWatchRewardPanel(RewardType type, Asset<ui::Sprite> icon, int rewardNumber, std::string_view color);
    void CloseAdWatchRewardPanel();
    void OnShowRewardedAd() const;

    RewardType rewardType = RewardType::None;
    /// Coin rewards since the last daily reward, that one included.
    int extraCoinRewardCounter = 0;
    bool isDailyRewardWaiting = false;
};

} // namespace kelmar

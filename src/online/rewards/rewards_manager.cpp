/*
 * Runs the reward panels: the daily rewards, the offer to watch an advert for coins or fuel, and
 * the brief notice of what was granted. Rewards are looked up by number in the data of
 * BackendManager, and a number without data opens nothing. An offer notes its rewardType, which
 * the watch button reads to choose the advert; RequestReward closes the offer and asks the
 * backend. GrantRewardSuccess shows the notice, for daily claims too, and counts coins. The panels
 * hide the minimap button while they are open.
 */
#include "online/rewards/rewards_manager.h"

#include "common/audio/audio_manager.h"
#include "common/hints/tutorial.h"
#include "common/language/languages.h"
#include "common/widgets/colors.h"
#include "online/adverts/ads_manager.h"
#include "online/backend/backend_manager.h"
#include "online/rewards/daily_reward_button.h"
#include "platform/core/door.h"
#include "platform/storage/stored_settings.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "shelter/stash/resources_helper.h"
#include "shelter/stash/shelter_stash.h"
#include "zone/game/game_manager.h"
#include "zone/hud/minimap.h"

namespace kelmar {
namespace {

constexpr char COINS_NAME[] = "Kelmar Coins";
constexpr float GRANTED_SECONDS = 2.5f;
constexpr float WATCH_THROTTLE_SECONDS = 4;

/// Null for a number that the live data lacks.
const BackendData::Reward* RewardOf(int number) {
    const auto& rewards = BackendManager::instance->dicRewards;
    return rewards.contains(number) ? &rewards.at(number) : nullptr;
}

void SetIcon(ui::Image& image, Asset<ui::Sprite> icon, std::string_view color = Colors::white) {
    // Decided before the move, which may leave the icon empty. A null icon disables the image,
    // which is also how the panels clear it.
    image.SetEnabled(icon != nullptr);
    image.sprite = std::move(icon);
    image.color = Colors::GetColor32(color);
}

void HideMapButton() {
    Find<Minimap>()->ShowHideMinimapButton(false);
}

void RestoreMapButton() {
    // Closing a reward panel must not bring the button back while the shelter menu is open.
    if (!ShelterMenuSelector::isShelterMenuOpen) Find<Minimap>()->ShowHideMinimapButton(true);
}

} // namespace

void RewardsManager::OnCreate() {
    instance = this;
    adWatchRewardButton->onClick.Subscribe(this, &RewardsManager::OnShowRewardedAd);
    closeAdWatchRewardButton->onClick.Subscribe(this, &RewardsManager::CloseAdWatchRewardPanel);
    adsWatchRewardPanel->SetActive(false);
    grantRewardPanel->SetActive(false);
    DailyRewardPanelState(false);
    extraCoinRewardCounter = Use<StoredSettings>().GetInt(EXTRA_COIN_REWARD_COUNTER);
}

void RewardsManager::OnFirstFrame() {
    // Left until the first frame, when OnCreate has run; its closing of the panels would otherwise
    // hide a daily panel opened earlier.
    BackendManager::instance->CheckDailyReward();
}

RewardsManager::Look RewardsManager::LookOf(const BackendData::Reward& reward) const {
    // Coins have their own icon and name and skip the item search. For the rest, an unknown item
    // yields a null icon, while its name and quantity still show.
    if (reward.reward == BackendData::COINS) return {kelmarCoinIcon, COINS_NAME, Colors::white};
    const Asset<Item> item = ResourcesHelper::GetAllItems().Find(reward.reward);
    return {item ? item->icon : nullptr, Languages::Language->GetString(reward.reward),
            reward.reward == ShelterStash::FUEL ? Colors::fuelIconColor : Colors::white};
}

void RewardsManager::InitDailyRewards(int claimDay) {
    // Comes before the early return, so the count starts afresh even when the panel cannot be
    // shown.
    ResetExtraCoinRewardCount();
    // Without a button to press there would be no way out of the panel.
    if (claimDay > std::ssize(dailyRewardsButtons) || !RewardOf(claimDay)) return;

    int day = 0;
    for (const Ref<DailyRewardButton>& button : dailyRewardsButtons) {
        // Buttons stand for days from 1, in list order. The day advances even over a gap: if day 3
        // has no reward, its button is hidden and the fourth still shows day 4.
        const BackendData::Reward* reward = RewardOf(++day);
        button->GetObject().SetActive(reward != nullptr);
        if (!reward) continue;
        const Look look = LookOf(*reward);
        button->Init(day, look.icon, reward->quantity, look.name, claimDay, look.color);
    }
    // While the tutorial is welcoming the player, the panel stays closed and this flag records
    // that the reward is still due.
    isDailyRewardWaiting = true;
    if (!Tutorial::instance || !Tutorial::instance->IsWelcoming()) DailyRewardPanelState(true);
    HideMapButton();
    ScrollToDay(claimDay);
}

void RewardsManager::ScrollToDay(int day) {
    // Yesterday stays in view.
    const float width = ui::Rectangle::Of(dailyRewardsButtons.front()->GetObject()).size.x;
    // Day 2 gives an offset of 0. Day 5 gives minus three widths, which moves days 1 to 3 out of
    // view and leaves day 4 in front.
    scrollView->content->position.x = static_cast<float>(2 - day) * width;
}

void RewardsManager::DailyRewardPanelState(bool state) {
    dailyRewardPanel->SetActive(state);
    GameManager::isGamePause = state;
}

void RewardsManager::ClaimDailyReward(int day) {
    isDailyRewardWaiting = false;
    DailyRewardPanelState(false);
    // The notice brings the map button back when it ends, which closing the daily panel does not
    // do.
    GrantRewardSuccess(day);
}

void RewardsManager::GrantRewardSuccess(int rewardNumber) {
    const BackendData::Reward* reward = RewardOf(rewardNumber);
    if (!reward) return;
    const Look look = LookOf(*reward);
    StartRoutine(ShowGrantRewardPanel(look.icon, reward->quantity, look.color));
    // Goes by the kind of reward and not its number, so a daily reward of coins counts too.
    if (reward->reward == BackendData::COINS) IncreaseExtraCoinRewardCount();
}

Routine RewardsManager::ShowGrantRewardPanel(Asset<ui::Sprite> icon, int quantity, std::string_view color) {
    SetIcon(*grantRewardItemIcon, icon, color);
    grantRewardQuantityText->SetText(SetQuantyText(quantity, false));
    AudioManager::instance->PlaySfxUI(AudioManager::REWARD_01);
    grantRewardPanel->SetActive(true);
    HideMapButton();

    co_await Seconds(GRANTED_SECONDS);
    SetIcon(*grantRewardItemIcon, nullptr);
    grantRewardQuantityText->SetText({});
    grantRewardPanel->SetActive(false);
    RestoreMapButton();
}

void RewardsManager::LoadRewardCoins() {
    ShowAdWatchRewardPanel(RewardType::Coins, kelmarCoinIcon, BackendData::KELMAR_COINS_REWARD, Colors::white);
}

void RewardsManager::LoadRewardFuel() {
    ShowAdWatchRewardPanel(RewardType::Fuel, fuelIcon, BackendData::FUEL_REWARD, Colors::fuelIconColor);
}

void RewardsManager::ShowAdWatchRewardPanel(RewardType type, Asset<ui::Sprite> icon, int rewardNumber,
                                            std::string_view color) {
    const BackendData::Reward* reward = RewardOf(rewardNumber);
    if (!reward) return;
    rewardType = type;
    SetIcon(*rewardItemIcon, std::move(icon), color);
    rewardQuantityText->SetText(SetQuantyText(reward->quantity, true));
    adsWatchRewardPanel->SetActive(true);
    HideMapButton();
}

void RewardsManager::OnShowRewardedAd() const {
    // Presses are ignored while allowRequest is false. Closing an offer sets rewardType to None,
    // for which neither advert is shown.
    if (!BackendManager::allowRequest) return;
    if (rewardType == RewardType::Fuel) AdsManager::ShowRewardedFuel();
    if (rewardType == RewardType::Coins) AdsManager::ShowRewardedCoins();
    BackendManager::instance->AllowRequestCoroutine(WATCH_THROTTLE_SECONDS);
}

void RewardsManager::CloseAdWatchRewardPanel() {
    rewardType = RewardType::None;
    SetIcon(*rewardItemIcon, nullptr);
    rewardQuantityText->SetText({});
    adsWatchRewardPanel->SetActive(false);
    RestoreMapButton();
}

void RewardsManager::RequestReward(RewardType type) {
    // Closing resets rewardType, so the kind to request has to come in as a parameter.
    CloseAdWatchRewardPanel();
    if (type == RewardType::Fuel) BackendManager::instance->RequestRewardFuel();
    if (type == RewardType::Coins) BackendManager::instance->RequestRewardCoins();
}

bool RewardsManager::IsExtraCoinRewardAvailable() const {
    const auto& liveData = BackendManager::instance->liveData;
    return liveData && extraCoinRewardCounter <= liveData->extraCoinRewardLimit;
}

void RewardsManager::IncreaseExtraCoinRewardCount() {
    // The increment comes first, so a count of 2 is stored as 3; OnCreate reads it back the next
    // time.
    Use<StoredSettings>().SetInt(EXTRA_COIN_REWARD_COUNTER, ++extraCoinRewardCounter);
}

void RewardsManager::ResetExtraCoinRewardCount() {
    extraCoinRewardCounter = 0;
    Use<StoredSettings>().SetInt(EXTRA_COIN_REWARD_COUNTER, extraCoinRewardCounter);
}

std::string RewardsManager::SetQuantyText(int quantity, bool multiplySign) {
    // A quantity of 5 reads "x 5" in an offer and "+ 5" in the notice of a grant.
    return (multiplySign ? "x " : "+ ") + std::to_string(quantity);
}

void RewardsManager::GrantRewardFailed(RewardType type) {
    Log::Warning("Failed to Grant Reward Type:  {}", EnumName(type));
}

} // namespace kelmar

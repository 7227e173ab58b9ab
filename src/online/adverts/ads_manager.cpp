/*
 * Passes each request for an advert to one of two networks and then, if need be, to the other, and
 * forwards earned rewards to `RewardsManager`. The static methods work through the first instance
 * created, so that must exist before an advert is asked for.
 */
#include "online/adverts/ads_manager.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "online/rewards/rewards_manager.h"

namespace kelmar {
namespace {

// Without a `RewardsManager` the request is dropped.
void RequestReward(RewardsManager::RewardType type) {
    if (RewardsManager::instance) RewardsManager::instance->RequestReward(type);
}

} // namespace

void AdsManager::OnCreate() {
    if (adsManager) return;
    adsManager = this;
    GetObject().KeepAcrossScenes();
    // The networks are made here and not with the component, so a later copy never starts them
    // again.
    videoAds.emplace();
    adwellAds.emplace();
}

void AdsManager::ShowRewardedFuel() {
    ShowAd([] { return adsManager->videoAds->ShowRewardedFuelAd(); },
           [] { return adsManager->adwellAds->ShowRewardedFuelAd(); });
}

void AdsManager::ShowRewardedCoins() {
    ShowAd([] { return adsManager->videoAds->ShowRewardedCoinsAd(); },
           [] { return adsManager->adwellAds->ShowRewardedCoinsAd(); });
}

void AdsManager::ShowMenuBackAd() {
    ShowAd([] { return adsManager->videoAds->ShowMenuBackAd(); },
           [] { return adsManager->adwellAds->ShowMenuBackAd(); });
}

void AdsManager::ShowAd(const ShowOperation& videoShow, const ShowOperation& adwellShow, const Action& alternative) {
    // The turn passes on every call, whether or not an advert starts: the first call asks video
    // first, the second Adwell.
    const bool videoFirst = std::exchange(adsManager->tryVideoFirst, !adsManager->tryVideoFirst);
    // The second network is asked only if the first returned false, so one call starts at most one
    // advert.
    if (videoFirst ? videoShow() || adwellShow() : adwellShow() || videoShow()) return;
    if (alternative)
        alternative();
    else
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->NoAdsAvailable);
}

void AdsManager::RequestRewardFuel() {
    RequestReward(RewardsManager::RewardType::Fuel);
}

void AdsManager::RequestRewardCoins() {
    RequestReward(RewardsManager::RewardType::Coins);
}

} // namespace kelmar

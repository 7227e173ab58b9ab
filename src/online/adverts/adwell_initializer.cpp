/*
 * Loads adverts ahead of time and shows them on request. `Request` empties a unit and fills it
 * again when the load succeeds, and `Show` starts an advert only if one is there and ready. A
 * rewarded unit is requested again when its advert closes or fails to open, the menu one straight
 * after each attempt.
 */
#include "online/adverts/adwell_initializer.h"

#include "online/adverts/ads_manager.h"
#include "platform/core/build_settings.h"
#include "platform/core/door.h"

namespace kelmar {

AdwellInitializer::AdwellInitializer() {
    const BuildSettings::Adverts& settings = Use<BuildSettings>().adverts;
    menuBackAd.id = settings.interstitialUnitId;
    rewardedFuelAd.id = settings.rewardedFuelUnitId;
    rewardedCoinsAd.id = settings.rewardedCoinsUnitId;
    // Must come after the ids are set, since it sends the first requests with them.
    InitializeAds();
}

void AdwellInitializer::InitializeAds() {
    Use<AdwellNetwork>().Initialize({});
    Request(rewardedFuelAd);
    Request(rewardedCoinsAd);
}

void AdwellInitializer::Request(AdUnit& unit) {
    unit.advert.reset();
    // `unit` is captured by reference. It is a member of this object, to whose life `WhileAlive`
    // ties the callback.
    const auto loaded = [&unit](const std::shared_ptr<AdwellAd>& advert, const std::string& error) {
        if (advert)
            unit.advert = advert;
        else
            Log::Warning("{} failed to load an ad with error : {}", unit.name, error);
    };
    Use<AdwellNetwork>().Load(unit.format, unit.id, WhileAlive(this, loaded));
}

bool AdwellInitializer::ShowRewardedFuelAd() {
    return ShowRewarded(rewardedFuelAd, AdsManager::RequestRewardFuel);
}

bool AdwellInitializer::ShowRewardedCoinsAd() {
    return ShowRewarded(rewardedCoinsAd, AdsManager::RequestRewardCoins);
}

bool AdwellInitializer::ShowMenuBackAd() {
    const bool started = Show(menuBackAd, {});
    // `InitializeAds` requests only the rewarded units, so this is also the first load of this
    // kind: the first call returns false and prepares the next.
    Request(menuBackAd);
    return started;
}

bool AdwellInitializer::Show(const AdUnit& unit, Action receiveReward) {
    if (!unit.advert || !unit.advert->CanShow()) return false;
    unit.advert->Show(std::move(receiveReward));
    return true;
}

bool AdwellInitializer::ShowRewarded(AdUnit& unit, Action receiveReward) {
    const bool started = Show(unit, std::move(receiveReward));
    RegisterReloadHandler(unit);
    return started;
}

void AdwellInitializer::RegisterReloadHandler(AdUnit& unit) {
    // A second attempt with the same advert must not subscribe again, or one closing would request
    // two loads.
    if (!unit.advert || unit.advert->onClosed.IsSubscribed(this)) return;
    unit.advert->onClosed.Subscribe(this, [this, &unit] { Request(unit); });
    unit.advert->onFailedToOpen.Subscribe(this, [this, &unit](const std::string& error) {
        Log::Warning("Rewarded ad failed to open full screen content with error : {}", error);
        Request(unit);
    });
}

} // namespace kelmar

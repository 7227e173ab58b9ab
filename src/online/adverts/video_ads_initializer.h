#pragma once

#include <set>

#include "platform/adverts/video_ads_network.h"

namespace kelmar {

/// The game's end of the second advert network. A placement is loaded after each showing, and whenever it is missed.
class VideoAdsInitializer final : public VideoAdsListener {
public:
    static constexpr char INTERSTITIAL_MENU_BACK_ID[] = "Android_Interstitial_MenuBack_Waterfall";
    static constexpr char REWARDED_FUEL_ID[] = "Android_Rewarded_Fuel_Waterfall";
    static constexpr char REWARDED_COINS_ID[] = "Android_Rewarded_Coins_Waterfall";

    VideoAdsInitializer() { InitializeAds(); }

    // Each returns whether it started an advert.
    bool ShowRewardedFuelAd() { return ShowAd(REWARDED_FUEL_ID); }
    bool ShowRewardedCoinsAd() { return ShowAd(REWARDED_COINS_ID); }
    bool ShowMenuBackAd() { return ShowAd(INTERSTITIAL_MENU_BACK_ID); }

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override { loadedPlacements.insert(placement); }
    void OnShowFailure(const std::string& placement, const std::string& message) override;
    void OnShowComplete(const std::string& placement, Completion state) override;

private:
    void InitializeAds();
    void LoadAd(const std::string& placement);
    bool ShowAd(const std::string& placement);

    std::set<std::string> loadedPlacements;
};

} // namespace kelmar

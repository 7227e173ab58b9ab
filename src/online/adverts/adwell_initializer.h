#pragma once

#include "platform/adverts/adwell_network.h"

namespace kelmar {

/// The game's end of the first advert network. A rewarded advert is loaded again after each showing, and only then.
class AdwellInitializer : public Referable {
public:
    AdwellInitializer();

    // Each returns whether it started an advert.
    bool ShowRewardedFuelAd();
    bool ShowRewardedCoinsAd();
    bool ShowMenuBackAd();

private:
    struct AdUnit {
        AdwellNetwork::Format format;
        /// For the log.
        const char* name;
        std::string id;
        /// Null while none is loaded.
        std::shared_ptr<AdwellAd> advert;
    };

    void InitializeAds();
    void Request(AdUnit& unit);
    static bool Show(const AdUnit& unit, Action receiveReward);
    bool ShowRewarded(AdUnit& unit, Action receiveReward);
    void RegisterReloadHandler(AdUnit& unit);

    AdUnit menuBackAd{AdwellNetwork::Format::Interstitial, "interstitial interstitialMenuBackAd"};
    AdUnit rewardedFuelAd{AdwellNetwork::Format::Rewarded, "Rewarded FUEL"};
    AdUnit rewardedCoinsAd{AdwellNetwork::Format::Rewarded, "Rewarded COINS"};
};

} // namespace kelmar

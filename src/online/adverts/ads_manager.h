#pragma once

#include <optional>

#include "online/adverts/adwell_initializer.h"
#include "online/adverts/video_ads_initializer.h"
#include "platform/core/object.h"

namespace kelmar {

/// Shows adverts from two networks, which take turns to be asked first. Kept for the whole run; a later copy stays
/// inert.
class AdsManager final : public Component {
public:
    /// Returns whether it started an advert.
    using ShowOperation = std::function<bool()>;

    static inline Ref<AdsManager> adsManager;

    void OnCreate() override;

    static void ShowRewardedFuel();
    static void ShowRewardedCoins();
    static void ShowMenuBackAd();
    /// When neither has an advert it runs `alternative`, or without one tells the player.
    static void ShowAd(const ShowOperation& videoShow, const ShowOperation& adwellShow, const Action& alternative = {});

    // For the adapters: an advert of that kind was watched to its end.
    static void RequestRewardFuel();
    static void RequestRewardCoins();

private:
    std::optional<VideoAdsInitializer> videoAds;
    std::optional<AdwellInitializer> adwellAds;
    bool tryVideoFirst = true;
};

} // namespace kelmar

/*
 * Starts the video advert network with this object as its listener and keeps the set of placements
 * that are ready. A placement enters the set when the network reports it loaded and leaves it when
 * `LoadAd` asks for a new one. `ShowAd` either shows a ready placement or requests it for a later
 * call.
 */
#include "online/adverts/video_ads_initializer.h"

#include "online/adverts/ads_manager.h"
#include "platform/core/build_settings.h"
#include "platform/core/door.h"

namespace kelmar {

void VideoAdsInitializer::InitializeAds() {
    constexpr bool TEST_MODE = false;
    VideoAdsNetwork& network = Use<VideoAdsNetwork>();
    // If this is skipped, the first loads come from calls to `ShowAd` that find nothing ready.
    if (!network.IsInitialized() && network.IsSupported())
        network.Initialize(Use<BuildSettings>().adverts.gameId, TEST_MODE, this);
}

void VideoAdsInitializer::OnInitializationComplete() {
    Log::Info("Video Ads initialization complete");
    LoadAd(REWARDED_FUEL_ID);
    LoadAd(REWARDED_COINS_ID);
}

void VideoAdsInitializer::OnInitializationFailed(const std::string& /*message*/) {
    Log::Warning("Video Ads initialization failed");
}

void VideoAdsInitializer::LoadAd(const std::string& placement) {
    // Until `OnAdLoaded` puts the placement back, `ShowAd` reports false for it.
    loadedPlacements.erase(placement);
    Use<VideoAdsNetwork>().Load(placement, this);
}

bool VideoAdsInitializer::ShowAd(const std::string& placement) {
    const bool loaded = loadedPlacements.contains(placement);
    if (loaded)
        Use<VideoAdsNetwork>().Show(placement, this);
    else
        LoadAd(placement);
    return loaded;
}

void VideoAdsInitializer::OnShowFailure(const std::string& /*placement*/, const std::string& /*message*/) {
    Log::Warning("new system video ad        SHOW AD FAILURE");
}

// An advert that was not watched to its end earns nothing, but its placement is loaded again all
// the same.
void VideoAdsInitializer::OnShowComplete(const std::string& placement, Completion state) {
    if (state == Completion::Completed && placement == REWARDED_FUEL_ID) AdsManager::RequestRewardFuel();
    if (state == Completion::Completed && placement == REWARDED_COINS_ID) AdsManager::RequestRewardCoins();
    LoadAd(placement);
}

} // namespace kelmar

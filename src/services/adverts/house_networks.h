#pragma once

#include <set>

#include "platform/adverts/adwell_network.h"
#include "platform/adverts/video_ads_network.h"

namespace kelmar::services {

class HouseAdvert;

/// How a network is doing. Nothing in the game changes it; tests do.
enum class AdvertSupply {
    Plenty,
    /// Loads fail.
    NoAdvert,
    /// Adverts load, but do not open.
    FailsToShow,
    /// It cannot even be initialised.
    Down
};

class HouseAdwellNetwork final : public AdwellNetwork {
public:
    explicit HouseAdwellNetwork(HouseAdvert& house) : advert(house) {}

    void Initialize(Action done) override;
    /// An empty ad unit has no advert.
    void Load(Format format, const std::string& adUnitId, Loaded loaded) override;

    AdvertSupply supply = AdvertSupply::Plenty;
    int showings = 0;

private:
    class LoadedAd;

    HouseAdvert& advert;
};

class HouseVideoNetwork final : public VideoAdsNetwork {
public:
    explicit HouseVideoNetwork(HouseAdvert& house) : advert(house) {}

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& gameId, bool testMode, Ref<VideoAdsListener> listener) override;
    void Load(const std::string& placement, Ref<VideoAdsListener> listener) override;
    void Show(const std::string& placement, Ref<VideoAdsListener> listener) override;

    AdvertSupply supply = AdvertSupply::Plenty;
    int showings = 0;

private:
    void Tell(Ref<VideoAdsListener> listener, std::function<void(VideoAdsListener&)> news);

    HouseAdvert& advert;
    bool initialized = false;
    std::set<std::string> loadedPlacements;
};

} // namespace kelmar::services

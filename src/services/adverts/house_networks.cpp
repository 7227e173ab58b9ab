/*
 * Serves two advert networks from the one HouseAdvert card. In each network, supply decides where
 * it fails, if it does: while loading or while showing. Answers are queued with HouseAdvert, so
 * they come in Phase::Callbacks and not during the call. An Adwell ad keeps its own state, while
 * the video network remembers loaded placements by name.
 */
#include "services/adverts/house_networks.h"

#include "services/adverts/house_advert.h"

namespace kelmar::services {
namespace {

constexpr char NO_ADVERT[] = "no advert is available";
constexpr char NOT_OPENED[] = "the advert could not be opened";

// FailsToShow counts as having adverts, because its failure comes later, in Show.
bool HasAdverts(AdvertSupply supply) {
    return supply != AdvertSupply::NoAdvert && supply != AdvertSupply::Down;
}

} // namespace

class HouseAdwellNetwork::LoadedAd final : public AdwellAd, public std::enable_shared_from_this<LoadedAd> {
public:
    LoadedAd(HouseAdwellNetwork& source, Format adFormat) : network(source), format(adFormat) {}

    bool CanShow() const override { return !used; }

    void Show(Action rewardEarned) override {
        // Holding self keeps the ad alive until its card has ended, even if the caller lets go of
        // it. The reward is given before onClosed is raised, and a skipped card earns none.
        const auto ended = [self = shared_from_this(), rewardEarned = std::move(rewardEarned)](bool watched) {
            if (watched && self->format == Format::Rewarded && rewardEarned) rewardEarned();
            self->onClosed.Raise();
        };
        // The ad is marked as used before anything else is tested, so a failed attempt spends it
        // too.
        if (!std::exchange(used, true) && network.supply != AdvertSupply::FailsToShow && network.advert.Show(ended))
            ++network.showings;
        else
            network.advert.Answer([self = shared_from_this()] { self->onFailedToOpen.Raise(NOT_OPENED); });
    }

private:
    HouseAdwellNetwork& network;
    Format format;
    bool used = false;
};

void HouseAdwellNetwork::Initialize(Action done) {
    if (done) advert.Answer(std::move(done));
}

void HouseAdwellNetwork::Load(Format format, const std::string& adUnitId, Loaded loaded) {
    const auto found = HasAdverts(supply) && !adUnitId.empty() ? std::make_shared<LoadedAd>(*this, format) : nullptr;
    advert.Answer([found, loaded = std::move(loaded)] { loaded(found, found ? "" : NO_ADVERT); });
}

void HouseVideoNetwork::Tell(Ref<VideoAdsListener> listener, std::function<void(VideoAdsListener&)> news) {
    // The listener may be gone by the time the answer is due, so it is tested then and not now.
    advert.Answer([listener, news = std::move(news)] {
        if (listener) news(*listener);
    });
}

void HouseVideoNetwork::Initialize(const std::string& gameId, bool /*testMode*/, Ref<VideoAdsListener> listener) {
    initialized = supply != AdvertSupply::Down && !gameId.empty();
    if (initialized)
        Tell(listener, &VideoAdsListener::OnInitializationComplete);
    else
        Tell(listener, [](VideoAdsListener& told) { told.OnInitializationFailed("the game is not served"); });
}

void HouseVideoNetwork::Load(const std::string& placement, Ref<VideoAdsListener> listener) {
    if (!initialized || !HasAdverts(supply)) {
        Tell(listener, [placement](VideoAdsListener& told) { told.OnAdFailedToLoad(placement, NO_ADVERT); });
        return;
    }
    loadedPlacements.insert(placement);
    Tell(listener, [placement](VideoAdsListener& told) { told.OnAdLoaded(placement); });
}

void HouseVideoNetwork::Show(const std::string& placement, Ref<VideoAdsListener> listener) {
    using Completion = VideoAdsListener::Completion;
    const auto ended = [placement, listener](bool watched) {
        if (listener) listener->OnShowComplete(placement, watched ? Completion::Completed : Completion::Skipped);
    };
    // advert.Show stands last because it puts the card up. A failure leaves the placement loaded,
    // so it can be tried again.
    if (!loadedPlacements.contains(placement) || supply == AdvertSupply::FailsToShow || !advert.Show(ended)) {
        Tell(listener, [placement](VideoAdsListener& told) { told.OnShowFailure(placement, NOT_OPENED); });
        return;
    }
    loadedPlacements.erase(placement);
    ++showings;
    // Queued now, while OnShowComplete waits for the card to end, so the start is heard first.
    Tell(listener, [placement](VideoAdsListener& told) { told.OnShowStart(placement); });
}

} // namespace kelmar::services

#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"

namespace kelmar {

/// One loaded advert of the first network, good for one showing. Letting go of it destroys it.
class AdwellAd {
public:
    virtual ~AdwellAd() = default;

    virtual bool CanShow() const = 0;
    /// Exactly one of the two events follows, in a later frame. `rewardEarned` may be empty; it runs before the
    /// closing, and only for a rewarded advert that was watched to its end.
    virtual void Show(Action rewardEarned) = 0;

    Event<> onClosed;
    /// With the reason.
    Event<const std::string&> onFailedToOpen;
};

/// The first advert network, which hands out adverts by ad unit. Its callbacks run later, in `Phase::Callbacks`.
class AdwellNetwork {
public:
    enum class Format { Rewarded, Interstitial };
    /// Gets the advert, or null and the reason.
    using Loaded = std::function<void(const std::shared_ptr<AdwellAd>& advert, const std::string& error)>;

    virtual ~AdwellNetwork() = default;

    /// Loads may be asked for at once. `done` may be empty.
    virtual void Initialize(Action done) = 0;
    virtual void Load(Format format, const std::string& adUnitId, Loaded loaded) = 0;
};

} // namespace kelmar

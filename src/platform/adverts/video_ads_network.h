#pragma once

#include <string>

#include "platform/core/ref.h"

namespace kelmar {

/// Hears from the second network, in `Phase::Callbacks`, for as long as it lives.
class VideoAdsListener : public Referable {
public:
    enum class Completion { Skipped, Completed, Unknown };

    virtual ~VideoAdsListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& /*placement*/, const std::string& /*message*/) {}
    /// Nothing was shown, and no completion follows.
    virtual void OnShowFailure(const std::string& placement, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& /*placement*/) {}
    virtual void OnShowComplete(const std::string& placement, Completion state) = 0;
};

/// The second advert network, which keeps one advert ready for each named placement.
class VideoAdsNetwork {
public:
    virtual ~VideoAdsNetwork() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, Ref<VideoAdsListener> listener) = 0;
    /// Fails until the network is initialised.
    virtual void Load(const std::string& placement, Ref<VideoAdsListener> listener) = 0;
    /// Uses up what was loaded for the placement.
    virtual void Show(const std::string& placement, Ref<VideoAdsListener> listener) = 0;
};

} // namespace kelmar

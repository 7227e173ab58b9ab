#pragma once

#include <string>

#include "platform/core/tables.h"

namespace kelmar {

/// What whoever publishes a build fills in.
struct BuildSettings {
    static BuildSettings Read(const Tables& tables) { return tables.Read<BuildSettings>("build_settings.json"); }

    struct Adverts {
        /// Of the first network.
        std::string rewardedCoinsUnitId, rewardedFuelUnitId, interstitialUnitId;
        /// Of the second.
        std::string gameId;
        KELMAR_FIELDS(rewardedCoinsUnitId, rewardedFuelUnitId, interstitialUnitId, gameId)
    };

    struct Links {
        std::string facebook, instagram, youtube, discord;
        KELMAR_FIELDS(facebook, instagram, youtube, discord)
    };

    std::string appVersion;
    std::string titleId;
    /// A whole number. Only players of the same one meet.
    std::string relayVersion;
    Adverts adverts;
    Links links;
    std::string billboardFolder;
    KELMAR_FIELDS(appVersion, titleId, relayVersion, adverts, links, billboardFolder)
};

} // namespace kelmar

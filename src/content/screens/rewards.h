#pragma once

#include "platform/core/resources.h"
#include "platform/core/scene_director.h"

namespace kelmar::content {

inline constexpr char HOUSE_ADVERT_CARD[] = "Adverts/HouseAdvert";

/// The shelter's rewards manager, with the daily rewards, the offer of an advert and the panel that announces a reward.
void AddRewards(SceneBuild& scene);
/// The template at `HOUSE_ADVERT_CARD`.
void AddHouseAdvert(Resources& resources);

} // namespace kelmar::content

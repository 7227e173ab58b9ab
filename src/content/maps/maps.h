#pragma once

#include "content/zone/zone.h"

namespace kelmar::content {

/// Registers the building materials and the four zone scenes' minimap pictures.
void AddZoneMaps(Resources& resources);

// Each map keeps its roads and places in every scene; the scene's seed decides hills, woods, paint and clutter.

/// 1000 m of hills round a river, with a village, farms, a petrol station and a military post.
ZoneMap HolyValley();
/// A walled yard of 200 m with halls, tanks and chimneys.
ZoneMap AbandonedFactory();

} // namespace kelmar::content

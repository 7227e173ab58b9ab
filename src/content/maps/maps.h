#pragma once

#include "content/zone/zone.h"

namespace kelmar::content {

/// Both editions of a map have the same roads and places, but other hills, woods, paint, furniture and clutter.
enum class Edition { First, Second };

/// Registers the building materials, and the layout and the minimap picture of each zone scene.
void AddZoneMaps(Resources& resources);

/// 1000 m of hills round a river, with a village, farms, a petrol station and a military post.
ZoneMap HolyValley(Edition edition);
/// A walled yard of 200 m with halls, tanks and chimneys.
ZoneMap AbandonedFactory(Edition edition);

} // namespace kelmar::content

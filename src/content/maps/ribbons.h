#pragma once

#include "content/maps/map_layout.h"

// What is laid along a course.

namespace kelmar::content::maps {

/// Asphalt with its markings, and the ruts of the tracks.
void AddRoads(Object& root, const MapLayout& layout);
/// The water, its trigger and its sound, if the map has a river.
void AddRiver(Object& root, const MapLayout& layout);

void AddWaterMaterial(Resources& resources);

} // namespace kelmar::content::maps

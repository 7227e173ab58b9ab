#pragma once

#include "content/maps/map_layout.h"
#include "platform/core/picture.h"

namespace kelmar::content::maps {

/// The map without its margin, north up: relief, woods, river, roads, buildings and exits.
Picture DrawMinimap(const MapLayout& layout);

} // namespace kelmar::content::maps

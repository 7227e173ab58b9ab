#pragma once

#include "content/maps/map_layout.h"
#include "platform/core/scene_director.h"

namespace kelmar::content::maps {

/// Builds all of a map below `root`, in further steps of the scene. `name` is that of its cached walkable mesh.
void BuildMap(SceneBuild& scene, Object& root, const Asset<MapLayout>& layout, const std::string& name);

} // namespace kelmar::content::maps

#pragma once

namespace kelmar {
class World;
}

namespace kelmar::content {

/// Registers all designer data and the build list of scenes. Nothing is made before it is first used.
void AddContent(World& world);

} // namespace kelmar::content

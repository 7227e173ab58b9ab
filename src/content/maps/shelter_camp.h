#pragma once

#include "platform/core/resources.h"
#include "platform/core/scene_director.h"

namespace kelmar::content {

/// Metres along x and z, for the minimap.
inline constexpr Vec2 SHELTER_SIZE{80, 80};
/// The free face of a notice board, in metres. It is dark, for light letters.
inline constexpr Vec2 NOTICE_BOARD_FACE{2.2f, 1.4f};

struct ShelterCamp {
    /// Where the survivor arrives, on the ground, and the heading there.
    Vec3 arrival{0};
    float heading = 0;
    /// Where the two notice boards stand: on the ground, with their fronts (+z) towards the camp, and empty.
    Ref<Object> messageBoard, statisticsBoard;
    /// Beside the message board, and inactive.
    Ref<Object> colorSmoke;
};

ShelterCamp AddShelterCamp(SceneBuild& scene);

/// Registers the camp's terrain and its minimap picture.
void AddShelterMap(Resources& resources);

} // namespace kelmar::content

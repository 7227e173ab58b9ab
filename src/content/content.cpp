#include "content/content.h"

#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "platform/core/world.h"

namespace kelmar::content {

void AddContent(World& world) {
    Resources& resources = world.GetResources();
    AddSounds(resources);

    AddScenes(world.Scenes());
}

} // namespace kelmar::content

#include "content/scenes/scenes.h"

namespace kelmar::content {

void BuildShelterScene(SceneBuild& scene) {
    AddSceneServices(scene);
}

} // namespace kelmar::content

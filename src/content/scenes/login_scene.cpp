#include "content/scenes/scenes.h"

namespace kelmar::content {

void BuildLoginScene(SceneBuild& scene) {
    AddSceneServices(scene);
}

} // namespace kelmar::content

#include "content/scenes/scenes.h"

namespace kelmar::content {

void BuildExpeditionScene(SceneBuild& scene) {
    AddSceneServices(scene);
}

void BuildHordeScene(SceneBuild& scene) {
    AddSceneServices(scene);
}

} // namespace kelmar::content

#include "content/scenes/scenes.h"

#include "content/screens/scene_screens.h"
#include "content/sounds/sounds.h"

namespace kelmar::content {

void AddScenes(SceneDirector& scenes) {
    scenes.Define(0, {"Scene_Login", 1, BuildLoginScene});
    scenes.Define(1, {"Scene_Shelter", 2, BuildShelterScene});
    scenes.Define(2, {"Scene_Encounter_01", 3, BuildExpeditionScene});
    scenes.Define(3, {"Scene_Horde_01", 4, BuildHordeScene});
    scenes.Define(4, {"Scene_Encounter_02", 5, BuildExpeditionScene});
    scenes.Define(5, {"Scene_Horde_02", 6, BuildHordeScene});
}

void AddSceneServices(SceneBuild& scene) {
    AddSoundService(scene.Add("AudioManager"));
    AddMessages(scene);
    AddLoadingScreen(scene);
}

} // namespace kelmar::content

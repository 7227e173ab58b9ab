/*
 * Lists the game's scenes with the function that builds each, and adds the services that those
 * builders start with.
 */
#include "content/scenes/scenes.h"

#include "content/maps/maps.h"
#include "content/screens/scene_screens.h"
#include "content/sounds/sounds.h"

namespace kelmar::content {
namespace {

SceneBuild::Step ZoneOn(const ZoneMap& map) {
    // The map is captured by value, because the one passed in is a temporary that is gone before
    // the step runs.
    return [map](SceneBuild& scene) { BuildZoneScene(scene, map); };
}

} // namespace

void AddScenes(SceneDirector& scenes) {
    scenes.Define(0, {"Scene_Login", 1, BuildLoginScene});
    scenes.Define(1, {"Scene_Shelter", 2, BuildShelterScene});
    // Both zone maps are listed twice, once for each edition.
    scenes.Define(2, {"Scene_Encounter_01", 3, ZoneOn(HolyValley(Edition::First))});
    scenes.Define(3, {"Scene_Horde_01", 4, ZoneOn(AbandonedFactory(Edition::First))});
    scenes.Define(4, {"Scene_Encounter_02", 5, ZoneOn(HolyValley(Edition::Second))});
    scenes.Define(5, {"Scene_Horde_02", 6, ZoneOn(AbandonedFactory(Edition::Second))});
}

void AddSceneServices(SceneBuild& scene) {
    AddSoundService(scene.Add("AudioManager"));
    AddMessages(scene);
    AddLoadingScreen(scene);
}

} // namespace kelmar::content

/*
 * Switches scenes in two stages. A Load method first sets up what the next scene relies on, then
 * StartLoad shows the loading screen and starts a routine that loads the scene held back and lets
 * it in through InitScene once it is ready. The routine and InitScene share async, so one load is
 * watched at a time.
 */
#include "common/scenes/scene_loader.h"

#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "zone/game/game_manager.h"

namespace kelmar {

const std::string& SceneLoader::GetSceneName() {
    return TheWorld().Scenes().ActiveName();
}

void SceneLoader::OnCreate() {
    canvasGroup = GetObject().Get<ui::CanvasGroup>();
    ShowHide(true);
}

void SceneLoader::ShowHide(bool state) {
    UIHelper::ShowHide(canvasGroup, state);
}

void SceneLoader::LoadLogin() {
    GameManager::instance->DestroyShelterGlobalInstances();
    StartLoad(Scenes::LOGIN_SCENE);
}

void SceneLoader::LoadShelter() {
    GlobalSettings::isShelter = true;
    GlobalSettings::isMultiplayer = false;
    StartLoad(EnumName(Scenes::Scene::Scene_Shelter));
}

void SceneLoader::LoadSinglePlayer() {
    GlobalSettings::isShelter = false;
    GlobalSettings::isMultiplayer = false;
    StartLoad(EnumName(GlobalSettings::instance->GameMode->Scenes.scene));
}

void SceneLoader::StartLoad(std::string_view level) {
    ShowHide(true);
    // Ends the watcher of an earlier load, which would go on polling the async that the new one
    // overwrites.
    StopAllRoutines();
    StartRoutine(LoadingScreen(std::string(level)));
}

Routine SceneLoader::LoadingScreen(std::string level) {
    async = TheWorld().Scenes().Load(level);
    // Keeps the loaded scene from taking over until the loop below sees the held mark.
    if (async) async->allowActivation = false;
    while (async) {
        if (async->Progress() == SceneLoad::HELD_PROGRESS) InitScene();
        co_await NextFrame();
    }
}

void SceneLoader::InitScene() {
    async->allowActivation = true;
}

} // namespace kelmar

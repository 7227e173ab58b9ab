#pragma once

#include <map>

namespace kelmar {

/// The zone that the player has selected.
class Scenes {
public:
    /// Each is named as its scene is.
    enum class Scene { Scene_Shelter, Scene_Encounter_01, Scene_Encounter_02, Scene_Horde_01, Scene_Horde_02 };

    static constexpr char LOGIN_SCENE[] = "Scene_Login";
    static constexpr int NO_INDEX = -1;

    Scenes() { InitSceneIndex(); }

    void InitSceneIndex() { dicSceneIndex = {{Scene::Scene_Encounter_01, 2}, {Scene::Scene_Horde_01, 3}}; }

    /// The selected scene's build index; `NO_INDEX` for one that cannot be played in a room.
    int GetSceneIndex() const { return dicSceneIndex.contains(scene) ? dicSceneIndex.at(scene) : NO_INDEX; }

    Scene scene = Scene::Scene_Encounter_01;
    std::map<Scene, int> dicSceneIndex;
};

} // namespace kelmar

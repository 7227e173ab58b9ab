#include "content/avatar/avatar.h"
#include "content/maps/shelter_camp.h"
#include "content/nature/environment.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud/hud.h"
#include "content/zone/zone.h"

namespace kelmar::content {

void BuildShelterScene(SceneBuild& scene) {
    AddSceneServices(scene);
    AddEnvironment(scene);
    const ShelterCamp camp = AddShelterCamp(scene);
    AddHud(scene, SHELTER_SIZE);
    AddGameDriver(scene);
    AddRespawnPoint(AddPlayerRespawn(scene.Add("PlayerRespawn")), 0, camp.arrival, camp.heading);
}

} // namespace kelmar::content

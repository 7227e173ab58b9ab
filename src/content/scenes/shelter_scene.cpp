/*
 * Assembles the shelter scene in an order that its parts depend on: the camp comes before the
 * signs and the respawn point that read it, and the HUD before the shelter screens that take it.
 */
#include "content/avatar/avatar.h"
#include "content/maps/shelter_camp.h"
#include "content/nature/environment.h"
#include "content/scenes/scenes.h"
#include "content/screens/friends.h"
#include "content/screens/hud/hud.h"
#include "content/screens/rewards.h"
#include "content/screens/shelter/shelter_screens.h"
#include "content/zone/zone.h"

namespace kelmar::content {

void BuildShelterScene(SceneBuild& scene) {
    AddSceneServices(scene);
    AddEnvironment(scene);
    const ShelterCamp camp = AddShelterCamp(scene);
    UIManager& hud = AddHud(scene, SHELTER_SIZE);
    AddGameDriver(scene);
    AddLobbyAndFriends(scene);
    AddShelterScreens(scene, hud);
    AddRewards(scene);
    AddShelterSigns(scene, camp);
    // Survivors get one point here, in list 0.
    AddRespawnPoint(AddPlayerRespawn(scene.Add("PlayerRespawn")), 0, camp.arrival, camp.heading);
}

} // namespace kelmar::content

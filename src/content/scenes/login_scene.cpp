#include "common/settings/global_settings.h"
#include "content/maps/backdrop.h"
#include "content/maps/shelter_camp.h"
#include "content/nature/weather.h"
#include "content/scenes/scenes.h"
#include "content/screens/settings.h"
#include "content/screens/sign_in.h"
#include "online/adverts/ads_manager.h"
#include "online/backend/backend_manager.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"

namespace kelmar::content {
namespace {

/// Metres, far enough for the woods beyond the fence to fade into the evening.
constexpr EnvironmentManager::FogPresetElement BACKDROP_FOG{30, 220};
/// From the camp's middle: inside the gate, left of the truck, at eye height, looking across the clearing past the fire
/// to the tower, the tent and the woods.
constexpr Vec3 EYE{-2, 1.8f, -12};
constexpr Vec3 LOOK{3, 5, 0};

} // namespace

// The camp at dusk, still, seen from its gate. The cards stand on its left.
void AddBackdrop(SceneBuild& scene) {
    scene.Add("Atmosphere")
        .Add<SceneAtmosphere>(AtmosphereOf(EnvironmentManager::EnvironmentPresetName::PinkSunset, BACKDROP_FOG));
    AddShelterCamp(scene);
    const Vec3 middle = Vec3{SHELTER_SIZE.x, 0, SHELTER_SIZE.y} * 0.5f;
    scene.Add("Main Camera", {middle + EYE, Euler(LOOK)}).SetTag(Camera::MAIN_TAG).Add<Camera>();
}

void BuildLoginScene(SceneBuild& scene) {
    AddSceneServices(scene);
    AddBackdrop(scene);
    AddLanguageAndRegionPanel(scene, AddSettingsWindow(scene));
    scene.Add("GlobalSettings").Add<GlobalSettings>();
    scene.Add("BackendManager").Add<BackendManager>();
    scene.Add("AdsManager").Add<AdsManager>();
    AddSignInScreen(scene);
}

} // namespace kelmar::content

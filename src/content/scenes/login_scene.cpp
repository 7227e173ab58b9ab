#include "common/settings/global_settings.h"
#include "content/scenes/scenes.h"
#include "content/screens/settings.h"
#include "content/screens/sign_in.h"
#include "online/adverts/ads_manager.h"
#include "online/backend/backend_manager.h"

namespace kelmar::content {

void BuildLoginScene(SceneBuild& scene) {
    AddSceneServices(scene);
    AddLanguageAndRegionPanel(scene, AddSettingsWindow(scene));
    scene.Add("GlobalSettings").Add<GlobalSettings>();
    scene.Add("BackendManager").Add<BackendManager>();
    scene.Add("AdsManager").Add<AdsManager>();
    AddSignInScreen(scene);
}

} // namespace kelmar::content

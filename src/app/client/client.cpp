/*
 * Assembles the game's world from the drivers and asks for its first scene. The order of the steps
 * matters: the simulation hooks into the renderer that the presentation provided, and the relay
 * client takes its tokens from the backend. Content follows once the services are there, and the
 * scene comes last.
 */
#include "app/client/client.h"

#include "content/content.h"
#include "content/screens/rewards.h"
#include "platform/animation/animation_system.h"
#include "platform/audio/sound_system.h"
#include "platform/backend/backend.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/relay/relay_client.h"
#include "platform/render/renderer.h"
#include "platform/storage/stored_settings.h"
#include "platform/text/fonts.h"
#include "platform/ui/ui_system.h"
#include "services/adverts/house_advert.h"
#include "services/adverts/house_networks.h"

namespace kelmar {

Client::Client(ClientDrivers drivers) : world(drivers.clock, drivers.seed) {
    // `door` is declared before `world`, so it outlives it; opening has to wait until here, where
    // the world is constructed.
    door.Open(world);
    world.Provide<Tables>(drivers.tables);
    world.Provide<BuildSettings>(drivers.buildSettings);
    world.Provide<Device>(drivers.device);
    world.Provide<StoredSettings>(world, drivers.settingsFile);
    ProvidePresentation(drivers);
    ProvideSimulation(drivers);
    ProvideOnline(drivers);

    content::AddContent(world);
    world.Scenes().Load(0);
}

void Client::ProvidePresentation(const ClientDrivers& drivers) {
    Fonts& fonts = world.Provide<Fonts>();
    Screen& screen = world.Provide<Screen>(drivers.screenSize);
    Input& input = world.Provide<Input>(world, screen);
    // Null without a window kind; the renderer is provided all the same, since the code below and
    // the interface refer to it.
    Window* window = drivers.window ? &world.Provide<Window>(world, screen, input, "KELMAR", *drivers.window) : nullptr;
    Renderer& renderer = world.Provide<Renderer>(world, screen, window);
    world.Provide<ui::UiSystem>(world, screen, input, fonts, &renderer);
    world.Provide<SoundSystem>(world, drivers.usesSpeakers ? SoundCard::OpenSpeakers() : nullptr);
}

void Client::ProvideSimulation(const ClientDrivers& drivers) {
    const Physics& physics = world.Provide<Physics>(world);
    world.Provide<Navigation>(world, drivers.navigation);
    world.Provide<AnimationSystem>(world);
    // The renderer is older than the physics, so it gets its ground search afterwards, as a
    // function. The ray goes straight down from `from`, and the result is the point hit with the
    // surface's normal, or nothing within `reach`. The captured physics belongs to the world.
    world.Use<Renderer>().findGround = [&physics](Vec3 from, float reach) -> std::optional<Ray> {
        const std::optional<RayHit> hit = physics.Raycast({from, -UP}, reach, ALL_LAYERS, Among::Scenery);
        return hit ? std::optional(Ray{hit->point, hit->normal}) : std::nullopt;
    };
}

// Takes the drivers as non-const because both transports are moved out of them; they are null
// afterwards.
void Client::ProvideOnline(ClientDrivers& drivers) {
    const BuildSettings& build = drivers.buildSettings;
    Backend& backend = world.Provide<Backend>(world, std::move(drivers.backend), build.titleId);
    world.Provide<RelayClient>(world, std::move(drivers.relay), TokensFrom(backend), build.relayVersion);
    // Both networks share this one advert.
    services::HouseAdvert& advert = world.Provide<services::HouseAdvert>(world, content::HOUSE_ADVERT_CARD);
    world.ProvideAs<AdwellNetwork>(std::make_shared<services::HouseAdwellNetwork>(advert));
    world.ProvideAs<VideoAdsNetwork>(std::make_shared<services::HouseVideoNetwork>(advert));
}

} // namespace kelmar

/*
 * Opens the game's pages on request. The handlers read the address from the build settings at the
 * press and keep nothing, and being static they also work without a SocialMedia component.
 */
#include "common/tools/social_media.h"

#include "platform/core/build_settings.h"
#include "platform/core/door.h"
#include "platform/storage/device.h"

namespace kelmar {

void SocialMediaLinks::OpenLinkFacebook() {
    Use<Device>().OpenLink(Use<BuildSettings>().links.facebook);
}

void SocialMediaLinks::OpenLinkInstagram() {
    Use<Device>().OpenLink(Use<BuildSettings>().links.instagram);
}

void SocialMediaLinks::OpenLinkYoutube() {
    Use<Device>().OpenLink(Use<BuildSettings>().links.youtube);
}

void SocialMediaLinks::OpenLinkDiscord() {
    Use<Device>().OpenLink(Use<BuildSettings>().links.discord);
}

// Needs all four buttons to be assigned, since none is tested before use.
void SocialMedia::OnCreate() {
    facebookButton->onClick.Subscribe(this, &SocialMediaLinks::OpenLinkFacebook);
    instagramButton->onClick.Subscribe(this, &SocialMediaLinks::OpenLinkInstagram);
    youtubeButton->onClick.Subscribe(this, &SocialMediaLinks::OpenLinkYoutube);
    discordButton->onClick.Subscribe(this, &SocialMediaLinks::OpenLinkDiscord);
}

} // namespace kelmar

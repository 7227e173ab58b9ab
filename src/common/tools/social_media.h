#pragma once

#include "platform/ui/button.h"

namespace kelmar {

/// The game's pages, opened in the browser. The addresses are build settings.
struct SocialMediaLinks {
    static void OpenLinkFacebook();
    static void OpenLinkInstagram();
    static void OpenLinkYoutube();
    static void OpenLinkDiscord();
};

class SocialMedia final : public Component {
public:
    void OnCreate() override;

    Ref<ui::Button> facebookButton;
    Ref<ui::Button> instagramButton;
    Ref<ui::Button> youtubeButton;
    Ref<ui::Button> discordButton;
};

} // namespace kelmar

#pragma once

#include <string>

#include "common/widgets/show_hide.h"
#include "platform/ui/canvas.h"

namespace kelmar {

class SceneLoad;

/// Changes the scene behind the loading screen, which is on its own object. Every scene opens behind that screen and
/// hides it when it is ready.
class SceneLoader final : public Component, public IShowHide {
public:
    static const std::string& GetSceneName();

    void OnCreate() override;
    void ShowHide(bool state) override;

    void LoadLogin();
    void LoadShelter();
    /// The selected zone, without the relay.
    void LoadSinglePlayer();

    Ref<ui::CanvasGroup> canvasGroup;

private:
    void StartLoad(std::string_view level);
    Routine LoadingScreen(std::string level);
    void InitScene();

    Ref<SceneLoad> async;
};

} // namespace kelmar

#pragma once

#include <memory>

#include "platform/core/object.h"
#include "zone/game/game_mode.h"

namespace kelmar {

class Controls;
class Global;
class Graphics;
class Languages;
class Multiplayer;

/// Builds the settings models at the start and holds them for the whole run. A later copy stays inert.
class GlobalSettings final : public Component {
public:
    static inline Ref<GlobalSettings> instance;
    // Set before the scene that they describe is loaded, and never both true.
    static inline bool isShelter = true;
    static inline bool isMultiplayer = false;

    GlobalSettings();
    ~GlobalSettings() override;

    void OnCreate() override;

    std::unique_ptr<kelmar::Global> Global;
    std::unique_ptr<kelmar::Languages> Languages;
    std::unique_ptr<kelmar::Controls> Controls;
    std::unique_ptr<kelmar::Graphics> Graphics;
    std::unique_ptr<kelmar::GameMode> GameMode;
    std::unique_ptr<kelmar::Multiplayer> Multiplayer;

private:
    void Init();
};

} // namespace kelmar

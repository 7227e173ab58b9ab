/*
 * Creates the settings models once, in the first component to wake, and keeps that component's
 * object across scene changes so that they outlive the scene.
 */
#include "common/settings/global_settings.h"

#include "common/language/languages.h"
#include "common/settings/global.h"
#include "online/lobby/multiplayer.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/graphics.h"

namespace kelmar {

// Defined here because the header only declares most of the models' types, and unique_ptr needs a
// complete type to delete what it holds.
GlobalSettings::GlobalSettings() = default;

GlobalSettings::~GlobalSettings() = default;

void GlobalSettings::OnCreate() {
    if (instance) return;
    instance = this;
    GetObject().KeepAcrossScenes();
    Init();
}

void GlobalSettings::Init() {
    // Qualified, since the bare name means the member inside this class.
    Global = std::make_unique<kelmar::Global>();
    Languages = std::make_unique<kelmar::Languages>();
    Controls = std::make_unique<kelmar::Controls>();
    Graphics = std::make_unique<kelmar::Graphics>();
    GameMode = std::make_unique<kelmar::GameMode>();
    Multiplayer = std::make_unique<kelmar::Multiplayer>();
}

} // namespace kelmar

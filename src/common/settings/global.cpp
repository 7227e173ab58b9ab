/*
 * Remembers in the stored settings whether the first start is over. The constructor loads the flag
 * before testing it, because the field's own 0 would make each start look like the first.
 */
#include "common/settings/global.h"

#include "common/widgets/converter.h"
#include "platform/core/door.h"
#include "platform/storage/stored_settings.h"
#include "shelter/settings/settings_menu_state_manager.h"

namespace kelmar {

Global::Global() {
    LoadState();
    CheckFirstTime();
}

void Global::CheckFirstTime() {
    if (Converter::IntToBool(isFirstInitializationComplete)) return;
    if (const Ref<SettingsMenuStateManager> window = Find<SettingsMenuStateManager>())
        window->OnLanguageRegionOpenButtonClicked();
    isFirstInitializationComplete = Converter::BoolToInt(true);
    SaveState();
}

void Global::LoadState() {
    // A device with nothing stored gives 0, which CheckFirstTime takes as a first start.
    isFirstInitializationComplete = Use<StoredSettings>().GetInt(FIRST_INITIALIZATION_COMPLETE, 0);
}

void Global::SaveState() const {
    Use<StoredSettings>().SetInt(FIRST_INITIALIZATION_COMPLETE, isFirstInitializationComplete);
}

} // namespace kelmar

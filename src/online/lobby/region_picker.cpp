/*
 * Shows the selected region in the drop-down at the start, then hands later choices to
 * Multiplayer::SetRegion.
 */
#include "online/lobby/region_picker.h"

#include "common/settings/global_settings.h"
#include "online/lobby/multiplayer.h"
#include "platform/ui/dropdown.h"

namespace kelmar {

void RegionPicker::OnFirstFrame() {
    ui::Dropdown& dropdown = *GetObject().Get<ui::Dropdown>();
    Multiplayer& settings = *GlobalSettings::instance->Multiplayer;
    // Region keys double as option indexes, so in a list of five the keys 998 and 999 select
    // nothing.
    for (const auto& [key, code] : settings.dicRegion)
        if (code == settings.selectedRegion && key < std::ssize(dropdown.Options())) dropdown.SetValue(key);
    dropdown.onValueChanged.Subscribe(this, [&settings](int key) { settings.SetRegion(key); });
}

} // namespace kelmar

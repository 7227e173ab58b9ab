/*
 * Keeps the chosen relay region in step with the stored settings, and shows the message about a
 * lost connection once per loss.
 */
#include "online/lobby/multiplayer.h"

#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/widgets/colors.h"
#include "platform/core/door.h"
#include "platform/storage/stored_settings.h"

namespace kelmar {

void Multiplayer::SetRegion(int key) {
    if (!dicRegion.contains(key)) return;
    selectedRegion = dicRegion.at(key);
    SaveState();
}

bool Multiplayer::IsConnectionLost() {
    constexpr float TEXT_WIDTH = 280;
    // RelayRoom clears the flag on a loss. The exchange sets it again at once, so a second call
    // shows nothing and returns false.
    if (std::exchange(isConnectionLostMessageShowed, true)) return false;
    GlobalMessages::instance->DisplayMessageDialog(Languages::Language->Connection_lost, Colors::neutralBackground,
                                                   TEXT_WIDTH, true);
    return true;
}

void Multiplayer::LoadState() {
    selectedRegion = Use<StoredSettings>().GetString(SELECTED_REGION, dicRegion.at(SOUTH_AMERICA));
}

void Multiplayer::SaveState() const {
    Use<StoredSettings>().SetString(SELECTED_REGION, selectedRegion);
}

} // namespace kelmar

/*
 * Writes the player's name, balances and level to the top bar on the first frame and again
 * whenever the player data changes. The texts come from the backend's `PlayerData`, the level from
 * the `LevelWindow` found among the children.
 */
#include "online/levels/user_info.h"

#include "online/backend/backend_manager.h"
#include "online/levels/level_window.h"

namespace kelmar {

void UserInfo::OnCreate() {
    levelWindow = GetObject().GetInChildren<LevelWindow>();
    BackendManager::OnPlayerDataChanges.Subscribe(this, &UserInfo::UpdateUserInfo);
}

void UserInfo::UpdateUserInfo() {
    if (!BackendManager::instance) {
        // The texts are cleared so that no placeholder stays visible.
        for (const Ref<ui::Text>& text : {playerNicknameText, kelmarCoinsText, kelmarPointsText, fuelText})
            if (text) text->SetText({});
        return;
    }
    const PlayerData& player = BackendManager::instance->PlayerData;
    playerNicknameText->SetText(Literal(player.nickname));
    kelmarCoinsText->SetText(std::to_string(player.kelmarCoins));
    kelmarPointsText->SetText(std::to_string(player.kelmarPoints));
    if (fuelText) fuelText->SetText(std::to_string(player.shelterStashLoot.fuel));
    levelWindow->SetLevel();
}

} // namespace kelmar

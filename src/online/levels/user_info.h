#pragma once

#include "platform/ui/text.h"

namespace kelmar {

class LevelWindow;

/// The shelter's top bar: the player's name, balances and level. It follows the player data, the level too, which
/// may rise after the shelter has started when a game's experience is stored late. Create it after the game driver,
/// whose `Level` must hear of a change first. Without a backend client its texts are empty.
class UserInfo final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateUserInfo(); }

    void UpdateUserInfo();

    Ref<ui::Text> kelmarCoinsText, kelmarPointsText, playerNicknameText;
    /// Optional.
    Ref<ui::Text> fuelText;

private:
    Ref<LevelWindow> levelWindow;
};

} // namespace kelmar

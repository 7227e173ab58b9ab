#pragma once

#include "platform/ui/text.h"

namespace kelmar {

class LevelWindow;

/// The shelter's top bar: the player's name, balances and level. It follows the player data. Create it after the
/// game driver, whose `Level` must hear of a change first.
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

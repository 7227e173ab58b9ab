#pragma once

#include "platform/ui/widgets.h"

namespace kelmar {

/// One day of the daily-reward panel.
class DailyRewardButton final : public Component {
public:
    void OnCreate() override;

    /// Only the button of `claimDay` can be pressed; the days before it show as claimed. `color` is one of `Colors`.
    void Init(int day, Asset<ui::Sprite> icon, int quantity, std::string_view text, int claimDay,
              std::string_view color);

    Ref<ui::Button> button;
    Ref<ui::Text> dayNumberText, rewardQuantityText, rewardText;
    Ref<ui::Image> rewardIcon;
    Ref<Object> availableOverlay, claimedOverlay;

private:
    void OnDailyRewardButtonClick() const;

    int rewardNumber = 0;
};

} // namespace kelmar

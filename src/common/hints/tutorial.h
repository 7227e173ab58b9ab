#pragma once

#include "platform/core/object.h"

namespace kelmar {

class Animator;

/// The shelter's first-time hints. Each is shown once on a device; the stored settings say which were.
class Tutorial final : public Component {
public:
    static constexpr char FIRST_TIME_SHELTER[] = "First Time Shelter";
    static constexpr char FIRST_TIME_MENU_INFECTED_ZONE[] = "First Time Menu Infected Zone";
    static constexpr char FIRST_TIME_MENU_EQUIPMENT[] = "First Time Menu Equipment";
    static constexpr char FIRST_TIME_MENU_TRADER[] = "First Time Menu Trader";
    static constexpr char FIRST_TIME_MENU_COSMETICS[] = "First time Menu Cosmetics";

    static inline Ref<Tutorial> instance;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    void ShowFirstTimeShelter();
    /// Also stops the pulse.
    void ShowFirstTimeMenuInfectedZone();
    static void ShowFirstTimeMenuEquipment();
    static void ShowFirstTimeMenuTrader();
    static void ShowFirstTimeMenuCosmetics();

    /// The welcome is open, or will be on the first frame. A daily reward waits for its button.
    bool IsWelcoming() const;

    /// Scales the button that opens the shelter menu; disabled at first.
    Ref<Animator> shelterButtonAnimator;

private:
    void TutorialActionShelter();
    void ShowDailyRewardAction();
    void ShelterButtonAnimationState(bool state);

    bool isWelcomeOpen = false;
};

} // namespace kelmar

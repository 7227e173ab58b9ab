#pragma once

#include <string>

#include "common/widgets/show_hide.h"
#include "platform/core/object.h"
#include "platform/ui/sprite.h"

namespace kelmar {

class LevelWindow;
class LootSummaryWindow;
class Unlocks;

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// What the last game brought, shown once on the return to the shelter. Its object has a canvas group.
class GameSummary final : public Component, public IShowHide {
public:
    struct LootExperience {
        /// A contents string of what was stored; empty for a dead player.
        std::string loot;
        int experience = 0;
    };

    static constexpr int NO_DATA = -1;

    // Written at the end of a game, and reset once they have been shown.
    static inline bool isGamePlayed = false;
    /// A contents string.
    static inline std::string lastLoot;
    static inline int lastExperience = 0;
    /// The stored experience without this game's, by which the summary can tell that the backend has answered.
    static inline int experienceBefore = NO_DATA;
    static inline bool aliveAndBack = false;
    static inline std::string encounterDuration = "00:00";
    /// Per cent.
    static inline float accuracy = 0;
    static inline int playersKilled = 0;
    static inline int zombiesKilled = 0;
    static inline int headShots = 0;
    static inline int hordeLevelReached = 0;

    static void Reset();

    void OnCreate() override;
    void ShowHide(bool state) override;

    /// After a moment, shows the last game, if one was played.
    Routine Init();
    void DelayInit() { StartRoutine(Init()); }
    /// A development aid: plays the gain of one level.
    Routine TestSimulation();

    void SetExpeditionModeSummary();
    void SetHordeModeSummary();
    void SimulateLevelUp(int level);
    void OnCloseButtonClicked();

    Ref<LevelWindow> levelWindow;
    Ref<Unlocks> unlocks;
    Ref<LootSummaryWindow> lootSummaryWindow;
    Ref<ui::Text> arrivalStatusText, hordeResultText;
    /// The banner of a new level. Its picture has an animator.
    Ref<Object> levelUpContainer;
    Ref<ui::Image> levelUpImage;
    Ref<ui::Text> levelUpText;
    Ref<ui::Button> CloseButton;

private:
    static bool IsExperienceStored();
    void SetLevelUpSimulation(const Asset<ui::Sprite>& sprite, std::string_view text);

    RoutineHandle bannerTimer;
};

} // namespace kelmar

#pragma once

#include "platform/ui/widgets.h"

namespace kelmar {

/// Shows the player's level and the way to the next, and can play a gain of experience. Its object has a canvas group.
class LevelWindow final : public Component {
public:
    /// The badge that is worn at a shown level; null below 1.
    static Asset<ui::Sprite> GetLevelSprite(int shownLevel);

    /// Shows the scene's `Level` as it is.
    void SetLevel();
    /// Starts from where the player stood before the gain, which the scene's `Level` already includes.
    void SimulateLevel(int gainedExperience);
    void OnGameSummaryClosed();

    /// 0..1.
    void SetExperience(float progress) { progressSlider->SetValue(progress); }
    /// As shown, from 1.
    int GetLevelNumber() const { return shownLevel; }

    /// With the new shown level, each time that the gain fills the bar.
    Event<int> OnLevelUpSimulation;
    /// A while after a gain that reached a new level.
    Event<> OnUnlocks;

    /// Optional.
    Ref<ui::Image> levelImage;
    Ref<ui::Text> currentLevelText, nextLevelText;
    /// Optional; its object has a canvas group.
    Ref<ui::Text> experienceObtainedText;
    /// What was held before a gain, and what the gain has come to.
    Ref<ui::Slider> progressSlider, newProgressSlider;
    /// Shown in place of the window at the last level.
    Ref<Object> maxLevelContent;

private:
    /// Returns false for the last level, which has nothing to fill.
    bool ShowLevel(int level);
    void SetLevelNumber(int level);
    void ShowFinalLevel();
    void LetGainStandOut(bool state);
    Routine Transition(int from, int gain);

    int shownLevel = 1;
};

} // namespace kelmar

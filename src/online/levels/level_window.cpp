/*
 * Shows a level with its badge and progress bar, either as it stands or as a replayed gain.
 * `SetLevel` reads the scene's `Level`; `SimulateLevel` goes back by the gain and lets
 * `Transition` fill the bar over several frames. Both pass through `ShowLevel`, which stops them
 * at the last level. Levels count from 0 inside and are shown one higher.
 */
#include "online/levels/level_window.h"

#include "common/widgets/ui_helper.h"
#include "online/levels/level.h"
#include "platform/core/door.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

/// The shown levels at which a new badge is worn, from the highest down.
constexpr int BADGE_LEVELS[] = {100, 50, 40, 30, 20, 10, 5, 1};
constexpr float FILL_SECONDS = 5;
constexpr float UNLOCKS_DELAY = 3;

} // namespace

Asset<ui::Sprite> LevelWindow::GetLevelSprite(int shownLevel) {
    // Relies on the table running downwards: the first entry not above the level wins, so 37 gets
    // the badge of 30.
    for (const int first : BADGE_LEVELS)
        if (first <= shownLevel) return Load<ui::Sprite>(fmt::format("LevelSprites/{}_level_icon", first));
    return nullptr;
}

void LevelWindow::SetLevel() {
    const Level& level = *GameManager::Level;
    if (ShowLevel(level.GetLevelNumber())) SetExperience(level.GetExperienceNormalized());
}

void LevelWindow::SimulateLevel(int gainedExperience) {
    // A gain larger than the stored experience starts from 0 instead of a negative total.
    const int before = std::max(GameManager::Level->GetExperience() - gainedExperience, 0);
    // A player who was already at the last level gets no animation, and so no `OnUnlocks` either.
    if (!ShowLevel(Level::GetLevelByExperience(before))) return;
    if (experienceObtainedText) experienceObtainedText->SetText(fmt::format("+ {} XP", gainedExperience));
    StartRoutine(Transition(before, gainedExperience));
}

void LevelWindow::OnGameSummaryClosed() {
    LetGainStandOut(false);
}

bool LevelWindow::ShowLevel(int level) {
    maxLevelContent->SetActive(false);
    LetGainStandOut(true);
    if (level >= Level::maxLevel) {
        ShowFinalLevel();
        return false;
    }
    SetLevelNumber(level);
    return true;
}

void LevelWindow::SetLevelNumber(int level) {
    shownLevel = level + 1;
    currentLevelText->SetText(std::to_string(shownLevel));
    nextLevelText->SetText(std::to_string(shownLevel + 1));
    if (!levelImage) return;
    // Without a sprite the image keeps the badge it had.
    if (Asset<ui::Sprite> badge = GetLevelSprite(shownLevel)) levelImage->sprite = std::move(badge);
}

void LevelWindow::ShowFinalLevel() {
    Log::Info("Final level reached");
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), false);
    maxLevelContent->SetActive(true);
}

void LevelWindow::LetGainStandOut(bool state) {
    if (experienceObtainedText)
        experienceObtainedText->GetObject().Get<ui::CanvasGroup>()->SetIgnoresParentGroups(state);
}

// A level spans 4000 points. From 3900 with a gain of 4200, the bar fills at 4000 and at 8000,
// raises the event with 2 and then 3, and stops at 8100, which is 0.025 through the next level.
Routine LevelWindow::Transition(int from, int gain) {
    const int startLevel = Level::GetLevelByExperience(from);
    const float speed = static_cast<float>(gain) / FILL_SECONDS;
    const int end = from + gain;
    int level = startLevel;
    SetExperience(Level::ProgressThrough(level, from));

    // Captures `level` by reference, so each check uses the level just reached. At the last level
    // it is false, which lets the loop end.
    const auto fillsTheBar = [&](int points) {
        return level < Level::maxLevel && points >= Level::GetExperienceTargetByLevel(level);
    };
    // One level a frame, so a large gain may have levels left to announce when its points are all counted.
    for (int points = from; points < end || fillsTheBar(points);) {
        // At least one point a frame, since a small gain would round down to 0 and never finish.
        // The step is also capped so that `points` stops exactly at `end`.
        points += std::min(std::max(static_cast<int>(speed * Time::Delta()), 1), end - points);
        if (fillsTheBar(points)) {
            ++level;
            OnLevelUpSimulation.Raise(level + 1);
            SetLevelNumber(level);
            // Nothing in the new level was held before the gain, so the bar for the old experience
            // starts empty.
            SetExperience(0);
            if (level == Level::maxLevel) ShowFinalLevel();
        }
        newProgressSlider->SetValue(Level::ProgressThrough(level, points));
        co_await NextFrame();
    }
    if (level == startLevel) co_return;
    co_await Seconds(UNLOCKS_DELAY);
    OnUnlocks.Raise();
}

} // namespace kelmar

/*
 * Presents the outcome of the last game after the return to the shelter. The end of a game leaves
 * its figures in static fields, and Init waits for the stored experience to change before it opens
 * the window. The level window then plays the gain and reports a reached level back through an
 * event, while either the horde or the expedition page is filled from the same fields. Init has to
 * run to its end before the next game writes its figures, because it clears them last.
 */
#include "zone/summary/game_summary.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/widgets/ui_helper.h"
#include "online/levels/level.h"
#include "online/levels/level_window.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "shelter/menu/shelter_menu_selector.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/hud/minimap.h"
#include "zone/summary/loot_summary_window.h"
#include "zone/summary/unlocks.h"

namespace kelmar {
namespace {

constexpr float OPENING_DELAY = 1.8f;
/// Longer than the backend takes to give up the requests that end a game.
constexpr float ANSWER_PATIENCE = 10;
constexpr float TEST_DELAY = 2;
constexpr float BANNER_SECONDS = 3;

} // namespace

// Touches static fields only, so it needs no summary object. With isGamePlayed false again,
// another Init returns after its opening delay and the same game is not shown twice.
void GameSummary::Reset() {
    isGamePlayed = false;
    lastLoot.clear();
    lastExperience = 0;
    experienceBefore = NO_DATA;
    aliveAndBack = false;
    encounterDuration = "00:00";
    accuracy = 0;
    playersKilled = 0;
    zombiesKilled = 0;
    headShots = 0;
    hordeLevelReached = 0;
}

void GameSummary::OnCreate() {
    levelWindow->OnLevelUpSimulation.Subscribe(this, &GameSummary::SimulateLevelUp);
    levelWindow->OnUnlocks.Subscribe(unlocks.Get(), &Unlocks::Init);
    CloseButton->onClick.Subscribe(this, &GameSummary::OnCloseButtonClicked);
    ShowHide(false);
}

void GameSummary::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
}

// Looks for a change, not for an expected sum: with 300 before and 50 gained, a reading other than
// 300 counts as the answer. A game that brought no experience has nothing to wait for.
bool GameSummary::IsExperienceStored() {
    return lastExperience == 0 || GameManager::Level->GetExperience() != experienceBefore;
}

Routine GameSummary::Init() {
    // Read at once, since opening the menu resets the mode.
    const bool wasHorde = IsHordeGame();
    co_await Seconds(OPENING_DELAY);
    if (!isGamePlayed) co_return;
    // Polls once a frame and gives up after about ten seconds, so a missing answer delays the
    // summary but cannot keep it closed.
    for (float waited = 0; waited < ANSWER_PATIENCE && !IsExperienceStored(); waited += Time::Delta())
        co_await NextFrame();

    ShowHide(true);
    Find<Minimap>()->ShowHideMinimapButton(false);
    // Asked again because the loop may have ended by running out of time. In that case the level
    // window gets 0, and no gain is played that the stored experience does not confirm.
    levelWindow->SimulateLevel(IsExperienceStored() ? lastExperience : 0);
    if (wasHorde)
        SetHordeModeSummary();
    else
        SetExpeditionModeSummary();
    // Must come last, since both pages read the static fields.
    Reset();
}

Routine GameSummary::TestSimulation() {
    co_await Seconds(TEST_DELAY);
    ShowHide(true);
    levelWindow->SimulateLevel(Level::EXPERIENCE_PER_LEVEL);
}

void GameSummary::SetExpeditionModeSummary() {
    const MultiLanguageStrings& language = *Languages::Language;
    lootSummaryWindow->Init();
    arrivalStatusText->GetObject().SetActive(true);
    hordeResultText->GetObject().SetActive(false);
    arrivalStatusText->SetText((aliveAndBack ? language.SafeReturn : language.YouDied) + "!");
    // The loot window was hidden by its Init above, so after a death it simply stays hidden.
    if (aliveAndBack) lootSummaryWindow->ShowLoot(lastLoot);
    AudioManager::instance->PlaySfxUI(aliveAndBack ? AudioManager::HINT_SUCCESFUL_GAME
                                                   : AudioManager::HINT_FAILED_GAME);
}

void GameSummary::SetHordeModeSummary() {
    const MultiLanguageStrings& language = *Languages::Language;
    lootSummaryWindow->ShowHide(false);
    arrivalStatusText->GetObject().SetActive(false);
    hordeResultText->GetObject().SetActive(true);
    hordeResultText->SetText(fmt::format("{}:  {}\n\n{}:  {}\n\n{}:  {}\n{}:  {}\n\n{}:  {:.1f} %", language.GameTime,
                                         encounterDuration, language.HordeLevelReached, hordeLevelReached,
                                         language.InfectedKilled, zombiesKilled, language.HeadShots, headShots,
                                         language.Accuracy, accuracy));
    AudioManager::instance->PlaySfxUI(AudioManager::HINT_SUCCESFUL_GAME);
}

void GameSummary::SimulateLevelUp(int level) {
    SetLevelUpSimulation(LevelWindow::GetLevelSprite(level), fmt::format("LV {}", level));
    levelUpContainer->SetActive(true);
    AudioManager::instance->PlaySfxUI(AudioManager::LEVEL_UP);
    // Without this the timer of an earlier level would also hide the new banner: for two levels
    // one second apart, the second would show for two seconds instead of three.
    bannerTimer.Stop();
    bannerTimer = After(BANNER_SECONDS, [this] { levelUpContainer->SetActive(false); });
}

void GameSummary::SetLevelUpSimulation(const Asset<ui::Sprite>& sprite, std::string_view text) {
    levelUpText->SetText(text);
    levelUpImage->GetObject().Get<Animator>()->Rebind();
    // A level without a sprite of its own keeps the picture that was there before.
    if (sprite) levelUpImage->sprite = sprite;
}

void GameSummary::OnCloseButtonClicked() {
    ShowHide(false);
    levelWindow->OnGameSummaryClosed();
    // Init hid this button. It returns only if the shelter menu is not open at the moment of
    // closing.
    Find<Minimap>()->ShowHideMinimapButton(!ShelterMenuSelector::isShelterMenuOpen);
}

} // namespace kelmar

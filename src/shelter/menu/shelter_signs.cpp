/*
 * Fills the shelter's signs with the developer's message and the player's totals. The message is
 * shown once, on the first frame, and the smoke marks one that differs from the last message
 * stored. The totals are written then too, and again at each change of the player data.
 */
#include "shelter/menu/shelter_signs.h"

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"
#include "platform/render/world_text.h"
#include "platform/storage/stored_settings.h"

namespace kelmar {

void ShelterSigns::OnCreate() {
    BackendManager::OnPlayerDataChanges.Subscribe(this, &ShelterSigns::DisplayPlayerStats);
    colorSmoke->SetActive(false);
}

void ShelterSigns::OnFirstFrame() {
    DisplayDeveloperMessage();
    DisplayPlayerStats();
}

void ShelterSigns::DisplayDeveloperMessage() {
    const auto& liveData = BackendManager::instance->liveData;
    // Without live data the message sign keeps its text and the smoke stays off.
    if (!liveData) return;
    developerMessageText->SetText(liveData->liveNotes);
    if (IsDeveloperMessageNew(liveData->liveNotes)) colorSmoke->SetActive(true);
}

// The question also stores the answer, so asking twice about one message gives true and then
// false. An empty message is not stored: after "A", an empty one and "A" again, the last still
// counts as known.
bool ShelterSigns::IsDeveloperMessageNew(const std::string& message) {
    StoredSettings& store = Use<StoredSettings>();
    if (message.empty() || message == store.GetString(LAST_DEVELOPER_MESSAGE)) return false;
    store.SetString(LAST_DEVELOPER_MESSAGE, message);
    return true;
}

void ShelterSigns::DisplayPlayerStats() {
    const PlayerStatistics& totals = BackendManager::instance->PlayerData.playerStatistics;
    const MultiLanguageStrings& language = *Languages::Language;
    // The accuracy is a fraction and is shown as a percentage with one decimal: 0.256 reads "25.6
    // %".
    playerStatsText->SetText(fmt::format("{}:  {}\n\n{}:  {}\n{}:  {}\n{}:  {:.1f} %\n\n{}:  {}\n{}:  {}",
                                         language.ExperiencePoints, totals.playerExperience, language.PlayersKilled,
                                         totals.playersKilled, language.InfectedKilled, totals.zombiesKilled,
                                         language.Accuracy, totals.GetAccuracy() * 100, language.TotalExpeditions,
                                         totals.totalEncounters, language.SafeReturns, totals.safeReturns));
}

} // namespace kelmar

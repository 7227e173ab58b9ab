/*
 * Restores the stored language on construction and swaps the shared text table when the choice
 * changes. Labels already on screen follow only when `UpdateUI` is called after `SetLanguage`.
 */
#include "common/language/languages.h"

#include "common/language/multi_language.h"
#include "platform/core/door.h"
#include "platform/core/tables.h"
#include "platform/storage/stored_settings.h"

namespace kelmar {

Languages::Languages() {
    LoadState();
}

void Languages::SetLanguage(int index) {
    const bool isLanguage = index >= 0 && index < COUNT;
    // The table is built before anything is assigned: if reading it throws, the old table and
    // index stay.
    if (isLanguage || !Language)
        Language = std::make_shared<MultiLanguageStrings>(Use<Tables>(), isLanguage ? index : ENGLISH);
    languageIndex = index;
    SaveState();
}

void Languages::UpdateUI() const {
    for (const Ref<MultiLanguage>& label : FindAll<MultiLanguage>(Search::IncludeInactive)) label->ChangeLanguage();
}

void Languages::LoadState() {
    SetLanguage(Use<StoredSettings>().GetInt(LANGUAGE_INDEX, ENGLISH));
}

void Languages::SaveState() const {
    Use<StoredSettings>().SetInt(LANGUAGE_INDEX, languageIndex);
}

} // namespace kelmar

/*
 * Lets the player pick a language by button, where a button's position in the list is its language
 * index. A click switches the language, updates the labels and then marks the button.
 */
#include "shelter/settings/language_panel.h"

#include "common/language/languages.h"
#include "common/settings/global_settings.h"

namespace kelmar {

// The list must hold at least Languages::COUNT buttons, since the loop indexes it without
// checking.
void LanguagePanel::OnCreate() {
    languageSelectorBase.emplace(languageButtons, false, false);
    for (int index = 0; index < Languages::COUNT; ++index)
        languageButtons[index]->onClick.Subscribe(this, [this, index] {
            SetLanguageDropdown(index);
            languageSelectorBase->Select(languageButtons[index]);
        });
}

void LanguagePanel::OnFirstFrame() {
    const int index = GlobalSettings::instance->Languages->GetLanguage();
    // An index outside the list leaves no button marked.
    if (index >= 0 && index < Languages::COUNT) languageSelectorBase->Select(languageButtons[index]);
}

void LanguagePanel::SetLanguageDropdown(int index) {
    Languages& languages = *GlobalSettings::instance->Languages;
    languages.SetLanguage(index);
    languages.UpdateUI();
}

} // namespace kelmar

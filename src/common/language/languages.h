#pragma once

#include <memory>

#include "common/language/multi_language_strings.h"

namespace kelmar {

/// The player's choice of language, kept in the stored settings.
class Languages {
public:
    static constexpr int ENGLISH = 0;
    static constexpr int SPANISH = 1;
    static constexpr int ITALIAN = 2;
    static constexpr int PORTUGUESE = 3;
    static constexpr int PORTUGUESE_BRAZIL = 4;
    static constexpr int FRENCH = 5;
    static constexpr int GERMAN = 6;
    static constexpr int RUSSIAN = 7;
    static constexpr int COUNT = 8;

    static constexpr char LANGUAGE_INDEX[] = "Language Index";

    /// The current table; there is one from the moment a `Languages` is built. It is replaced, never changed.
    static inline std::shared_ptr<const MultiLanguageStrings> Language;

    Languages();

    /// An index that is no language is stored all the same, and the current table stays (English if there is none).
    void SetLanguage(int index);
    int GetLanguage() const { return languageIndex; }
    /// Refreshes every `MultiLanguage` label, inactive ones too. Texts set by code change when they are next set.
    void UpdateUI() const;

    void LoadState();
    void SaveState() const;

private:
    int languageIndex = ENGLISH;
};

} // namespace kelmar

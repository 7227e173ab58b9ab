#pragma once

#include <optional>

#include "common/widgets/selectors.h"

namespace kelmar {

/// One button for each language.
class LanguagePanel final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Switches the language and the fixed labels.
    static void SetLanguageDropdown(int index);

    /// By language index.
    std::vector<Ref<ui::Button>> languageButtons;

private:
    std::optional<TabSelectorBase> languageSelectorBase;
};

} // namespace kelmar

#pragma once

#include <array>
#include <string>

#include "platform/core/object.h"

namespace kelmar {

/// Keeps the text label of its own object in the current language.
class MultiLanguage final : public Component {
public:
    /// English, Spanish, Italian, Portuguese, Brazilian Portuguese, French, German, Russian.
    using Texts = std::array<std::string, 8>;

    explicit MultiLanguage(Texts translations) : texts(std::move(translations)) {}

    /// Sets nothing when the object has no label, or before there is a current language.
    void ChangeLanguage();

    void OnFirstFrame() override { ChangeLanguage(); }

    Texts texts;
};

} // namespace kelmar

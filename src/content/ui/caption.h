#pragma once

#include <optional>
#include <string>

#include "common/language/multi_language.h"

namespace kelmar::ui {
class Text;
}

namespace kelmar::content {

/// What a label says: one text for every language (a name, a number, or nothing until the game sets it), or eight
/// translations that follow the chosen language.
class Caption {
public:
    Caption(const char* text = "") : plain(text) {}
    Caption(std::string text) : plain(std::move(text)) {}
    Caption(const char* english, const char* spanish, const char* italian, const char* portuguese,
            const char* brazilian, const char* french, const char* german, const char* russian)
        : plain(english), translations({english, spanish, italian, portuguese, brazilian, french, german, russian}) {}

    void ShowOn(ui::Text& label) const;

private:
    std::string plain;
    std::optional<MultiLanguage::Texts> translations;
};

} // namespace kelmar::content

#pragma once

#include <string>

#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace kelmar::ui {

/// A label. Its text is UTF-8 with the tags of `ParseRichText`; pass a player's words through `Literal`.
class Text final : public Graphic {
public:
    TextStyle style;
    /// A dark copy just below the letters, for text that stands on the scene.
    bool hasShadow = false;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    /// As a reader sees it: without tags, and upper-cased if the style says so.
    std::string ShownText() const;

    /// Kept until the text, the style or the size changes.
    const TextLayout& LayoutIn(Vec2 size);

    void Paint(Painter& painter, Vec2 size) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    /// Whatever has been worked out from the text in one style.
    struct Cache {
        TextStyle style;
        std::optional<float> width;
        /// A width, and the height that the text needs in it.
        std::optional<Vec2> wrapped;
        std::optional<Vec2> box;
        TextLayout layout;
        std::vector<GlyphQuad> quads;
        /// 0 while there are no quads for the layout.
        float quadScale = 0;
        uint64_t quadEpoch = 0;
    };

    Cache& FreshCache();

    std::string text;
    Cache cache;
};

} // namespace kelmar::ui

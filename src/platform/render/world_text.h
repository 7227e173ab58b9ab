#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/text/text_layout.h"

namespace kelmar {

/// Text in the world: a notice, a sign, a name tag. It lies in its object's xy plane and reads the right way round
/// for a camera that looks along the object's forward axis. It takes fog but no light, and needs the world's `Fonts`.
class WorldText final : public Drawable {
public:
    /// The style's sizes, and those in size tags, count in centimetres. The text is laid out in a box of `metres`
    /// centred on the object; along an `INFINITE` side it is aligned about the object instead.
    explicit WorldText(const TextStyle& textStyle = {}, Vec2 metres = Vec2{INFINITE}) : style(textStyle), box(metres) {}

    const std::string& GetText() const { return text; }
    /// Rich text, unless the style says otherwise; pass a player's words through `Literal`.
    WorldText& SetText(std::string newText);

    void Submit(RenderQueue& queue) override;

    Color color;
    /// A dark copy behind the letters keeps them readable against any background.
    bool shadowed = false;

private:
    void LayOut(Fonts& fonts);

    TextStyle style;
    Vec2 box;
    std::string text;
    /// In metres from the object.
    std::vector<GlyphQuad> quads;
    float radius = 0;
    /// Of the atlas that `quads` point into; empty while they are out of date.
    std::optional<uint64_t> epoch;
};

} // namespace kelmar

/*
 * Finds a pictogram's figure among the groups, and paints its sprite once.
 */
#include "content/ui/pictograms.h"

#include <array>

#include "content/ui/pictogram_figures.h"
#include "platform/core/fatal_error.h"

namespace kelmar::content {

flat::Figure flat::FigureOf(Pictogram pictogram) {
    // The first group that answers wins; a pictogram none of them draws ends in the error.
    for (const auto group : {ActionFigure, HudFigure, ShelterFigure, MenuFigure})
        if (const std::optional<Figure> figure = group(pictogram)) return *figure;
    throw FatalError("pictogram {} has no figure", static_cast<int>(pictogram));
}

Asset<ui::Sprite> SpriteOf(Pictogram pictogram) {
    constexpr int PIXELS = 128;
    static std::array<Asset<ui::Sprite>, static_cast<size_t>(Pictogram::Count)> sprites;
    // A reference into the static array, so the assignment below keeps the sprite for later calls.
    // Count is out of range, and at() throws.
    Asset<ui::Sprite>& sprite = sprites.at(static_cast<size_t>(pictogram));
    if (!sprite)
        sprite =
            ui::MakeSprite([pictogram] { return flat::Sheet(PIXELS).Paint(flat::FigureOf(pictogram)).Finished(); });
    return sprite;
}

} // namespace kelmar::content

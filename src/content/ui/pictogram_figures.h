#pragma once

#include <optional>

#include "content/ui/figure.h"
#include "content/ui/pictograms.h"

namespace kelmar::content::flat {

Figure FigureOf(Pictogram pictogram);

/// Each draws its own group of the pictograms, and none of the others.
std::optional<Figure> ActionFigure(Pictogram pictogram);
std::optional<Figure> HudFigure(Pictogram pictogram);
std::optional<Figure> ShelterFigure(Pictogram pictogram);
std::optional<Figure> MenuFigure(Pictogram pictogram);

/// Upright in the middle, 20 units wide and 84 high.
Figure Cartridge();

} // namespace kelmar::content::flat

#pragma once

#include "content/buildings/finish.h"
#include "platform/core/picture.h"

namespace kelmar::content::buildings {

/// The pictures are this bright on average, which leaves room for what is lighter than the paint.
inline constexpr float PATTERN_BRIGHTNESS = 0.8f;

/// Nearly grey, and repeats without a seam.
Picture PaintPattern(Pattern pattern);

} // namespace kelmar::content::buildings

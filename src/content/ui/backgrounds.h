#pragma once

#include "platform/ui/sprite.h"

// Pictures that the game swaps or tints. Equal arguments give the same sprite.

namespace kelmar::content {

/// Behind an item, for a slot of about that size in canvas units. It is dark, with a glow and a rim that take the
/// colour of its image.
Asset<ui::Sprite> ItemSlotBackground(Vec2 size, bool selected);
/// Behind a weapon on the HUD; for a white image.
Asset<ui::Sprite> WeaponSlotBackground(Vec2 size, bool selected);
/// White, thickening towards the edges: stretched over the screen and tinted, it shows radiation.
Asset<ui::Sprite> Vignette();
/// A white disc, faint in the middle and strong at the rim: a zone on the map.
Asset<ui::Sprite> ZoneDisc();
/// The survivor on the map: an amber pointer with a dark rim, its tip to the right; for a white image.
Asset<ui::Sprite> PlayerPointer();
/// The round view and the reticle of a scope, on a black square.
Asset<ui::Sprite> ScopeLens();

} // namespace kelmar::content

/*
 * Names the colours that modelling code picks from, as compile-time constants written 0xRRGGBB.
 * There is no state and no order of use: `inline constexpr` lets many source files include the
 * values and share one definition. A new value takes effect wherever its name is used, so near
 * neighbours are worth comparing before one is changed.
 */
#pragma once

#include "platform/core/color.h"

/// The colours of everything that is modelled. The world is muted; the signal colours at the end are kept for what
/// matters to the player: loot, exits and danger. For a lighter or darker kind use `Shaded`, for a blend `Lerp`.
namespace kelmar::content::palette {

// Ground and growth.
inline constexpr Color MOSS = Color::Hex(0x5f7040);
inline constexpr Color GRASS = Color::Hex(0x74854a);
// Red leads green here (165 to 154), while in `GRASS` green leads (133 to 116). That swap makes it
// look dry, more than the added brightness does.
inline constexpr Color DRY_GRASS = Color::Hex(0xa59a5e);
inline constexpr Color LEAF = Color::Hex(0x5c7c40);
inline constexpr Color PINE = Color::Hex(0x3b5a40);
inline constexpr Color AUTUMN = Color::Hex(0xb47a38);
inline constexpr Color BARK = Color::Hex(0x5c4838);
inline constexpr Color BIRCH = Color::Hex(0xd3cfc0);
inline constexpr Color SOIL = Color::Hex(0x6d5843);
inline constexpr Color MUD = Color::Hex(0x4f4335);
inline constexpr Color SAND = Color::Hex(0xbba77c);
inline constexpr Color ROCK = Color::Hex(0x83827b);
inline constexpr Color WATER = Color::Hex(0x46707a);
// The lightest value of the set, kept short of full white so that lighting still has room above
// it.
inline constexpr Color SNOW = Color::Hex(0xe4e9ec);
inline constexpr Color DUSK = Color::Hex(0x565a78);

// Building.
inline constexpr Color CONCRETE = Color::Hex(0x9c9a92);
inline constexpr Color ASPHALT = Color::Hex(0x4b4d50);
inline constexpr Color PLASTER = Color::Hex(0xd0c6ad);
inline constexpr Color BRICK = Color::Hex(0x96573f);
inline constexpr Color ROOF_TILE = Color::Hex(0x8a4a38);
inline constexpr Color SLATE = Color::Hex(0x535c66);
inline constexpr Color GLASS = Color::Hex(0x8db4bd);
inline constexpr Color PALE_WOOD = Color::Hex(0xbb9562);
inline constexpr Color WOOD = Color::Hex(0x94673c);
inline constexpr Color RED_WOOD = Color::Hex(0x7d472e);
inline constexpr Color DARK_WOOD = Color::Hex(0x5e4029);
// Close to grey: its channels lie within 29 of each other (133, 122, 104), against 88 for `WOOD`
// (148, 103, 60).
inline constexpr Color WEATHERED_WOOD = Color::Hex(0x857a68);

// Metal and plastic.
inline constexpr Color CHROME = Color::Hex(0xc6ccd1);
// From `CHROME` through this and `IRON` to `GUNMETAL` the metals darken in steps, with blue the
// highest channel throughout, so they read as one cool family.
inline constexpr Color STEEL = Color::Hex(0x939aa1);
inline constexpr Color IRON = Color::Hex(0x666c72);
inline constexpr Color GUNMETAL = Color::Hex(0x4d545d);
inline constexpr Color POLYMER = Color::Hex(0x393b3e);
inline constexpr Color RUBBER = Color::Hex(0x28292b);
// The darkest value here, yet not black: at 21, 22, 23 a surface can still show some shading.
inline constexpr Color SOOT = Color::Hex(0x151617);
inline constexpr Color RUST = Color::Hex(0x93532f);
inline constexpr Color BRASS = Color::Hex(0xcca54a);
inline constexpr Color COPPER = Color::Hex(0xc0703f);

// Paint and cloth.
inline constexpr Color OLIVE = Color::Hex(0x5d6640);
inline constexpr Color KHAKI = Color::Hex(0xa39468);
inline constexpr Color TAN = Color::Hex(0xb0946a);
inline constexpr Color CANVAS = Color::Hex(0xb9ae92);
inline constexpr Color CARDBOARD = Color::Hex(0xab8657);
inline constexpr Color LEATHER = Color::Hex(0x694630);
inline constexpr Color DENIM = Color::Hex(0x4a6080);
inline constexpr Color NAVY = Color::Hex(0x313d55);
inline constexpr Color CHARCOAL = Color::Hex(0x3d3f43);
inline constexpr Color LINEN = Color::Hex(0xe2ded0);
inline constexpr Color FADED_RED = Color::Hex(0x9c463c);
inline constexpr Color FADED_BLUE = Color::Hex(0x5c7f9b);
inline constexpr Color FADED_GREEN = Color::Hex(0x5b8068);
inline constexpr Color MUSTARD = Color::Hex(0xbd9a40);

// People.
inline constexpr Color SKIN_FAIR = Color::Hex(0xe0b496);
inline constexpr Color SKIN_TANNED = Color::Hex(0xbf8c66);
inline constexpr Color SKIN_DARK = Color::Hex(0x7c5339);
// Green leads (148, 160, 131), where red leads in the three other skins, so it stays distinct in
// hue and not only in brightness.
inline constexpr Color SKIN_INFECTED = Color::Hex(0x94a083);
inline constexpr Color HAIR_BLACK = Color::Hex(0x262220);
inline constexpr Color HAIR_BROWN = Color::Hex(0x553a27);
inline constexpr Color HAIR_BLOND = Color::Hex(0xb99a5c);
// Differs from `CONCRETE` only in blue, 150 to 146.
inline constexpr Color HAIR_GREY = Color::Hex(0x9c9a96);
inline constexpr Color BLOOD = Color::Hex(0x721c1a);

// Signals.
inline constexpr Color AMBER = Color::Hex(0xf2a82c);
// Its channels span 170 (214 down to 44), against 96 for `FADED_RED`. That gap in saturation is
// what sets a signal apart from worn paint.
inline constexpr Color SIGNAL_RED = Color::Hex(0xd6382c);
inline constexpr Color SIGNAL_ORANGE = Color::Hex(0xec7426);
inline constexpr Color SIGNAL_YELLOW = Color::Hex(0xf0cf3a);
inline constexpr Color SIGNAL_GREEN = Color::Hex(0x4cc964);
inline constexpr Color SIGNAL_BLUE = Color::Hex(0x3a8fd8);
inline constexpr Color TOXIC = Color::Hex(0xa9d838);

} // namespace kelmar::content::palette

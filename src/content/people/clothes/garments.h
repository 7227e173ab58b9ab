#pragma once

#include "content/people/body/anatomy.h"

// Every cloth is modelled on the bare forms and keeps to its own layer above them, so that any outfit fits together:
//
// - On the head, hair and beards stay below `HAIR_EASE` and masks below `MASK_EASE`, where hats and eyewear begin.
// - Tops have long sleeves, since their material cannot show skin. They hang over the trousers, and on the chest and
//   the shoulders they stay below the straps of a pack, at `STRAP_EASE`.
// - Trousers hang over the shafts of the shoes.

namespace kelmar::content {

inline constexpr float HAIR_EASE = 0.010f;
inline constexpr float MASK_EASE = 0.016f;
inline constexpr float STRAP_EASE = 0.033f;

inline constexpr Color WEBBING = Undyed(Color::Hex(0x34352f));
inline constexpr Color BUCKLE = Undyed(palette::STEEL);
inline constexpr Color HIDE = Undyed(palette::LEATHER);
inline constexpr Color BLACK_RUBBER = Undyed(palette::RUBBER);

/// The garment itself, shaded so that its creases show.
void AddCloth(Model& model, const Form& garment);
/// A pocket on a garment, with a flap and its button.
void AddPocket(Model& model, const Form& garment, Vec2 degrees, Vec2 levels, float thickness, Color color = Dyed());

namespace garments {

void ScoutHead(Model& model);
void DrifterHead(Model& model);
void VeteranHead(Model& model);

void BareHands(Model& model);
void WorkGloves(Model& model);
void TacticalGloves(Model& model);
void WoolGloves(Model& model);

void Hoodie(Model& model);
void FieldJacket(Model& model);
void QuiltedJacket(Model& model);
void PlateCarrier(Model& model);

void Jeans(Model& model);
void CombatTrousers(Model& model);
void CargoTrousers(Model& model);

void CombatBoots(Model& model);
void Sneakers(Model& model);
void Gaiters(Model& model);

void Beanie(Model& model);
void Cap(Model& model);
void BushHat(Model& model);
void Helmet(Model& model);

void Spectacles(Model& model);
void Sunglasses(Model& model);
void Goggles(Model& model);

void Bandana(Model& model);
void Respirator(Model& model);
void SkullGuard(Model& model);

void Rucksack(Model& model);
void Daypack(Model& model);
void AssaultPack(Model& model);
void RadioPack(Model& model);

} // namespace garments
} // namespace kelmar::content

#pragma once

#include "content/people/body/anatomy.h"

namespace kelmar::content {

/// About 700, 250 and 100 triangles.
enum class Detail { Near, Middle, Far };

/// Hair first, then hats.
enum class Headgear { Bald, ShortHair, LongHair, HardHat, Helmet, GasMask, Beret };
enum class Attire { ShirtAndTie, Dress, Singlet, SafetyVest, Overalls, BodyArmour, Tunic };

/// One infected body. Its main garment takes the material's colour.
struct InfectedLooks {
    Attire attire;
    Headgear headgear;
    Color skin;
    /// Of the hair, or of what is worn on the head.
    Color crown;
    Color sleeves;
    Color trousers;
    Color shoes;
    /// The levels at which they are torn off, left and right. A leg that is torn above the ankle has lost its shoe.
    std::array<float, 2> sleeveEnds;
    std::array<float, 2> trouserEnds;
    /// Metres added round the trunk; the starved have less than none.
    float bulk = 0;

    /// Gives each body stains of its own.
    constexpr uint32_t Seed() const { return static_cast<uint32_t>(attire) * 8 + static_cast<uint32_t>(headgear); }
};

inline constexpr Color GORE = Undyed(palette::BLOOD.Shaded(0.85f));
inline constexpr Color OLD_GORE = Undyed(Color::Hex(0x43171a));
inline constexpr Color BARE_BONE = Undyed(Color::Hex(0xd9cfae));

Mesh MakeInfectedMesh(const InfectedLooks& looks, Detail detail);

// The parts of that mesh.

void AddInfectedHead(Model& model, const InfectedLooks& looks, Detail detail);
void AddInfectedTrunk(Model& model, const InfectedLooks& looks, Detail detail);

/// The one of three that is meant for this detail.
template <class T>
T ByDetail(Detail detail, T near, T middle, T far) {
    return detail == Detail::Near ? near : detail == Detail::Middle ? middle : far;
}

/// A ragged area: a stain or a tear.
Outline Splash(Spot center, Vec2 radii, uint32_t seed);

} // namespace kelmar::content

#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace kelmar {

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// An atmosphere and a light, worked out into the terms from which surfaces are shaded.
struct Lighting {
    /// `light` may be null.
    Lighting(const Atmosphere& air, const Light* light);

    /// How much a shader takes of the ambient light (x), of the direct light (y) and of plain white (z).
    Vec3 Response(Shader shader) const;
    /// What a surface's colour is multiplied by. The vertex shader does the same sum.
    Vec3 On(Vec3 normal, Shader shader) const;

    Atmosphere atmosphere;
    Sky sky;
    Vec3 towardsSun;
    /// The ambient light on what faces down and on what faces up, and what the sun's half of the sky adds.
    Vec3 fromBelow;
    Vec3 fromAbove;
    Vec3 fromSunSide;
    Vec3 direct{0};
    Asset<Flare> flare;
};

} // namespace kelmar

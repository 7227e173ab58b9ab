#pragma once

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

/// A gradient from the fog's colour at the horizon up to `zenith`, with a sun and drifting cloud.
struct Sky {
    Color zenith = Color::Hex(0x4f86c0);
    /// Towards the sun. The ambient light is stronger from this side, also without a `Light`.
    Vec3 sunDirection{-0.45f, 0.65f, -0.6f};
    /// Alpha is how clearly the sun shows: 0 hides it and flattens the light, as on an overcast day.
    Color sunColor = Color::Hex(0xfff1d6);
    /// 0 is clear, 1 overcast.
    float cloudCover = 0.4f;
    Color cloudColor = Color::Hex(0xf4f4f0);
};

/// The light and the air of a scene.
struct Atmosphere {
    /// What a surface that faces the sky is multiplied by: near white by day, about 0.8 and tinted at dusk.
    Color ambientColor;
    /// Null is a default `Sky`.
    Asset<Sky> sky;
    bool fog = false;
    /// Also the sky's colour at the horizon, whether or not there is fog.
    Color fogColor = Color::Hex(0xc3d2d8);
    /// Metres in front of the camera between which the fog thickens evenly.
    float fogStart = 40;
    float fogEnd = 250;
};

/// Gives the renderer the atmosphere with which its scene starts, when that scene becomes active.
class SceneAtmosphere final : public Component {
public:
    explicit SceneAtmosphere(Atmosphere initial) : atmosphere(std::move(initial)) {}

    void OnCreate() override;

private:
    Atmosphere atmosphere;
};

} // namespace kelmar

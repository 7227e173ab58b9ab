#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

/// The glare of a light in a camera's lens.
struct Flare {
    struct Spot {
        /// 0 is on the light, 1 in the middle of the view, 2 opposite the light.
        float position = 0;
        /// Its diameter as a share of the view's height.
        float size = 0.1f;
        /// Added to the picture, weighted by alpha.
        Color color;
    };

    std::vector<Spot> spots;
};

/// A sun that shines along its object's forward axis on `Shader::Lit` materials; the sky's sun moves to match it.
/// Of several, the one enabled last shines.
class Light final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Color color;
    /// 1 is a clear day.
    float intensity = 1;
    /// Seen by cameras that have a `FlareLayer`, while nothing hides the sun.
    Asset<Flare> flare;
};

/// Lets the camera on the same object see the light's flare.
class FlareLayer final : public Component {};

} // namespace kelmar

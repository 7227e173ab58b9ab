#pragma once

#include <optional>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/render/atmosphere.h"

namespace kelmar {

enum class Background {
    Sky,
    /// `backgroundColor`, whose alpha a photograph keeps.
    Color,
    /// What the cameras before this one drew.
    Keep
};

struct CameraSettings {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 500;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    Background background = Background::Sky;
    Color backgroundColor = Color::Hex(0x30363c);
    LayerMask layers = ALL_LAYERS;
    /// Replaces the scene's atmosphere and light, for a preview that must look the same at any time of day.
    std::optional<Atmosphere> ownAtmosphere;

    /// From the camera's own space to clip space, for a view `aspect` times as wide as it is high.
    Mat4 Projection(float aspect) const;
};

/// Draws what lies along its object's forward axis, while it is running.
class Camera final : public Component, public CameraSettings {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    /// The first running camera whose object is tagged `MAIN_TAG`; empty when there is none.
    static Ref<Camera> Main(const World& world);

    void OnEnable() override;
    void OnDisable() override;

    /// The part of the window that it fills, in 0..1.
    Rect viewport{{0, 0}, {1, 1}};
    /// Higher ones draw later, on top; among equals, the one enabled last.
    int order = 0;
};

} // namespace kelmar

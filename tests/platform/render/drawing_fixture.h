#pragma once

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "support/studio.h"

namespace kelmar::drawing {

inline constexpr Color RED{1, 0, 0};
inline constexpr Color GREEN{0, 1, 0};
inline constexpr Color BLUE{0, 0, 1};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr int SIDE = 100;

/// A square in the xy plane that faces -z.
inline Mesh Square(float side, Color color = {}) {
    Mesh square{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
        square.vertices.push_back({{corner * side / 2.0f, 0}, -FORWARD, color});
    return square;
}

inline Asset<Material> Glowing(Color color, Blend blend = Blend::Opaque) {
    return MakeAsset(Material{color, Shader::Glowing, blend});
}

inline testing::AssertionResult Shows(Color32 pixel, Color expected) {
    const Color off = Color(pixel) - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << +pixel.r << " " << +pixel.g << " " << +pixel.b << " " << +pixel.a;
}

inline int CountDifferences(const Picture& a, const Picture& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return count;
}

/// A camera at the origin that looks into the black, and in which one metre at a depth of ten is five pixels.
struct Stage : Studio {
    Stage() : Studio({drawing::SIDE, drawing::SIDE}), camera(world.Create("Camera").Add<Camera>()) {
        camera.fieldOfView = 90;
        camera.background = Background::Color;
        camera.backgroundColor = BLACK;
        renderer.SetQuality(2);
    }

    MeshRenderer& AddSquare(Vec3 position, float side, Asset<Material> material) {
        return world.Create("Square", {position}).Add<MeshRenderer>(MakeAsset(Square(side)), std::move(material));
    }

    /// Pixels to the right of the middle and above it, in a frame drawn now.
    Color32 Pixel(int right = 0, int above = 0) {
        return renderer.CaptureFrame().At(drawing::SIDE / 2 + right, drawing::SIDE / 2 - above);
    }

    Camera& camera;
};

} // namespace kelmar::drawing

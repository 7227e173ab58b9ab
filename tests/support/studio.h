#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "support/test_world.h"

namespace kelmar {

/// A test world that can draw, with no display: it provides `Screen`, `Input`, `Window` and `Renderer`. Frames are
/// not drawn unless `renderer.drawsFrames` is set; `renderer.CaptureFrame()` draws one.
class Studio : public TestWorld {
public:
    /// Directions to look in, at a subject that faces +z.
    static constexpr Vec3 FRONT{0, 0, -1};
    static constexpr Vec3 BACK{0, 0, 1};
    /// It then faces right.
    static constexpr Vec3 SIDE{-1, 0, 0};
    static constexpr Vec3 ABOVE{0, -1, 0};
    static constexpr Vec3 THREE_QUARTERS{-0.62f, -0.33f, -0.71f};

    explicit Studio(PixelSize screenSize = {1280, 720});

    /// Well lit, filling the picture, on a transparent background. For a close-up, or one scale over several
    /// pictures, give the part of the world to show as `frame`.
    Picture Portrait(std::span<const PlacedMesh> meshes, Vec3 direction = THREE_QUARTERS, PixelSize size = {320, 320},
                     const Bounds& frame = {});
    Picture Portrait(const Mesh& mesh, Vec3 direction = THREE_QUARTERS, PixelSize size = {320, 320},
                     const Bounds& frame = {});
    /// The tree as it is posed now.
    Picture Portrait(const Object& root, Vec3 direction = THREE_QUARTERS, PixelSize size = {320, 320},
                     const Bounds& frame = {});
    /// None of its components is created.
    Picture Portrait(const Template& source, Vec3 direction = THREE_QUARTERS, PixelSize size = {320, 320},
                     const Bounds& frame = {});

    /// The whole world in perspective, under its sky, at the screen's size.
    Picture View(Vec3 from, Vec3 towards, float fieldOfView = 50);

    Screen& screen;
    Renderer& renderer;
};

struct CaptionedPicture {
    std::string caption;
    Picture picture;
};

/// The pictures in rows on a grey ground, each above its caption.
Picture ContactSheet(const std::vector<CaptionedPicture>& pictures, int columns);

} // namespace kelmar

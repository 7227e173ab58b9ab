#pragma once

#include "platform/core/math.h"

namespace kelmar {

struct PixelSize {
    int width = 0;
    int height = 0;

    Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// The surface that the game is shown on. It has a size with or without a window.
class Screen {
public:
    explicit Screen(PixelSize size = {1280, 720}) : native(size) {}

    /// The window's own pixels, in which the UI is laid out and drawn.
    PixelSize NativeSize() const { return native; }
    void SetNativeSize(PixelSize size) { native = {std::max(size.width, 1), std::max(size.height, 1)}; }

    /// The pixels in which the cameras draw before their picture is stretched over the window.
    PixelSize Resolution() const {
        return {std::max(RoundToInt(static_cast<float>(native.width) * resolutionScale.x), 1),
                std::max(RoundToInt(static_cast<float>(native.height) * resolutionScale.y), 1)};
    }
    /// At most the native size. It is kept as a share of that, so it follows when the window is resized.
    void SetResolution(PixelSize size) { resolutionScale = glm::min(size.ToVec2() / native.ToVec2(), Vec2{1}); }

    int refreshRate = 60;
    /// The loop waits so as not to run faster; 0 does not wait.
    int targetFrameRate = 60;
    bool verticalSync = false;

private:
    PixelSize native;
    Vec2 resolutionScale{1};
};

} // namespace kelmar

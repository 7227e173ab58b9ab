#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/device.h"

namespace kelmar::gl {

/// Blends draw lists into the bound target.
class FlatPass {
public:
    explicit FlatPass(Device& shared);

    /// From a viewport's pixels to clip space.
    static Mat4 PixelsToClip(PixelSize size);

    /// Clip rectangles are taken as the target's pixels; a list that has any leaves the scissor test off.
    void Draw(const DrawList& list, const Mat4& toClip, Blend blend);

private:
    Device& device;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
};

} // namespace kelmar::gl

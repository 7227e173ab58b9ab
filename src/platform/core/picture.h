#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace kelmar {

/// Pixels in memory, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    Picture(int columns, int rows, Color32 fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    /// A square of `size` pixels a side, each of the colour at its middle; `colorAt` is given points in 0..1 from
    /// the upper left corner. The rows are painted on all spare cores at once, so `colorAt` must be safe to call so.
    static Picture Painted(int size, const std::function<Color(Vec2 point)>& colorAt);

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Lays `source` over this picture with its upper left corner at (left, top); what falls outside is cut.
    void Draw(const Picture& source, int left, int top);

    /// The bytes of a PNG file.
    std::string EncodePng() const;
};

} // namespace kelmar

/*
 * Paints, overlays and encodes pictures held in memory.
 */
#include "platform/core/picture.h"

#include <stb_image_write.h>

#include "platform/core/parallel.h"

namespace kelmar {
namespace {

// Weighs each colour by the share of it that shows: a top of alpha 0.5 on an opaque bottom gives
// half of each and alpha 1. Two wholly clear colours would divide by zero, hence the early answer.
Color Over(Color top, Color bottom) {
    const float shown = bottom.a * (1 - top.a);
    const float alpha = top.a + shown;
    return alpha == 0 ? bottom : ((top * top.a + bottom * shown) * (1 / alpha)).WithAlpha(alpha);
}

} // namespace

Picture Picture::Painted(int size, const std::function<Color(Vec2 point)>& colorAt) {
    Picture picture(size, size);
    // Each call writes one row only, so no two threads touch the same pixel.
    InParallel(size, [&](size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < size; ++x) picture.At(x, y) = colorAt((Vec2(x, y) + 0.5f) / static_cast<float>(size));
    });
    return picture;
}

void Picture::Draw(const Picture& source, int left, int top) {
    // The bounds do the cutting: with `left` at -2, x starts at 0 and reads source column 2.
    for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x)
            At(x, y) = Over(source.At(x - left, y - top), At(x, y));
}

std::string Picture::EncodePng() const {
    constexpr int CHANNELS = sizeof(Color32);
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, CHANNELS, pixels.data(), width * CHANNELS);
    return bytes;
}

} // namespace kelmar

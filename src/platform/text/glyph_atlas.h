#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace kelmar {

/// One square picture of coverage values that holds every glyph in use, packed in shelves.
class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;

    /// `SIZE` rows of `SIZE` bytes, from the top; empty until the first glyph is added.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    /// The rows below these are blank.
    int UsedRows() const { return usedRows; }
    /// Moves on whenever the pixels change.
    uint64_t Revision() const { return revision; }
    /// Moves on when the atlas ran full and started afresh, which voids every place that it had given out.
    uint64_t Epoch() const { return epoch; }

    /// Copies a bitmap in, with a blank margin round it. Returns its texture coordinates, in which v is 0 at the first
    /// row: `min` is at the bitmap's lower left corner and `max` at its upper right, so `min.y` exceeds `max.y`.
    Rect Add(const uint8_t* bitmap, int width, int height, int pitch);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<uint8_t> pixels;
    std::vector<Shelf> shelves;
    int usedRows = 0;
    uint64_t revision = 0;
    uint64_t epoch = 0;
};

} // namespace kelmar

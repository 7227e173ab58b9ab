#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace kelmar {
namespace {

/// Keeps neighbours out of a glyph that is drawn filtered or at half its size.
constexpr int MARGIN = 2;
/// Glyphs of about one height share a shelf.
constexpr int SHELF_STEP = 8;

} // namespace

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves)
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= SIZE) return shelf;

    if (usedRows + shelfHeight > SIZE) {
        std::fill(pixels.begin(), pixels.end(), 0);
        shelves.clear();
        usedRows = 0;
        ++epoch;
    }
    shelves.push_back({.top = usedRows, .height = shelfHeight});
    usedRows += shelfHeight;
    return shelves.back();
}

Rect GlyphAtlas::Add(const uint8_t* bitmap, int width, int height, int pitch) {
    pixels.resize(static_cast<size_t>(SIZE) * SIZE);
    Shelf& shelf = ShelfFor(width + 2 * MARGIN, height + 2 * MARGIN);
    const int left = shelf.usedWidth + MARGIN;
    const int top = shelf.top + MARGIN;
    shelf.usedWidth += width + 2 * MARGIN;

    for (ptrdiff_t row = 0; row < height; ++row)
        std::copy_n(bitmap + row * pitch, width, pixels.begin() + (top + row) * SIZE + left);
    ++revision;
    return {Vec2(left, top + height) / Vec2(SIZE), Vec2(left + width, top) / Vec2(SIZE)};
}

} // namespace kelmar

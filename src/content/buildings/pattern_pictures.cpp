/*
 * Paints one square picture of light and dark for a wall, floor or roof pattern. PaintPattern asks
 * ColorAt for each point, which adds up layers of blotches, cracks, grit and laid pieces in
 * ToneAt. Their chance comes from Lot, a hash of the cell, so a pattern looks the same each time
 * it is painted. Cell counts are whole numbers and wrap round, which is what lets the picture
 * repeat without a seam.
 */
#include "content/buildings/pattern_pictures.h"

#include "platform/core/random.h"

// Points run from 0 to 1 across and down the picture.

namespace kelmar::content::buildings {
namespace {

// Joint widths and grit are measured in these pixels.
constexpr int PIXELS = 256;

/// In -1..1, and the same for the same cell.
float Lot(int column, int row) {
    // Unsigned arithmetic wraps, so large products are harmless.
    uint32_t bits = static_cast<uint32_t>(column) * 0x9e3779b1 + static_cast<uint32_t>(row) * 0x85ebca6b + 0x27d4eb2f;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6d;
    bits = (bits ^ bits >> 13) * 0x297a2d39;
    // The upper 16 bits, 0 to 65535, map onto -1 to 1.
    return static_cast<float>(bits >> 16) / 32767.5f - 1;
}

/// Smooth blotches in -1..1 that meet across the picture's edges.
float Blotches(Vec2 point, int columns, int rows) {
    const Vec2 scaled = point * Vec2(columns, rows);
    // Truncation finds the cell, so the point must not be negative. With 5 columns, x = 0.95 gives
    // 4.75: cell 4, blended three quarters of the way, before smoothing, towards cell 0.
    const glm::ivec2 cell(scaled);
    const Vec2 within = scaled - Vec2(cell);
    const auto along = [&](int row) {
        return Lerp(Lot(cell.x, row), Lot((cell.x + 1) % columns, row), Smooth(within.x));
    };
    return Lerp(along(cell.y), along((cell.y + 1) % rows), Smooth(within.y));
}

/// A brick, a tile or a board among its rows.
struct Piece {
    /// In -1..1.
    float tone;
    // From 0 to 1 across and down the piece.
    Vec2 within;
    /// 1 in the joint round it, 0 on its face.
    float joint;
};

Piece PieceAt(Vec2 point, int columns, int rows, float stagger, float jointPixels) {
    const auto row = static_cast<int>(point.y * static_cast<float>(rows));
    // Each row is shifted by the stagger once more than the last: row 3 at 0.5 moves by 1.5
    // pieces.
    const Vec2 scaled = point * Vec2(columns, rows) + Vec2{stagger * static_cast<float>(row), 0};
    const Vec2 within = glm::fract(scaled);
    // Pixels to the nearest edge. With 8 columns a piece is 32 wide, so 0.25 across it is 8 pixels
    // in.
    const Vec2 pixelsIn = glm::min(within, 1.0f - within) * Vec2{PIXELS} / Vec2(columns, rows);
    // Each neighbour paints half of the joint, and the edge fades over one pixel. A joint of 1.5
    // is full up to 0.25 pixels in and gone at 1.25. The remainder gives a piece cut by the
    // picture's edge one tone on both sides.
    return {Lot(static_cast<int>(scaled.x) % columns, row), within,
            Clamp01(jointPixels / 2 + 0.5f - std::min(pixelsIn.x, pixelsIn.y))};
}

float Mottling(Vec2 point) {
    return 0.035f * Blotches(point, 5, 5) + 0.022f * Blotches(point, 19, 19);
}

float Grit(Vec2 point) {
    return Lot(static_cast<int>(point.x * PIXELS), static_cast<int>(point.y * PIXELS));
}

/// 1 on a few thin, wandering lines.
float Cracks(Vec2 point) {
    const float line = Blotches(point, 4, 4) + 0.22f * Blotches(point, 23, 23);
    // Lines follow where the blotches pass through zero. The second factor keeps them to the
    // patches where coarser blotches are high.
    return InverseLerp(0.03f, 0, std::abs(line)) * InverseLerp(0.15f, 0.6f, Blotches(point, 3, 3));
}

float BoardsAt(Vec2 point) {
    const Piece board = PieceAt(point, 1, 12, 0.37f, 1.4f);
    // Blotches 96 rows deep and 5 wide stretch into grain along the board, eight streaks to each
    // of the 12 boards.
    return Lerp(1.02f + 0.09f * board.tone + 0.05f * Blotches(point, 5, 96), 0.62f, board.joint);
}

/// About 1.
float ToneAt(Pattern pattern, Vec2 point) {
    switch (pattern) {
        case Pattern::Stone: {
            // Bends the joints slightly. The fraction brings points pushed over the edge back into
            // 0 to 1.
            const Vec2 uneven =
                glm::fract(point + 1.0f + 0.008f * Vec2{Blotches(point, 9, 13), Blotches(point, 12, 7)});
            const Piece stone = PieceAt(uneven, 6, 10, 0.41f, 2);
            return Lerp(1.08f + 0.13f * stone.tone - 0.08f * stone.within.y + Mottling(point), 0.72f, stone.joint);
        }
        case Pattern::Slabs:
            // One slab fills the picture, so its joint runs round the border.
            return 1 + Mottling(point) + 0.02f * Grit(point) - 0.16f * Cracks(point) -
                   0.24f * PieceAt(point, 1, 1, 0, 2).joint;
        case Pattern::Asphalt: return 1 + Mottling(point) + 0.06f * Grit(point) - 0.22f * Cracks(point);
        // Swapping x and y stands the boards upright.
        case Pattern::Planks: return BoardsAt({point.y, point.x});
        case Pattern::Boards: return BoardsAt(point);
        case Pattern::Tiles: {
            const Piece tile = PieceAt(point, 11, 8, 0.5f, 1.2f);
            // Tiles brighten downwards, from 0.8 at the top to 1.1 at the lower edge.
            return Lerp(0.8f + 0.09f * tile.tone + 0.3f * std::sqrt(tile.within.y), 0.7f, tile.joint);
        }
        case Pattern::Sheet: {
            const Piece sheet = PieceAt(point, 3, 1, 0, 1);
            // Twelve waves, four to a sheet. A whole number makes them meet at the edges.
            return 1 + 0.1f * std::sin(point.x * 2 * PI * 12) + 0.04f * sheet.tone + 0.04f * Blotches(point, 24, 3) -
                   0.15f * sheet.joint;
        }
        case Pattern::Steel: return 1 + 0.6f * Mottling(point) + 0.035f * Blotches(point, 22, 2);
        case Pattern::Chequer: {
            const bool isDark = (static_cast<int>(point.x * 8) + static_cast<int>(point.y * 8)) % 2 == 0;
            return (isDark ? 0.82f : 1.15f) + Mottling(point);
        }
        case Pattern::Wallpaper:
            // Cutting the wave off at 0.035 turns it into flat stripes with crisp edges.
            return 1 + 0.7f * Mottling(point) + std::clamp(0.15f * std::sin(point.x * 2 * PI * 14), -0.035f, 0.035f);
        default: return 1 + Mottling(point) + 0.015f * Grit(point) - 0.1f * Cracks(point);
    }
}

Color ColorAt(Pattern pattern, Vec2 point) {
    if (pattern != Pattern::Brick) return Color{}.Shaded(ToneAt(pattern, point));
    // Parts above 1 are lighter than the paint. The largest, 1.25, comes to exactly 1 after
    // PATTERN_BRIGHTNESS.
    constexpr Color MORTAR{1.02f, 1.22f, 1.25f};
    const Piece brick = PieceAt(point, 8, 20, 0.5f, 1.5f);
    return Lerp(Color{}.Shaded(0.96f + 0.13f * brick.tone + Mottling(point)), MORTAR, brick.joint);
}

} // namespace

Picture PaintPattern(Pattern pattern) {
    return Picture::Painted(PIXELS, [&](Vec2 point) { return ColorAt(pattern, point).Shaded(PATTERN_BRIGHTNESS); });
}

} // namespace kelmar::content::buildings

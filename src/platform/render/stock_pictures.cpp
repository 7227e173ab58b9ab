/*
 * Paints small pictures from formulas: white spots whose shape lies in their alpha, and grey
 * patterns that tile. Each public function keeps its picture in a local static, so the first call
 * paints it and later calls return the same one. Spots are worked out from a point's distance and
 * direction from the middle, patterns by adding weighted octaves of lattice noise to a middle
 * grey.
 */
#include "platform/render/stock_pictures.h"

#include "platform/core/random.h"

namespace kelmar::StockPictures {
namespace {

constexpr int SPOT_SIZE = 64;
constexpr int PATTERN_SIZE = 256;

/// `colorAt` is given points in 0..1.
template <class ColorAt>
Asset<Picture> Paint(int size, ColorAt colorAt) {
    return MakeAsset(Picture::Painted(size, colorAt));
}

/// `alphaAt` is given points in -1..1.
template <class AlphaAt>
Asset<Picture> PaintSpot(AlphaAt alphaAt) {
    return Paint(SPOT_SIZE, [&](Vec2 point) { return Color{1, 1, 1, alphaAt(point * 2.0f - 1.0f)}; });
}

/// Smooth noise in -1..1 over a square of `cells` a side, whose opposite edges meet.
class TilingNoise {
public:
    explicit TilingNoise(int cellsPerSide) : cells(cellsPerSide), values(static_cast<size_t>(cells) * cells) {
        // Seeded by the cell count, so octaves of one pattern need different counts or they would
        // repeat each other's values.
        RandomGenerator random(cells);
        for (float& value : values) value = random.Range(-1.0f, 1.0f);
    }

    float operator()(Vec2 point) const {
        // Only the fraction counts, so 1.25 reads the same as 0.25. A tiny negative input can
        // round up to exactly 1, which the remainders below bring back to cell 0; they also join
        // the last cell to the first.
        const Vec2 scaled = glm::fract(point) * static_cast<float>(cells);
        const glm::ivec2 cell(scaled);
        const Vec2 within = scaled - Vec2(cell);
        const auto row = [&](int y) {
            const float* line = &values[static_cast<size_t>(y % cells) * cells];
            return Lerp(line[cell.x % cells], line[(cell.x + 1) % cells], Smooth(within.x));
        };
        return Lerp(row(cell.y), row(cell.y + 1), Smooth(within.y));
    }

private:
    int cells;
    std::vector<float> values;
};

struct Octave {
    TilingNoise noise;
    float weight;
};

Asset<Picture> PaintPattern(const std::vector<Octave>& octaves) {
    return Paint(PATTERN_SIZE, [&](Vec2 point) {
        float grey = 0.5f;
        // Every other octave runs diagonally, which hides their grids and still tiles.
        const Vec2 diagonal{point.x + point.y, point.y - point.x};
        // A step of one picture width changes both diagonal coordinates by a whole number, which
        // the noise drops; that is why the turned octaves still tile.
        for (size_t i = 0; i < octaves.size(); ++i)
            grey += octaves[i].noise(i % 2 == 0 ? point : diagonal) * octaves[i].weight;
        return Color{grey, grey, grey};
    });
}

} // namespace

const Asset<Picture>& SoftSpot() {
    static const Asset<Picture> picture = PaintSpot([](Vec2 point) { return Smooth(1 - Length(point)); });
    return picture;
}

const Asset<Picture>& Disc() {
    // The argument reaches 1 at a length of 0.75, so only the outer quarter of the radius fades.
    static const Asset<Picture> picture = PaintSpot([](Vec2 point) { return Smooth((1 - Length(point)) * 4); });
    return picture;
}

const Asset<Picture>& Puff() {
    static const Asset<Picture> picture = PaintSpot([](Vec2 point) {
        const float lumps = Noise(point * 2.2f + 7.0f) * 0.3f + Noise(point * 5.0f + 3.0f) * 0.15f;
        const float inside = 1 - Length(point);
        // The middle factor falls to 0 at the rim whatever the lumps add, so the puff is not cut
        // off by the picture's edge.
        return Smooth(inside * 1.5f + lumps) * Smooth(inside * 4) * (0.85f + lumps * 0.5f);
    });
    return picture;
}

const Asset<Picture>& Star() {
    static const Asset<Picture> picture = PaintSpot([](Vec2 point) {
        const float angle = std::atan2(point.y, point.x);
        // The sine is 0 at every 72 degrees, which makes five spikes. At 180 and -180 degrees its
        // size is 1 on both sides, so no seam shows where the angle jumps.
        const float spike = std::pow(1 - std::abs(std::sin(angle * 2.5f)), 1.6f);
        // Between 0.42 and at most 0.42 + 0.46 + 0.12 = 1, so the spikes, of uneven length, stay
        // inside the picture.
        const float reach = 0.42f + spike * (0.46f + 0.12f * std::sin(angle * 2));
        return Smooth((1 - Length(point) / reach) * 1.8f);
    });
    return picture;
}

const Asset<Picture>& Splat() {
    static const Asset<Picture> picture = PaintSpot([](Vec2 point) {
        const float reach = 0.72f + Noise(Normalized(point) * 3.0f + 5.0f) * 0.28f;
        const float inside = 1 - Length(point) / reach;
        // A thin film reaches 0.45 at a fifth of the way in and stays there up to 0.4; then the
        // core adds the other 0.55.
        return Smooth(inside * 5) * 0.45f + Smooth((inside - 0.4f) * 6) * 0.55f;
    });
    return picture;
}

const Asset<Picture>& Clouds() {
    static const Asset<Picture> picture = PaintPattern(
        {{TilingNoise(5), 0.26f}, {TilingNoise(8), 0.16f}, {TilingNoise(23), 0.075f}, {TilingNoise(37), 0.035f}});
    return picture;
}

const Asset<Picture>& GroundGrain() {
    // The weights add up to 0.19, so the greys stay between 0.31 and 0.69, and the finest octave
    // is the strongest.
    static const Asset<Picture> picture = PaintPattern(
        {{TilingNoise(5), 0.035f}, {TilingNoise(13), 0.04f}, {TilingNoise(59), 0.04f}, {TilingNoise(127), 0.075f}});
    return picture;
}

} // namespace kelmar::StockPictures

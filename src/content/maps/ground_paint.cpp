/*
 * Works out a colour and a grass density for each sample of the ground. `PaintGround` first fills
 * in the wild state from height, slope, noise, woodland and roads, then wears it down around the
 * lots, and finally appends the results to the layout. `WildTurf` replaces a sample's turf
 * outright, so it has to run before `WearAround`. Heights, road distances, woodland and turfs
 * share one sample index.
 */
#include "content/maps/survey.h"
#include "platform/core/random.h"

// Alpha is how much a colour follows the seasons, so what is bare has none.

namespace kelmar::content::maps {
namespace {

constexpr Color FOREST_FLOOR = Lerp(palette::MOSS, palette::SOIL, 0.35f).WithAlpha(0.6f);
constexpr Color TRODDEN = Lerp(palette::SOIL, palette::SAND, 0.35f).WithAlpha(0);
constexpr Color PLOUGHED = palette::SOIL.WithAlpha(0);
constexpr Color SHINGLE = Lerp(palette::SAND, palette::ROCK, 0.45f).WithAlpha(0);
constexpr Color RIVER_BED = Lerp(palette::MUD, palette::WATER, 0.4f).WithAlpha(0);

/// One sample's paint and grass, while coats are laid on it.
struct Turf {
    Color color;
    float grass = 1;

    void Bare(Color coat, float share) {
        color = Lerp(color, coat, share);
        // Grass goes faster than the colour changes: a share of 0.4 leaves 0.4 of it, and from two
        // thirds on there is none. Coats multiply, so grass once lost does not return.
        grass *= Clamp01(1 - 1.5f * share);
    }
};

Turf WildTurf(const MapLayout& layout, const Survey& survey, size_t sample, Vec2 point, float woodland) {
    const float height = layout.heights.heights[sample];
    // Each noise has its own seed offset, so that the patterns do not line up.
    const float fine = Noise(point / 9.0f, layout.seed + 20), broad = Noise(point / 60.0f, layout.seed + 21);
    const float dryness = Clamp01(0.2f + 0.55f * broad + 0.2f * fine) * InverseLerp(1, 5, height);
    Turf turf{Lerp(Lerp(palette::GRASS, palette::MOSS, -broad - 0.5f * fine), palette::DRY_GRASS, dryness)};
    turf.color = Lerp(turf.color, FOREST_FLOOR, woodland * 0.75f);
    turf.grass = 1 - 0.6f * woodland;
    const Color rock = palette::ROCK.Shaded(0.95f + 0.2f * fine).WithAlpha(0);
    // The ranges here run backwards, so the share grows as the value falls. Without noise, a
    // normal whose y is 0.76 is half rock and keeps a quarter of its grass.
    turf.Bare(rock, InverseLerp(0.82f, 0.7f, layout.NormalAt(point).y + 0.05f * fine));
    turf.Bare(SHINGLE, InverseLerp(0.9f, 0.25f, height + 0.4f * fine));
    // Laid after the shingle so that it covers it, deepening from the waterline at 0 down to the
    // full river depth.
    turf.Bare(RIVER_BED, InverseLerp(0, -RIVER_DEPTH, height));
    // The last factor fades the track out between height 1 and 0, so a road leaves no trodden
    // earth under water.
    turf.Bare(TRODDEN, 0.8f * InverseLerp(1.6f, -0.8f, survey.toRoad[sample] + fine) * InverseLerp(0, 1, height));
    // The coat above may be thin or absent this near a road, so the grass is cleared separately.
    if (survey.toRoad[sample] < 1.8f) turf.grass = 0;
    return turf;
}

void WearAround(const MapLayout& layout, const Lot& lot, std::vector<Turf>& turfs) {
    const Footing footing = lot.blueprint.footing;
    if (footing == Footing::Meadow) return;
    constexpr float WEAR_WIDTH = 4, BLADE_REACH = 1.7f;
    layout.ForSamples(Surround(lot, WEAR_WIDTH), [&](size_t sample, Vec2 point) {
        // Leaves the shore and river bed as `WildTurf` painted them.
        if (layout.heights.heights[sample] < 1) return;
        const float distance = lot.DistanceTo(point), patch = Noise(point / 5.0f, layout.seed + 22);
        // Noise shifts the distance to make the edge ragged. With none, a point 1.5 outside the
        // lot gets a share of 0.5, hence a coat of 0.35 on earth. Fields skip this and keep a
        // crisp border.
        const float share = InverseLerp(WEAR_WIDTH, -1, distance + 2 * patch);
        Turf& turf = turfs[sample];
        if (footing == Footing::Field)
            turf.Bare(PLOUGHED, InverseLerp(1.5f, -0.5f, distance));
        else
            turf.Bare(TRODDEN.Shaded(0.92f + 0.12f * patch),
                      share * (footing == Footing::Earth ? 0.7f - 0.5f * patch : 0.55f));
        // Depends on the order of the values in `Footing`: moving one across `Paving` changes
        // which lots are cleared.
        if (footing <= Footing::Paving && distance < BLADE_REACH) turf.grass = 0;
    });
}

} // namespace

// Expects `woodland` to hold one value per sample, and `colors` and `grass` to be empty, since
// results are appended in sample order.
void PaintGround(MapLayout& layout, const Survey& survey, const std::vector<float>& woodland) {
    std::vector<Turf> turfs(woodland.size());
    layout.ForSamples(layout.Land(), [&](size_t sample, Vec2 point) {
        turfs[sample] = WildTurf(layout, survey, sample, point, woodland[sample]);
    });
    // Where the surrounds of lots overlap, the later lot in the plan is painted over the earlier.
    for (const Lot& lot : layout.plan.lots) WearAround(layout, lot, turfs);
    for (const Turf& turf : turfs) {
        layout.colors.emplace_back(turf.color);
        // Relies on grass staying within 0 to 1. The fraction is cut off: 0.5 is stored as 127.
        layout.grass.push_back(static_cast<uint8_t>(turf.grass * UINT8_MAX));
    }
}

} // namespace kelmar::content::maps

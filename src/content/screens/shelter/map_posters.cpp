/*
 * Paints two wide landscape pictures from shapes, back to front: sky, clouds, misty far ridges,
 * the middle ground, then a dark foreground that covers what was painted before it. Sizes are in
 * sheet units with y growing downwards, and a `Ridge` gives both a figure of land and the ground
 * line on which trees, houses and walkers stand. Each picture draws its random numbers in painting
 * order from a generator with a fixed seed, so a random step that is added, removed or moved
 * shifts the scenery placed after it. The two functions at the end turn the painters into sprites.
 */
#include "content/screens/shelter/shelter_parts.h"
#include "content/ui/figure.h"
#include "platform/core/random.h"

// The sheets are 100 units wide. The narrowest screen shows the part from 22 to 78, below 9.

namespace kelmar::content {
namespace {

using namespace flat;

// With 100 units to a sheet this gives 12 pixels to a unit.
constexpr int PIXELS_ACROSS = 1200;
constexpr float HEIGHT = 56;

struct Ridge {
    float HeightAt(float x) const {
        // The second wave is shorter and has its own phase, so the skyline does not look regular.
        // The line stays within 1.45 times `swell` of `level`: the valley's hill, with 37 and 1.7,
        // runs between about 34.5 and 39.5.
        return level + swell * (std::sin(x * 0.075f + phase) + 0.45f * std::sin(x * 0.19f + 2.3f * phase));
    }

    /// All that lies below it.
    Figure Land() const {
        // Negative below the line and positive above it. The ridge is captured as a copy, because
        // callers ask temporary ridges for their land and the figure outlives them. The factor
        // allows for slopes, where the straight distance to the line is shorter than the vertical
        // one.
        return Figure([ridge = *this](Vec2 point) { return (ridge.HeightAt(point.x) - point.y) * 0.8f; });
    }

    float level;
    float swell;
    float phase;
};

/// Fades into the mist that lies in front of it, over `depth` units from `top` down.
void PaintMisty(Sheet& sheet, const Figure& figure, Color color, Color mist, float top, float depth) {
    // With `top` 22 and `depth` 18, a point at 31 is half mist, and from 40 down it is mist alone.
    // `depth` is a divisor and must not be zero.
    sheet.Paint(figure, [=](Vec2 point) { return Lerp(color, mist, std::clamp((point.y - top) / depth, 0.0f, 1.0f)); });
}

void PaintSky(Sheet& sheet, Color zenith, Color horizon, Vec2 sun, Color glow) {
    // One unit larger than the sheet on each side, so that the slab's own edge falls outside the
    // picture.
    sheet.Paint(Slab({-1, -1}, {101, HEIGHT + 1}), [=](Vec2 point) {
        const Color sky = Lerp(zenith, horizon, std::clamp((point.y - 4) / 28, 0.0f, 1.0f));
        // The glow takes three quarters of the colour at the sun's centre and about 28 percent at
        // 11 units from it.
        return Lerp(sky, glow, 0.75f * std::exp(-Distance(point, sun) / 11));
    });
    sheet.Paint(Disc(sun, 3.6f), glow);
}

void PaintClouds(Sheet& sheet, Color color) {
    // Left end, height and length of each streak.
    for (const Vec3& cloud :
         {Vec3{8, 17, 20}, Vec3{30, 14, 13}, Vec3{35, 15.2f, 14}, Vec3{63, 17.5f, 17}, Vec3{76, 12, 16}})
        sheet.Paint(Stroke({{cloud.x, cloud.y}, {cloud.x + cloud.z, cloud.y}}, 0.9f), color);
}

Figure Pine(Vec2 foot, float height) {
    std::vector<Vec2> outline;
    // The right half of the outline, from below the foot up to the tip, in shares of the tree's
    // height with y upwards. It starts a fifth of the height below the foot, where land painted
    // later hides the trunk's end.
    const Vec2 half[] = {{0.03f, -0.2f}, {0.03f, 0.12f}, {0.27f, 0.1f},  {0.11f, 0.38f},
                         {0.2f, 0.36f},  {0.06f, 0.66f}, {0.12f, 0.64f}, {0, 1}};
    for (const Vec2& point : half) outline.push_back(foot + Vec2{point.x, -point.y} * height);
    // Subtracting flips x as well as y, which gives the left half from the top down. The loop
    // starts at the last point but one, so the tip is not entered twice.
    for (size_t i = std::size(half) - 1; i-- > 0;) outline.push_back(foot - half[i] * height);
    return Patch(std::move(outline));
}

Figure House(Vec2 foot, float width, float height) {
    const float half = width / 2;
    // The walls go 3 units below the foot, so no gap shows on sloping ground once the land is
    // painted over them. A house 3.2 wide and 1.6 high has its roof's tip at 1.6 + 1.6 * 0.8 =
    // 2.88.
    return Patch({{-half, 3},
                  {-half, -height},
                  {-half - 0.3f, -height},
                  {0, -height - half * 0.8f},
                  {half + 0.3f, -height},
                  {half, -height},
                  {half, 3}})
        .Moved(foot);
}

void PaintWood(Sheet& sheet, const Ridge& ridge, Color color, Vec2 span, int trees, float height,
               RandomGenerator& random) {
    for (int i = 0; i < trees; ++i) {
        const float x = random.Range(span.x, span.y);
        // Sunk a little below the ridge line. The wood has to be painted before the ridge's land,
        // which then covers the feet.
        sheet.Paint(Pine({x, ridge.HeightAt(x) + 0.4f}, height * random.Range(0.65f, 1.1f)), color);
    }
}

Figure Shambler(Vec2 foot, float height, float lean) {
    // The body is laid out for a height of 1 with its feet at the origin. The sign of `lean` turns
    // the head and arms to the right or the left; the legs stay as they are.
    const Vec2 hip{0, -0.48f};
    const Vec2 neck{lean, -0.8f};
    const Figure body = Stroke({hip, neck}, 0.17f) | Disc(neck + Vec2{lean * 0.5f, -0.13f}, 0.075f) |
                        Stroke({hip, {0.1f, -0.26f}, {0.08f, 0.05f}}, 0.085f) |
                        Stroke({hip, {-0.05f, -0.24f}, {-0.17f, 0.05f}}, 0.085f) |
                        Stroke({neck, neck + Vec2{lean * 1.6f, 0.15f}, neck + Vec2{lean * 3.4f, 0.13f}}, 0.055f) |
                        Stroke({neck, neck + Vec2{-lean, 0.2f}, neck + Vec2{-lean * 0.4f, 0.4f}}, 0.055f);
    // Scaled about the origin first: after the move, the scaling would shift the foot as well.
    return body.Scaled(height, Vec2{0}).Moved(foot);
}

void PaintVillage(Sheet& sheet, const Ridge& ridge, Color color) {
    constexpr Color LAMP = Color::Hex(0xffd98a);
    for (const Vec3& house :
         {Vec3{36, 3.2f, 1.6f}, Vec3{40.5f, 3.8f, 2}, Vec3{48.2f, 4.6f, 2.8f}, Vec3{54, 3.2f, 1.7f}}) {
        const Vec2 foot{house.x, ridge.HeightAt(house.x)};
        sheet.Paint(House(foot, house.y, house.z), color);
        sheet.Paint(Slab(foot + Vec2{-0.3f, -1.3f}, foot + Vec2{0.3f, -0.5f}), LAMP);
    }
    const Vec2 church{45.2f, ridge.HeightAt(45.2f)};
    const Figure tower = Slab({-1.1f, -6.5f}, {1.1f, 2}) | Patch({{-1.4f, -6.4f}, {0, -11}, {1.4f, -6.4f}}) |
                         Stroke({{0, -11}, {0, -12.2f}}, 0.18f) | Stroke({{-0.4f, -11.8f}, {0.4f, -11.8f}}, 0.18f);
    // The window is cut out of the tower, so what was painted behind it shows through.
    sheet.Paint((tower - Slab({-0.35f, -5.8f}, {0.35f, -4.4f}, 0.3f)).Moved(church), color);
}

Picture PaintValley() {
    constexpr Color HAZE = Color::Hex(0xe9c48c);
    RandomGenerator random(7);
    Sheet sheet(PIXELS_ACROSS, HEIGHT);
    PaintSky(sheet, Color::Hex(0x41607a), HAZE, {62, 23}, Color::Hex(0xfff0c4));
    PaintClouds(sheet, Color::Hex(0xf6dfb4, 0.35f));
    PaintMisty(sheet, Ridge{26, 3, 1.2f}.Land(), Color::Hex(0x8f9899), HAZE, 22, 18);
    PaintMisty(sheet, Ridge{31, 2.2f, 4.4f}.Land(), Color::Hex(0x73867c), Color::Hex(0xc9bb88), 30, 12);

    const Ridge hill{37, 1.7f, 1.3f};
    constexpr Color HILL = Color::Hex(0x47604f);
    // Village and woods come before the hill's land, which covers their lower ends, and share its
    // unmisted colour, so they grow out of it without a seam.
    PaintVillage(sheet, hill, HILL);
    PaintWood(sheet, hill, HILL, {0, 32}, 34, 4.4f, random);
    PaintWood(sheet, hill, HILL, {59, 100}, 40, 4.4f, random);
    PaintMisty(sheet, hill.Land(), HILL, Color::Hex(0x8e9a64), 38, 11);
    // A path that widens towards the viewer. Its lower end at 50 lies below the near ridge, which
    // reaches down to 48.6 at most, and so is covered by it.
    sheet.Paint(Patch({{63, 39.6f},
                       {58, 40.8f},
                       {60, 42.4f},
                       {49, 45},
                       {44, 50},
                       {60, 50},
                       {57, 46},
                       {64.5f, 42.8f},
                       {60.4f, 40.9f}})
                    .Grown(0.1f),
                Color::Hex(0xf0d9a4));

    const Ridge near{46, 1.8f, 4};
    constexpr Color NEAR = Color::Hex(0x17261f);
    // The tall near trees keep to the sides and leave the village in view between them.
    PaintWood(sheet, near, NEAR, {0, 29}, 13, 17, random);
    PaintWood(sheet, near, NEAR, {72, 100}, 13, 15, random);
    sheet.Paint(near.Land(), NEAR);
    return sheet.Finished();
}

void PaintChimney(Sheet& sheet, float x, float top, Color color) {
    for (int puff = 0; puff < 7; ++puff) {
        const auto age = static_cast<float>(puff);
        // Each puff is farther off, larger and fainter: the last, at age 6, is about 10 units to
        // the right, 3.1 in radius and 0.07 in alpha. Alpha would fall below zero from an eleventh
        // puff on.
        sheet.Paint(Disc({x + age * age * 0.28f, top - 0.6f - age * 1.15f}, 0.8f + age * 0.38f),
                    color.WithAlpha(0.2f - age * 0.022f));
    }
    sheet.Paint(Patch({{x - 0.8f, top}, {x + 0.8f, top}, {x + 1.4f, 44}, {x - 1.4f, 44}}) |
                    Slab({x - 1.1f, top + 0.8f}, {x + 1.1f, top + 1.4f}),
                color);
}

void PaintWorks(Sheet& sheet, Color color, Color mist) {
    PaintChimney(sheet, 33, 18, color);
    PaintChimney(sheet, 38, 21.5f, color);
    std::vector<Vec2> hall{{56, 48}, {28, 48}};
    for (int bay = 0; bay < 5; ++bay) {
        const float x = 28 + 5.6f * static_cast<float>(bay);
        // Each bay adds a steep rise and a slope down to the right, which makes a sawtooth roof.
        // The fifth ends at x = 56, above the first corner, where the outline closes.
        hall.insert(hall.end(), {{x, 30.5f}, {x + 5.6f, 33.2f}});
    }
    const Figure waterTower = Slab({67, 24}, {73, 28}, 0.5f) | Patch({{66.6f, 24.2f}, {70, 22.4f}, {73.4f, 24.2f}}) |
                              Stroke({{66.6f, 44}, {68, 28}, {72.6f, 34}, {67, 40}}, 0.35f) |
                              Stroke({{73.4f, 44}, {72, 28}, {67.4f, 34}, {73, 40}}, 0.35f);
    const Figure tanks = Slab({57.5f, 35}, {64.5f, 48}, 1.6f) | Slab({77, 34}, {86, 48}, 2) | Slab({10, 33}, {24, 48}) |
                         Stroke({{8, 37.5f}, {96, 37.5f}, {96, 46}}, 0.6f);
    // Joined into one figure, so that overlapping parts are painted once and fade into the mist
    // together.
    PaintMisty(sheet, Patch(std::move(hall)) | waterTower | tanks, color, mist, 36, 12);
    for (int pane = 0; pane < 9; ++pane) {
        const float x = 30 + 2.8f * static_cast<float>(pane);
        // Panes 1 and 5 are lit.
        sheet.Paint(Slab({x, 35}, {x + 1.5f, 37}), pane % 4 == 1 ? Color::Hex(0xffb45a) : color.Shaded(0.7f));
    }
}

Picture PaintFactory() {
    constexpr Color HAZE = Color::Hex(0xd9703c);
    RandomGenerator random(3);
    Sheet sheet(PIXELS_ACROSS, HEIGHT);
    PaintSky(sheet, Color::Hex(0x2a2440), HAZE, {58, 26}, Color::Hex(0xffd08a));
    PaintClouds(sheet, Color::Hex(0x3a2638, 0.35f));
    PaintMisty(sheet, Ridge{33, 1.4f, 2}.Land(), Color::Hex(0x9c4f3e), HAZE, 32, 10);
    PaintWorks(sheet, Color::Hex(0x3d2430), HAZE);

    const Ridge yard{46.4f, 0.25f, 0};
    constexpr Color NEAR = Color::Hex(0x140d12);
    constexpr int CROWD = 24;
    for (int i = 0; i < CROWD; ++i) {
        // One walker to each strip of 100 / 24 units, somewhere in its middle part: the first
        // stands between 0.83 and 3.33. This avoids both clumps and wide gaps.
        const float x = (static_cast<float>(i) + random.Range(0.2f, 0.8f)) * 100 / CROWD;
        // Both halves of the crowd lean towards the middle of the picture.
        const float lean = random.Range(0.06f, 0.12f) * (x < 50 ? 1.0f : -1.0f);
        sheet.Paint(Shambler({x, yard.HeightAt(x)}, random.Range(4.4f, 7.0f), lean), NEAR);
    }
    sheet.Paint(yard.Land(), NEAR);
    return sheet.Finished();
}

} // namespace

Asset<ui::Sprite> ValleyPoster() {
    // Made on the first call; later calls return the same sprite.
    static const Asset<ui::Sprite> poster = ui::MakeSprite(PaintValley);
    return poster;
}

Asset<ui::Sprite> FactoryPoster() {
    static const Asset<ui::Sprite> poster = ui::MakeSprite(PaintFactory);
    return poster;
}

} // namespace kelmar::content

/*
 * Builds small props out of shapes handed to a Site, which is the only state the functions share.
 * Wall pieces work from a centre on the wall and stack their layers towards +z, each a few
 * centimetres before the last so that no two lie in one plane. Pieces that stand on the ground ask
 * the site for its height first.
 */
#include "content/buildings/fittings.h"

namespace kelmar::content::buildings {

void AddSign(Site& site, const Sign& sign, Vec3 center) {
    constexpr float DEPTH = 0.08f;
    // Text shrinks with its line count so that the block keeps to 72% of the board: on a board 1 m
    // high, "DEAD\nINSIDE" has two lines of 0.36 m.
    const auto lines = static_cast<float>(std::ranges::count(sign.text, '\n') + 1);
    site.Draw(Box({sign.size + 0.1f, DEPTH}).At(center + FORWARD * (DEPTH / 2)), sign.ink.Shaded(0.8f));
    site.Draw(Patch(Centered(sign.size), DEPTH + 0.02f).At(center), sign.board);
    site.Write(sign.text, center + FORWARD * (DEPTH + 0.05f), sign.size.y * 0.72f / lines, sign.ink.Shaded(0.85f));
}

void AddSignpost(Site& site, const Sign& sign, Vec2 point, float height, float heading) {
    site.Within(site.Ground(point), heading, [&] {
        // The posts lie behind z = 0, the plane the sign's back rests on, and end level with the
        // top of the board.
        for (const float x : {-0.38f * sign.size.x, 0.38f * sign.size.x})
            site.Block({x - 0.05f, -0.5f, -0.1f}, {x + 0.05f, height + sign.size.y / 2, 0}, Steel(palette::IRON));
        AddSign(site, sign, UP * height);
    });
}

void AddGraffiti(Site& site, const std::string& text, Vec3 center, float height) {
    site.Write(text, center + FORWARD * 0.04f, height, palette::BLOOD.Shaded(1.15f).WithAlpha(0.88f),
               site.random.Range(-6.0f, 6.0f));
}

void AddRedCross(Site& site, Vec3 center, float size) {
    site.Draw(Patch(Centered(Vec2{size}), 0.03f).At(center), palette::LINEN);
    for (const Vec2& arm : {Vec2{0.74f, 0.24f}, Vec2{0.24f, 0.74f}})
        site.Draw(Patch(Centered(arm * size), 0.06f).At(center), palette::FADED_RED.Shaded(1.15f), Detail::Trim);
}

void AddHazardStripes(Site& site, const Rect& band, float z, Detail detail) {
    const std::vector<float> xs = Spread(band.min.x, band.max.x, PiecesOf(band.Size().x, 0.45f));
    // Top corners sit one division further along than bottom ones, except at the ends, where they
    // are held inside the band. With five xs the top edges use indices 0, 2, 3, 4, 4, so the first
    // stripe is a wide trapezium and the last a triangle.
    const auto leaning = [&](size_t i) { return xs[std::min(i + (i > 0), xs.size() - 1)]; };
    for (size_t i = 1; i < xs.size(); ++i)
        site.Draw(Polygon({{xs[i - 1], band.min.y, z},
                           {xs[i], band.min.y, z},
                           {leaning(i), band.max.y, z},
                           {leaning(i - 1), band.max.y, z}}),
                  i % 2 == 0 ? palette::MUSTARD : palette::RUBBER, detail);
}

void AddRubble(Site& site, Vec2 point, float radius, Color color) {
    site.Spill(point, radius * 3, color.Shaded(0.6f).WithAlpha(0.6f));
    for (int i = 0; i < RoundToInt(radius * 9); ++i) {
        const Vec2 offset = site.random.InsideUnitCircle();
        // Pieces shrink from the middle outwards: the factor is 1.2 at the centre and 0.2 at the
        // rim, which gives the heap its slope.
        const float size = site.random.Range(0.3f, 0.75f) * (1.2f - Length(offset));
        site.Draw(Box({size * 1.5f, size * 0.55f, size})
                      .Turned(site.random.Range(-25.0f, 25.0f), site.random.Range(0.0f, 180.0f), 12)
                      .At(site.Ground(point + offset * radius) + UP * (size * 0.2f)),
                  color.Shaded(site.random.Range(0.75f, 1.15f)), Detail::Trim);
    }
}

void AddFlag(Site& site, Vec2 point, Color cloth) {
    constexpr float HEIGHT = 8.5f;
    site.Within(site.Ground(point), 25, [&] {
        site.Solid(Limb({0, -0.3f, 0}, UP * HEIGHT, 0.08f, 0.04f, 5), Steel(palette::STEEL));
        // The stripe is painted before the warp because its test reads flat heights, 0.45 to 0.85.
        const Shape flag = Quilt({Vec3{0, 0, 0}, {2.2f, 0, 0}, {2.2f, 1.3f, 0}, {0, 1.3f, 0}}, FORWARD, 0.4f)
                               .Painted(palette::LINEN, [](Vec3 at, Vec3) { return std::abs(at.y - 0.65f) < 0.2f; })
                               .Warped([](Vec3 at) {
                                   // Both terms are zero at x = 0, so that edge stays on the pole.
                                   // At the free end, x = 2.2, the cloth sags by 0.58.
                                   return at + Vec3{0, -0.12f * at.x * at.x, 0.16f * std::sin(at.x * 4)};
                               });
        site.Draw(flag.TwoSided().At(0, HEIGHT - 1.4f, 0), cloth);
    });
}

void AddHearth(Site& site, Vec2 point) {
    site.Spill(point, 2, palette::SOOT.WithAlpha(0.8f));
    for (const Vec2& direction : Round(8))
        site.Draw(
            Rock({0.19f, 0.14f, 0.19f}, site.random.Next(), 0).At(site.Ground(point + direction * 0.62f) + UP * 0.08f),
            palette::ROCK, Detail::Trim);
    for (const Vec2& direction : Round(4))
        site.Draw(Rod(site.Ground(point + direction * 0.45f), site.Ground(point) + UP * 0.3f, 0.06f, 5),
                  palette::RUBBER, Detail::Trim);
    site.KeepClear(Raised(point - 1.0f, -2), Raised(point + 1.0f, 2));
}

void AddBandedShaft(Site& site, Vec2 bottom, Vec2 top, int bands, std::initializer_list<Finish> finishes, int sides) {
    const auto open = [&](Vec2 from, Vec2 to) {
        // Drops the level faces at both ends, which leaves the shaft hollow and puts no hidden
        // discs between bands.
        return Lathe({from, to}, sides).Without([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.999f; });
    };
    const std::vector<Vec2> rings = Spread(bottom, top, bands);
    // The list of finishes must not be empty, since its size is the divisor. A single finish
    // simply repeats on every band.
    for (size_t i = 1; i < rings.size(); ++i)
        site.Draw(open(rings[i - 1], rings[i]), finishes.begin()[(i - 1) % finishes.size()]);
    site.Collide(open(bottom, top), *finishes.begin());
}

} // namespace kelmar::content::buildings

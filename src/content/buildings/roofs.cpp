/*
 * Builds pitched and flat roofs, and the porches and chimneys that go with them. AddRoof works out
 * the Slopes in a frame whose ridge runs along x, then builds one slope and one end and repeats
 * both turned by 180 degrees. AddSlope, AddGable and AddTrusses rely on that frame being set. A
 * storey that is open to its roof also gets a lining, inner gables and, if long enough, trusses.
 */
#include "content/buildings/roofs.h"

namespace kelmar::content::buildings {
namespace {

constexpr float THICKNESS = 0.16f;

/// In the space of a roof whose ridge runs along x, with y = 0 at the top of the walls.
struct Slopes {
    /// Half the building's length and width.
    Vec2 half;
    // Taken at the wall line, without the roof's thickness.
    float rise;
    /// The outer corner of the eaves, and the end of the ridge.
    Vec3 eaves;
    Vec3 ridge;
};

// Corners 0 and 1 lie along the eaves and 2 and 3 along the ridge, so that 0 to 3 runs up the
// slope.
void AddSlope(Site& site, const Look& look, const std::array<Vec3, 4>& corners, bool isSeenFromInside) {
    // A third of the way up the slope, but at least 2: a slope of 9 gives 3, one of 4.5 gives 2.
    const float cell = std::max(Distance(corners[0], corners[3]) / 3, 2.0f);
    site.Draw(Quilt(corners, UP, cell), look.roof);
    // Collisions use the slope without its finer cells.
    const Shape plain = Quilt(corners, UP);
    const Shape underside = plain.Inverted().At(0, -THICKNESS, 0);
    site.Collide(plain, look.roof);
    site.Collide(underside, look.roof);
    // Sheet shows its own underside, and other roofs show boards. Under a closed roof just the
    // eaves are seen from below, in the darker trim.
    const Finish lining =
        look.roof.pattern == Pattern::Sheet ? look.roof : Finish{Pattern::Boards, palette::WEATHERED_WOOD};
    site.Draw(underside, isSeenFromInside ? lining : Finish(look.trim.Shaded(0.7f)));
    const Vec3 drop = UP * -THICKNESS;
    // Closes the edge along the eaves. The sum of the two corners points outwards, since the parts
    // along the eaves cancel out.
    site.Draw(Quilt({corners[0], corners[1], corners[1] + drop, corners[0] + drop}, corners[0] + corners[1]),
              look.trim);
}

/// The end at +x.
void AddGable(Site& site, const Look& look, const Slopes& slopes, bool isSeenFromInside) {
    const Shape gable = Polygon({{0, 0, -slopes.half.y}, {0, slopes.rise, 0}, {0, 0, slopes.half.y}});
    site.Solid(gable.At(slopes.half.x, 0, 0), look.gable.value_or(look.wall).Shaded(0.92f));
    if (isSeenFromInside)
        site.Solid(gable.Inverted().At(slopes.half.x - WALL_THICKNESS, 0, 0), look.inside, Detail::Inside);
    site.Within({slopes.half.x, 0, 0}, 90, [&] {
        // Covers the seam between wall and gable.
        site.Draw(BoxBetween({-slopes.half.y, -0.09f, -0.02f}, {slopes.half.y, 0.09f, 0.07f}), look.trim, Detail::Trim);
        // A low gable has no room for the loft opening.
        if (slopes.rise < 2) return;
        const Rect loft = Centered({0.6f, 0.7f}, {0, slopes.rise * 0.42f});
        site.Draw(Patch(Grown(loft, 0.1f), 0.03f), look.trim, Detail::Trim);
        site.Draw(Patch(loft, 0.06f), palette::RUBBER, Detail::Trim);
    });
    // Lowers the edge beams to the middle of the roof's thickness, so they overlap it by 0.04
    // above and below.
    const Vec3 sag = UP * (-THICKNESS / 2);
    for (const float side : {-1.0f, 1.0f})
        site.Draw(Beam(slopes.eaves * Vec3{1, 1, side} + sag, slopes.ridge + sag, {0.08f, THICKNESS + 0.08f}),
                  look.trim);
}

void AddTrusses(Site& site, const Look& look, const Slopes& slopes) {
    const Color color = look.roof.pattern == Pattern::Sheet ? palette::GUNMETAL : palette::DARK_WOOD;
    // Trusses keep 1.5 away from the gables, and their feet stop at the inner faces of the walls.
    const float end = slopes.half.x - 1.5f, span = slopes.half.y - WALL_THICKNESS;
    const auto member = [&](Vec3 from, Vec3 to) { site.Draw(Beam(from, to, {0.16f, 0.2f}), color, Detail::Inside); };
    // They stand roughly half a span apart, and no closer than about 3.
    for (const float x : Spread(-end, end, PiecesOf(2 * end, std::max(span / 2, 3.0f)))) {
        const Vec3 apex{x, slopes.rise - 0.15f, 0};
        member({x, -0.1f, -span}, {x, -0.1f, span});
        member({x, 0, 0}, apex);
        for (const float side : {-span, span}) {
            const Vec3 foot{x, -0.1f, side};
            member(foot, apex);
            member({x, 0, 0}, Lerp(foot, apex, 0.5f));
        }
    }
}

} // namespace

float AddRoof(Site& site, const Look& look, const Storey& storey, const Roof& roof) {
    const Vec2 size = storey.plan.Size();
    // Swapped for a ridge along z, so that half.x always follows the ridge.
    const Vec2 half = (roof.ridge == Along::X ? size : Vec2{size.y, size.x}) / 2.0f;
    const float slope = std::tan(Radians(roof.pitch));
    const float rise = half.y * slope;
    // The slope carries on past the wall, which lowers the eaves. At 45 degrees an overhang of 0.4
    // puts them at 0.16 - 0.4 = -0.24.
    const Vec3 eaves{half.x + roof.overhang, THICKNESS - roof.overhang * slope, half.y + roof.overhang};
    // Pulling the ridge in by half.y gives the hipped ends the same pitch as the sides: halves of
    // 8 and 3 leave 5. A square plan would leave no ridge, so 0.01 is kept.
    const Vec3 ridge{roof.hipped ? std::max(half.x - half.y, 0.01f) : eaves.x, rise + THICKNESS, 0};
    const Slopes slopes{half, rise, eaves, ridge};
    const bool isOpen = storey.above == Above::Roof;
    constexpr Vec3 OTHER_END{-1, 1, 1}, OTHER_SIDE{1, 1, -1};

    site.Within(Raised(storey.plan.Center(), storey.Top()), roof.ridge == Along::X ? 0 : 90, [&] {
        for (const float heading : {0.0f, 180.0f})
            site.Within({}, heading, [&] {
                AddSlope(site, look, {eaves * OTHER_END, eaves, ridge, ridge * OTHER_END}, isOpen);
                // A hipped end is a triangle, but AddSlope takes four corners. The ridge's end is
                // given twice, 0.001 apart, so that the top edge has a direction.
                if (roof.hipped)
                    AddSlope(site, look, {eaves, eaves * OTHER_SIDE, ridge - FORWARD * 0.001f, ridge}, isOpen);
                else
                    AddGable(site, look, slopes, isOpen);
            });
        site.Draw(Rod(ridge * OTHER_END, ridge, 0.13f, 4), look.roof.color.Shaded(0.8f), Detail::Trim);
        // The length also keeps the first and last truss apart, as each stands 1.5 in from its
        // end.
        if (isOpen && half.x > 3) AddTrusses(site, look, slopes);
        site.CastShade({-eaves.x, 0, -eaves.z}, {eaves.x, 0.1f, eaves.z});
    });
    // The height of the ridge in the storey's own frame, not above its walls.
    return storey.Top() + ridge.y;
}

void AddFlatRoof(Site& site, const Look& look, const Storey& storey) {
    constexpr float PARAPET = 0.55f;
    const float top = storey.Top();
    const Rect outer = Grown(storey.plan, 0.12f);
    site.Block(Raised(outer.min, top), Raised(outer.max, top + 0.15f), look.trim);
    site.Draw(Quilt(storey.plan, top + 0.2f, UP, 4), {Pattern::Asphalt, palette::ASPHALT});
    // Pulled in by half the parapet's thickness, so its outer face is flush with the walls.
    const std::array<Vec2, 4> corners = CornersOf(Grown(storey.plan, -0.12f));
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2& from = corners[i];
        const Vec2& to = corners[(i + 1) % corners.size()];
        // Shifting both ends back lets each side fill the corner it starts from and stop short of
        // the next, so no two overlap.
        const Vec2 pad = Normalized(to - from) * 0.12f;
        site.Draw(Beam(Raised(from - pad, top + PARAPET / 2), Raised(to - pad, top + PARAPET / 2), {0.24f, PARAPET}),
                  look.wall.Shaded(0.92f));
    }
    const Vec2 vent = storey.plan.Center() + storey.plan.Size() * Vec2{0.25f, -0.15f};
    site.Draw(Box({1.4f, 1.2f, 1}).At(Raised(vent, top + 0.6f)), Steel(palette::STEEL), Detail::Trim);
    site.CastShade(Raised(Grown(outer, 0.4f).min, top), Raised(Grown(outer, 0.4f).max, top + 0.1f));
}

void AddPorch(Site& site, const Look& look, const Rect& plan, float height) {
    // The porch roof falls by 0.22 for each unit of depth: 1.55 deep comes out 0.34 lower.
    const float low = height - 0.22f * plan.Size().y, x = plan.Center().x;
    site.Solid(Beam({x, height, plan.min.y}, {x, low - 0.06f, plan.max.y + 0.3f}, {plan.Size().x + 0.5f, 0.1f}),
               look.roof);
    // Reaches below the ground so that no gap shows on a slope, and stops just under the floor
    // indoors.
    site.Block(Raised(plan.min, -0.5f), Raised(plan.max, FLOOR - 0.02f), {Pattern::Planks, palette::WEATHERED_WOOD},
               Detail::Trim);
    for (const float post : {plan.min.x + 0.1f, plan.max.x - 0.1f})
        site.Block({post - 0.07f, 0, plan.max.y - 0.18f}, {post + 0.07f, low, plan.max.y - 0.04f}, Timber(look.trim),
                   Detail::Trim);
    // Also keeps one unit free in front of the steps' edge.
    site.KeepClear(Raised(plan.min), Raised(plan.max + Vec2{0, 1}, 2));
}

void AddChimney(Site& site, Vec2 point, float from, float to) {
    // Drawn without collision, as are the cap and the pot.
    site.Draw(BoxBetween(Raised(point - 0.32f, from), Raised(point + 0.32f, to)), {Pattern::Brick, palette::BRICK});
    site.Draw(Box({0.8f, 0.14f, 0.8f}).At(Raised(point, to)), palette::CONCRETE, Detail::Trim);
    site.Draw(Cylinder(0.15f, 0.45f, 6).At(Raised(point, to)), palette::CHARCOAL, Detail::Trim);
}

} // namespace kelmar::content::buildings

/*
 * Turns a Storey into walls, a ground floor and a ceiling, and sets partitions within it. Each
 * wall is built in a frame of its own, with one face at z = 0 looking along +z and its thickness
 * reaching back to -z; AddStorey and AddPartition place that frame in the plan. A wall's openings
 * become holes that are used twice: Pierced cuts the visible faces into a grid fine enough for
 * baked light, while Remainder leaves a few large boxes for collision. Both must get the same
 * holes, or what is seen and what blocks the way would differ.
 */
#include "content/buildings/walls.h"

#include "content/buildings/openings.h"

namespace kelmar::content::buildings {
namespace {

constexpr float PARTITION_THICKNESS = 0.14f;
constexpr float SLAB_THICKNESS = 0.2f;
constexpr float FOUNDATION_DEPTH = 0.8f;
constexpr float SKIRTING_HEIGHT = 0.14f;
constexpr Finish CEILING{Pattern::Plaster, palette::LINEN};

/// The light is baked on a grid, which is coarser for a hall than for a parlour.
float CellFor(float height) {
    // Heights up to 2.88 stay at 1.2; a wall of 4.2 gets cells of 1.75.
    return std::max(height / 2.4f, 1.2f);
}

/// The ends and the edges between them, with more cuts wherever two lie further apart than `cell`.
std::vector<float> Cuts(float from, float to, std::vector<float> edges, float cell) {
    // With `to` among the edges, the last stretch is divided like the others. From 0 to 4 with
    // edges 1 and 1.9 and a cell of 1.2, the result is 0, 1, 1.9, 2.95, 4. As the number of pieces
    // is rounded, one may be up to half as long again as `cell`.
    edges.push_back(to);
    std::ranges::sort(edges);
    std::vector<float> cuts{from};
    for (const float edge : edges) {
        // Drops duplicates and edges outside the range, which would give cells without width or
        // beyond the area.
        if (edge <= cuts.back() + 0.001f || edge > to) continue;
        const std::vector<float> between = Spread(cuts.back(), edge, PiecesOf(edge - cuts.back(), cell));
        // The first value of `between` is already the last cut.
        cuts.insert(cuts.end(), between.begin() + 1, between.end());
    }
    return cuts;
}

/// `area` at z = 0, seen from +z, without its holes.
Shape Pierced(const Rect& area, const std::vector<Rect>& holes, float cell) {
    std::vector<float> xs, ys;
    for (const Rect& hole : holes) {
        // A hole that starts above the area needs no cuts in it: a window leaves the skirting
        // whole.
        if (hole.min.y >= area.max.y) continue;
        xs.insert(xs.end(), {hole.min.x, hole.max.x});
        ys.insert(ys.end(), {hole.min.y, hole.max.y});
    }
    xs = Cuts(area.min.x, area.max.x, xs, cell);
    ys = Cuts(area.min.y, area.max.y, ys, cell);
    Shape face;
    for (const float y : ys)
        for (const float x : xs) face.AddPoint({x, y, 0});
    const auto stride = static_cast<int>(xs.size());
    for (int row = 1; row < std::ssize(ys); ++row)
        for (int column = 1; column < stride; ++column) {
            // Hole edges within the area are cuts across the whole face, so a cell lies either
            // inside a hole or outside it, and testing its middle is enough.
            const Vec2 middle = Vec2{xs[column - 1] + xs[column], ys[row - 1] + ys[row]} / 2.0f;
            if (std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(middle); })) continue;
            const int last = row * stride + column;
            // Points are stored row by row, so `last - stride` is the one below `last`. With 4
            // points in a row, the first cell has the corners 0, 1, 5, 4. This order decides which
            // side the face is seen from.
            face.AddFace(std::array{last - stride - 1, last - stride, last, last - 1});
        }
    face.creaseAngle = 1;
    return face;
}

/// What is left of `area` round holes that lie side by side, in order along x.
std::vector<Rect> Remainder(const Rect& area, const std::vector<Rect>& holes) {
    // Each hole adds the full-height strip before it, then the pieces below and above it. Holes
    // out of order would be covered again, since the closing strip starts at the end of the last
    // one handled.
    std::vector<Rect> pieces;
    float x = area.min.x;
    for (const Rect& hole : holes) {
        pieces.push_back({{x, area.min.y}, {hole.min.x, area.max.y}});
        pieces.push_back({{hole.min.x, area.min.y}, {hole.max.x, hole.min.y}});
        pieces.push_back({{hole.min.x, hole.max.y}, {hole.max.x, area.max.y}});
        x = hole.max.x;
    }
    pieces.push_back({{x, area.min.y}, area.max});
    // This also removes pieces of no or negative size, such as the one below a door that starts at
    // the floor.
    std::erase_if(pieces, [](const Rect& piece) { return std::min(piece.Size().x, piece.Size().y) < 0.02f; });
    return pieces;
}

// An outer wall's inner face is shorter by the thickness at both ends, where the neighbouring
// walls stand; a partition already ends at their inner faces. `isBehind` turns the face round and
// moves it to the wall's far side.
void AddInnerFace(Site& site, const Look& look, const Wall& wall, const std::vector<Rect>& holes, bool isBehind) {
    const float end = wall.length / 2 - (wall.isPartition ? 0 : wall.thickness);
    const auto draw = [&](float from, float to, const Finish& finish, float cell) {
        const Shape face = Pierced({{-end, from}, {end, to}}, holes, cell);
        site.Draw(isBehind ? face.Inverted().At(0, 0, -wall.thickness) : face, finish, Detail::Inside);
    };
    draw(0, SKIRTING_HEIGHT, look.floor.color.Shaded(0.7f), CellFor(wall.height));
    draw(SKIRTING_HEIGHT, wall.height, look.inside, CellFor(wall.height));
}

void AddOuterFace(Site& site, const Look& look, const Wall& wall, const std::vector<Rect>& holes, bool isOnGround) {
    const float end = wall.length / 2;
    // The plinth is 15% of the height within limits: 0.51 for a wall of 3.4, but 0.45 for one of
    // 2.6. Upper storeys get a trim band over the joint instead.
    const float plinth = isOnGround ? std::clamp(wall.height * 0.15f, 0.45f, 1.2f) : 0;
    const float cell = 2 * CellFor(wall.height);
    if (isOnGround) site.Draw(Pierced({{-end, 0}, {end, plinth}}, holes, cell), look.plinth);
    site.Draw(Pierced({{-end, plinth}, {end, wall.height}}, holes, cell), look.wall);
    if (!isOnGround) site.Draw(BoxBetween({-end, -0.1f, -0.02f}, {end, 0.08f, 0.05f}), look.trim, Detail::Trim);

    const bool isHall = wall.height > 5;
    const float post = isHall ? 0.35f : 0.14f;
    const Finish corner = isHall ? look.wall.Shaded(0.88f) : Finish(look.trim);
    // Each wall adds a post at its +x end only. As the four frames are turned by quarter turns,
    // that makes one for each corner of the plan; where a side is left out, so is its post.
    site.Draw(BoxBetween({end - post, plinth, -post}, {end + 0.04f, wall.height, 0.04f}), corner, Detail::Trim);
}

/// With its foot's middle at the origin.
void AddWall(Site& site, const Look& look, const Wall& wall, std::string_view bays, bool isOnGround) {
    std::vector<Rect> holes;
    // The openings must come in order along x, because Remainder relies on it.
    for (const Opening& opening : OpeningsOf(wall, bays)) {
        holes.push_back(opening.hole);
        FitOpening(site, look, wall, opening);
    }
    AddInnerFace(site, look, wall, holes, true);
    if (wall.isPartition)
        AddInnerFace(site, look, wall, holes, false);
    else
        AddOuterFace(site, look, wall, holes, isOnGround);
    const Rect whole{{-wall.length / 2, 0}, {wall.length / 2, wall.height}};
    for (const Rect& piece : Remainder(whole, holes))
        site.Collide({piece.min, -wall.thickness}, {piece.max, 0}, look.wall);
    // Shade and clearance take the wall as a whole, openings included, unlike the colliders.
    site.CastShade({whole.min, -wall.thickness}, {whole.max, 0});
    site.KeepClear({whole.min, -wall.thickness}, {whole.max, 0});
}

void AddGroundFloor(Site& site, const Look& look, const Storey& storey) {
    const Rect base = Grown(storey.plan, 0.07f);
    const Vec3 low = Raised(base.min, -FOUNDATION_DEPTH);
    // The drawn base stops 0.04 below the floor so that it does not coincide with the quilt, while
    // the collider reaches the full height, so things rest on the floor that is seen.
    site.Draw(BoxBetween(low, Raised(base.max, storey.floor - 0.04f)), look.plinth.Shaded(0.9f));
    site.Collide(low, Raised(base.max, storey.floor), look.floor);
    site.Draw(Quilt(Grown(storey.plan, -WALL_THICKNESS), storey.floor, UP, CellFor(storey.height) * 0.8f), look.floor,
              Detail::Inside);
    site.Skirt(storey.plan);
}

void AddCeiling(Site& site, const Look& look, const Storey& storey) {
    const Rect inner = Grown(storey.plan, -WALL_THICKNESS);
    const float underside = storey.Top() - SLAB_THICKNESS;
    std::vector<Rect> holes;
    // There is at most one hole, so Remainder's order is kept.
    if (storey.stairwell) holes.push_back(*storey.stairwell);
    for (const Rect& piece : Remainder(inner, holes))
        site.Collide(Raised(piece.min, underside), Raised(piece.max, storey.Top()), look.floor);
    // Turned so that the face's y is the plan's z, it looks down.
    const Shape slab = Pierced(inner, holes, CellFor(storey.height)).Turned(90, 0, 0);
    site.Draw(slab.At(0, underside, 0), CEILING, Detail::Inside);
    site.CastShade(Raised(inner.min, underside), Raised(inner.max, storey.Top()));
    // The slab's upper side is the floor of the storey above, which adds none itself, as
    // AddGroundFloor is for the ground only.
    if (storey.above == Above::Storey) site.Draw(slab.Inverted().At(0, storey.Top(), 0), look.floor, Detail::Inside);
    // Lines the stairwell through the slab: the box loses its top and bottom, and is inverted so
    // that its sides are seen from within.
    for (const Rect& well : holes)
        site.Draw(BoxBetween(Raised(well.min, underside), Raised(well.max, storey.Top()))
                      .Without([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.5f; })
                      .Inverted(),
                  look.trim, Detail::Inside);
}

} // namespace

void AddStorey(Site& site, const Look& look, const Storey& storey) {
    const bool isOnGround = storey.floor < 2;
    const Vec2 middle = storey.plan.Center(), size = storey.plan.Size();
    const auto side = [&](std::string bays, Vec2 outward) {
        // An empty string leaves that side without a wall.
        if (bays.empty()) return;
        // Seen from its own frame, a wall at the back or on the right runs the other way.
        if (outward.x > 0 || outward.y < 0) std::ranges::reverse(bays);
        // The frame sits on the plan's edge, so the thickness goes inwards and the plan's size is
        // the outer size. Reversed above, a back of "v..Dv" arrives here as "vD..v".
        const Wall wall{outward.x == 0 ? size.x : size.y, storey.height, WALL_THICKNESS, false};
        site.Within(Raised(middle + outward * size / 2.0f, storey.floor), HeadingOf(outward),
                    [&] { AddWall(site, look, wall, bays, isOnGround); });
    };
    side(std::string(storey.front), {0, 1});
    side(std::string(storey.back), {0, -1});
    side(std::string(storey.left), {-1, 0});
    side(std::string(storey.right), {1, 0});
    if (isOnGround) AddGroundFloor(site, look, storey);
    if (storey.above != Above::Roof) AddCeiling(site, look, storey);
}

void AddPartition(Site& site, const Look& look, const Storey& storey, Vec2 from, Vec2 to, std::string_view bays) {
    const Rect inner = Grown(storey.plan, -WALL_THICKNESS);
    // Callers may give ends on or beyond the plan's edge. After clamping they must still differ,
    // as the wall's direction comes from them.
    from = glm::clamp(from, inner.min, inner.max);
    to = glm::clamp(to, inner.min, inner.max);
    // With this `outward`, the wall's own x runs from `from` to `to`, and so do its bays.
    const Vec2 along = Normalized(to - from), outward{-along.y, along.x};
    // It is lower by the slab, so it ends at the ceiling's underside.
    const Wall wall{Distance(from, to), storey.height - SLAB_THICKNESS, PARTITION_THICKNESS, true};
    // Moving the face out by half the thickness centres the wall on the line: one at z = -1.5
    // fills -1.57 to -1.43.
    site.Within(Raised((from + to + outward * PARTITION_THICKNESS) / 2.0f, storey.floor), HeadingOf(outward),
                [&] { AddWall(site, look, wall, bays, false); });
}

} // namespace kelmar::content::buildings

/*
 * Builds stairs, ramps, railings, platforms, ladders and lattice towers out of beams and boxes.
 * What is seen and what is walked on are often separate: stairs draw single treads but collide as
 * one slope, and ladders do not collide at all. Stairs and ramps also keep their way clear on the
 * site, so they must be added before any furniture is placed. Long parts are divided by `PiecesOf`
 * and `Spread`, which returns both ends and so one point more than there are pieces.
 */
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

// The height wanted for a step; the real one is the climb divided by a whole number of steps.
constexpr float RISER = 0.2f;
constexpr float RAIL_HEIGHT = 1;

/// A bar without ends, which are never seen.
Shape Bar(Vec3 from, Vec3 to, float thickness) {
    const Vec3 along = Normalized(to - from);
    return Beam(from, to, Vec2{thickness}).Without([&](Vec3, Vec3 normal) {
        // Drops faces within about 26 degrees of the bar's direction, which are its two ends; the
        // sides are at right angles to it.
        return std::abs(Dot(normal, along)) > 0.9f;
    });
}

/// A box below the line from one point to the other.
void CollideAlong(Site& site, Vec3 from, Vec3 to, Vec2 section, const Finish& finish) {
    // The frame's z runs along the line, so the box is as long as the line and its top lies on it.
    site.Within({from, LookRotation(to - from)}, [&] {
        site.Collide({-section.x / 2, -section.y, 0}, {section.x / 2, 0, Distance(from, to)}, finish);
    });
}

// Covers the flight, 0.4 m on either side, 1.2 m beyond both ends and 2 m above the head. A climb
// of 3 m over 4 m at a width of 1.3 reserves 2.1 by 6.4 m, 5 m high, with the space below the
// stairs.
void KeepWayClear(Site& site, const Flight& flight) {
    constexpr float LANDING = 1.2f;
    const float run = Length(Horizontal(flight.head - flight.foot));
    site.Within(flight.foot, HeadingOf(PlanOf(flight.head - flight.foot)), [&] {
        site.KeepClear({-flight.width / 2 - 0.4f, 0, -LANDING},
                       {flight.width / 2 + 0.4f, flight.head.y - flight.foot.y + 2, run + LANDING});
    });
}

} // namespace

void AddStairs(Site& site, const Flight& flight, const Finish& finish, Detail detail) {
    const Vec3 climb = flight.head - flight.foot;
    const int steps = PiecesOf(climb.y, RISER);
    // A climb of 3 m makes 15 steps of 0.2 m.
    const Vec3 step = climb / static_cast<float>(steps);
    const Shape tread =
        Box({flight.width, 0.06f, Length(Horizontal(step)) + 0.04f}).Turned(0, HeadingOf(PlanOf(climb)), 0);
    // Half a step in from both ends, 14 gaps give 15 treads, each in the middle of its step.
    for (const Vec3& at : Spread(flight.foot + step / 2.0f, flight.head - step / 2.0f, steps - 1))
        site.Draw(tread.At(at), finish.color.Shaded(1.15f), detail);
    // Level and square to the climb, so both sides keep the same height.
    const Vec3 aside = Normalized(Cross(UP, climb)) * (flight.width / 2);
    for (const Vec3& offset : {aside, -aside}) {
        site.Draw(Beam(flight.foot + offset, flight.head + offset, {0.06f, 0.3f}), finish.color, detail);
        AddRailing(site, {flight.foot + offset, flight.head + offset}, finish, detail);
    }
    // The treads are only drawn; this slope is what carries a walker.
    CollideAlong(site, flight.foot, flight.head, {flight.width, 0.15f}, finish);
    KeepWayClear(site, flight);
}

void AddRamp(Site& site, const Flight& flight, const Finish& finish, Detail detail) {
    const Vec3 climb = flight.head - flight.foot;
    const float run = Length(Horizontal(climb));
    site.Within(flight.foot, HeadingOf(PlanOf(climb)), [&] {
        // A wedge filled down to the level of the foot. The same shape is drawn and collided with,
        // unlike the stairs.
        site.Solid(ExtrudeSide({{0, 0}, {run, climb.y}, {run, 0}}, flight.width), finish, detail);
    });
    KeepWayClear(site, flight);
}

// Posts are only drawn, while both bars collide. A path of fewer than two points gives nothing.
void AddRailing(Site& site, const std::vector<Vec3>& path, const Finish& finish, Detail detail) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3& from = path[i - 1];
        const Vec3& to = path[i];
        for (const Vec3& foot : Spread(from, to, PiecesOf(Distance(from, to), 1.8f)))
            site.Draw(Bar(foot, foot + UP * RAIL_HEIGHT, 0.06f), finish.color, detail);
        for (const float height : {RAIL_HEIGHT, RAIL_HEIGHT / 2}) {
            site.Draw(Bar(from + UP * height, to + UP * height, 0.06f), finish.color, detail);
            CollideAlong(site, from + UP * height, to + UP * height, {0.06f, 0.06f}, finish);
        }
    }
}

void AddPlatform(Site& site, const Rect& plan, float height, const Finish& deck, const Finish& posts, Detail detail) {
    constexpr float DECK = 0.18f, POST = 0.11f;
    site.Block(Raised(plan.min, height - DECK), Raised(plan.max, height), deck, detail);
    // The middles of the posts stand 0.22 m in, which leaves 0.11 m of deck beyond their outer
    // faces.
    const Rect feet = Grown(plan, -2 * POST);
    const std::array<Vec2, 4> corners = CornersOf(feet);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2& next = corners[(i + 1) % corners.size()];
        // The last point of a side is the first of the next, so skipping it leaves one post at
        // each corner. The posts reach 0.5 m below the frame's zero, so that uneven ground shows
        // no gap.
        for (const Vec2& foot : Spread(corners[i], next, PiecesOf(Distance(corners[i], next), 6)))
            if (foot != next) site.Block(Raised(foot - POST, -0.5f), Raised(foot + POST, height - DECK), posts, detail);
    }
}

void AddLadder(Site& site, Vec3 foot, float height, Color color) {
    constexpr Vec3 HALF{0.25f, 0, 0};
    for (const Vec3& side : {HALF, -HALF})
        site.Draw(Bar(foot + side, foot + side + UP * height, 0.06f), color, Detail::Trim);
    // Rungs are flat faces 0.5 m wide, just the distance between the two rails.
    for (const Vec3& rung : Spread(foot + UP * 0.3f, foot + UP * height, PiecesOf(height, 0.45f)))
        site.Draw(Patch(Centered({0.5f, 0.05f}), 0).At(rung), color, Detail::Trim);
}

void AddLattice(Site& site, const Lattice& lattice, const Finish& finish) {
    // One leg at +x and +z, from 0.5 m below zero to the top, with a point at each end of a tier.
    const std::vector<Vec3> leg =
        Spread(Vec3{lattice.baseWidth / 2, -0.5f, lattice.baseWidth / 2},
               Vec3{lattice.topWidth / 2, lattice.height, lattice.topWidth / 2}, lattice.tiers);
    // Mirrors a point in x onto the neighbouring leg. As x and z are equal on a leg, this meets
    // the one that the next quarter turn draws.
    constexpr Vec3 NEXT_LEG{-1, 1, 1};
    const float brace = lattice.legThickness * 0.5f;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f})
        site.Within({}, heading, [&] {
            site.Solid(Bar(leg.front(), leg.back(), lattice.legThickness), finish);
            // With a height of 12 and 5 tiers, a tier is 2.5 m and the lowest level brace is at 2
            // m. Only the legs collide.
            for (size_t tier = 1; tier < leg.size(); ++tier) {
                site.Draw(Bar(leg[tier], leg[tier] * NEXT_LEG, brace), finish);
                // The lowest tier stays open, so that nobody walks through a brace.
                if (tier == 1) continue;
                site.Draw(Bar(leg[tier - 1], leg[tier] * NEXT_LEG, brace), finish);
                // The second diagonal counts as trim, so it is left out from far away.
                site.Draw(Bar(leg[tier - 1] * NEXT_LEG, leg[tier], brace), finish, Detail::Trim);
            }
        });
}

} // namespace kelmar::content::buildings

/*
 * Turns a row of bay letters into holes in a wall, and then dresses each hole. OpeningsOf gives
 * the holes in the wall's own space, and FitOpening takes them one at a time with the site's frame
 * set to that same wall. It lines the hole and frames both faces, then keeps a passage clear or
 * glazes a window, hangs a door, and lets daylight through outer walls. Chances are drawn from
 * site.random as the work goes on, so one draw more or less changes what comes after it.
 */
#include "content/buildings/openings.h"

namespace kelmar::content::buildings {
namespace {

// Keeps the frame boards off the wall's face, so that the two don't flicker against each other.
constexpr float PROUD = 0.03f;
// Behind the outer face, within the wall's thickness.
constexpr float GLAZING_DEPTH = -0.1f;
constexpr Color DARKNESS = Color::Hex(0x2b2e31);
constexpr Finish PANE{Pattern::Glass, palette::GLASS.WithAlpha(0.42f)};

// The hole is centred on x = 0 and measured up from the foot of the wall. Letters not listed, such
// as the dot, leave the bay blank.
std::optional<Rect> HoleOf(char kind, float bay, float wallHeight) {
    const auto hole = [](float width, float sill, float head) { return Rect{{-width / 2, sill}, {width / 2, head}}; };
    switch (kind) {
        case 'w': return hole(1.1f, 0.95f, DOORWAY.y);
        case 'W': return hole(bay - 0.7f, 0.95f, 2.5f);
        case 'A': return hole(1.3f, 1.9f, wallHeight - 0.9f);
        // The sill rises with the wall but stays at 2.6 or above, so the wall must be higher than
        // 3.7 for any hole to remain. A wall of 8 gives 3.36 to 6.9.
        case 'F': return hole(bay - 1.8f, std::max(wallHeight * 0.42f, 2.6f), wallHeight - 1.1f);
        case 'v': return hole(0.9f, 1.6f, DOORWAY.y);
        // A sill of exactly 0 is what marks a passage for IsPassage.
        case 'D': return hole(DOORWAY.x, 0, DOORWAY.y);
        case 'o': return hole(1.3f, 0, DOORWAY.y);
        // A bay of 5.33 in a wall 4.6 high gives a gate 4.53 wide and 4 high.
        case 'G': return hole(std::min(bay - 0.8f, 5.0f), 0, std::min(wallHeight - 0.6f, 4.6f));
        default: return {};
    }
}

void AddReveals(Site& site, const Finish& finish, const Wall& wall, const Rect& hole) {
    std::vector<Vec3> outer, inner;
    for (const Vec2& corner : CornersOf(hole)) {
        outer.emplace_back(corner, 0);
        inner.emplace_back(corner, -wall.thickness);
    }
    // Joins the hole's outline on the outer face to that on the inner one. Inverted, the faces
    // look into the hole.
    Shape lining = Bridge({outer, inner}, Ends::Open).Inverted();
    // In a partition the upward face is left out, so no strip lies in the floor of a passage.
    if (wall.isPartition) lining = lining.Without([](Vec3, Vec3 normal) { return normal.y > 0.5f; });
    site.Draw(lining, finish, wall.isPartition ? Detail::Inside : Detail::Shell);
}

/// Flat boards round the hole, on the face at z = 0.
void AddSurround(Site& site, Color color, const Opening& opening, Detail detail) {
    const Rect& hole = opening.hole;
    const float width = opening.kind == 'G' ? 0.22f : 0.11f;
    site.Draw(Patch({{hole.min.x - width, hole.min.y}, {hole.min.x, hole.max.y}}, PROUD), color, detail);
    site.Draw(Patch({{hole.max.x, hole.min.y}, {hole.max.x + width, hole.max.y}}, PROUD), color, detail);
    // The lintel reaches half a board past the side boards: 0.165 against 0.11.
    const float lintel = width * 1.5f;
    site.Draw(Patch({{hole.min.x - lintel, hole.max.y}, {hole.max.x + lintel, hole.max.y + lintel}}, PROUD), color,
              detail);
    // A sill board would lie across the way through.
    if (opening.IsPassage()) return;
    // The faces towards the wall and the ground are left out.
    site.Draw(BoxBetween({hole.min.x - lintel, hole.min.y - 0.08f, 0}, {hole.max.x + lintel, hole.min.y, 0.09f})
                  .Without([](Vec3, Vec3 normal) { return normal.z < -0.5f || normal.y < -0.5f; }),
              color, detail);
}

/// Bars, and between them whole panes, shards and gaps.
void AddGlazing(Site& site, Color barColor, const Rect& hole, Vec2 paneSize, std::span<const Color> stained = {}) {
    constexpr float BAR = 0.03f;
    // The pane size is a target, and the hole is cut evenly. A w hole of 1.1 with panes of 0.55
    // gets two columns.
    const std::vector<float> xs = Spread(hole.min.x, hole.max.x, PiecesOf(hole.Size().x, paneSize.x));
    const std::vector<float> ys = Spread(hole.min.y, hole.max.y, PiecesOf(hole.Size().y, paneSize.y));
    // A bar comes in as a line without width and grows by 0.03 to each side.
    const auto bar = [&](const Rect& line) {
        site.Draw(Patch(Grown(line, BAR), GLAZING_DEPTH).TwoSided(), barColor, Detail::Trim);
    };
    // The first and last lines are skipped, as they are the edges of the hole.
    for (size_t i = 1; i + 1 < xs.size(); ++i) bar({{xs[i], hole.min.y}, {xs[i], hole.max.y}});
    for (size_t i = 1; i + 1 < ys.size(); ++i) bar({{hole.min.x, ys[i]}, {hole.max.x, ys[i]}});
    for (size_t column = 1; column < xs.size(); ++column)
        for (size_t row = 1; row < ys.size(); ++row) {
            const Rect pane{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
            // Just behind the bars, so the two don't share a plane.
            const float z = GLAZING_DEPTH - 0.02f;
            const float luck = site.random.Value();
            const Finish glass =
                stained.empty() ? PANE : Finish{Pattern::Glass, site.random.Pick(stained).WithAlpha(0.75f)};
            // Clear glass is whole below 0.45, a shard from there to 0.7, and gone above. Stained
            // glass is whole below 0.85 and otherwise gone. The same number sets how high a shard
            // reaches up the left side, between 0.45 and 0.7 of the pane.
            if (luck < (stained.empty() ? 0.45f : 0.85f))
                site.Draw(Patch(pane, z), glass, Detail::Trim);
            else if (luck < 0.7f)
                site.Draw(Polygon({{pane.min, z},
                                   {pane.max.x, pane.min.y, z},
                                   {pane.min.x, Lerp(pane.min.y, pane.max.y, luck), z}}),
                          glass, Detail::Trim);
        }
}

void BoardUp(Site& site, const Rect& hole) {
    // Three boards, the outer two 0.2 in from the top and bottom of the hole.
    for (const float y : Spread(hole.min.y + 0.2f, hole.max.y - 0.2f, 2)) {
        // One end goes down by as much as the other goes up, so the board tilts about its middle.
        const float slant = site.random.Range(-0.14f, 0.14f);
        site.Draw(Beam({hole.min.x - 0.22f, y - slant, 0.07f}, {hole.max.x + 0.22f, y + slant, 0.07f}, {0.04f, 0.2f}),
                  palette::WEATHERED_WOOD.Shaded(site.random.Range(0.85f, 1.25f)), Detail::Trim);
    }
}

void AddShutters(Site& site, Color color, const Rect& hole) {
    constexpr float LEAF = 0.46f;
    for (const float side : {-1.0f, 1.0f}) {
        const float droop = site.random.Chance(0.12f) ? side * -11 : 0;
        // The turn comes before the move, so a drooping leaf swings about its own centre. For a
        // hole of 1.1 that centre is at 0.9 and the leaf starts at 0.67, just clear of the frame
        // board's edge at 0.66.
        site.Draw(Patch(Centered({LEAF, hole.Size().y}), 0.05f)
                      .Turned(0, 0, droop)
                      .At(hole.Center().x + side * (hole.Size().x + LEAF + 0.24f) / 2, hole.Center().y, 0),
                  {Pattern::Planks, color}, Detail::Trim);
    }
}

/// Fills the hole's upper corners.
void AddArch(Site& site, Color color, const Wall& wall, const Rect& hole) {
    const float radius = hole.Size().x / 2;
    const Vec2 center{hole.Center().x, hole.max.y - radius};
    // The arc runs from right to left, and the outline returns over the top of the hole, enclosing
    // what lies above the arc. The extra 0.02 tucks its edges into the wall.
    const Outline head = Joined({Arc(center, radius - 0.02f, 0, 180, 6),
                                 {{hole.min.x - 0.02f, center.y}, {hole.min.x - 0.02f, hole.max.y + 0.02f}},
                                 {{hole.max.x + 0.02f, hole.max.y + 0.02f}, {hole.max.x + 0.02f, center.y}}});
    site.Draw(ExtrudeFront(head, wall.thickness + 0.03f).At(0, 0, -wall.thickness / 2), color);
}

void FitWindow(Site& site, const Look& look, const Wall& wall, const Opening& opening) {
    // Blue is listed twice, which doubles its chance of being picked.
    static constexpr Color STAINED[]{palette::MUSTARD, palette::FADED_BLUE, palette::FADED_RED, palette::FADED_BLUE,
                                     palette::FADED_GREEN};
    const Rect& hole = opening.hole;
    switch (opening.kind) {
        case 'A':
            AddArch(site, look.trim, wall, hole);
            return AddGlazing(site, palette::CHARCOAL, hole, {0.45f, 0.7f}, STAINED);
        case 'F': return AddGlazing(site, palette::CHARCOAL, hole, {0.95f, 1.1f});
        case 'W': return AddGlazing(site, look.trim, hole, {1.2f, 2});
        // These stay open, with bars and glass left out.
        case 'v': return;
        default:
            AddGlazing(site, look.trim, hole, {0.55f, 0.6f});
            // A boarded window goes without shutters.
            if (site.random.Chance(0.2f))
                BoardUp(site, hole);
            else if (look.shutters)
                AddShutters(site, *look.shutters, hole);
    }
}

} // namespace

std::vector<Opening> OpeningsOf(const Wall& wall, std::string_view bays) {
    const float bay = wall.length / static_cast<float>(bays.size());
    std::vector<Opening> openings;
    // The wall is centred on x = 0. A length of 12 in four bays puts the middles at -4.5, -1.5,
    // 1.5 and 4.5. The y of 0 leaves sills as HoleOf set them, which IsPassage relies on.
    Vec2 middle{(bay - wall.length) / 2, 0};
    for (const char kind : bays) {
        if (const std::optional<Rect> hole = HoleOf(kind, bay, wall.height))
            openings.push_back({kind, {hole->min + middle, hole->max + middle}});
        middle.x += bay;
    }
    return openings;
}

// Expects the frame of the wall that the opening was made for, with z = 0 on its outer face.
void FitOpening(Site& site, const Look& look, const Wall& wall, const Opening& opening) {
    const Rect& hole = opening.hole;
    AddReveals(site, look.trim, wall, hole);
    AddSurround(site, look.trim, opening, wall.isPartition ? Detail::Inside : Detail::Trim);
    // Turning about twice the hole's middle maps the hole onto itself: from 1 to 2, the origin is
    // at 3, and x = 1 lands on 2. The same boards thus fit the other face.
    site.Within({hole.Center().x * 2, 0, -wall.thickness}, 180,
                [&] { AddSurround(site, look.trim, opening, Detail::Inside); });
    if (opening.IsPassage()) {
        constexpr float APPROACH = 1.45f;
        // Holds 1.45 free on both sides of the wall, and 0.3 beyond each jamb.
        site.KeepClear({hole.min.x - 0.3f, 0, APPROACH}, {hole.max.x + 0.3f, 2, -wall.thickness - APPROACH});
    } else {
        // Starts 0.25 above the sill, so low furniture can still stand under a window.
        site.KeepClear({hole.min.x, hole.min.y + 0.25f, 0}, {hole.max, -wall.thickness - 0.5f});
        FitWindow(site, look, wall, opening);
    }
    if (opening.kind == 'D') {
        // The door goes to the object and not through the site's frame, so its place and heading
        // are worked out in full here.
        const Placement sill = site.Frame() * Placement{{hole.Center().x, 0, -wall.thickness / 2}, Euler(0, 180, 0)};
        AddDoor(site.object, look.door, sill.position, HeadingOf(PlanOf(sill.rotation * FORWARD)),
                site.random.Range(0, 8));
    }
    // What follows concerns the outdoors.
    if (wall.isPartition) return;
    site.Draw(Patch(hole, -wall.thickness), DARKNESS, Detail::Distant);
    // A door shuts the light out, while open passages and gates let it in. The strength is the
    // hole's area: 2 by 1.55 gives 3.1.
    if (opening.kind != 'D') site.AddDaylight({hole.Center(), -wall.thickness}, hole.Size().x * hole.Size().y);
}

} // namespace kelmar::content::buildings

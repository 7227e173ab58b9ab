/*
 * Builds a church, a walled graveyard and a town square by drawing shapes, adding collision and
 * setting out props on the Site passed in. The three Blueprint constants at the end are the only
 * way in. Positions are metres round the blueprint's origin with +z to the front, and the y of a
 * Vec2 or Rect stands for z. The church settles its nave and porch first, because the roof,
 * steeple and furnishings take their measures from them. Random choices share site.random, so
 * adding or moving a draw changes those after it.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"

namespace kelmar::content::buildings {
namespace {

constexpr Finish VERDIGRIS{Pattern::Plaster, Color::Hex(0x5f9682)};
constexpr Finish DRESSED_STONE{Pattern::Stone, palette::ROCK.Shaded(1.15f)};

// `foot` is the lower end of the upright. The crossbar is a tenth thinner than the upright, so
// that their front faces do not share a plane and flicker.
void AddCross(Site& site, Vec3 foot, float height, Color color, Detail detail) {
    const float bar = height * 0.07f;
    site.Draw(Box({bar, height, bar}).At(foot + UP * (height / 2)), color, detail);
    site.Draw(Box({height * 0.52f, bar, bar * 0.9f}).At(foot + UP * (height * 0.7f)), color, detail);
}

void AddOnionDome(Site& site, Vec3 foot, float radius) {
    // The profile is drawn for a radius of 1 and scaled afterwards, so the height follows the
    // radius: 2.6 gives a dome 6.5 m tall.
    const Shape dome = Lathe(
        {{0.78f, 0}, {1, 0.35f}, {1.03f, 0.7f}, {0.82f, 1.1f}, {0.42f, 1.45f}, {0.14f, 1.85f}, {0.03f, 2.5f}}, 12);
    site.Draw(dome.Scaled(radius).At(foot), VERDIGRIS);
    // Set at 2.4 radii, just below the dome's tip at 2.5, so that no gap shows.
    AddCross(site, foot + UP * (radius * 2.4f), radius, palette::BRASS, Detail::Shell);
}

/// On a face at z = 0.
Shape ArchedPatch(float width, float sill, float head) {
    // The top is a half circle as wide as the patch, so `head - radius` has to stay above `sill`.
    // A belfry opening 1.2 m wide with its head at 17.5 m starts to curve at 16.9 m.
    const float radius = width / 2;
    return ExtrudeFront(Joined({Arc({0, head - radius}, radius, 0, 180, 6), {{-radius, sill}, {radius, sill}}}), 0.1f);
}

void AddSteeple(Site& site, const Look& look, const Storey& porch) {
    constexpr float BELFRY = 13, TOP = 18.5f;
    const float half = porch.plan.Size().x / 2;
    site.Within(Raised(porch.plan.Center()), 0, [&] {
        site.Collide({-half, porch.Top(), -half}, {half, TOP, half}, look.wall);
        // Each side is drawn as if it faced +z and is then turned, so the single corner pier below
        // comes out at all four corners.
        for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f})
            site.Within({}, heading, [&] {
                site.Draw(Quilt({Vec3{-half, porch.Top(), half},
                                 {half, porch.Top(), half},
                                 {half, TOP, half},
                                 {-half, TOP, half}},
                                FORWARD, 2),
                          look.wall);
                site.Draw(BoxBetween({half - 0.5f, 0, half - 0.5f}, {half + 0.12f, TOP, half + 0.12f}), DRESSED_STONE);
                for (const float x : {-0.95f, 0.95f})
                    site.Draw(ArchedPatch(1.2f, BELFRY + 1, TOP - 1).At(x, 0, half), palette::RUBBER);
                site.Draw(Rod({0, 10.8f, half}, {0, 10.8f, half + 0.08f}, 1.15f, 14), palette::NAVY);
                site.Draw(Torus(1.15f, 0.07f, 14, 3).Turned(90, 0, 0).At(0, 10.8f, half + 0.08f), palette::BRASS,
                          Detail::Trim);
                for (const Vec2& hand : {Vec2{0.55f, -0.25f}, Vec2{-0.35f, 0.85f}})
                    site.Draw(Beam({0, 10.8f, half + 0.12f}, {hand.x, 10.8f + hand.y, half + 0.12f}, {0.04f, 0.1f}),
                              palette::BRASS, Detail::Trim);
            });
        site.Draw(ArchedPatch(1, 5.6f, 8.2f).At(0, 0, half), palette::NAVY);
        for (const float y : {porch.Top(), BELFRY, TOP})
            site.Draw(Box({2 * half + 0.6f, 0.35f, 2 * half + 0.6f}).At(0, y, 0), look.trim);
        site.Draw(Lathe({{half * 1.55f, 0}, {2, 1.4f}}, 4).At(0, TOP + 0.15f, 0), VERDIGRIS);
        // The drum's foot is buried in the roof stump, and the dome starts 0.1 m below the drum's
        // top, so the stack has no open joints. Move one of these heights and the others must
        // follow.
        site.Draw(Cylinder(1.85f, 2.4f, 8).At(0, TOP + 0.5f, 0), look.wall);
        AddOnionDome(site, UP * (TOP + 2.8f), 2.6f);
    });
}

void FitOutNave(Site& site, const Storey& nave) {
    // The inner face of the back wall. The altar, its step and the icons are measured from it and
    // move with the nave; the benches and most loose props have fixed places.
    const float east = nave.plan.min.y + WALL_THICKNESS;
    for (const float z : Spread(-4.0f, 3.2f, 4))
        for (const float x : {-3.9f, -2.1f, 2.1f, 3.9f})
            if (site.random.Chance(0.9f))
                PutIndoors(site, Prop::Bench, {x, FLOOR, z}, 180 + site.random.Range(-5.0f, 5.0f));
    site.Draw(Quilt({{-0.7f, east + 3}, {0.7f, nave.plan.max.y - 0.5f}}, FLOOR + 0.012f, UP, 1.5f), palette::FADED_RED,
              Detail::Inside);
    site.Block({-4, 0, east}, {4, FLOOR + 0.18f, east + 3.2f}, DRESSED_STONE, Detail::Inside);
    site.Block({-1.1f, 0, east + 1}, {1.1f, 1.3f, east + 1.9f}, palette::LINEN, Detail::Inside);
    site.Draw(Box({0.6f, 0.9f, 0.96f}).At(0, 0.87f, east + 1.45f), palette::FADED_RED, Detail::Inside);
    for (const float x : {-0.85f, -0.6f, 0.6f, 0.85f}) {
        site.Draw(Cylinder(0.03f, 0.35f, 5).At(x, 1.3f, east + 1.3f), palette::LINEN, Detail::Inside);
        site.Draw(Cone(0.025f, 0.09f, 4).At(x, 1.66f, east + 1.3f), {Pattern::Glow, palette::AMBER}, Detail::Inside);
    }
    site.Draw(ArchedPatch(3.2f, FLOOR, 6).At(0, 0, east), palette::NAVY.Shaded(1.4f), Detail::Inside);
    AddCross(site, {0, 2.1f, east + 0.2f}, 3, palette::BRASS.Shaded(1.25f), Detail::Inside);
    // Frame, picture and disc each stand 3 cm further out than the one behind; at equal depths
    // they would flicker.
    for (const float x : {-3.4f, 3.4f}) {
        site.Draw(ArchedPatch(1.5f, 1.6f, 4.2f).At(x, 0, east), palette::BRASS, Detail::Inside);
        site.Draw(ArchedPatch(0.8f, 1.75f, 3.3f).At(x, 0, east + 0.03f), palette::FADED_RED, Detail::Inside);
        site.Draw(Rod({x, 3.5f, east}, {x, 3.5f, east + 0.11f}, 0.24f), palette::SKIN_TANNED, Detail::Inside);
    }
    // The last of the village slept here.
    PutIndoors(site, Prop::Suitcase, {-4.6f, FLOOR, -5.8f}, 60);
    PutIndoors(site, Prop::AmmoBox, {4.7f, FLOOR, 5.2f}, 250);
    PutIndoors(site, Prop::MedicalCabinet, {5.2f, FLOOR, -5.8f}, 270);
    PutIndoors(site, Prop::GunCabinet, {-4.2f, FLOOR, 6.4f}, 180);
    // It stands on the altar step, hence the extra 0.18 m; at FLOOR it would sink in.
    PutIndoors(site, Prop::WoodCrate, {2.9f, FLOOR + 0.18f, east + 0.8f}, 10, LootKind::Kitchen);
    AddLitter(site, Grown(nave.plan, -1), FLOOR, 24);
    // Lifted above the carpet, which already lies 12 mm over the floor at this spot.
    site.Spill({0.4f, FLOOR + 0.03f, 4.5f}, 1.8f, BLOOD_STAIN);
}

void BuildChurch(Site& site) {
    const Look look{.wall = {Pattern::Plaster, palette::LINEN},
                    .inside = {Pattern::Plaster, palette::PLASTER.Shaded(1.05f)},
                    .floor = {Pattern::Chequer, palette::CONCRETE.Shaded(1.1f)},
                    .roof = {Pattern::Tiles, palette::SLATE.Shaded(1.2f)},
                    .trim = palette::PLASTER.Shaded(0.92f),
                    .door = DoorKind::Planks};
    const Storey nave{{{-6, -12}, {6, 7}}, ".o.", ".", "AAAA", "AAAA", FLOOR, 6.6f, Above::Roof};
    const Storey porch{{{-2.75f, 7}, {2.75f, 12.5f}}, "D", "", "v", "v", FLOOR, 4.4f};
    AddStorey(site, look, nave);
    AddStorey(site, look, porch);
    const float ridge = AddRoof(site, look, nave, {.pitch = 42, .ridge = Along::Z});
    AddSteeple(site, look, porch);
    // The foot must go deep enough to be hidden by the slopes. At a pitch of 42 degrees the roof
    // has dropped 0.81 m at the drum's radius of 0.9 m, and the foot is 0.9 m below the ridge.
    site.Draw(Cylinder(0.9f, 2.4f, 8).At(0, ridge - 0.9f, -7), look.wall);
    AddOnionDome(site, {0, ridge + 1.4f, -7}, 1.25f);
    for (const float z : Spread(-11.6f, 6.6f, 4))
        for (const float side : {-1.0f, 1.0f})
            site.Solid(
                ExtrudeFront({{side * 6, -0.3f}, {side * 7, -0.3f}, {side * 7, 3}, {side * 6, 5.4f}}, 0.7f).At(0, 0, z),
                DRESSED_STONE);
    AddPorch(site, look, {{-1.6f, porch.plan.max.y}, {1.6f, porch.plan.max.y + 1.8f}}, 3.3f);
    site.Within({-4.4f, 0, nave.plan.max.y}, 0, [&] { AddGraffiti(site, "PRAY\nFOR US", {0, 2.4f, 0}, 0.7f); });
    FitOutNave(site, nave);
    for (const float side : {-1.0f, 1.0f}) {
        site.Put(Prop::Sandbags, {side * 3.2f, 15.5f}, side * 20);
        site.Plant(Tree::Poplar, {side * 9, 16});
        site.Plant(Tree::Poplar, {side * 6, 24}, 0.85f);
    }
    // The path runs beyond the levelled footing, so each slab asks for the ground height at its
    // own place. Its centre goes 0.08 m under, which leaves 0.07 m of its 0.3 m showing.
    for (const float z : Spread(15.0f, 31.0f, 13))
        site.Draw(Box({2.4f, 0.3f, 1.1f}).At(site.Ground({0, z}) - UP * 0.08f), DRESSED_STONE, Detail::Trim);
}

void BuildGraveyard(Site& site) {
    const Rect plan = Centered(site.size);
    // The wall comes in two runs to leave two openings: the gate, 3 m wide in front, and a gap of
    // 4 m in the -x side. The rows of graves keep the strip behind the gate free.
    site.Enclose(Fence::StoneWall, {{-1.5f, plan.max.y}, {plan.min.x, plan.max.y}, {plan.min.x, 2}});
    site.Enclose(Fence::StoneWall,
                 {{1.5f, plan.max.y}, plan.max, {plan.max.x, plan.min.y}, plan.min, {plan.min.x, -2}});
    for (const float z : Spread(plan.min.y + 3, plan.max.y - 4, 5))
        for (const float x : {-9.0f, -6.0f, -3.0f, 3.0f, 6.0f, 9.0f}) {
            if (site.random.Chance(0.18f)) continue;
            // The graves near the gate were dug in a hurry.
            const bool isFresh = z > 4;
            site.Put(isFresh ? Prop::GraveCross : Prop::Gravestone, {x, z}, site.random.Range(-10.0f, 10.0f));
            if (isFresh)
                site.Draw(Rock({0.55f, 0.3f, 1.1f}, site.random.Next(), 0).At(site.Ground({x, z + 1.2f})),
                          palette::SOIL, Detail::Trim);
        }
    site.Plant(Tree::DeadTree, {0, -11}, 1.2f);
    site.Plant(Tree::Spruce, plan.min - 2.0f);
    site.Plant(Tree::Oak, {plan.max.x + 4, 3});
}

void BuildSquare(Site& site) {
    const Rect plan = Centered(site.size);
    const Finish cobbles{Pattern::Stone, palette::ROCK.Shaded(1.08f)};
    site.Collide(Raised(plan.min, -0.5f), Raised(plan.max, 0.04f), cobbles);
    site.Draw(Quilt(plan, 0.04f, UP, 2.5f), cobbles);
    // Both steps start at the ground, so the narrower one has to be the taller: 0.22 and 0.44 m
    // give two equal rises.
    for (const Vec2& step : {Vec2{2.8f, 0.22f}, Vec2{2.1f, 0.44f}})
        site.Solid(Cylinder(step.x, step.y, 8), {Pattern::Plaster, palette::CONCRETE});
    site.Block({-0.8f, 0, -0.8f}, {0.8f, 1.9f, 0.8f}, DRESSED_STONE);
    site.Draw(Lathe({{0.9f, 1.9f}, {0.9f, 2.1f}, {0.7f, 2.1f}, {0.4f, 6}, {0, 6.6f}}, 4),
              {Pattern::Plaster, palette::CONCRETE.Shaded(1.15f)});
    site.Draw(Patch(Centered({0.9f, 0.6f}, {0, 1.25f}), 0.83f), palette::BRASS.Shaded(0.8f), Detail::Trim);
    for (const Vec2& corner : CornersOf(Grown(plan, -1.5f))) site.Put(Prop::LampPost, corner, HeadingOf(-corner));
    for (const float side : {-1.0f, 1.0f}) {
        site.Put(Prop::Bench, {side * 7, -2}, side * -90);
        site.Plant(Tree::Oak, {side * (plan.max.x + 2), -9});
    }
    site.PutLoot(Prop::Bus, {-7.5f, 8}, 68);
    site.PutLoot(Prop::Suitcase, {-3, 4.5f}, 40);
    site.PutLoot(Prop::Suitcase, {5.5f, 1}, 110);
    site.Put(Prop::Tent, {8, -8}, 320);
    site.Put(Prop::RoadBlock, {7, 11}, 15);
    AddSignpost(site, {"EVACUATION\nWAIT HERE", {2.4f, 1.1f}, palette::FADED_GREEN}, {4, 8}, 1.8f, -10);
    AddLitter(site, Grown(plan, -1), 0.06f, 36, Detail::Trim);
    site.Spill(Vec2{-2, 9}, 1.7f, BLOOD_STAIN);
    site.Spill(Vec2{3, -6}, 3.5f, PUDDLE);
}

} // namespace

// The size must agree with the plan written out in BuildChurch, which does not read it: the porch
// ends at z = 12.5, half of 25. The graveyard and the square do take their outlines from the size,
// though much of what stands in them has fixed places.
const Blueprint CHURCH{"Church", Footing::Building, {13, 25}, 9, BuildChurch};
const Blueprint GRAVEYARD{"Graveyard", Footing::Meadow, {24, 28}, 5, BuildGraveyard};
const Blueprint SQUARE{"Square", Footing::Paving, {26, 28}, 8, BuildSquare};

} // namespace kelmar::content::buildings

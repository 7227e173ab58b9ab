/*
 * Lays out four outdoor scenes: a queue of stuck vehicles, a single broken-down car, a camp and
 * the surroundings of an exit. Each blueprint at the end ties a name, a footing and a size to the
 * function that fills the site. Those functions place things relative to the site's centre, with z
 * along the queue. Two of them also draw from `site.random`, so an added draw shifts what the
 * later ones give.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"

namespace kelmar::content::buildings {
namespace {

// Repeats are weights: with an even pick, a saloon or a hatchback comes up two times in six each,
// a pickup or a van once.
constexpr Prop CARS[]{Prop::Saloon, Prop::Hatchback, Prop::Saloon, Prop::Hatchback, Prop::Pickup, Prop::Van};

/// The queue for a tunnel that never opened.
void BuildTrafficJam(Site& site) {
    // Keeps 3 clear at both ends: a site 44 long gives 19, so the queue runs from -19 to 19.
    const float end = site.size.y / 2 - 3;
    bool isOnRight = true;
    for (const float z : Spread(-end, end, PiecesOf(site.size.y, 8))) {
        const Vec2 point{isOnRight ? site.random.Range(1.5f, 2.4f) : site.random.Range(-3.2f, -1.6f), z};
        const float heading = site.random.Range(-14.0f, 14.0f);
        // An exact comparison, so the bus depends on `Spread` handing back `-end` unchanged. The
        // shared heading is scaled by size and state: up to 7 degrees for the bus, 14 for a car
        // and 42 for a wreck.
        if (z == -end)
            site.PutLoot(Prop::Bus, point, heading / 2);
        else if (site.random.Chance(0.3f))
            site.Put(Prop::Wreck, point, heading * 3);
        else
            site.PutLoot(site.random.Pick(CARS), point, heading);
        isOnRight = !isOnRight;
    }
    site.PutLoot(Prop::Suitcase, {-4.6f, 2}, 35);
    site.Scatter({{-5, -end}, {5, end}}, {Prop::CardboardBoxes, Prop::Tyres, Prop::TrafficCone, Prop::BodyBag});
    site.Spill(Vec2{0, 3}, 1.6f, BLOOD_STAIN);
    site.Enclose(Fence::GuardRail, {{5.6f, -end}, {5.6f, end}});
}

void BuildBreakdown(Site& site) {
    site.PutLoot(site.random.Pick(CARS), {2, 0}, site.random.Range(5.0f, 30.0f));
    site.Put(Prop::TrafficCone, {1, -5});
    site.Spill(Vec2{2.3f, 1.8f}, 1.8f, OIL_STAIN);
    if (site.random.Chance(0.6f)) site.PutLoot(Prop::Suitcase, {-0.3f, -2}, 70);
    // A trail of four stains that leads away from the car, from (0.5, 0.5) to (-1.9, 1.85).
    for (int i = 0; i < 4; ++i)
        site.Spill(Vec2{0.5f, 0.5f} + Vec2{-0.8f, 0.45f} * static_cast<float>(i), 0.6f, BLOOD_STAIN);
}

void AddRidgeTent(Site& site, Vec2 point, float heading, Color cloth) {
    site.Within(site.Ground(point), heading, [&] {
        // The outline starts 0.2 below the ground, so that uneven ground shows no gap under the
        // cloth.
        site.Solid(ExtrudeFront({{-1.3f, -0.2f}, {1.3f, -0.2f}, {1.05f, 0.35f}, {0, 1.5f}, {-1.05f, 0.35f}}, 2.6f),
                   cloth);
        // The dark doorway stands 0.03 in front of the tent's end at z = 1.3, or the two faces
        // would flicker through each other.
        site.Draw(Polygon({{-0.5f, 0, 1.33f}, {0.5f, 0, 1.33f}, {0, 1.3f, 1.33f}}), palette::RUBBER, Detail::Trim);
        for (const float side : {-1.0f, 1.0f})
            site.Draw(Rod({0, 1.5f, side * 1.3f}, {0, -0.1f, side * 2.6f}, 0.012f, 3), palette::CANVAS, Detail::Trim);
    });
}

void BuildCampsite(Site& site) {
    AddHearth(site, {0, 0});
    AddRidgeTent(site, {-3, -4}, 35, palette::AUTUMN);
    AddRidgeTent(site, {3.5f, -4}, -40, palette::FADED_BLUE);
    site.Put(Prop::FallenTrunk, {0, 2.8f}, 8);
    site.PutLoot(Prop::Suitcase, {-3, 0.5f}, 80, LootKind::Hunter);
    site.PutLoot(Prop::WoodCrate, {3.4f, 0.6f}, 250, LootKind::Kitchen);
    site.PutLoot(Prop::FuelDrum, {6, -1.5f});
    site.Spill(Vec2{-1.6f, -1.8f}, 1.2f, BLOOD_STAIN);
}

/// Round an exit, which it leaves clear.
void BuildExitPost(Site& site) {
    // The headings mirror each other, as 60 does 300, and leave gaps of 120 degrees at the front
    // and 140 at the back.
    for (const float heading : {60.0f, 85.0f, 110.0f, 250.0f, 275.0f, 300.0f})
        site.Within({}, heading, [&] { site.Put(Prop::Sandbags, {0, 7.5f}); });
    site.Put(Prop::Generator, {-8.5f, -5}, 30);
    site.Put(Prop::LampPost, {6.5f, -6}, 315);
    AddFlag(site, {-7, 6}, palette::SIGNAL_GREEN.Shaded(0.8f));
    AddSignpost(site, {"EXIT", {1.8f, 0.8f}, palette::SIGNAL_GREEN.Shaded(0.65f)}, {6, 7}, 2.2f);
}

} // namespace

const Blueprint TRAFFIC_JAM{"TrafficJam", Footing::Meadow, {10, 44}, 2, BuildTrafficJam};
const Blueprint BREAKDOWN{"Breakdown", Footing::Meadow, {6, 8}, 2, BuildBreakdown};
const Blueprint CAMPSITE{"Campsite", Footing::Earth, {10, 10}, 5, BuildCampsite};
const Blueprint EXIT_POST{"ExitPost", Footing::Earth, {13, 13}, 6, BuildExitPost};

} // namespace kelmar::content::buildings

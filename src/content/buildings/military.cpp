/*
 * Lays out eight army sites from shared building parts. The blueprints at the end tie a name, a
 * footing and a plan size to one of the Build functions, which are reached through them alone. The
 * barracks, command post and hangar take a Look from ArmyLook and make one Storey from site.size,
 * then hand both on to walls, roof and furnishing so that edges and heights agree. The other sites
 * place platforms, props, fences and shapes by fixed coordinates or by the plan's edges. The
 * origin is the middle of the site, the front is at +z, and the y of a Rect is the site's z.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

constexpr Color DRAB = palette::OLIVE.Shaded(1.15f);

// Callers differ just in the wall finish. The Look is returned by value, so a caller can change
// its own copy, as the barracks do with the floor.
Look ArmyLook(const Finish& wall) {
    return {.wall = wall,
            .plinth = {Pattern::Slabs, palette::CONCRETE.Shaded(0.85f)},
            .inside = {Pattern::Plaster, Lerp(palette::KHAKI, palette::LINEN, 0.5f)},
            .floor = {Pattern::Slabs, palette::CONCRETE.Shaded(0.85f)},
            .roof = {Pattern::Sheet, palette::SLATE.Shaded(1.15f)},
            .trim = palette::CANVAS,
            .door = DoorKind::Steel};
}

void BuildBarracks(Site& site) {
    Look look = ArmyLook({Pattern::Boards, DRAB});
    look.floor = {Pattern::Boards, palette::WEATHERED_WOOD};
    // The first row of letters is the front at +z, so its middle D opens onto the porch. Seven
    // letters over a width of 19 give bays of about 2.7.
    const Storey hut{Centered(site.size), "wwwDwww", "www.www", "D", "w"};
    AddStorey(site, look, hut);
    // The partition and the two Furnish areas below share x = 1.5 and have to move together. Its
    // ends at z = -4 and 4 reach a little past the plan, which stops at 3.75.
    AddPartition(site, look, hut, {1.5f, -4}, {1.5f, 4}, "o");
    AddRoof(site, look, hut, {.pitch = 24});
    AddPorch(site, look, {{-1.3f, 3.75f}, {1.3f, 5.3f}});
    // The stack starts at the wall tops, above the rooms. With the ridge along x, a pitch of 24
    // lifts the roof by 3.75 * 0.445 = 1.67, plus its thickness of 0.16, so a top at 2.4 clears
    // the ridge by more than half a unit.
    AddChimney(site, {5, -1}, hut.Top(), hut.Top() + 2.4f);
    Furnish(site, hut, {hut.plan.min, {1.5f, 4}}, Purpose::Dormitory);
    Furnish(site, hut, {{1.5f, -4}, hut.plan.max}, Purpose::Dormitory);
    site.Put(Prop::Bench, {4.5f, 4.5f});
    site.Put(Prop::Sandbags, {-5, 6}, 5);
}

void BuildCommandPost(Site& site) {
    const Look look = ArmyLook({Pattern::Slabs, Lerp(palette::CONCRETE, DRAB, 0.35f)});
    const Storey post{Centered(site.size), "vwDwv", "w.D.w", "v", "w", FLOOR, 3.5f};
    AddStorey(site, look, post);
    // The two partitions cut the width of 16 into rooms of 4.8, 6.4 and 4.8. The armoury gets a
    // door, the surgery an open passage, and the office between them has the front door. The
    // Furnish areas repeat the same x values.
    AddPartition(site, look, post, {-3.2f, -5}, {-3.2f, 5}, "D");
    AddPartition(site, look, post, {3.2f, -5}, {3.2f, 5}, "o");
    AddFlatRoof(site, look, post);
    Furnish(site, post, {post.plan.min, {-3.2f, 5}}, Purpose::Armoury);
    Furnish(site, post, {{-3.2f, -5}, {3.2f, 5}}, Purpose::Office);
    Furnish(site, post, {{3.2f, -5}, post.plan.max}, Purpose::Surgery);
    AddSign(site, {"HQ  SECTOR 7", {3, 0.6f}, palette::OLIVE.Shaded(0.7f)}, {0, 2.95f, post.plan.max.y});
    // Within moves the origin up to the wall tops. The asphalt that AddFlatRoof lays is 0.2 above
    // that.
    site.Within({-4, post.Top(), 0}, 0, [&] { AddLattice(site, {1.2f, 0.3f, 11, 5, 0.12f}, Steel(palette::IRON)); });
    site.Draw(Ellipsoid(Vec3{1.5f}, 10, 6).At(1, post.Top() + 1.6f, -1), palette::LINEN);
    AddFlag(site, {5, 8}, palette::FADED_RED);
    // Using x for the turn as well mirrors the pair: -10.4 degrees on the left and 10.4 on the
    // right.
    for (const float x : {-2.6f, 2.6f}) site.Put(Prop::Sandbags, {x, 6.6f}, x * 4);
    // Both vehicles stand well in front of the 16 by 9 plan, so the blueprint's size covers the
    // building and not its surroundings.
    site.PutLoot(Prop::Jeep, {-9, 14}, 165);
    site.PutLoot(Prop::ArmyLorry, {7, 25}, 10);
}

void BuildHangar(Site& site) {
    const Look look = ArmyLook({Pattern::Sheet, DRAB});
    // Above::Roof leaves the hall open upwards. The vault below takes the place of a call to
    // AddRoof.
    const Storey hall{Centered(site.size), ".G.", ".D.", "v.v.v", "v.v.v", FLOOR, 4.6f, Above::Roof};
    AddStorey(site, look, hall);
    const Vec2 half = site.size / 2.0f;
    // Half a unit circle, stretched below into a half ellipse 8.2 to each side and 3.8 high for a
    // width of 16, with its ends level with the wall tops.
    Outline vault = Arc({}, 1, 0, 180, 8);
    for (Vec2& point : vault) point = point * Vec2{half.x + 0.2f, 3.8f} + Vec2{0, hall.Top()};
    // The flat underside is dropped, or it would close the hall off from its vault. The curved
    // faces and the upright ends have normals above -0.9 and stay.
    const Shape roof =
        ExtrudeFront(vault, site.size.y + 0.3f).Without([](Vec3, Vec3 normal) { return normal.y < -0.9f; });
    site.Solid(roof, look.wall.Shaded(0.9f));
    // The same faces turned inwards, so that the vault can be seen from the hall too.
    site.Draw(roof.Inverted(), look.wall, Detail::Inside);
    // The vault is 0.3 longer than the plan and ends 0.15 past it, so 0.2 puts the number 0.05 in
    // front of its end face.
    site.Write("07", {0, hall.Top() + 1.6f, half.y + 0.2f}, 2.2f, palette::CANVAS);
    PutIndoors(site, Prop::ArmyLorry, {2.5f, FLOOR, -1}, 3);
    PutIndoors(site, Prop::CrateStack, {-5.5f, FLOOR, 5});
    Furnish(site, hall, hall.plan, Purpose::Armoury);
    Furnish(site, hall, hall.plan, Purpose::Workshop);
}

/// Its stairs come down towards -x, and then along +z.
void BuildWatchtower(Site& site) {
    // The landing is halfway up, so both flights climb 2.8. HALF repeats half of the blueprint's 4
    // by 4, because site.size is not read here.
    constexpr float LANDING = 2.8f, TOP = 5.6f, HALF = 2;
    const Finish timber = Timber(palette::WEATHERED_WOOD), deck{Pattern::Planks, palette::WEATHERED_WOOD};
    const Finish sides{Pattern::Sheet, DRAB};
    AddPlatform(site, Centered(Vec2{2 * HALF}), TOP, deck, timber, Detail::Shell);
    // The lower flight meets the landing at its +z edge, z = -0.2, and the upper one leaves at its
    // +x edge, x = -6. Both are centred on it, at x = -6.9 and z = -1.1.
    AddPlatform(site, {{-7.8f, -2}, {-6, -0.2f}}, LANDING, deck, timber, Detail::Shell);
    AddStairs(site, {{-6.9f, 0, 4}, {-6.9f, LANDING, -0.2f}, 1.5f}, timber, Detail::Shell);
    AddStairs(site, {{-6, LANDING, -1.1f}, {-HALF, TOP, -1.1f}, 1.5f}, timber, Detail::Shell);
    // Rails the two sides of the landing where no flight joins, -x and -z.
    AddRailing(site, {{-7.75f, LANDING, -0.2f}, {-7.75f, LANDING, -1.95f}, {-6, LANDING, -1.95f}}, timber,
               Detail::Trim);
    // Each turn builds the side that faces +z in its own frame, with one corner post, so four
    // turns close the square.
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f})
        site.Within({}, heading, [&] {
            // Heading 270 faces -x, where the stairs arrive. Starting at -0.3 leaves z from -2 to
            // -0.3 open, and the flight, 1.5 wide about z = -1.1, takes up -1.85 to -0.35.
            site.Block({heading == 270 ? -0.3f : -HALF, TOP, HALF - 0.08f}, {HALF, TOP + 1.05f, HALF}, sides);
            site.Draw(Box({0.12f, 2.5f, 0.12f}).At(HALF - 0.02f, TOP + 1.25f, HALF - 0.02f), timber);
            // The two slants cross in an X on each side. They start at 2.2, which leaves room to
            // walk beneath the deck.
            for (const float slant : {-1.75f, 1.75f})
                site.Draw(Beam({slant, 2.2f, 1.78f}, {-slant, TOP - 0.2f, 1.78f}, {0.06f, 0.14f}), timber);
        });
    // Four segments turn the profile into a pyramid. It sits at TOP + 2.5, where the corner posts
    // end.
    site.Solid(Lathe({{3.6f, 0}, {3.6f, 0.1f}, {0, 1.3f}}, 4).At(0, TOP + 2.5f, 0),
               {Pattern::Sheet, palette::SLATE.Shaded(1.15f)});
    site.Draw(Limb({1.4f, TOP + 1.35f, 1.5f}, {1.7f, TOP + 1.3f, 2}, 0.16f, 0.28f), palette::GUNMETAL, Detail::Trim);
    site.PutLoot(Prop::AmmoBox, {1.2f, TOP, 1.3f}, 200);
}

void BuildPerimeter(Site& site) {
    using enum Prop;
    const Rect plan = Centered(site.size);
    // The breach at the back is where the post was overrun.
    site.Enclose(Fence::ChainLink, {{-5, plan.max.y}, {plan.min.x, plan.max.y}, plan.min, {-26, plan.min.y}});
    // Mirrors the first run from the other side of the gate. The front stays open from x = -5 to
    // 5, and the back from -26 to -18, where the wreck lies just inside.
    site.Enclose(Fence::ChainLink, {{5, plan.max.y}, plan.max, {plan.max.x, plan.min.y}, {-18, plan.min.y}});
    site.Put(Wreck, {-20, plan.min.y + 5}, 20);
    AddSignpost(site, {"MILITARY ZONE\nKEEP OUT", {3, 1.3f}, palette::FADED_RED}, {8.5f, plan.max.y + 1}, 2);
    // The sign flips both place and turn, so each pair mirrors the other across the middle of the
    // gate.
    for (const float side : {-1.0f, 1.0f}) {
        site.Put(LampPost, {side * 6, plan.max.y - 2}, side * -90);
        site.Put(Sandbags, {side * 6, plan.max.y - 5});
        site.Put(Tent, {side * 13, 22}, side * -90);
    }
    site.Put(Tent, {-13, 29}, 90);
    site.Put(ShippingContainer, {-36, -20}, 90);
    site.Put(ShippingContainer, {-36, -24}, 92);
    site.PutLoot(WeaponCase, {-31, -18}, 70);
    for (const float x : {-27.0f, -25.5f}) site.PutLoot(FuelDrum, {x, 17});
    site.Scatter({{-42, 16}, {-20, 26}}, {Drum, Drum, CrateStack, Generator, LoadedPallet, Tyres});
    // Five pieces have six ends, so six bags lie one unit apart, each a little askew.
    for (const float x : Spread(10.0f, 15.0f, 5)) site.Put(Prop::BodyBag, {x, 30}, site.random.Range(-6.0f, 6.0f));
}

/// The road runs along z, and traffic came from +z.
void BuildCheckpoint(Site& site) {
    using enum Prop;
    // Coming from +z, traffic meets the road block on the right at z = 12, this barrier on the
    // left at 8 and the next on the right at 3, and has to weave between them.
    site.Put(Barrier, {-2, 8}, 6);
    site.Put(Barrier, {2.2f, 3}, -8);
    site.Put(RoadBlock, {1.8f, 12}, -12);
    // The turn comes from x, so each trap stands differently: -140, -100, 110 and 160 degrees.
    for (const float x : {-7.0f, -5.0f, 5.5f, 8.0f}) site.Put(TankTrap, {x, site.random.Range(9.0f, 12.0f)}, x * 20);
    site.Put(Sandbags, {-6.5f, 2.5f});
    site.Put(Sandbags, {-4.9f, 0.9f}, 90);
    site.PutLoot(AmmoBox, {-7, 0.6f}, 20);
    site.Put(Tent, {-10, -5}, 90);
    site.PutLoot(Jeep, {7, -3}, 20);
    site.PutLoot(PoliceCar, {-1.5f, -6}, 65);
    site.Scatter({{-3, 10}, {3, 16}}, {TrafficCone, TrafficCone, TrafficCone});
    AddSignpost(site, {"QUARANTINE\nTURN BACK", {2.8f, 1.3f}, palette::MUSTARD, palette::SOOT}, {-6, 14}, 2);
    site.Block({4, 0, -0.2f}, {4.4f, 1.1f, 0.2f}, Steel(palette::GUNMETAL));
    // The boom is raised, climbing 4.4 over a run of 3.6. At z = 0.3 it passes in front of its
    // post, whose face is at 0.2.
    const std::vector<Vec3> boom = Spread(Vec3{4.6f, 0.6f, 0.3f}, Vec3{1, 5, 0.3f}, 7);
    // Seven pieces, odd ones red, so the boom starts and ends in red.
    for (size_t i = 1; i < boom.size(); ++i)
        site.Draw(Rod(boom[i - 1], boom[i], 0.07f, 5), i % 2 == 0 ? palette::LINEN : palette::FADED_RED, Detail::Trim);
    site.Spill(Vec2{1, 6}, 1.8f, BLOOD_STAIN);
    site.Put(Prop::BodyBag, {8.5f, 3}, 70);
    site.Put(Prop::BodyBag, {8.7f, 4}, 80);
}

void BuildFieldHospital(Site& site) {
    using enum Prop;
    for (const float x : {-12.0f, -6.0f, 6.0f, 12.0f}) {
        site.Put(Tent, {x, -9});
        // The loot kind is given outright, so the suitcases on the right hold medical loot as the
        // cabinets do.
        site.PutLoot(x < 0 ? MedicalCabinet : Suitcase, {x + 2.6f, -5.5f}, 0, LootKind::Medical);
    }
    // A mess tent without walls.
    const Rect awning = Centered({8, 6}, {0, 2});
    // Posts 0.1 square, centred on the corners. Their tops at 2.5 end inside the canvas, whose
    // edge spans 2.3 to 2.55.
    for (const Vec2& corner : CornersOf(awning))
        site.Block(Raised(corner - 0.05f), Raised(corner + 0.05f, 2.5f), Steel(palette::IRON));
    // The outline runs along z and is drawn out along x. Against the awning's 8 by 6 it overhangs
    // by 0.2 on each side.
    site.Draw(ExtrudeSide({{-3.2f, 2.3f}, {3.2f, 2.3f}, {3.2f, 2.55f}, {0, 3.9f}, {-3.2f, 2.55f}}, 8.4f)
                  .At(Raised(awning.Center())),
              DRAB);
    // x = 4.2 is the end of the canvas, half of 8.4, and the turn of 90 makes the cross face +x.
    site.Within({4.2f, 0, 2}, 90, [&] { AddRedCross(site, {0, 2.95f, 0}, 1); });
    for (const float x : {-2.8f, -0.6f, 1.6f}) site.Put(Bed, {x, 0.6f});
    site.PutLoot(MedicalCabinet, {3.2f, -0.3f});
    site.PutLoot(Ambulance, {11, 8}, 140);
    site.PutLoot(ArmyLorry, {-15, 7}, 15);
    site.PutLoot(WeaponCase, {-10.5f, 3}, 100);
    for (const float z : {10.0f, 12.6f})
        for (const float x : Spread(-8.0f, -2.0f, 6)) site.Put(Prop::BodyBag, {x, z}, site.random.Range(-7.0f, 7.0f));
    site.Enclose(Fence::ChainLink, {{-5, 16}, {-19, 16}, {-19, -14}, {4, -14}});
    site.Enclose(Fence::ChainLink, {{5, 16}, {19, 16}, {19, -14}, {12, -14}});
    AddSignpost(site, {"EVACUATION\nPOINT 2", {2.8f, 1.3f}, palette::FADED_GREEN}, {7.5f, 17}, 2);
    AddFlag(site, {0, -9}, palette::FADED_RED);
    site.Scatter({{6, -2}, {17, 4}}, {Generator, Drum, CardboardBoxes, Suitcase, Suitcase});
    site.Spill(Vec2{1, 5}, 2, BLOOD_STAIN);
}

// Built upright about its own origin with the nose at +z. The hull stops at z = -5.4, and
// BuildCrashSite lays the torn-off tail apart from it.
void AddHelicopter(Site& site) {
    const Finish hull = Steel(DRAB);
    // Each ring is a centre and its half width and half height, from nose to tail. The body is
    // widest, 1.3, from z = 2.4 to -2.
    const Shape body = Loft({{{0, 1, 4.6f}, {0.35f, 0.3f}},
                             {{0, 1.15f, 3.8f}, {1, 0.85f}},
                             {{0, 1.45f, 2.4f}, {1.3f, 1.3f}},
                             {{0, 1.45f, -2}, {1.3f, 1.3f}},
                             {{0, 2, -3.8f}, {0.55f, 0.6f}},
                             {{0, 2.15f, -5.4f}, {0.42f, 0.45f}}},
                            {.axis = FORWARD});
    // Glass goes on the faces of the nose that slope upwards. Those that look almost straight
    // ahead keep the hull's finish.
    site.Solid(body.Painted(palette::GLASS.Shaded(0.4f),
                            [](Vec3 at, Vec3 normal) { return at.z > 2.5f && normal.y > 0.3f && normal.z < 0.95f; }),
               hull);
    site.Draw(Box({1.5f, 0.9f, 3.6f}, 0.3f).At(0, 2.9f, 0), hull.Shaded(0.7f));
    site.Draw(Cylinder(0.22f, 0.8f, 6).At(0, 3.2f, 0), palette::GUNMETAL);
    site.Draw(Box({2.44f, 1.05f, 1.3f}).At(0, 1.45f, 1.1f), palette::SOOT);
    for (const float z : {-0.3f, -1.3f})
        site.Draw(Rod({-1.22f, 1.65f, z}, {1.22f, 1.65f, z}, 0.25f), palette::RUBBER, Detail::Trim);
    // Each pair is a heading and a length. The uneven lengths and gaps make the rotor look broken.
    for (const Vec2& blade : {Vec2{20, 7.5f}, Vec2{95, 3}, Vec2{165, 7}, Vec2{240, 4.2f}, Vec2{305, 6.5f}})
        site.Within({0, 3.9f, 0}, blade.x, [&] {
            // Blades droop in two straight parts. One of 7.5 sinks 0.15 by its middle and 1.5 at
            // the tip.
            const Vec3 bend{0, -0.15f, blade.y / 2};
            site.Draw(Beam({}, bend, {0.45f, 0.06f}), palette::CHARCOAL);
            site.Draw(Beam(bend, {0, -blade.y * 0.2f, blade.y}, {0.45f, 0.06f}), palette::CHARCOAL);
        });
}

void BuildCrashSite(Site& site) {
    // Tilts the whole helicopter by 6 and 17 degrees and sinks it 0.35 into the ground.
    site.Within({{0, -0.35f, 0}, Euler(6, 0, 17)}, [&] { AddHelicopter(site); });
    site.Within({{3, 0.3f, -8}, Euler(0, 150, -25)}, [&] {
        // The thick end, 0.42, matches the half width at which the hull breaks off.
        site.Solid(Limb({}, {0, 0.1f, 4.5f}, 0.42f, 0.2f), Steel(DRAB));
        site.Draw(ExtrudeSide({{3.6f, 0}, {4.6f, 0}, {5.5f, 2}, {4.9f, 2}}, 0.14f), Steel(DRAB));
        // Two bars a quarter turn apart cross into four blades. x = 0.15 clears the fin, which is
        // 0.07 thick to either side.
        for (const float turn : {20.0f, 110.0f})
            site.Draw(Box({0.04f, 2.2f, 0.2f}).Turned(turn, 0, 0).At(0.15f, 1.6f, 5), palette::CHARCOAL);
    });
    // The stains shrink towards the tail: 10.5, 7.5 and 5.
    for (const float z : {1.0f, -5.0f, -10.0f}) site.Spill(Vec2{0, z}, 10 + z / 2, palette::SOOT.WithAlpha(0.6f));
    AddRubble(site, {-2, -7}, 2, palette::OLIVE);
    AddRubble(site, {0.5f, 5}, 1.5f, palette::SOIL);
    site.PutLoot(Prop::WeaponCase, {4, 1.5f}, 50);
    site.PutLoot(Prop::AmmoBox, {-4.5f, -2}, 110);
    site.PutLoot(Prop::WeaponCase, {-3, -10}, 10);
    site.Plant(Tree::DeadTree, {-6, -14});
    site.Plant(Tree::DeadTree, {7, -12}, 0.8f);
}

} // namespace

// BuildBarracks reads the size as site.size, but its partition, porch and chimney have fixed
// coordinates. The porch starts at 3.75, half of 7.5, so a new size needs new numbers there.
const Blueprint BARRACKS{"Barracks", Footing::Building, {19, 7.5f}, 4, BuildBarracks};
const Blueprint COMMAND_POST{"CommandPost", Footing::Building, {16, 9}, 4, BuildCommandPost};
const Blueprint HANGAR{"Hangar", Footing::Building, {16, 22}, 4, BuildHangar};
// The size has to stay twice HALF in BuildWatchtower.
const Blueprint WATCHTOWER{"Watchtower", Footing::Building, {4, 4}, 8, BuildWatchtower};
const Blueprint PERIMETER{"Perimeter", Footing::Earth, {92, 76}, 8, BuildPerimeter};
const Blueprint CHECKPOINT{"Checkpoint", Footing::Meadow, {22, 26}, 3, BuildCheckpoint};
const Blueprint FIELD_HOSPITAL{"FieldHospital", Footing::Earth, {38, 30}, 5, BuildFieldHospital};
const Blueprint CRASH_SITE{"CrashSite", Footing::Earth, {12, 22}, 14, BuildCrashSite};

} // namespace kelmar::content::buildings

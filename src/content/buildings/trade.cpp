/*
 * Builds the shop, clinic, garage, petrol station, bus stop and village sign, and ends in a
 * Blueprint for each that ties a name and a plan size to its build function. The buildings with
 * rooms follow one course: choose a Look, describe a Storey, add its walls and roof, then signs,
 * furniture, paving and props, all through the Site passed in. Plans lie in x and z, with a Vec2's
 * y standing for z. The front looks towards +z, so `front` is the z of the front wall's outer
 * face, and what stands before it is placed by adding to that.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"

namespace kelmar::content::buildings {
namespace {

// The garage floor, the pump islands and the bus stop use it as well as the paving, so a change
// here shows in them all.
constexpr Finish FORECOURT{Pattern::Slabs, palette::CONCRETE.Shaded(0.92f)};

// Callers choose only the wall; fields not named here, such as `trim` and `door`, keep Look's
// defaults. BuildGarage then overrides some fields in its own copy.
Look ShopLook(const Finish& wall) {
    return {.wall = wall,
            .plinth = {Pattern::Slabs, palette::CONCRETE.Shaded(0.8f)},
            .inside = {Pattern::Plaster, Lerp(palette::LINEN, palette::FADED_GREEN, 0.25f)},
            .floor = {Pattern::Chequer, palette::CONCRETE.Shaded(1.1f)},
            .roof = {Pattern::Tiles, palette::SLATE.Shaded(1.15f)}};
}

void Pave(Site& site, const Rect& plan) {
    // The top lies 0.04 above the ground so that the two surfaces do not coincide, and the sides
    // go 0.6 down so that they still meet ground that lies a little lower.
    site.Block(Raised(plan.min, -0.6f), Raised(plan.max, 0.04f), FORECOURT);
}

// Each stripe is a sloping panel with a flap at its outer edge. They are drawn without colliders,
// so the awning stops nothing. From -6.6 to -1.4 is 5.2, and 5.2 / 0.55 is 9.45, which gives 9
// stripes about 0.58 wide; an odd number begins and ends with `stripe`.
void AddAwning(Site& site, float from, float to, float z, Color stripe) {
    const std::vector<float> xs = Spread(from, to, PiecesOf(to - from, 0.55f));
    for (size_t i = 1; i < xs.size(); ++i) {
        const Color color = i % 2 == 0 ? palette::LINEN : stripe;
        const float left = xs[i - 1], right = xs[i];
        site.Draw(
            Polygon({{left, 3.1f, z}, {right, 3.1f, z}, {right, 2.6f, z + 1.4f}, {left, 2.6f, z + 1.4f}}).TwoSided(),
            color);
        // Each flap hangs from 2.6 to its own random height, which makes the hem uneven.
        site.Draw(Patch({{left, site.random.Range(2.33f, 2.42f)}, {right, 2.6f}}, z + 1.4f).TwoSided(), color,
                  Detail::Trim);
    }
}

void BuildShop(Site& site) {
    const Look look = ShopLook({Pattern::Brick, palette::BRICK.Shaded(1.1f)});
    const Storey shop{Centered(site.size), "WWDWW", "v..Dv", ".", "w.", FLOOR, 4.3f};
    const float front = shop.plan.max.y;
    AddStorey(site, look, shop);
    // The ends are given on the plan's edges, and AddPartition pulls them in to the walls' inner
    // faces. The two Furnish calls below split the rooms at the same z of -1.5, so move all three
    // together.
    AddPartition(site, look, shop, {-7, -1.5f}, {7, -1.5f}, "o...");
    AddFlatRoof(site, look, shop);
    // The gap between the awnings, from -1.4 to 1.4, is the middle fifth of the 14 m front, which
    // has five bays.
    AddAwning(site, -6.6f, -1.4f, front, palette::FADED_GREEN);
    AddAwning(site, 1.4f, 6.6f, front, palette::FADED_GREEN);
    AddSign(site, {"UNIVERSAL  MARKET", {8, 0.9f}, palette::PINE}, {0, 3.8f, front});
    PutIndoors(site, Prop::Counter, {4.2f, FLOOR, 2.8f});
    PutIndoors(site, Prop::Shelves, {-3, FLOOR, 2}, 90);
    Furnish(site, shop, {{-7, -1.5f}, shop.plan.max}, Purpose::Shop);
    Furnish(site, shop, {shop.plan.min, {7, -1.5f}}, Purpose::Store);
    Pave(site, {{-8, front}, {8, front + 3.6f}});
    site.Put(Prop::Bench, {-4, front + 0.6f});
    site.Put(Prop::CardboardBoxes, {4.5f, front + 0.9f}, 20);
    site.PutLoot(Prop::Skip, {-8.2f, -2}, 270);
    site.PutLoot(Prop::Van, {10, -1}, 5, LootKind::Kitchen);
    // Heading 90 turns +z towards +x, so the words face outwards at x = 7, the outer face of the
    // right wall.
    site.Within({7, 0, 2.4f}, 90, [&] { AddGraffiti(site, "NOTHING\nLEFT", {0, 2, 0}, 0.7f); });
}

void BuildClinic(Site& site) {
    const Look look = ShopLook({Pattern::Plaster, palette::LINEN.Shaded(0.96f)});
    const Storey clinic{Centered(site.size), "wwDww", "ww.ww", "ww", "ww", FLOOR, 3.4f};
    const float front = clinic.plan.max.y;
    AddStorey(site, look, clinic);
    // The plan is 9 deep, so z = 5 and -5 lie outside it and are clamped to the walls' inner
    // faces. Between the partitions stays a hall 3 m wide.
    for (const float x : {-1.5f, 1.5f}) AddPartition(site, look, clinic, {x, -5}, {x, 5}, x < 0 ? "D" : "o");
    AddRoof(site, look, clinic, {.pitch = 30, .hipped = true});
    Furnish(site, clinic, {clinic.plan.min, {-1.5f, 5}}, Purpose::Surgery);
    Furnish(site, clinic, {{1.5f, -5}, clinic.plan.max}, Purpose::Surgery);
    PutIndoors(site, Prop::Desk, {0, FLOOR, -3.7f}, 0, LootKind::Medical);
    AddRedCross(site, {0, 2.95f, front + 0.05f}, 0.75f);
    Pave(site, {{-8, front}, {8, front + 5}});
    AddSignpost(site, {"+  CLINIC", {2.2f, 0.7f}, palette::LINEN, palette::FADED_RED}, {-6, front + 6}, 2.3f);
    site.PutLoot(Prop::Ambulance, {4.5f, front + 3.8f}, 70);
    // Four pieces give five values, as both ends count: -6.5, -5.625, -4.75, -3.875 and -3.
    for (const float x : Spread(-6.5f, -3.0f, 4))
        site.Put(Prop::BodyBag, {x, front + 1.8f}, site.random.Range(-8.0f, 8.0f));
    site.Spill(Vec2{0.3f, front + 1.5f}, 1.5f, BLOOD_STAIN);
    site.Plant(Tree::Birch, {-10, 1});
    site.Plant(Tree::Oak, {4, -11});
}

void BuildGarage(Site& site) {
    Look look = ShopLook({Pattern::Brick, Lerp(palette::BRICK, palette::CONCRETE, 0.7f)});
    look.floor = FORECOURT;
    look.roof = {Pattern::Sheet, palette::FADED_RED};
    look.trim = palette::CONCRETE;
    look.door = DoorKind::Steel;
    // With `Above::Roof` AddStorey leaves out the ceiling, so the workshop is open up to the roof.
    const Storey garage{Centered(site.size), "GG", "w.w", "wD", "ww", FLOOR, 4.2f, Above::Roof};
    const float front = garage.plan.max.y;
    AddStorey(site, look, garage);
    AddRoof(site, look, garage, {.pitch = 20, .ridge = Along::Z});
    AddSign(site, {"AUTO SERVICE", {4.4f, 0.75f}, palette::NAVY}, {0, 4.9f, front + 0.1f});
    PutIndoors(site, Prop::Hatchback, {2.9f, FLOOR, 0.5f}, 182);
    Furnish(site, garage, garage.plan, Purpose::Workshop);
    Furnish(site, garage, garage.plan, Purpose::Store);
    // The 0.02 keeps the stain out of the floor's own plane.
    site.Spill({-2.8f, FLOOR + 0.02f, 1}, 2.5f, OIL_STAIN);
    Pave(site, {{-6, front}, {6, front + 5}});
    site.Scatter({{7.5f, -5}, {12, 6}}, {Prop::Wreck, Prop::Tyres, Prop::Tyres, Prop::Drum, Prop::Drum});
}

void AddCanopy(Site& site, Vec2 center) {
    constexpr float HEIGHT = 4.7f;
    // From here x and z count from `center`: with {0, 4} the canopy, 8 deep, covers z from 0 to 8
    // of the site.
    site.Within(Raised(center), 0, [&] {
        site.Block({-8, HEIGHT, -4}, {8, HEIGHT + 0.9f, 4}, Steel(palette::LINEN));
        // It is 0.05 larger than the canopy on each side, or its faces would coincide with those
        // of the block.
        site.Draw(BoxBetween({-8.05f, HEIGHT + 0.15f, -4.05f}, {8.05f, HEIGHT + 0.5f, 4.05f}), palette::FADED_RED);
        for (const float x : {-4.0f, 4.0f}) {
            site.Block({x - 2.2f, 0, -0.6f}, {x + 2.2f, 0.18f, 0.6f}, FORECOURT.Shaded(1.15f));
            site.Block({x - 0.2f, 0, -0.2f}, {x + 0.2f, HEIGHT, 0.2f}, Steel(palette::LINEN));
            for (const float side : {-1.3f, 1.3f}) site.PutLoot(Prop::FuelPump, {x + side, 0.18f, 0});
            site.Spill(Vec2{x, 2}, 2.5f, OIL_STAIN);
        }
        site.Spill(Vec2{0, 0}, 15, palette::SOOT.WithAlpha(0.2f));
    });
}

void BuildPetrolStation(Site& site) {
    const Look look = ShopLook({Pattern::Plaster, palette::LINEN});
    // Here the site's size is the whole paved plot, so the kiosk has a plan of its own: 7 deep
    // about z = -9, which puts its front at z = -5.5.
    const Storey kiosk{Centered({12, 7}, {0, -9}), "WDWW", "...D", "w", "v", FLOOR, 3.7f};
    AddStorey(site, look, kiosk);
    AddPartition(site, look, kiosk, {2.6f, -13}, {2.6f, -5}, ".o");
    AddFlatRoof(site, look, kiosk);
    AddSign(site, {"VOLTA  24 h", {5, 0.8f}, palette::FADED_RED}, {0, 3.3f, kiosk.plan.max.y});
    Furnish(site, kiosk, {kiosk.plan.min, {2.6f, -5}}, Purpose::Shop);
    Furnish(site, kiosk, {{2.6f, -13}, kiosk.plan.max}, Purpose::Store);
    Pave(site, Centered(site.size + 2.0f, {0, 1.5f}));
    AddCanopy(site, {0, 4});
    // Two signs stand back to back, 0.2 apart, facing +x and -x. Comparing `heading` with 90 is
    // exact, as it holds one of the two literals.
    for (const float heading : {90.0f, 270.0f})
        AddSignpost(site, {"VOLTA\nFUEL", {3.2f, 2.6f}, palette::FADED_RED}, {heading == 90 ? -12.9f : -13.1f, 12.5f},
                    8, heading);
    AddSignpost(site, {"NO FUEL", {1.5f, 0.5f}, palette::CARDBOARD, palette::SOOT}, {9.5f, 12}, 1.1f, 20);
    site.PutLoot(Prop::Saloon, {-4, 6.8f}, 88);
    site.PutLoot(Prop::Pickup, {5, 0.9f}, 265);
    site.PutLoot(Prop::Skip, {8.5f, -9}, 90);
    site.PutLoot(Prop::FuelDrum, {-7.4f, -7});
    site.Put(Prop::Tyres, {-7.5f, -10});
    AddLitter(site, Centered({22, 18}, {0, 4}), 0.06f, 25, Detail::Trim);
}

void BuildBusStop(Site& site) {
    const Finish cast{Pattern::Plaster, Lerp(palette::FADED_BLUE, palette::LINEN, 0.35f)};
    site.Block({-2.3f, -0.5f, -1}, {2.3f, 0.12f, 1.2f}, FORECOURT);
    site.Block({-2.2f, 0, -1}, {2.2f, 2.5f, -0.85f}, cast);
    for (const float x : {-2.12f, 2.12f}) site.Block({x - 0.08f, 0, -0.85f}, {x + 0.08f, 2.5f, 0.4f}, cast);
    // The roof rises from back to front. Above the back wall its underside is at about 2.44, below
    // the wall's top at 2.5, so no gap shows there.
    site.Solid(Beam({0, 2.5f, -1.2f}, {0, 2.75f, 1.4f}, {5, 0.16f}), FORECOURT);
    site.Put(Prop::Bench, {-0.6f, 0.12f, -0.5f});
    site.PutLoot(Prop::Suitcase, {1.2f, 0.12f, 0.1f}, 25);
    // The sheets hang 0.02 before the back wall. Each is turned about its own middle before `At`
    // moves it, by five degrees for each metre of x: -7 degrees at -1.4, 7.5 at 1.5.
    for (const float x : {-1.4f, -0.7f, 0.2f, 0.9f, 1.5f})
        site.Draw(Patch(Centered({0.35f, 0.48f}), -0.83f).Turned(0, 0, x * 5).At(x, site.random.Range(1.5f, 1.9f), 0),
                  site.random.Chance(0.7f) ? palette::LINEN : palette::MUSTARD, Detail::Trim);
    AddSignpost(site, {"BUS", {0.7f, 0.5f}, palette::MUSTARD, palette::SOOT}, {3.2f, 1.5f}, 2.4f);
}

void BuildVillageSign(Site& site) {
    AddSignpost(site, {"HOLY VALLEY", {3, 0.7f}, palette::LINEN, palette::SOOT}, {0, 0}, 2.2f);
}

} // namespace

// The builders hold literals that fit these sizes, such as the shop's partition ending at x = 7,
// half of 14. Whoever changes a size must go through its builder too.
const Blueprint SHOP{"Shop", Footing::Building, {14, 11}, 7, BuildShop};
const Blueprint CLINIC{"Clinic", Footing::Building, {14, 9}, 8, BuildClinic};
const Blueprint GARAGE{"Garage", Footing::Building, {12, 10}, 8, BuildGarage};
const Blueprint PETROL_STATION{"PetrolStation", Footing::Paving, {28, 27}, 6, BuildPetrolStation};
const Blueprint BUS_STOP{"BusStop", Footing::Paving, {4.6f, 2.2f}, 3, BuildBusStop};
const Blueprint VILLAGE_SIGN{"VillageSign", Footing::Meadow, {3, 1}, 4, BuildVillageSign};

} // namespace kelmar::content::buildings

/*
 * Builds the dwellings: three lived-in houses, a burnt shell and a cabin. Each builder settles a
 * Look, describes its storeys, raises the walls, and then adds partitions, roof, chimney, porch,
 * furniture and surroundings. The roof comes before the chimney because AddRoof returns the ridge
 * height that the chimney is measured from. The three houses draw their Look from HomeLook and end
 * with AddLastWords and AddGarden, while the burnt house and the cabin set their own colours and
 * grounds. Positions are relative to the middle of the plot, with the front at +z.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

// The street runs along max.y, so the front reaches z = 9 and the back z = -13. The fence of the
// burnt house follows the same line.
constexpr Rect GARDEN{{-10.5f, -13}, {10.5f, 9}};

Look HomeLook(RandomGenerator& random) {
    using namespace palette;
    static constexpr Finish WALLS[]{{Pattern::Plaster, PLASTER},
                                    {Pattern::Plaster, Lerp(PLASTER, MUSTARD, 0.5f)},
                                    {Pattern::Plaster, Lerp(LINEN, FADED_BLUE, 0.4f)},
                                    {Pattern::Plaster, Lerp(PLASTER, FADED_RED, 0.35f)},
                                    {Pattern::Brick, BRICK.Shaded(1.08f)},
                                    {Pattern::Boards, Lerp(FADED_GREEN, LINEN, 0.2f)},
                                    {Pattern::Boards, Lerp(FADED_BLUE, LINEN, 0.1f)}};
    static constexpr Finish ROOFS[]{{Pattern::Tiles, ROOF_TILE.Shaded(1.1f)},
                                    {Pattern::Tiles, Lerp(ROOF_TILE, AUTUMN, 0.3f)},
                                    {Pattern::Tiles, SLATE.Shaded(1.15f)},
                                    {Pattern::Sheet, STEEL.Shaded(0.85f)}};
    static constexpr Color PAPERS[]{FADED_GREEN, FADED_BLUE, MUSTARD, FADED_RED, KHAKI};
    static constexpr Color SHUTTERS[]{FADED_GREEN, FADED_BLUE, RED_WOOD, PINE.Shaded(1.2f)};
    // Braced initialisers run in the order written, so wall, wallpaper, floor and roof take their
    // random draws in that order. Another draw put among them changes what the later ones receive.
    Look look{.wall = random.Pick(WALLS),
              .inside = {Pattern::Wallpaper, Lerp(random.Pick(PAPERS), LINEN, 0.58f)},
              .floor = {Pattern::Boards, Lerp(WOOD, PALE_WOOD, random.Value())},
              .roof = random.Pick(ROOFS)};
    // When either chance fails, the field keeps the default that Look gives it.
    if (random.Chance(0.7f)) look.gable = {Pattern::Planks, Lerp(WOOD, WEATHERED_WOOD, random.Value())};
    if (random.Chance(0.75f)) look.shutters = random.Pick(SHUTTERS);
    return look;
}

void AddWashingLine(Site& site, Vec2 from, Vec2 to) {
    static constexpr Color CLOTHS[]{palette::LINEN, palette::FADED_BLUE, palette::LINEN, palette::FADED_RED};
    const Vec3 start = site.Ground(from) + UP * 2.0f, end = site.Ground(to) + UP * 2.0f;
    // The posts go 0.2 m into the ground and stand 0.1 m above the line.
    for (const Vec3& top : {start, end})
        site.Draw(Rod(top - UP * 2.2f, top + UP * 0.1f, 0.04f, 4), palette::WEATHERED_WOOD, Detail::Trim);
    site.Draw(Rod(start, end, 0.012f, 3), palette::CANVAS, Detail::Trim);
    // A cloth covers 0.1 to 0.2 of the line, so these starts cannot overlap: the first ends by
    // 0.35, the second by 0.6 and the third by 0.88, short of the far post.
    for (const float share : {0.15f, 0.4f, 0.68f}) {
        const Vec3 left = Lerp(start, end, share), right = Lerp(start, end, share + site.random.Range(0.1f, 0.2f));
        const Vec3 hang{0, -site.random.Range(0.6f, 1.1f), 0.12f};
        site.Draw(Polygon({left, right, right + hang, left + hang}).TwoSided(), site.random.Pick(CLOTHS), Detail::Trim);
    }
    site.KeepClear(start - Vec3{0, 2, 0.3f}, end + Vec3{0, 0, 0.3f});
}

void AddOuthouse(Site& site, Vec2 point) {
    site.Within(site.Ground(point), 0, [&] {
        // The body is one closed block. The door and the diamond cut in it are only panels, set at
        // z = 0.68 and 0.7 in front of the block's face at 0.65.
        site.Block({-0.65f, -0.4f, -0.65f}, {0.65f, 2.2f, 0.65f}, {Pattern::Planks, palette::WEATHERED_WOOD});
        // The front edge is 0.23 m higher than the back one, so the roof slopes away from the
        // door.
        site.Draw(Beam({0, 2.15f, -0.85f}, {0, 2.38f, 0.9f}, {1.6f, 0.16f}), {Pattern::Sheet, palette::IRON});
        site.Draw(Patch({{-0.42f, 0.1f}, {0.42f, 1.95f}}, 0.68f), {Pattern::Planks, palette::FADED_GREEN},
                  Detail::Trim);
        site.Draw(Patch(Centered({0.13f, 0.13f}), 0.7f).Turned(0, 0, 45).At(0, 1.65f, 0), palette::SOOT, Detail::Trim);
        site.KeepClear({-1, 0, -1}, {1, 2, 1.5f});
    });
}

/// Round a house whose front door is at `doorX`.
void AddGarden(Site& site, const Rect& house, float doorX) {
    static constexpr Fence FRONTS[]{Fence::Picket, Fence::Picket, Fence::StoneWall};
    const Fence front = site.random.Pick(FRONTS);
    const float street = GARDEN.max.y;
    site.KeepClear(Raised(house.min - 1.0f, -1), Raised(house.max + 1.0f, 3));
    // The two front runs stop 1.1 m either side of the door, which leaves a gap 2.2 m wide. For
    // the cottage, with doorX = -1.25, it lies between x = -2.35 and -0.15. This run also turns
    // the corner and goes back as far as z = 1.
    site.Enclose(front, {{doorX - 1.1f, street}, {GARDEN.min.x, street}, {GARDEN.min.x, 1}});
    // Ends at x = 6.2 rather than at the garden's corner, 10.5, which leaves the street side open
    // in front of the place where a car may stand.
    site.Enclose(front, {{doorX + 1.1f, street}, {6.2f, street}});
    // Starts 3 m behind the end of the front fence and breaks off at a random point along the
    // back.
    site.Enclose(Fence::Rail, {{GARDEN.min.x, -2}, GARDEN.min, {site.random.Range(-2.0f, 4.0f), GARDEN.min.y}});
    // The stepping stones begin 2.2 m out from the house and carry on 1.5 m past the fence line,
    // so they pass through the gap left for the door.
    for (const float z : Spread(house.max.y + 2.2f, street + 1.5f, 5))
        site.Draw(Cylinder(0.5f, 0.16f, 6)
                      .Roughened(0.04f, site.random.Next())
                      .At(site.Ground({doorX + site.random.Range(-0.15f, 0.15f), z}) - UP * 0.1f),
                  palette::ROCK.Shaded(1.1f), Detail::Trim);

    // The car and the large tree take nearly the same spot, so only one of them is placed. Each
    // car model has a chance of 20% and each tree 30%.
    if (site.random.Chance(0.4f))
        site.PutLoot(site.random.Chance(0.5f) ? Prop::Hatchback : Prop::Saloon, {8.5f, 4},
                     site.random.Range(170.0f, 190.0f));
    else
        site.Plant(site.random.Chance(0.5f) ? Tree::Birch : Tree::Oak, {9.5f, 3}, 0.85f);
    site.Plant(Tree::Apple, {-7.8f, 6.3f}, 0.85f);
    site.Plant(Tree::Bush, {3.8f, street - 1.4f}, 0.8f);
    site.Plant(Tree::Apple, {site.random.Range(3.0f, 8.0f), -10.5f});
    site.Plant(Tree::Bush, {GARDEN.min.x + 1, -5});
    AddOuthouse(site, {-8.8f, -11.3f});
    if (site.random.Chance(0.6f)) AddWashingLine(site, {-5.5f, -9}, {0.5f, -9.5f});
    site.Put(Prop::WoodPile, {house.min.x - 0.7f, house.min.y + 1.5f}, 90);
    site.Scatter({{-9, -12}, {9, -7}}, {site.random.Chance(0.3f) ? Prop::Well : Prop::Drum, Prop::Bench});
}

/// What people wrote on their houses before they left, on a blank part of the wall at +x.
void AddLastWords(Site& site, const Storey& storey, float z) {
    static constexpr const char* WORDS[]{"DEAD\nINSIDE", "HELP", "GONE\nNORTH", "KEEP\nQUIET", "X  3"};
    if (site.random.Chance(0.5f)) return;
    // The frame sits on the +x wall and is turned by 90 degrees, because AddGraffiti writes on
    // walls that face +z.
    site.Within({storey.plan.max.x, 0, z}, 90, [&] { AddGraffiti(site, site.random.Pick(WORDS), {0, 1.8f, 0}, 0.6f); });
}

void BuildCottage(Site& site) {
    const Look look = HomeLook(site.random);
    // The first string divides the front wall into equal bays. Here 10 m over four bays makes 2.5
    // m each, so the D in the second is centred on x = -1.25. The porch below spans that bay, -2.5
    // to 0, and AddGarden gets -1.25 as doorX; moving the D means moving both.
    const Storey ground{Centered(site.size), "wDww", "w..w", ".w", "w."};
    AddStorey(site, look, ground);
    // The partition stands at x = 0.3, and the two Furnish calls below split the plan at the same
    // number. Move all three together, or furniture will end up across the wall.
    AddPartition(site, look, ground, {0.3f, -4}, {0.3f, 4}, ".o");
    const float ridge =
        AddRoof(site, look, ground, {.pitch = 42, .ridge = site.random.Chance(0.6f) ? Along::X : Along::Z});
    AddChimney(site, {-1.2f, -0.9f}, ground.Top(), ridge + 0.6f);
    AddPorch(site, look, {{-2.5f, 3.75f}, {0, 5.3f}}, 2.7f);
    Furnish(site, ground, {ground.plan.min, {0.3f, 4}}, Purpose::Kitchen);
    Furnish(site, ground, {{0.3f, -4}, ground.plan.max}, Purpose::Bedroom);
    // The z picks the half of the +x wall that has no window. The cottage's last string, "w.",
    // leaves the front half blank, hence 1.8; the bungalow's ".w" leaves the back half, hence
    // -2.2.
    AddLastWords(site, ground, 1.8f);
    AddGarden(site, ground.plan, -1.25f);
}

void BuildBungalow(Site& site) {
    const Look look = HomeLook(site.random);
    const Storey ground{Centered(site.size), "wDww", "w.Dw", "ww", ".w"};
    AddStorey(site, look, ground);
    AddPartition(site, look, ground, {0, -5}, {0, 5}, "o..D");
    // Divides only the +x side, so the plan has three rooms: the parlour takes the full depth at
    // -x, with the kitchen behind the bedroom on the other side.
    AddPartition(site, look, ground, {0, 0}, {6, 0}, ".");
    const float ridge = AddRoof(site, look, ground, {.pitch = 33, .hipped = true, .overhang = 0.7f});
    AddChimney(site, {2, -1.2f}, ground.Top(), ridge + 0.5f);
    AddPorch(site, look, {{-5.8f, 4.5f}, {-0.2f, 6.3f}}, 2.7f);
    site.Put(Prop::Bench, {-4.4f, FLOOR, 5});
    Furnish(site, ground, {ground.plan.min, {0, 5}}, Purpose::Parlour);
    Furnish(site, ground, {{0, -5}, {6, 0}}, Purpose::Kitchen);
    Furnish(site, ground, {{0, 0}, ground.plan.max}, Purpose::Bedroom);
    AddLastWords(site, ground, -2.2f);
    AddGarden(site, ground.plan, -1.5f);
}

void BuildTownhouse(Site& site) {
    const Look look = HomeLook(site.random);
    const Rect plan = Centered(site.size), well{{-5.23f, -2.2f}, {-3.7f, 2.3f}};
    // The ground storey carries the stair well, and the upper one takes ground.Top() as its floor,
    // so a change in the lower height moves everything above with it.
    const Storey ground{plan, "wDww", ".ww.", ".", "w.", FLOOR, 3, Above::Storey, well};
    const Storey upper{plan, "wwww", "www.", "w", ".w", ground.Top(), 2.9f};
    const Finish timber = Timber(palette::WOOD);
    AddStorey(site, look, ground);
    AddStorey(site, look, upper);
    // The flight climbs from the front end of the well to the back. The well is 1.53 m wide and
    // the stairs 1.45 m, which leaves 0.04 m on either side.
    AddStairs(site, {{well.Center().x, FLOOR, well.max.y}, {well.Center().x, upper.floor, well.min.y}, 1.45f}, timber,
              Detail::Inside);
    // Follows the inner side of the well and then its front end. The back end stays open because
    // the stairs arrive there, and the remaining side runs along the outer wall.
    AddRailing(
        site,
        {{well.max.x, upper.floor, well.min.y}, Raised(well.max, upper.floor), {well.min.x, upper.floor, well.max.y}},
        timber, Detail::Inside);
    AddPartition(site, look, ground, {0.4f, -5}, {0.4f, 5}, "..o");
    AddPartition(site, look, upper, {0.4f, -5}, {0.4f, 5}, "D..");
    const float ridge = AddRoof(site, look, upper, {.ridge = site.random.Chance(0.5f) ? Along::X : Along::Z});
    AddChimney(site, {1.6f, -1.2f}, upper.Top(), ridge + 0.5f);
    AddPorch(site, look, {{-2.7f, 4.5f}, {0, 6}});
    Furnish(site, ground, {plan.min, {0.4f, 5}}, Purpose::Parlour);
    Furnish(site, ground, {{0.4f, -5}, plan.max}, Purpose::Kitchen);
    Furnish(site, upper, {plan.min, {0.4f, 5}}, Purpose::Office);
    Furnish(site, upper, {{0.4f, -5}, plan.max}, Purpose::Bedroom);
    AddLastWords(site, ground, 2.2f);
    AddGarden(site, plan, -1.37f);
}

void BuildBurntHouse(Site& site) {
    const Finish scorched{Pattern::Brick, Lerp(palette::BRICK, palette::CHARCOAL, 0.5f)};
    const Look look{.wall = scorched,
                    .plinth = {Pattern::Stone, palette::ROCK.Shaded(0.7f)},
                    .inside = {Pattern::Brick, palette::CHARCOAL.Shaded(1.7f)},
                    .floor = {Pattern::Boards, palette::CHARCOAL.Shaded(1.3f)},
                    .trim = palette::CHARCOAL};
    const Storey shell{Centered(site.size), "woww", "w..w", "w", "", FLOOR, 2.9f, Above::Roof};
    const Vec2 half = site.size / 2.0f;
    const float top = shell.Top();
    AddStorey(site, look, shell);
    // What is left of the gable on the -x wall, as an outline of (z, height) points from the
    // wall's top. The peak, 2.9 m up at z = 0, marks the ridge that the rafters below lean
    // towards.
    site.Within({WALL_THICKNESS / 2 - half.x, top, 0}, 0, [&] {
        site.Draw(ExtrudeSide({{-half.y, 0},
                               {half.y, 0},
                               {2.6f, 0.7f},
                               {1.8f, 0.8f},
                               {0.9f, 2.2f},
                               {0, 2.9f},
                               {-1.5f, 1.7f},
                               {-2, 0.6f}},
                              WALL_THICKNESS),
                  scorched);
    });
    // The stump of the +x wall, measured from the floor. It has its full height at the back corner
    // and slopes down to nothing at z = -0.5, so the rest of that side is open.
    site.Solid(ExtrudeSide({{-half.y, 0}, {-0.5f, 0}, {-1, 0.9f}, {-2.2f, 1.3f}, {-2.8f, top}, {-half.y, top}},
                           WALL_THICKNESS + 0.04f)
                   .At(half.x - WALL_THICKNESS / 2, 0, 0),
               scorched);
    // Slightly thicker than the wall, so the charred beam shows on both of its faces.
    for (const float z : {half.y - WALL_THICKNESS / 2, WALL_THICKNESS / 2 - half.y})
        site.Draw(Box({site.size.x + 0.04f, 0.16f, WALL_THICKNESS + 0.06f}).At(0, top, z), palette::RUBBER);
    // The chimney below stands on the middle of this block, so its base height of 2 has to match
    // the block's top.
    site.Block({-0.5f, 0, -2.2f}, {0.7f, 2, -1.2f}, scorched);
    AddChimney(site, {0.1f, -1.7f}, 2, 6.4f);
    for (const float x : {-3.6f, -2.3f, -1.0f})
        for (const float z : {-half.y, half.y}) {
            const Vec3 foot{x, top, z};
            // At a share of 0.5 a rafter breaks off halfway to the ridge, 1.45 m above the wall;
            // at 1 it would just reach it.
            site.Draw(Beam(foot, Lerp(foot, Vec3{x, top + 2.9f, 0}, site.random.Range(0.5f, 1.3f)), {0.14f, 0.2f}),
                      palette::RUBBER);
        }
    site.Draw(Beam({2.5f, top, -half.y}, {3.5f, 0.2f, -0.5f}, {0.16f, 0.2f}), palette::RUBBER, Detail::Trim);
    site.Put(Prop::Rubble, {half.x + 0.5f, 1.5f});
    AddRubble(site, {2.5f, 0}, 2, palette::CHARCOAL);
    PutIndoors(site, Prop::Stove, {-1.2f, FLOOR, -1.7f});
    PutIndoors(site, Prop::ToolChest, {-4.2f, FLOOR, -2.4f}, 90);
    site.Spill(Vec2{1, 0}, 17, palette::SOOT.WithAlpha(0.55f));
    site.Put(Prop::Wreck, {8.3f, 5}, 170);
    site.Plant(Tree::DeadTree, {-8, 4});
    site.Plant(Tree::DeadTree, {5, -8}, 0.8f);
    site.Enclose(Fence::Picket, {{-4, GARDEN.max.y}, {GARDEN.min.x, GARDEN.max.y}});
}

void BuildCabin(Site& site) {
    const Finish logs{Pattern::Boards, palette::WOOD.Shaded(0.85f)};
    const Look look{.wall = logs,
                    .inside = {Pattern::Boards, palette::PALE_WOOD},
                    .floor = {Pattern::Planks, palette::WOOD},
                    .roof = {Pattern::Tiles, palette::WEATHERED_WOOD.Shaded(0.8f)},
                    .trim = palette::PALE_WOOD,
                    .shutters = palette::PINE.Shaded(1.2f),
                    .door = DoorKind::Planks};
    const Storey room{Centered(site.size), "wDw", ".", "w", ".", FLOOR, 2.9f, Above::Roof};
    AddStorey(site, look, room);
    const float ridge = AddRoof(site, look, room, {.pitch = 40, .ridge = Along::Z, .overhang = 0.7f});
    for (const Vec2& corner : CornersOf(room.plan))
        site.Draw(Cylinder(0.2f, room.Top(), 6).At(Raised(corner)), palette::BARK.Shaded(1.2f), Detail::Trim);
    // The chimney stands outside the +x wall: a broad base up to 2.4 m, then a narrower shaft from
    // the same height.
    site.Block({room.plan.max.x, -0.3f, -0.7f}, {room.plan.max.x + 0.8f, 2.4f, 0.7f}, look.plinth);
    // The ridge runs along z, so this side is an eave. A pitch of 40 over 3.75 m puts the roof
    // about 3.1 m lower here, and a shaft that ends 0.6 m below the ridge still stands clear of
    // it.
    site.Draw(BoxBetween({room.plan.max.x + 0.05f, 2.4f, -0.35f}, {room.plan.max.x + 0.7f, ridge - 0.6f, 0.35f}),
              look.plinth);
    AddPorch(site, look, {{-3.6f, room.plan.max.y}, {3.6f, room.plan.max.y + 2}});
    Furnish(site, room, room.plan, Purpose::Lodge);
    site.Put(Prop::WoodPile, {room.plan.min.x - 0.8f, -1.6f}, 90);
    site.Put(Prop::Stump, {-6.5f, 3});
    AddHearth(site, {4.5f, 9});
    site.Put(Prop::FallenTrunk, {4.5f, 11.5f});
    AddOuthouse(site, {7.5f, -5});
    site.PutLoot(Prop::FuelDrum, {5, 2.2f});
}

} // namespace

// The size reaches the builder as site.size, yet many positions inside are plain numbers that
// assume it. The cottage's porch starts at z = 3.75, half of 7.5, and the bungalow's at 4.5, half
// of 9. Changing a size here means going through its builder too.
const Blueprint COTTAGE{"Cottage", Footing::Building, {10, 7.5f}, 10, BuildCottage};
const Blueprint BUNGALOW{"Bungalow", Footing::Building, {12, 9}, 9, BuildBungalow};
const Blueprint TOWNHOUSE{"Townhouse", Footing::Building, {11, 9}, 9, BuildTownhouse};
const Blueprint BURNT_HOUSE{"BurntHouse", Footing::Building, {10, 7.5f}, 9, BuildBurntHouse};
const Blueprint CABIN{"Cabin", Footing::Building, {7.5f, 6.5f}, 10, BuildCabin};

} // namespace kelmar::content::buildings

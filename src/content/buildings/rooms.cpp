/*
 * Fills a room by trying random places until a piece fits. `Furnish` finds the floor between the
 * walls, looks up what the purpose asks for and places it in order of need. The site remembers
 * which boxes are taken or kept clear, so whatever comes first limits what follows. Furniture goes
 * through `PutIndoors`, which registers it with the site and gives it the indoor material. Chance
 * comes from the site's one generator, so an extra draw shifts everything placed after it.
 */
#include "content/buildings/rooms.h"

#include "content/nature/environment.h"
#include "platform/render/mesh_renderer.h"

namespace kelmar::content::buildings {
namespace {

// Spots tried before a piece is left out, so that a full room cannot hold up the search for ever.
constexpr int TRIES = 40;
// Metres left free in front of a piece along a wall.
constexpr float GANGWAY = 0.95f;
constexpr float FURNITURE_RANGE = 36;

struct Furniture {
    /// The most wanted first.
    std::vector<Prop> alongWalls;
    // Follows the wall pieces; anything but a rug must find room between them.
    std::optional<Prop> inMiddle;
    /// Of all its containers, in place of their own.
    std::optional<LootKind> loot;
    // Such a room gets up to two pictures.
    bool isHomely = false;
};

Furniture FurnitureFor(Purpose purpose) {
    using enum Prop;
    // Fields left out at the end of a list keep their defaults: an office sets no loot kind and
    // hangs no pictures.
    switch (purpose) {
        case Purpose::Kitchen: return {{Fridge, Cupboard, Stove, Sink, Cupboard, CardboardBoxes}, Table, {}, true};
        case Purpose::Parlour: return {{Sofa, Bookcase, Drawers, Television, Armchair, Suitcase}, Rug, {}, true};
        case Purpose::Bedroom: return {{Bed, Wardrobe, Drawers, Bookcase, Chair}, Rug, {}, true};
        case Purpose::Lodge: return {{GunCabinet, Bed, Stove, Cupboard, WoodCrate, Armchair}, Table, {}, true};
        case Purpose::Office: return {{Desk, FilingCabinet, Locker, Bookcase, Chair, CardboardBoxes}, Table};
        case Purpose::Surgery:
            return {{Bed, MedicalCabinet, Bed, MedicalCabinet, Sink, Drawers}, {}, LootKind::Medical};
        case Purpose::Shop: return {{Fridge, Shelves, Cupboard, Shelves, Fridge, Shelves, CardboardBoxes}};
        case Purpose::Store: return {{Shelves, WoodCrate, FuelDrum, CardboardBoxes, Shelves}};
        case Purpose::Workshop: return {{Workbench, ToolChest, FuelDrum, Shelves, Tyres}};
        case Purpose::Dormitory:
            return {{BunkBed, BunkBed, Locker, BunkBed, AmmoBox, Locker, BunkBed}, Table, LootKind::Military};
        case Purpose::Armoury: return {{WeaponCase, GunCabinet, AmmoBox, Shelves, AmmoBox}, {}, LootKind::Military};
    }
    return {};
}

/// A place against one of the walls, facing the room, for something of that width.
Placement AgainstWall(Site& site, const Rect& room, float floor, float width) {
    const std::array<Vec2, 4> corners = CornersOf(room);
    const auto side = static_cast<size_t>(site.random.Range(0, 4));
    const Vec2& from = corners[side];
    const Vec2& to = corners[(side + 1) % corners.size()];
    const Vec2 along = Normalized(to - from);
    // Reaching past the ends draws furniture into the corners.
    const Vec2 at = Lerp(from + along * (width / 2), to - along * (width / 2), site.random.Range(-0.15f, 1.15f));
    // A quarter turn of the wall's direction faces the room: along (1, 0) gives (0, 1), which is
    // heading 0.
    return {Raised(at, floor), Euler(0, HeadingOf({-along.y, along.x}), 0)};
}

// Each failed try draws a new wall and a new spot. After the last one the piece is dropped without
// notice.
void PlaceAlongWall(Site& site, const Rect& room, float floor, Prop prop, std::optional<LootKind> loot) {
    const Bounds box = PropBounds(prop);
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        // Brings the back of the piece to the wall: with min.z at -0.3, it moves 0.3 m into the
        // room.
        const Placement at = AgainstWall(site, room, floor, box.Size().x) * Placement{FORWARD * -box.min.z};
        const Bounds before = Bounds{{box.min.x, 0, box.max.z}, {box.max.x, 1, box.max.z + GANGWAY}}.Transformed(at);
        // The piece must avoid both props and kept-clear areas, but the strip before it only
        // props, so two pieces may share a gangway.
        if (!site.CanStand(box.Transformed(at)) || !site.IsVacant(before)) continue;
        // Without this a later piece could block the front of this one.
        site.KeepClear(before.min, before.max);
        return PutIndoors(site, prop, at.position, HeadingOf(PlanOf(at.rotation * FORWARD)), loot);
    }
}

void PlaceInMiddle(Site& site, const Rect& room, float floor, Prop prop) {
    // A rug lies in the centre without any search, whatever stands there.
    if (prop == Prop::Rug)
        return PutIndoors(site, prop, Raised(room.Center(), floor), site.random.Range(-12.0f, 12.0f));
    constexpr Vec3 WAY_ROUND{0.8f, 0, 0.8f};
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        // In a room of 5 by 4 m the middle strays up to 1 m along x and 0.8 m along z.
        const Vec3 middle = Raised(room.Center() + site.random.InsideUnitCircle() * room.Size() * 0.2f, floor);
        Bounds box = PropBounds(prop).Transformed({middle});
        // Makes room for the chair, which stands at +z of the table and roughly faces it.
        box.Include(middle + FORWARD * 0.8f);
        // The margin of 0.8 m is tested against props alone; only the table and chair must also
        // keep off kept-clear areas.
        if (!site.CanStand(box) || !site.IsVacant({box.min - WAY_ROUND, box.max + WAY_ROUND})) continue;
        PutIndoors(site, prop, middle);
        PutIndoors(site, Prop::Chair, middle + Vec3{0.2f, 0, 0.55f}, site.random.Range(160.0f, 200.0f));
        site.Draw(Cylinder(0.13f, 0.02f, 8).At(middle + Vec3{0.2f, PropBounds(prop).max.y, 0.12f}), palette::LINEN,
                  Detail::Inside);
        site.Draw(Lathe({{0.04f, 0}, {0.04f, 0.17f}, {0.014f, 0.22f}, {0.014f, 0.3f}}, 6)
                      .At(middle + Vec3{-0.25f, PropBounds(prop).max.y, -0.1f}),
                  palette::PINE, Detail::Inside);
        return;
    }
}

void HangPicture(Site& site, const Rect& room, float floor) {
    static constexpr Color SKIES[]{palette::FADED_BLUE, palette::SAND, palette::DUSK, palette::AUTUMN};
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        const Placement at = AgainstWall(site, room, floor + 1.75f, 1.6f);
        // Reaches from 1.45 to 2.05 m above the floor, so a picture can hang over low furniture
        // and over the gangways, which end at 1 m.
        const Bounds space = Bounds{{-0.6f, -0.3f, 0.01f}, {0.6f, 0.3f, 0.2f}}.Transformed(at);
        if (!site.CanStand(space)) continue;
        site.KeepClear(space.min, space.max);
        return site.Within(at * Placement{{}, Euler(0, 0, site.random.Range(-7.0f, 7.0f))}, [&] {
            site.Draw(Box({0.82f, 0.6f, 0.04f}), palette::DARK_WOOD, Detail::Inside);
            // The sky and the hills lie 5 mm apart in depth, so that they do not flicker through
            // each other.
            site.Draw(Patch(Centered({0.7f, 0.48f}), 0.025f), site.random.Pick(SKIES).Shaded(1.3f), Detail::Inside);
            site.Draw(Polygon({{-0.35f, -0.24f, 0.03f},
                               {0.35f, -0.24f, 0.03f},
                               {0.35f, -0.02f, 0.03f},
                               {0.1f, -0.08f, 0.03f},
                               {-0.15f, 0.1f, 0.03f},
                               {-0.35f, -0.05f, 0.03f}}),
                      palette::MOSS, Detail::Inside);
        });
    }
}

void HangLamp(Site& site, Vec3 ceiling) {
    site.Draw(Rod(ceiling, ceiling - UP * 0.5f, 0.012f, 3), palette::RUBBER, Detail::Inside);
    site.Draw(Cone(0.26f, 0.18f, 8).At(ceiling - UP * 0.62f), palette::CANVAS, Detail::Inside);
}

} // namespace

void Furnish(Site& site, const Storey& storey, const Rect& room, Purpose purpose) {
    // An edge of the room may be an outer wall or a partition, so both insets are taken and the
    // tighter one counts on each side.
    const Rect walls = Grown(storey.plan, -WALL_THICKNESS - 0.02f), partitions = Grown(room, -0.09f);
    const Rect inner{glm::max(walls.min, partitions.min), glm::min(walls.max, partitions.max)};
    const Furniture furniture = FurnitureFor(purpose);
    for (const Prop prop : furniture.alongWalls) PlaceAlongWall(site, inner, storey.floor, prop, furniture.loot);
    if (furniture.inMiddle) PlaceInMiddle(site, inner, storey.floor, *furniture.inMiddle);
    if (furniture.isHomely) {
        HangPicture(site, inner, storey.floor);
        HangPicture(site, inner, storey.floor);
    }
    // A storey that is open to its roof has no ceiling to hang a lamp from.
    if (storey.above != Above::Roof) HangLamp(site, Raised(inner.Center(), storey.Top() - 0.1f));
    AddLitter(site, Grown(inner, -0.5f), storey.floor, 7);
    if (!site.random.Chance(0.3f)) return;
    const Vec2 wound = inner.Center() + site.random.InsideUnitCircle();
    // The wider the blot, the nearer it stays to the wound: 1.1 m strays by up to 0.1 m, 0.2 m by
    // up to 1 m.
    for (const float width : {1.1f, 0.35f, 0.25f, 0.2f})
        site.Spill(Raised(wound + site.random.InsideUnitCircle() * (1.2f - width), storey.floor + 0.02f), width,
                   BLOOD_STAIN);
}

// `kind` matters only for a prop that opens. The position is used as given, with no tilt to the
// ground.
void PutIndoors(Site& site, Prop prop, Vec3 position, float heading, std::optional<LootKind> kind) {
    const Object& piece = Opens(prop) ? site.PutLoot(prop, position, heading, kind) : site.Put(prop, position, heading);
    // True for a plot whose diagonal exceeds 22 m: 12 by 16 m gives 20 and has its furniture cut
    // off at 36 m, 15 by 20 m gives 25 and keeps the longer range.
    const bool isInHall = Length(site.size) > FURNITURE_RANGE / 2 + 4;
    for (const Ref<MeshRenderer>& renderer : piece.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        Materials materials = renderer->GetMaterials();
        std::ranges::replace(materials, BuildingMaterial(), IndoorMaterial());
        renderer->SetMaterials(std::move(materials));
        if (!isInHall)
            renderer->SetVisibleRange(renderer->VisibleFrom(), std::min(renderer->VisibleTo(), FURNITURE_RANGE));
    }
}

void AddLitter(Site& site, const Rect& area, float floor, int pieces, Detail detail) {
    for (int i = 0; i < pieces; ++i) {
        const Vec3 at{site.random.Range(area.min.x, area.max.x), floor, site.random.Range(area.min.y, area.max.y)};
        site.Within(at, site.random.Range(0.0f, 360.0f), [&] {
            // Of seven pieces, number 3 is rubble, number 2 a splinter and the other five are
            // paper.
            if (i % 4 == 3)
                site.Draw(Rock({0.14f, 0.05f, 0.1f}, site.random.Next(), 0), palette::CONCRETE, detail);
            else if (i % 7 == 2)
                site.Draw(Box({0.11f, 0.05f, 0.9f}), palette::WEATHERED_WOOD, detail);
            else
                site.Draw(Quilt(Centered({0.21f, 0.3f}), 0.012f, UP), palette::LINEN.Shaded(0.85f), detail);
        });
    }
}

} // namespace kelmar::content::buildings

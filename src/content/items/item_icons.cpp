/*
 * Photographs an item's mesh for its icon and puts a pale rim round it. `DrawItemIcon` chooses
 * size and view, turns the mesh to face a fixed camera, measures it in that pose and passes the
 * photograph to `WithRim`.
 */
#include "content/items/item_icons.h"

#include "content/items/items.h"
#include "platform/core/door.h"
#include "platform/render/renderer.h"
#include "survivor/items/weapon.h"

namespace kelmar::content {
namespace {

constexpr PixelSize WEAPON_ICON{320, 160};
constexpr PixelSize SUPPLY_ICON{160, 160};
// The way the camera looks, not where it stands: the negative y looks slightly down.
constexpr Vec3 WEAPON_VIEW{-1, -0.14f, -0.1f};
constexpr Vec3 SUPPLY_VIEW{-0.32f, -0.42f, -0.85f};
/// A blade lies nearly level, with its point to the right and its edge down.
constexpr float BLADE_TILT = 72;
constexpr Color RIM = Color::Hex(0xe8e4d8, 0.55f);

/// The view's own axes are the world's, so that the subject's bounds are its outline's and it fills the picture.
Placement TurnedToFace(Vec3 view, Quat pose) {
    return {.rotation = Inverse(LookRotation(view)) * pose};
}

Picture WithRim(const Picture& subject) {
    Picture icon(subject.width, subject.height);
    // Stops one pixel short of each edge, so that the 3 by 3 neighbourhood stays inside the
    // picture.
    for (int y = 1; y + 1 < icon.height; ++y)
        for (int x = 1; x + 1 < icon.width; ++x) {
            uint8_t nearby = 0;
            for (int row = y - 1; row <= y + 1; ++row)
                for (int column = x - 1; column <= x + 1; ++column)
                    nearby = std::max(nearby, subject.At(column, row).a);
            // The strongest alpha nearby sets the rim's: 255 gives 0.55, and 0 gives none. The
            // subject drawn on top leaves it showing only round the outline.
            icon.At(x, y) = RIM.WithAlpha(RIM.a * static_cast<float>(nearby) / 255);
        }
    icon.Draw(subject, 0, 0);
    return icon;
}

} // namespace

Picture DrawItemIcon(const Item& item) {
    const auto* weapon = dynamic_cast<const Weapon*>(&item);
    const PixelSize size = weapon ? WEAPON_ICON : SUPPLY_ICON;
    Renderer* const renderer = TheWorld().TryUse<Renderer>();
    // Without a renderer that can draw, the caller still gets a picture of the right size.
    if (!renderer || !renderer->CanDraw()) return {size.width, size.height};

    const bool isBlade = weapon && weapon->weaponType == Weapon::WeaponType::Knife;
    const PlacedMesh subject{
        .mesh = LoadItemMesh(item.id),
        .placement = TurnedToFace(weapon ? WEAPON_VIEW : SUPPLY_VIEW, Euler(isBlade ? BLADE_TILT : 0, 0, 0))};
    // Measured after the turn, because bounds taken in the mesh's own pose would frame the wrong
    // outline.
    Bounds outline;
    for (const Vertex& vertex : subject.mesh->vertices) outline.Include(subject.placement.Point(vertex.position));
    return WithRim(renderer->Photograph(FrameSubject(outline, FORWARD, size), {&subject, 1}));
}

} // namespace kelmar::content

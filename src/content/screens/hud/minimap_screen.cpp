/*
 * Builds the minimap and registers the map pictures. AddMinimap lays out a scaled area, then gives
 * the Minimap component the terrain size, the window, its buttons and the markers to move. The
 * picture is not put in the window here: AddMinimapPicture stores it as a template under a name
 * made from the scene's name.
 */
#include "content/screens/hud/hud.h"
#include "content/screens/hud/hud_parts.h"
#include "content/ui/backgrounds.h"
#include "zone/hud/minimap.h"

namespace kelmar::content {
namespace {

/// The game places the map for a screen that is 450 units high.
constexpr float ZOOM = ui::Canvas::REFERENCE_SIZE.y / 450;
constexpr float PICTURE_SIZE = 400;
constexpr int ENEMY_MARKERS = 5;
/// Long enough that its tip is plain at the smallest screen.
constexpr float PLAYER_MARKER_SIZE = 22;
constexpr float UPDATE_SECONDS = 0.05f;

// Returns the rectangle and not the icon, since that is what the map needs for placing a marker.
// The radius rounds the backdrop into a disc, and the smaller sprite leaves a rim around it.
ui::Rectangle& AddMarker(Object& parent, const char* name, Pictogram icon, float size, Color color) {
    const auto marker = AddIcon(parent, icon, size, color).Named(name);
    marker->cornerRadius = size;
    marker->backdropColor = theme::PANEL.WithAlpha(0.65f);
    marker->spriteScale = 0.74f;
    return marker.GetRectangle();
}

} // namespace

void AddMinimap(Object& parent, Vec2 mapSize) {
    const auto area = AddArea(parent, "Minimap").At(Align::TopLeft);
    // The area spans 1/ZOOM of the parent each way from the top left and is then scaled by ZOOM,
    // so it covers the parent exactly. At a zoom of 2, it would take half of each side and double
    // it.
    area->anchorMin = {0, 1 - 1 / ZOOM};
    area->anchorMax = {1 / ZOOM, 1};
    area.GetObject().SetLocalScale(Vec3{ZOOM});
    area.Group();

    Minimap& map = area.Add<Minimap>();
    map.terrainSize = mapSize;
    map.updateInterval = UPDATE_SECONDS;

    // Dividing by ZOOM cancels the area's scale, so the window measures 168 and stands 16 from the
    // edges in canvas units. Sizes that are not divided, such as the markers', grow with the zoom.
    const auto window = AddBox(area, "SmallMap", theme::PANEL).Size(SMALL_MAP_SIZE / ZOOM, SMALL_MAP_SIZE / ZOOM);
    window.At(Align::TopLeft, Vec2{HUD_MARGIN, -HUD_MARGIN} / ZOOM).GetRectangle().clipsChildren = true;
    window->isPointerTarget = true;
    window->shadowSize = 4;
    map.smallMapRect = window.GetRectangle();
    map.minimapButton = window.Add<ui::Button>();
    map.closeButton = AddIconButton(area, "CloseMapButton", Pictogram::Close, ButtonKind::Secondary, 26);

    // The markers belong to the area and not to the window, whose clipping would cut them off at
    // its border.
    map.playerIcon =
        AddPicture(area, "PlayerMarker", PlayerPointer()).Size(PLAYER_MARKER_SIZE, PLAYER_MARKER_SIZE).GetRectangle();
    map.airDropIcon = AddMarker(area, "AirDropMarker", Pictogram::AirDrop, 16, theme::STAMINA);
    // A fixed set of markers, so at most five enemies can be shown at once.
    for (int i = 0; i < ENEMY_MARKERS; ++i)
        map.enemyIcons.emplace_back(AddMarker(area, "EnemyMarker", Pictogram::Skull, 11, theme::HEALTH));
    // At a size of 1 by 1, a scale set on the disc is directly its diameter.
    map.radiationZone =
        AddPicture(area, "RadiationZone", ZoneDisc()).Size(1, 1).Tint(theme::HEALTH.WithAlpha(0.55f)).GetRectangle();
}

void AddMinimapPicture(Resources& resources, const std::string& sceneName, Asset<ui::Sprite> picture) {
    // The builder owns the sprite and copies it into each image, so the template can be used more
    // than once.
    resources.AddTemplate("Minimap/" + sceneName + "_map", [picture = std::move(picture)](Object& root) {
        const auto image = Widget(root.Add<ui::Image>()).Size(PICTURE_SIZE, PICTURE_SIZE);
        image->sprite = picture;
        image->shadowSize = 10;
        image.GetRectangle().clipsChildren = true;
    });
}

} // namespace kelmar::content

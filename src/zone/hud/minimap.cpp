/*
 * Draws the map from one picture that moves between the small window and the full view. The
 * markers are children of that picture, so they travel with it and need only a position measured
 * from its middle. Init builds all this, UpdateMap then moves the markers at intervals, and
 * changes between small and full go through SetMode. Markers for the infected are handed out in a
 * delayed step that pairs each with an object by index.
 */
#include "zone/hud/minimap.h"

#include "common/scenes/scene_loader.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "survivor/avatar/my_player.h"
#include "zone/hud/ui_manager.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

constexpr float RADIATION_DIAMETER = 1600;
constexpr Vec2 CLOSE_BUTTON_OFFSET{-15, -15};
constexpr Vec2 FULL_MAP_POSITION{210, 0};
/// The infected that died last are gone by then.
constexpr float ENEMY_MARKER_DELAY = 0.2f;

// Equal anchors make the position count from a single point of the parent, and the centred pivot
// makes it the place of the box's middle.
void Pin(ui::Rectangle& box, Vec2 anchor, Vec2 position) {
    box.anchorMin = box.anchorMax = anchor;
    box.pivot = Vec2{0.5f};
    box.position = position;
}

void MoveInto(const Component& part, Object& parent) {
    part.GetObject().SetParent(parent, Object::Keep::LocalPlacement);
}

} // namespace

void Minimap::Init() {
    lastUpdateTime = Time::Now();
    const std::string picture = "Minimap/" + SceneLoader::GetSceneName() + "_map";
    fullMapRect = ui::Rectangle::Of(*Instantiate(picture, {.parent = GetObject()}));
    minimapButton->onClick.Subscribe(this, &Minimap::ToggleMap);
    closeButton->onClick.Subscribe(this, &Minimap::ToggleMap);
    GatherMarkers();
    MoveInto(*closeButton, fullMapRect->GetObject());
    Pin(closeButton->GetRectangle(), {1, 1}, CLOSE_BUTTON_OFFSET);

    ShowHideEnemyIcons(false);
    ShowHideAirDropIcon(false);
    // Metres become picture units by the ratio of the widths: with a terrain of 1000 and a picture
    // 500 wide, 1600 / 1000 * 500 gives a square of 800.
    radiationZone->size = Vec2{RADIATION_DIAMETER / terrainSize.x * fullMapRect->size.x};
    radiationZone->GetObject().SetActive(false);
    // The flag starts false, so this toggle opens the small map. It reads the player marker's
    // position, which GatherMarkers has just set to the middle.
    ToggleMap();
}

void Minimap::GatherMarkers() {
    std::vector<Ref<ui::Rectangle>> topFirst{radiationZone, playerIcon};
    topFirst.insert(topFirst.end(), enemyIcons.begin(), enemyIcons.end());
    topFirst.push_back(airDropIcon);
    for (const Ref<ui::Rectangle>& marker : topFirst) {
        MoveInto(*marker, fullMapRect->GetObject());
        // Index 0 puts each marker beneath those handled before it, so the first in the list ends
        // up on top.
        marker->GetObject().SetSiblingIndex(0);
        Pin(*marker, Vec2{0.5f}, {});
    }
}

void Minimap::UpdateMap() {
    if (Time::Now() - lastUpdateTime < updateInterval) return;
    lastUpdateTime = Time::Now();
    if (!playerTransform) {
        // This pass only picks up the player; the markers start to move one interval later.
        playerTransform = MyPlayer::trans;
        return;
    }
    const Vec3 forward = playerTransform->Forward();
    playerIcon->position = GetMinimapPosition(*playerTransform);
    // Facing along +x gives 0 degrees and along +z gives 90.
    playerIcon->GetObject().SetLocalRotation(Euler(0, 0, Degrees(std::atan2(forward.z, forward.x))));
    // Shifting the picture by the opposite of the marker's offset keeps the player in the window's
    // middle: a marker at (120, -40) puts the picture at (-120, 40).
    if (isMinimap) fullMapRect->position = -playerIcon->position;
    // MarkEnemies never stores more objects than there are markers, so the shared index stays in
    // range. A null entry leaves its marker where it was.
    for (size_t i = 0; i < enemyTransforms.size(); ++i)
        if (enemyTransforms[i]) enemyIcons[i]->position = GetMinimapPosition(*enemyTransforms[i]);
    if (radiationTransform) radiationZone->position = GetMinimapPosition(*radiationTransform);
}

Vec2 Minimap::GetMinimapPosition(const Object& object) const {
    const Vec3 place = object.Position();
    // With a terrain of 1000 by 1000 and a picture of 500 by 500, x 750 and z 250 give (125,
    // -125). Nothing is clamped, so a place outside the terrain lands beyond the picture's edge.
    return (Vec2{place.x, place.z} / terrainSize - 0.5f) * fullMapRect->size;
}

void Minimap::ToggleMap() {
    SetMode(!isMinimap);
}

void Minimap::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
    if (state) Reset();
}

void Minimap::ShowHideMinimapButton(bool state) {
    // Reset activates the small window itself, so the wanted state has to be applied after it.
    Reset();
    smallMapRect->GetObject().SetActive(state);
}

void Minimap::SetMode(bool small) {
    // The shelter's panels may ask before the first frame has set the map up, which then starts small anyway.
    if (!fullMapRect) return;
    // This sets the flag by which the next call picks the parent and the position, so the order
    // matters.
    ShowHideMinimap(small);
    ChangeFullMapParent();
}

void Minimap::ShowHideMinimap(bool state) {
    isMinimap = state;
    smallMapRect->GetObject().SetActive(state);
    closeButton->GetObject().SetActive(!state);
    Find<UIManager>()->ShowHideHordeModeHUD(state);
}

void Minimap::ChangeFullMapParent() {
    MoveInto(*fullMapRect, isMinimap ? smallMapRect->GetObject() : GetObject());
    if (isMinimap)
        Pin(*fullMapRect, Vec2{0.5f}, -playerIcon->position);
    else
        Pin(*fullMapRect, {0, 0.5f}, FULL_MAP_POSITION);
}

void Minimap::SetAirDrop(const Object& airDrop, int refNumber) {
    currentAirDropRefNumber = refNumber;
    SetAirDropPosition(airDrop);
    ShowHideAirDropIcon(true);
}

void Minimap::SetAirDropPosition(const Object& airDrop) {
    airDropIcon->position = GetMinimapPosition(airDrop);
}

void Minimap::ShowHideEnemyIcons(bool state) {
    for (const Ref<ui::Rectangle>& icon : enemyIcons) icon->GetObject().SetActive(state);
}

void Minimap::SetEnemyTransforms(int remainigEnemies) {
    ShowHideEnemyIcons(false);
    After(ENEMY_MARKER_DELAY, [this, remainigEnemies] { MarkEnemies(remainigEnemies); });
}

void Minimap::MarkEnemies(int count) {
    // Several delayed calls may follow each other, so each one starts from hidden markers and an
    // empty list.
    ShowHideEnemyIcons(false);
    enemyTransforms.clear();
    // The last ones are often far away, and those are asleep.
    for (const Ref<EnemyController>& enemy : FindAll<EnemyController>(Search::IncludeInactive)) {
        // With five markers, a count of 3 stops at 3, a count of 9 stops at 5, and zero or less
        // stops at once.
        if (std::ssize(enemyTransforms) >= count || enemyTransforms.size() == enemyIcons.size()) break;
        ui::Rectangle& icon = *enemyIcons[enemyTransforms.size()];
        icon.position = GetMinimapPosition(enemy->GetObject());
        icon.GetObject().SetActive(true);
        enemyTransforms.emplace_back(enemy->GetObject());
    }
}

} // namespace kelmar

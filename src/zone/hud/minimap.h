#pragma once

#include <vector>

#include "platform/ui/widgets.h"

namespace kelmar {

/// The scene's map: either a small window that keeps the player in its middle, or the whole picture. Its picture is
/// the template "Minimap/" + the scene's name + "_map", and shows the world from (0, 0) to `terrainSize`.
class Minimap final : public Component {
public:
    /// On the scene's first frame.
    void Init();
    /// Every frame; acts once in `updateInterval`.
    void UpdateMap();

    void ToggleMap();
    /// Showing it always returns to the small map.
    void ShowHide(bool state);
    /// Returns to the small map, and shows or hides that.
    void ShowHideMinimapButton(bool state);
    void Reset() { SetMode(true); }

    void SetAirDrop(const Object& airDrop, int refNumber);
    /// The marker does not follow the object.
    void SetAirDropPosition(const Object& airDrop);
    void ShowHideAirDropIcon(bool state) { airDropIcon->GetObject().SetActive(state); }
    bool IsCurrentAirDrop(int refNumber) const { return refNumber == currentAirDropRefNumber; }

    void ShowRadiationZone() { radiationZone->GetObject().SetActive(true); }
    void SetRatiationTransform(Ref<Object> cloud) { radiationTransform = cloud; }

    void ShowHideEnemyIcons(bool state);
    /// Shortly afterwards marks that many of the living infected, or as many as there are markers.
    void SetEnemyTransforms(int remainigEnemies);

    /// From the picture's middle.
    Vec2 GetMinimapPosition(const Object& object) const;

    Ref<ui::Button> minimapButton, closeButton;
    Ref<ui::Rectangle> playerIcon, airDropIcon, radiationZone;
    std::vector<Ref<ui::Rectangle>> enemyIcons;
    Ref<ui::Rectangle> smallMapRect, fullMapRect;
    /// Metres along x and z.
    Vec2 terrainSize{1000, 1000};
    Ref<Object> radiationTransform;
    bool isMinimap = false;
    int currentAirDropRefNumber = 0;
    float updateInterval = 1;

private:
    void GatherMarkers();
    void SetMode(bool small);
    void ShowHideMinimap(bool state);
    void ChangeFullMapParent();
    void MarkEnemies(int count);

    Ref<Object> playerTransform;
    std::vector<Ref<Object>> enemyTransforms;
    float lastUpdateTime = 0;
};

} // namespace kelmar

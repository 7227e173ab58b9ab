#pragma once

#include "platform/core/ref.h"

namespace kelmar {

class Object;

/// How the game is drawn. Every setter stores all the keys, and passes the change on to whatever of the scene it
/// affects, if that is there.
class Graphics {
public:
    static constexpr char GRAPHIC_QUALITY[] = "Graphic Quality";
    static constexpr char TARGET_FPS_LEVEL[] = "Target FPS Level";
    static constexpr char SHOW_FPS[] = "Show FPS";
    static constexpr char REAL_TIME_LIGHT[] = "Real time light";
    static constexpr char RESOLUTION[] = "Resolution";
    static constexpr char FOV[] = "Field Of View";
    static constexpr char VIEW_DISTANCE[] = "View Distance";
    static constexpr char DETAIL_DENSITY[] = "Detail Density";

    static constexpr int LOW_QUALITY = 0;
    static constexpr int MEDIUM_QUALITY = 2;
    static constexpr int HIGH_QUALITY = 3;
    static constexpr int FPS_LOW = 0;
    static constexpr int FPS_NORMAL = 1;
    static constexpr int FPS_HIGH = 2;
    static constexpr int ENABLE = 1;
    static constexpr int DISABLE = 0;

    /// Metres.
    static constexpr int ENEMY_ACTIVE_DISTANCE_LOW = 75;
    static constexpr int ENEMY_ACTIVE_DISTANCE_MEDIUM = 85;
    static constexpr int ENEMY_ACTIVE_DISTANCE_HIGH = 100;

    /// The template of the real-time sun.
    static constexpr char LIGHT_PATH[] = "Lights/RealTimeDirectionalLight";
    /// The materials that take that sun only while it is on.
    static constexpr char BUILDING_MATERIALS[] = "Materials/Building materials";

    Graphics();

    void SetQuality(int level);
    /// The terrain's distances and the infected's, for the current quality.
    void UpdateSettingsByQuality();
    void SetFPSTarget(int level);
    static int CalculateFPSByLevel(int level);
    /// 0 is 15 % of the window's size, 1 all of it. Stores nothing.
    static void ApplyResolution(float value);
    /// Applies nothing.
    void SetResolution(float value);
    void SetFOV(int degrees);
    void SetViewDistance(int metres);
    void SetDetailDensity(float value);
    void SetShowFPS(int value);
    void SetRealTimeLight(int value);
    static void RefrestTerrainPrototypes();

    int GetQuality() const { return graphicQualityLevel; }
    int GetFPSTargetLevel() const { return targetFPSLevel; }
    float GetResolution() const { return resolutionValue; }
    int GetFOV() const { return fov; }
    int GetViewDistance() const { return viewDistance; }
    float GetDetailDensity() const { return detailDensity; }
    bool GetShowFPS() const { return showFPS == ENABLE; }
    int GetRealTimeLight() const { return realTimeLight; }
    int GetEnemyActiveDistance() const { return enemyActiveDistance; }

    void LoadState();
    void SaveState() const;

private:
    static int DetectGraphicPerformance();
    static int DetectFPSLevelPerformance();
    static int GetDefaultFOV();
    static void UpdateCameraTouchScreen(int width);
    static void SetBuildingMaterialShaders(bool lit);

    int graphicQualityLevel = LOW_QUALITY;
    int targetFPSLevel = FPS_NORMAL;
    int showFPS = DISABLE;
    int realTimeLight = DISABLE;
    Ref<Object> realTimeDirectionalLight;
    float resolutionValue = 1;
    int fov = 0;
    int viewDistance = 0;
    float detailDensity = 0;
    int enemyActiveDistance = ENEMY_ACTIVE_DISTANCE_LOW;
};

} // namespace kelmar

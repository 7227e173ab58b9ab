/*
 * Loads, applies and stores the drawing settings. Construction reads the stored values, with
 * defaults chosen from the device's memory, and applies quality, frame rate and resolution at
 * once. Later changes come through the setters, which look up the camera, terrain or frame counter
 * at the moment of the call and skip what is absent. Two steps are left to the caller:
 * UpdateSettingsByQuality after SetQuality, and ApplyResolution after SetResolution.
 */
#include "shelter/settings/graphics.h"

#include "platform/core/door.h"
#include "platform/render/renderer.h"
#include "platform/render/terrain/terrain.h"
#include "platform/storage/device.h"
#include "platform/storage/stored_settings.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/frame_counter.h"
#include "survivor/camera/camera_controller.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

constexpr int SMALL_MEMORY_MEGABYTES = 1024;
constexpr int MEDIUM_MEMORY_MEGABYTES = 5120;
constexpr int LOWEST_FRAME_RATE = 30;
constexpr float LOWEST_RESOLUTION = 0.15f;

constexpr int defaultRealTimeLightValue = Graphics::DISABLE;
constexpr float defaultDetailDensity = 0.5f;
constexpr int DEFAULT_VIEW_DISTANCE = 300;

struct QualityDistances {
    int quality;
    float detail, treeBillboard, treeCrossFade;
    int fullDetailTrees;
    float pixelError, baseMap;
    int enemyActive;
};

// One row per quality, found by its first column and not by position, since the quality numbers
// are 0, 2 and 3. A level without a row changes nothing in UpdateSettingsByQuality.
constexpr QualityDistances DISTANCES[] = {
    {Graphics::LOW_QUALITY, 30, 7, 5, 5, 50, 70, Graphics::ENEMY_ACTIVE_DISTANCE_LOW},
    {Graphics::MEDIUM_QUALITY, 30, 22, 10, 7, 40, 100, Graphics::ENEMY_ACTIVE_DISTANCE_MEDIUM},
    {Graphics::HIGH_QUALITY, 50, 42, 20, 15, 20, 100, Graphics::ENEMY_ACTIVE_DISTANCE_HIGH},
};

bool HasSmallMemory() {
    return Use<Device>().memoryMegabytes <= SMALL_MEMORY_MEGABYTES;
}

} // namespace

Graphics::Graphics() {
    LoadState();
}

void Graphics::SetQuality(int level) {
    Use<Renderer>().SetQuality(level);
    graphicQualityLevel = level;
    SaveState();
}

// Reads the level that SetQuality stored, so call it afterwards. The enemy distance is set before
// the terrain is looked up, so it changes even in a scene without terrain.
void Graphics::UpdateSettingsByQuality() {
    for (const QualityDistances& row : DISTANCES) {
        if (row.quality != graphicQualityLevel) continue;
        enemyActiveDistance = row.enemyActive;
        const Ref<Terrain> terrain = Find<Terrain>();
        if (!terrain) return;
        terrain->detailDistance = row.detail;
        terrain->treeBillboardDistance = row.treeBillboard;
        terrain->treeCrossFadeLength = row.treeCrossFade;
        terrain->maxFullDetailTrees = row.fullDetailTrees;
        terrain->pixelError = row.pixelError;
        terrain->baseMapDistance = row.baseMap;
    }
}

// Vertical sync is switched off so that the target rate sets the pace instead of the display.
void Graphics::SetFPSTarget(int level) {
    Screen& screen = Use<Screen>();
    screen.verticalSync = false;
    screen.targetFrameRate = CalculateFPSByLevel(level);
    targetFPSLevel = level;
    SaveState();
}

// Divides the screen's refresh rate by level and never goes below 30. At 120 Hz low, normal and
// high give 40, 60 and 120; at 60 Hz they give 30, 60 and 60. At 75 Hz low would be 25 and is
// raised to 30, while normal stays at 75. A level other than low or normal gets the full rate.
int Graphics::CalculateFPSByLevel(int level) {
    const int rate = Use<Screen>().refreshRate;
    int divisor = 1;
    if (level == FPS_LOW) divisor = rate >= 75 ? 3 : 2;
    if (level == FPS_NORMAL) divisor = rate > 75 ? 2 : 1;
    return std::max(rate / divisor, LOWEST_FRAME_RATE);
}

// Scales from the native size and not the current one, so repeated calls do not shrink the picture
// further. A value of 0.6 gives 0.15 + 0.85 * 0.6 = 0.66 of each side: 1920 x 1080 becomes 1267 x
// 712, as the casts drop the fractions.
void Graphics::ApplyResolution(float value) {
    Screen& screen = Use<Screen>();
    const Vec2 native = screen.NativeSize().ToVec2();
    const Vec2 size = Lerp(native * LOWEST_RESOLUTION, native, value);
    screen.SetResolution({static_cast<int>(size.x), static_cast<int>(size.y)});
    // Passes on the width the screen reports after the change, so touch handling follows the new
    // resolution.
    UpdateCameraTouchScreen(screen.Resolution().width);
}

void Graphics::UpdateCameraTouchScreen(int width) {
    if (const Ref<CameraController> camera = Controls::GetCameraController()) camera->UpdateTouchScreen(width);
}

void Graphics::SetResolution(float value) {
    resolutionValue = value;
    SaveState();
}

void Graphics::SetFOV(int degrees) {
    if (const Ref<CameraController> camera = Controls::GetCameraController()) camera->UpdateFOV(degrees);
    fov = degrees;
    SaveState();
}

void Graphics::SetViewDistance(int metres) {
    if (const Ref<CameraController> camera = Controls::GetCameraController()) camera->UpdateViewDistance(metres);
    viewDistance = metres;
    SaveState();
}

void Graphics::SetDetailDensity(float value) {
    if (const Ref<Terrain> terrain = Find<Terrain>()) terrain->detailDensity = value;
    detailDensity = value;
    SaveState();
}

void Graphics::RefrestTerrainPrototypes() {
    if (const Ref<Terrain> terrain = Find<Terrain>()) terrain->RefreshPrototypes();
}

void Graphics::SetShowFPS(int value) {
    showFPS = value;
    // The counter's object may be switched off, and a search that skips inactive objects would
    // then be unable to turn it on again.
    if (const Ref<FrameCounter> counter = Find<FrameCounter>(Search::IncludeInactive))
        counter->GetObject().SetActive(GetShowFPS());
    SaveState();
}

// Safe to repeat with the same value: a light is created only when none is held, and removed only
// when one is. The flare and environment updates come last, when the light, the shaders and the
// field already match the new value.
void Graphics::SetRealTimeLight(int value) {
    const bool lit = value == ENABLE;
    if (lit && !realTimeDirectionalLight) realTimeDirectionalLight = Instantiate(LIGHT_PATH);
    // The exchange empties the member before the object is destroyed, so the next switch-on
    // creates a new light.
    if (!lit && realTimeDirectionalLight) std::exchange(realTimeDirectionalLight, {})->SetActive(false).Destroy();
    SetBuildingMaterialShaders(lit);
    realTimeLight = value;
    SaveState();
    if (const Ref<CameraController> camera = Controls::GetCameraController()) camera->UpdateFlareState();
    if (const Ref<EnvironmentManager> environment = Find<EnvironmentManager>()) environment->ApplyCurrentPresets();
}

void Graphics::SetBuildingMaterialShaders(bool lit) {
    Resources& resources = TheWorld().GetResources();
    for (const std::string& path : resources.List<Material>(BUILDING_MATERIALS))
        resources.Edit<Material>(path)->shader = lit ? Shader::Lit : Shader::Unlit;
}

// Both limits are inclusive: 1024 MB still gives low and 5120 MB still gives medium.
int Graphics::DetectGraphicPerformance() {
    const int memory = Use<Device>().memoryMegabytes;
    Log::Info("Ram: {}", memory);
    return HasSmallMemory() ? LOW_QUALITY : memory <= MEDIUM_MEMORY_MEGABYTES ? MEDIUM_QUALITY : HIGH_QUALITY;
}

int Graphics::DetectFPSLevelPerformance() {
    return HasSmallMemory() ? FPS_LOW : FPS_NORMAL;
}

int Graphics::GetDefaultFOV() {
    return HasSmallMemory() ? 45 : 50;
}

// All fields are read before any setter runs, because SetQuality and SetFPSTarget save every key;
// calling one earlier would overwrite stored values that had not been read yet. The detected
// defaults count only while a key is missing, and those saves then make them permanent.
void Graphics::LoadState() {
    const StoredSettings& store = Use<StoredSettings>();
    graphicQualityLevel = store.GetInt(GRAPHIC_QUALITY, DetectGraphicPerformance());
    targetFPSLevel = store.GetInt(TARGET_FPS_LEVEL, DetectFPSLevelPerformance());
    showFPS = store.GetInt(SHOW_FPS, DISABLE);
    realTimeLight = store.GetInt(REAL_TIME_LIGHT, defaultRealTimeLightValue);
    resolutionValue = store.GetFloat(RESOLUTION, 1);
    fov = store.GetInt(FOV, GetDefaultFOV());
    viewDistance = store.GetInt(VIEW_DISTANCE, DEFAULT_VIEW_DISTANCE);
    detailDensity = store.GetFloat(DETAIL_DENSITY, defaultDetailDensity);

    SetQuality(graphicQualityLevel);
    SetFPSTarget(targetFPSLevel);
    ApplyResolution(resolutionValue);
}

void Graphics::SaveState() const {
    StoredSettings& store = Use<StoredSettings>();
    store.SetInt(GRAPHIC_QUALITY, graphicQualityLevel);
    store.SetInt(TARGET_FPS_LEVEL, targetFPSLevel);
    store.SetInt(SHOW_FPS, showFPS);
    store.SetInt(REAL_TIME_LIGHT, realTimeLight);
    store.SetFloat(RESOLUTION, resolutionValue);
    store.SetInt(FOV, fov);
    store.SetInt(VIEW_DISTANCE, viewDistance);
    store.SetFloat(DETAIL_DENSITY, detailDensity);
}

} // namespace kelmar

/*
 * Saves pictures of the sample country by day, at sunset and at two levels of detail. Each test
 * builds a fresh country, adjusts its materials, air or quality, and captures, so no change
 * carries over to another test.
 */
#include "content/kit/palette.h"
#include "platform/render/light.h"
#include "screenshots/world_scene.h"
#include "support/screenshot.h"

namespace kelmar {
namespace {

TEST(world, ByDay) {
    SampleCountry country;
    SaveScreenshot("world_day", country.renderer.CaptureFrame());
}

TEST(world, AtAnAutumnSunset) {
    SampleCountry country;
    // Trees and ground hold these materials by shared pointer, so a new colour reaches them
    // without rebuilding the terrain.
    country.leaves->color = content::palette::AUTUMN;
    country.meadow->color = {1.15f, 0.95f, 0.8f};
    Atmosphere& air = country.renderer.atmosphere;
    air.ambientColor = {0.88f, 0.74f, 0.72f};
    air.fogColor = Color::Hex(0xdba58c);
    air.sky = MakeAsset(
        Sky{.zenith = Color::Hex(0x4a5486), .sunColor = Color::Hex(0xffc98a), .cloudColor = Color::Hex(0xeeb0a0)});
    auto& sun = country.world.Create("Sun", {.rotation = Euler(17, 200, 0)}).Add<Light>();
    sun.color = air.ambientColor;
    sun.flare = MakeAsset(Flare{{{0, 0.7f, {1, 0.7f, 0.4f, 0.3f}},
                                 {0.6f, 0.08f, {1, 0.6f, 0.3f, 0.25f}},
                                 {1.4f, 0.2f, {0.4f, 0.6f, 1, 0.2f}}}});
    // The flare set on the sun is drawn only by a camera that has this layer.
    country.camera->GetObject().Add<FlareLayer>();
    SaveScreenshot("world_sunset", country.renderer.CaptureFrame());
}

TEST(world, AtEachLevelOfDetail) {
    SampleCountry country({640, 360});
    std::vector<CaptionedPicture> pictures{{"High", country.renderer.CaptureFrame()}};
    // The cast assigns only the detail settings the terrain inherits and leaves its heights and
    // trees alone. The High picture is taken first because these changes last.
    static_cast<TerrainDetail&>(*country.terrain) = {30, 0.2f, 270, 7, 5, 5, 50, 70};
    country.renderer.SetQuality(0);
    pictures.push_back({"Low", country.renderer.CaptureFrame()});
    pictures.push_back(
        {"Low, from above", country.View(country.Ground(-40, -30) + UP * 45.0f, country.Ground(10, 60))});
    pictures.push_back({"In the studio", country.Portrait(*country.world.FindByName("Figure"))});
    SaveScreenshot("world_detail", ContactSheet(pictures, 2));
}

} // namespace
} // namespace kelmar

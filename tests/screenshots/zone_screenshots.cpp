#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/graphics.h"
#include "support/screenshot.h"
#include "support/zone_game.h"
#include "survivor/camera/camera_controller.h"
#include "zone/game/game_manager.h"
#include "zone/game/layers.h"
#include "zone/hud/minimap.h"
#include "zone/infected/enemy_controller.h"
#include "zone/loot/dynamic_container.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/loot/lootable.h"
#include "zone/radiation/radiation_controller.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

using Scene = Scenes::Scene;
using Weather = EnvironmentManager::EnvironmentPresetName;

// Points of the valley's plan.
constexpr Vec2 CHURCH{500, 584};
/// On the high street, where the church shows over the square.
constexpr Vec2 VILLAGE_STREET{482, 520};

/// The ground of the map at a point of its plan.
Vec3 Ground(Vec2 point) {
    const Vec3 above{point.x, 500, point.y};
    const auto hit = Use<Physics>().Raycast({above, -UP}, 1000, Layers::shootableMask, Among::Scenery);
    return hit ? hit->point : Vec3{point.x, 0, point.y};
}

/// Whether something is overhead within a storey or two: a roof, so the point is indoors.
bool IsIndoors(Vec3 point) {
    return Use<Physics>().Raycast({point + UP * 0.5f, UP}, 8, Layers::shootableMask, Among::Scenery).has_value();
}

/// A player well kitted out, in one of the zones, by a fine day unless the case chooses other weather.
class ZoneScreenshots : public testing::Test, public ZoneGame {
protected:
    explicit ZoneScreenshots(PixelSize screenSize = {SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT})
        : ZoneGame({.draws = true, .screenSize = screenSize}) {
        Graphics& graphics = *GlobalSettings::instance->Graphics;
        graphics.SetQuality(Graphics::HIGH_QUALITY);
        graphics.SetRealTimeLight(Graphics::ENABLE);
    }

    void Go(Scene scene, Weather weather = Weather::AboveDayB, int firstRound = 1) {
        Enter(scene, firstRound);
        SetWeather(weather);
        for (const char* id : {"machete", "glock17", "ak47"}) player.GiveWeapon(id);
        player.GiveItem("mm762", 90);
        player.GiveItem("mm9", 34);
        player.GiveItem("bandages", 2);
        player.GiveItem("food", 3);
        player.GiveItem("painkillers", 1);
        // Where the player came in, until the pick-ups' lines have left the log.
        RunFor(PICKUP_LINES_SECONDS, LONG_FRAME);
    }

    static constexpr double PICKUP_LINES_SECONDS = 6;

    static void SetWeather(Weather weather) {
        EnvironmentManager& environment = *Find<EnvironmentManager>();
        environment.SetEnvironmentPreset(static_cast<int>(weather));
        environment.SetFogPreset(0);
        environment.SetSeasonPreset(0);
        environment.ApplyCurrentPresets();
        Controls::GetCameraController()->UpdateViewDistance(GlobalSettings::instance->Graphics->GetViewDistance());
    }

    /// As the game releases it, but standing still there.
    static void ReleaseCloudAt(Vec3 centre) {
        RadiationController& cloud = *Instantiate(RadiationController::TEMPLATE)->Get<RadiationController>();
        cloud.radiationSpeed = 0;
        cloud.Init(RadiationController::START_POINTS[0]);
        cloud.GetObject().SetPosition(centre);
    }

    /// How far above where it lands an air drop's crate is let go of.
    static constexpr float DROP_HEIGHT = 100;

    /// The container of an air drop placed now, its crate still at the top of its fall.
    static Ref<DynamicContainer> PlaceAirDrop() {
        Find<ItemLootManager>()->PlaceAirDrop();
        return Find<DynamicContainer>();
    }

    /// Stands on the ground at `from`, looking at `at`, for `settle` seconds: long enough for the view to steady, and
    /// short enough that the infected nearby are still on their way.
    void StandAndLook(Vec3 from, Vec3 at, double settle = 1.5) {
        player.PlaceAt(from, HeadingTo(from, at));
        RunFrames(2);
        EXPECT_TRUE(player.AimAt(at));
        RunFor(settle);
    }
};

TEST_F(ZoneScreenshots, ValleyVillage) {
    Go(Scene::Scene_Encounter_01);
    StandAndLook(Ground(VILLAGE_STREET), Ground(CHURCH) + UP * 5.0f, 0.3);
    SaveScreenshot("valley-village");
}

TEST_F(ZoneScreenshots, ValleyRiver) {
    Go(Scene::Scene_Encounter_01, Weather::AboveDayC);
    const Vec3 bridge = Ground({400, 520});
    StandAndLook(Ground({409, 471}), bridge + UP * 2.0f);
    SaveScreenshot("valley-river");
}

TEST_F(ZoneScreenshots, ValleySunset) {
    Go(Scene::Scene_Encounter_01, Weather::PinkSunset);
    StandAndLook(Ground({650, 612}), Ground(CHURCH) + UP * 4.0f);
    SaveScreenshot("valley-sunset");
}

/// Ground in the container's room, a few steps from it, from where it can be seen whole.
std::optional<Vec3> ViewIndoorsOf(const Lootable& container) {
    constexpr float EYES = 1.5f;
    const Ref<Collider> target = container.GetObject().Get<Collider>();
    const Vec3 middle = container.GetObject().Position();
    for (const float distance : {4.5f, 4.0f, 3.5f, 3.0f, 2.5f})
        for (int bearing = 0; bearing < 360; bearing += 20) {
            const Vec3 wanted = middle + Euler(0, static_cast<float>(bearing), 0) * FORWARD * distance;
            const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(wanted, 1.5f);
            if (!ground || Length(Horizontal(*ground - wanted)) > 0.4f || !IsIndoors(*ground)) continue;
            const Vec3 eyes = *ground + UP * EYES;
            const auto hit = Use<Physics>().Raycast({eyes, middle - eyes}, distance + 2,
                                                    Layers::shootableMask | Layers::interactableMask);
            if (hit && hit->collider == target) return ground;
        }
    return std::nullopt;
}

/// The first of the houses' containers that far from a point of the plan, if any.
Lootable* FindIndoorContainer(Vec2 near, float within) {
    for (const Ref<Lootable>& container : FindAll<Lootable>()) {
        const Vec3 at = container->GetObject().Position();
        if (Length(Vec2{at.x, at.z} - near) > within || !IsIndoors(at)) continue;
        if (container->containerType != Lootable::ContainerType::generic) continue;
        return container.Get();
    }
    return nullptr;
}

TEST_F(ZoneScreenshots, ValleyInterior) {
    Go(Scene::Scene_Encounter_01);
    const Lootable* container = FindIndoorContainer({466, 502}, 10);
    ASSERT_TRUE(container);
    const Vec3 target = container->GetObject().Position();
    const std::optional<Vec3> stand = ViewIndoorsOf(*container);
    ASSERT_TRUE(stand);
    StandAndLook(*stand, target + UP * 0.3f);
    SaveScreenshot("valley-interior");
}

TEST_F(ZoneScreenshots, LootWindow) {
    Go(Scene::Scene_Encounter_01);
    Lootable* container = FindIndoorContainer({492, 504}, 12);
    ASSERT_TRUE(container);
    // What a lucky hand finds in the clinic.
    container->isFilled = true;
    container->itemsInContainer = "painkillers|2 bandages|4 mp5|1 mm9|60 batteries|2 tools|1 ";
    ASSERT_TRUE(PlaceBeside(player, *container));
    RunFor(1.5);
    ASSERT_TRUE(OpenByHand(*this, player, *container));
    RunFor(0.5);
    SaveScreenshot("loot-window");
}

TEST_F(ZoneScreenshots, AirDrop) {
    Go(Scene::Scene_Encounter_01);
    const Ref<DynamicContainer> container = PlaceAirDrop();
    ASSERT_TRUE(container);
    const Ref<Object> crate = container->GetObject().Parent();
    const Vec3 landing = crate->Position() - UP * DROP_HEIGHT;
    const std::optional<Vec3> stand = FindViewpoint(landing + UP * 2.0f, 24);
    ASSERT_TRUE(stand);
    player.PlaceAt(*stand, HeadingTo(*stand, landing));
    ASSERT_TRUE(SurviveUntil([&] { return crate->Position().y < landing.y + 22; }, 40));
    player.AimAt(Lerp(landing, crate->Position(), 0.4f));
    RunFor(0.4);
    SaveScreenshot("air-drop");
}

/// On the smallest screen, in one of the longer languages.
class SmallGermanScreenshots : public ZoneScreenshots {
protected:
    SmallGermanScreenshots() : ZoneScreenshots({800, 450}) {
        GlobalSettings::instance->Languages->SetLanguage(Languages::GERMAN);
    }
};

TEST_F(SmallGermanScreenshots, LootWindowTaken) {
    Go(Scene::Scene_Encounter_01);
    const Ref<DynamicContainer> container = PlaceAirDrop();
    ASSERT_TRUE(container);
    const Ref<Object> crate = container->GetObject().Parent();
    // Once it has come down and lies still.
    const float landing = crate->Position().y - DROP_HEIGHT;
    Vec3 last = crate->Position();
    int stillFrames = 0;
    ASSERT_TRUE(SurviveUntil(
        [&] {
            const bool down = crate->Position().y < landing + 2 && Distance(crate->Position(), last) < 0.001f;
            stillFrames = down ? stillFrames + 1 : 0;
            last = crate->Position();
            return stillFrames > 10;
        },
        60));
    // Two weapons, and ten other pick-ups: one log line for each.
    container->isFilled = true;
    container->itemsInContainer =
        "colt1911|1 r870|1 acp45|40 gauge12|16 bandages|5 painkillers|2 adrenalineInjector|1 "
        "food|3 batteries|2 electronicParts|1 chemicals|2 lockPicks|1 ";
    ASSERT_TRUE(PlaceBeside(player, *container));
    RunFor(1);
    ASSERT_TRUE(OpenByHand(*this, player, *container));
    ASSERT_TRUE(player.ui.Press("TakeAllButton"));
    RunFor(0.2);
    SaveScreenshot("loot-window-taken");
}

TEST_F(ZoneScreenshots, Radiation) {
    Go(Scene::Scene_Encounter_01, Weather::DaySunHighSummerSky);
    // In the meadow by the farm in the south-west, looking west over the woods.
    const Vec3 stand = Ground({252, 318});
    const Vec3 west = Ground({150, 318});
    player.PlaceAt(stand, HeadingTo(stand, west));
    // Its haze stands 500 m round its centre, and it hurts from 800 m: the player is in its reach, and its wall
    // towers over the woods.
    ReleaseCloudAt({stand.x - 680, stand.y, stand.z});
    RunFrames(2);
    player.AimAt(west + UP * 28.0f);
    RunFor(2);
    SaveScreenshot("radiation");
}

TEST_F(ZoneScreenshots, Map) {
    // Until the air drop's announcement has gone.
    constexpr double POPUP_SECONDS = 3.5;
    Go(Scene::Scene_Encounter_01);
    Find<ItemLootManager>()->PlaceAirDrop();
    // Coming in from the west, its reach over the woods on that side.
    ReleaseCloudAt({-420, 0, 500});
    ASSERT_TRUE(
        SurviveUntil([] { return GameManager::instance->minimap->airDropIcon->GetObject().IsActiveSelf(); }, 20));
    RunFor(POPUP_SECONDS, LONG_FRAME);
    const Vec3 street = Ground(VILLAGE_STREET);
    player.PlaceAt(street, HeadingTo(street, Ground(CHURCH)));
    RunFrames(2);
    player.Press(Key::Escape);
    player.ui.Press("SmallMap");
    RunFor(0.5);
    SaveScreenshot("map");
}

TEST_F(ZoneScreenshots, FactoryHorde) {
    Go(Scene::Scene_Horde_01, Weather::AboveDayC, 4);
    // The round's first infected are upon the player, and more are coming across the yard.
    const auto closing = [&] {
        int coming = 0;
        bool upon = false;
        for (const Ref<EnemyController>& infected : LivingInfected()) {
            const float distance = Distance(infected->GetObject().Position(), player.Feet());
            coming += distance < 45;
            upon = upon || distance < 14;
        }
        return upon && coming >= 4;
    };
    ASSERT_TRUE(SurviveUntil(closing, 120));
    const auto away = [&](const Ref<EnemyController>& infected) {
        return Distance(infected->GetObject().Position(), player.Feet());
    };
    const std::vector<Ref<EnemyController>> horde = LivingInfected();
    const Ref<EnemyController> nearest = *std::ranges::min_element(horde, {}, away);
    player.RaiseWeapon();
    player.AimAt(nearest->GetObject().Position() + UP * 1.3f);
    player.Press(MouseButton::Left);
    RunFor(0.1);
    SaveScreenshot("factory-horde");
}

TEST_F(ZoneScreenshots, HordeFirstDrop) {
    // A newcomer who came with his knife, armed from the round's crate beside him.
    Enter(Scene::Scene_Horde_01);
    SetWeather(Weather::AboveDayB);
    const Ref<DynamicContainer> drop = Find<DynamicContainer>();
    ASSERT_TRUE(drop);
    ASSERT_TRUE(ArmFromTheAirDrop(*this));
    ASSERT_TRUE(drop) << "the other weapon is still in it";
    player.AimAt(drop->GetObject().Position() + UP * 0.3f);
    RunFor(1);
    SaveScreenshot("horde-first-drop");
}

TEST_F(ZoneScreenshots, FactoryMap) {
    Go(Scene::Scene_Horde_01);
    // Until the round's announcement has gone.
    RunFor(4, LONG_FRAME);
    player.Press(Key::Escape);
    player.ui.Press("SmallMap");
    RunFor(0.5);
    SaveScreenshot("factory-map");
}

} // namespace
} // namespace kelmar

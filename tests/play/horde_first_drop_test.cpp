#include <gtest/gtest.h>

#include "support/zone_game.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

/// How close the first of a round may come once the survivor has had time to turn and aim.
constexpr float NEAR = 15;
constexpr double MARGIN_SECONDS = 10;
/// After the arming.
constexpr double WATCH_SECONDS = 60;

/// Notes, every frame, when the first infected came that near the survivor it rides on.
class Lookout final : public Component {
public:
    void OnFrame() override {
        if (firstNear) return;
        for (const Ref<EnemyController>& infected : LivingInfected())
            if (!IsDead(infected) && Distance(infected->GetObject().Position(), GetObject().Position()) <= NEAR)
                firstNear = Time::Now();
    }

    std::optional<double> firstNear;
};

struct Arrival {
    Scenes::Scene scene;
    uint64_t seed;
};

class HordeFirstDrop : public testing::TestWithParam<Arrival> {};

// A newcomer alone, with nothing but a knife, runs for the first crate as it comes down, opens it, takes all and draws
// a firearm, at the game's own pace. He must be armed well before the round's first infected is on him.
TEST_P(HordeFirstDrop, ArmsOneWhoRunsForItWellBeforeTheRoundReachesHim) {
    ZoneGame game({.seed = GetParam().seed});
    game.Enter(GetParam().scene);
    const double arrived = Time::Now();
    Lookout& lookout = game.player.Avatar().Add<Lookout>();

    const std::optional<FirstDropRun> run = ArmFromTheAirDrop(game);
    ASSERT_TRUE(run);
    RecordProperty("at_the_drop_s", std::to_string(run->reached));
    RecordProperty("armed_s", std::to_string(run->armed));
    (void)game.RunUntil([&] { return lookout.firstNear.has_value(); }, WATCH_SECONDS);
    EXPECT_FALSE(LivingInfected().empty()) << "the round came out";
    const double near = lookout.firstNear.value_or(Time::Now()) - arrived;
    RecordProperty("first_within_15_m_s", std::to_string(near));
    EXPECT_GE(near - run->armed, MARGIN_SECONDS)
        << "at the drop " << run->reached << " s after arriving, armed at " << run->armed << " s, the first infected "
        << NEAR << " m away at " << near << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, HordeFirstDrop,
    testing::Values(Arrival{Scenes::Scene::Scene_Horde_01, 1}, Arrival{Scenes::Scene::Scene_Horde_01, 2},
                    Arrival{Scenes::Scene::Scene_Horde_01, 3}, Arrival{Scenes::Scene::Scene_Horde_01, 4},
                    Arrival{Scenes::Scene::Scene_Horde_02, 1}, Arrival{Scenes::Scene::Scene_Horde_02, 2},
                    Arrival{Scenes::Scene::Scene_Horde_02, 3}, Arrival{Scenes::Scene::Scene_Horde_02, 4}),
    [](const testing::TestParamInfo<Arrival>& info) {
        return std::string(EnumName(info.param.scene)) + "_seed" + std::to_string(info.param.seed);
    });

} // namespace
} // namespace kelmar

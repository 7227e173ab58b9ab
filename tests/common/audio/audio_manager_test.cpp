/*
 * Drives the sound service in a small test world and checks what a log of played sounds recorded:
 * names, volumes, pitches, times and sources. The fixture creates the service and a player, whose
 * position decides how loud placed sounds are. Time advances just when a test runs frames, so gaps
 * and repeats can be checked exactly.
 */
#include "common/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "support/sound_log.h"
#include "support/test_world.h"
#include "survivor/avatar/my_player.h"
#include "zone/world/water_zone.h"

namespace kelmar {
namespace {

Asset<SoundClip> Clip(std::string name, float seconds) {
    return MakeAsset(SoundClip{std::move(name), seconds});
}

class SoundService : public testing::Test, public TestWorld {
protected:
    SoundService() {
        content::AddSounds(world.GetResources());
        service = content::AddSoundService(world.Create("Sound"));
        world.Create("Player").Add<MyPlayer>();
        RunFor(1);
    }

    // Set up before the constructor's body runs, so it also hears whatever the service plays at
    // its start.
    SoundLog log{world};
    Ref<AudioManager> service;
};

TEST_F(SoundService, TheFirstInASceneServesUntilItGoes) {
    content::AddSoundService(world.Create("Second"));
    EXPECT_EQ(AudioManager::instance, service);
    service->GetObject().Destroy();
    // "Second" is still in the world, but having arrived while another was serving, it does not
    // take over.
    const Ref<AudioManager> next = content::AddSoundService(world.Create("Next scene's"));
    EXPECT_EQ(AudioManager::instance, next);
}

TEST_F(SoundService, PlaysANameFromItsOwnTableOnly) {
    // Of these four calls just the first finds its name in the table it searches.
    service->PlaySfxUI(AudioManager::EQUIP_CLOTH, 0.9f, 1.3f);
    service->PlaySFX(AudioManager::EQUIP_CLOTH, 1, 0.5f);
    service->PlaySfxUI(AudioManager::JUMP, 1, 0.5f);
    service->PlaySFX("jump", 1, 0.5f);
    ASSERT_EQ(log.played.size(), 1u);
    EXPECT_EQ(log.Last().volume, 0.9f);
    EXPECT_EQ(service->sfxSource->pitch, 1.3f);
    EXPECT_EQ(service->GetSoundSFX(""), nullptr);

    // A clip given without a pitch plays at 1, whatever pitch an earlier sound used.
    service->PlaySFX(Clip("Fixed", 1), 1);
    EXPECT_EQ(log.Last().pitch, 1);
}

TEST_F(SoundService, ImpactsFadeWithDistance) {
    struct Case {
        const char* tag;
        float distance;
        const char* name;
        float volume;
    };
    // Volume is 0.8 up to a distance of 3 and then falls evenly to zero: at 7 for bullets, at 130
    // for a near explosion, at 300 for a far one. Paper at 5 is halfway from 3 to 7, hence 0.4. At
    // exactly 7 the clip still plays, at volume 0; beyond that nothing does. From 130 on, an
    // explosion uses the far clip.
    for (const Case& each : {Case{"Blood", 2, "Bullet impact meat", 0.8f},
                             {"Paper", 5, "Bullet impact wood", 0.4f},
                             {"water", 7, "Bullet impact water", 0},
                             {"Sand", 3, "Bullet impact terrain", 0.8f},
                             {"Blood", 7.01f, "", 0},
                             {"Untagged", 1, "", 0},
                             {"MineExplosion", 129, "Explosion_06", 0.8f / 127},
                             {"SmallExplosion", 130, "Explosion_far_01", 0.8f * (1 - 127.0f / 297)},
                             {"MineExplosion", 301, "", 0}}) {
        log.played.clear();
        service->PlayImpact(each.tag, each.distance);
        EXPECT_EQ(log.Last().name, each.name) << each.tag << " at " << each.distance;
        EXPECT_NEAR(log.Last().volume, each.volume, 1e-5f) << each.tag << " at " << each.distance;
    }

    std::set<std::string> grenades;
    for (int i = 0; i < 40; ++i) grenades.insert(AudioManager::GetExplosionClipSound(10, false));
    EXPECT_EQ(grenades, (std::set<std::string>{"Explosion_01", "Explosion_02"}));
    EXPECT_EQ(AudioManager::GetVolumeFromDistance(50, 3, 0.5f), 0.5f);
}

TEST_F(SoundService, FootstepsKeepApartAndDoNotRepeat) {
    service->PlayFootstep("Sand", 1);
    service->PlayFootstep("Untagged", 0.05f);
    RunFor(0.1);
    // A tenth of a second after the first step is too soon; the 0.21 seconds used below are
    // enough.
    service->PlayFootstep("Wood", 1);
    ASSERT_EQ(log.played.size(), 1u);
    EXPECT_EQ(log.Count("Step grass"), 1);
    EXPECT_EQ(log.Last().volume, 0.2f);

    // A surface with no more clips than are remembered falls silent; one with plenty hardly ever does.
    service->metalFootstepClips.resize(3);
    for (const char* surface : {"Metal", "Concrete"})
        for (int i = 0; i < 100; ++i) {
            RunFrames(1, 0.21);
            service->PlayFootstep(surface, 3);
        }
    // Each of the three clips plays once and is then remembered, and the silent steps do not push
    // it out again.
    EXPECT_EQ(log.Count("Step metal"), 3);
    EXPECT_GE(log.Count("Step concrete"), 97);
    // Starts at 5 so that there are five earlier sounds to compare with.
    for (size_t i = 5; i < log.played.size(); ++i)
        for (size_t back = 1; back <= 5; ++back) ASSERT_NE(log.played[i].name, log.played[i - back].name);
}

TEST_F(SoundService, TenInfectedSpeakAtOnceAndNoneRepeatsWithinEleven) {
    const auto speaks = [&](int number) {
        const size_t before = log.played.size();
        service->PlayEnemySFX(Clip(std::to_string(number), 1), 1);
        return log.played.size() > before;
    };
    std::set<SoundSource*> sources;
    for (int number = 0; number < 10; ++number) {
        ASSERT_TRUE(speaks(number));
        sources.insert(log.Last().source.Get());
    }
    EXPECT_EQ(sources.size(), 10u);
    // A clip of one second still holds its source after 1.05 seconds and has released it by 1.15.
    RunFor(1.05);
    EXPECT_FALSE(speaks(10));
    RunFor(0.1);
    EXPECT_TRUE(speaks(10));
    // Ten others, 1 to 10, have spoken since 0, which is one too few. Number 11 makes it eleven,
    // and 0 may speak again.
    EXPECT_FALSE(speaks(0));
    EXPECT_TRUE(speaks(11));
    EXPECT_TRUE(speaks(0));
}

TEST_F(SoundService, AnAlarmRepeatsForItsDurationAndFollowsThePlayer) {
    const double start = world.Time().now;
    service->PlaySoundLoop(Clip("Alarm", 3), {36.5f, 0, 0}, 20);
    RunFor(4);
    EXPECT_NEAR(log.Last().time - start, 3, 0.02);
    EXPECT_FLOAT_EQ(log.Last().volume, 0.5f);
    MyPlayer::trans->SetPosition({35, 0, 0});
    RunFor(30);
    // It plays at 0, 3, 6, 9, 12, 15 and 18 seconds; 21 would be past the 20 it was given. The
    // volume is worked out anew for a repeat, so the last one is full, with the player 1.5 away.
    EXPECT_EQ(log.Count("Alarm"), 7);
    EXPECT_EQ(log.Last().volume, 1);
}

TEST_F(SoundService, AnAlarmWithoutAClipLeavesNothingRunning) {
    const Asset<SoundClip> empty = Clip("Empty", 0);
    service->PlaySoundLoop(nullptr, {}, 20);
    service->PlaySoundLoop(empty, {}, 20);
    RunFor(21);
    EXPECT_TRUE(log.played.empty());
    // The test holds the last reference, so no loop is still waiting with the clip.
    EXPECT_EQ(empty.use_count(), 1);
}

TEST_F(SoundService, NatureBlowsAndCallsEveryFewSecondsHoweverOftenItIsStarted) {
    service->StartNature();
    service->StartShortNatureSounds();
    RunFor(300, 0.1);
    EXPECT_TRUE(service->natureSource->IsPlaying());
    ASSERT_GT(log.played.size(), 25u);
    for (size_t i = 1; i < log.played.size(); ++i) {
        // A second loop running beside the first would bring calls closer together than this.
        EXPECT_GE(log.played[i].time - log.played[i - 1].time, 4);
        EXPECT_EQ(log.played[i].volume, 0.1f);
        // The first four sounds have fewer than four before them.
        for (size_t back = 1; back <= std::min<size_t>(i, 4); ++back)
            EXPECT_NE(log.played[i].name, log.played[i - back].name);
    }
}

TEST_F(SoundService, TheRiverIsHeardNearItsPoints) {
    WaterZone& river = world.Create("River").Add<WaterZone>();
    // The longest step is 25, from 10 to 35, so the river is heard within 1.6 times that, 40. The
    // player stands level with the middle point, so z is the distance: at 20 the volume is half of
    // 0.25, and at 41 there is silence.
    for (const float x : {0.0f, 10.0f, 35.0f}) river.riverSegments.emplace_back(world.Create("Bend", {{x, 0, 0}}));
    service->waterZone = river;
    RunFrames(1);

    for (const auto& [z, volume] : {std::pair{41.0f, 0.0f}, {20, 0.125f}, {0, 0.25f}, {41, 0}}) {
        MyPlayer::trans->SetPosition({10, 0, z});
        service->UpdateWaterZone();
        EXPECT_EQ(service->waterSource->IsPlaying(), volume > 0) << z;
        EXPECT_FLOAT_EQ(service->waterSource->volume, volume) << z;
    }
    // Coming closer changes the volume of the running sound and does not start it again.
    EXPECT_EQ(log.Count(AudioManager::SMALL_RIVER_01), 1);
}

} // namespace
} // namespace kelmar

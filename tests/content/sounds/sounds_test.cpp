/*
 * Measures the generated sounds as samples and checks that the names and paths used in play lead
 * to clips. Loudness is taken as a root mean square over the whole sound or over short windows,
 * and the change between neighbouring samples tells bright from dull. The helpers turn these
 * measures into two rules, one for loops and one for sounds that end, while the playback tests
 * read back from a log what the audio service last played.
 */
#include "content/sounds/sounds.h"

#include <numeric>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "common/audio/audio_manager.h"
#include "platform/core/enum_names.h"
#include "support/sound_log.h"
#include "support/test_world.h"

namespace kelmar::content {
namespace {

using Names = SoundNames;
using Samples = std::span<const float>;

class Sounds : public testing::Test, public TestWorld {
protected:
    Sounds() { AddSounds(world.GetResources()); }

    SoundLog log{world};
};

// Sums in double, so that long sounds do not lose small samples to rounding. An empty span gives
// NaN.
float Rms(Samples samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// 30 ms of samples.
constexpr size_t MOMENT = Waveform::RATE * 3 / 100;

// Slides a window along by half its length, so a short peak is not split between two windows. With
// a window of 1000 samples and a sound of 2400, the windows start at 0, 500 and 1000. A sound
// shorter than one window gives 0, which the loudness check rejects.
float LoudestMoment(Samples samples) {
    float loudest = 0;
    for (size_t at = 0; at + MOMENT <= samples.size(); at += MOMENT / 2)
        loudest = std::max(loudest, Rms(samples.subspan(at, MOMENT)));
    return loudest;
}

/// How much the samples change from one to the next, for their size: higher for a brighter sound.
float Brightness(Samples samples) {
    std::vector<float> changes(samples.size());
    // The first output is the first sample itself, not a difference; for a sound that starts at
    // zero it adds nothing. Dividing by the level makes the result independent of volume: doubling
    // each sample changes nothing.
    std::adjacent_difference(samples.begin(), samples.end(), changes.begin());
    return Rms(changes) / Rms(samples);
}

// Brightness times level is the typical step between samples, so the jump from the end back to the
// start may be up to four such steps. The first and last 120 ms must also be within a factor of
// two in level: 0.10 against 0.15 passes, 0.10 against 0.25 does not. The loop has to be at least
// 120 ms long.
void ExpectSeamless(Samples loop) {
    EXPECT_LT(std::abs(loop.front() - loop.back()), 4 * Brightness(loop) * Rms(loop));
    EXPECT_NEAR(std::log2(Rms(loop.first(4 * MOMENT)) / Rms(loop.last(4 * MOMENT))), 0, 1);
}

// Starting and ending at exactly zero avoids a click. The last 30 ms must also be 50 times quieter
// than the loudest moment: with a peak level of 0.5, the end has to stay under 0.01.
void ExpectToDieAway(Samples sound) {
    EXPECT_EQ(sound.front(), 0);
    EXPECT_EQ(sound.back(), 0);
    EXPECT_LT(Rms(sound.last(MOMENT)), LoudestMoment(sound) / 50);
}

TEST_F(Sounds, NoneIsSilentClippedOrCutOff) {
    // Just these four are held to the rule for loops; any other clip must die away. A new looping
    // sound has to be added here.
    const std::set<std::string> loops{Names::MUSIC, Names::WIND_SPRING_LOOP, Names::SMALL_RIVER_01, Names::RADIATION};
    std::set<std::string> names;
    for (const Asset<SoundClip>& clip : LoadAll<SoundClip>("Sounds")) {
        SCOPED_TRACE(clip->name);
        // A second clip with the same name is not inserted, and that fails the test.
        EXPECT_TRUE(names.insert(clip->name).second);
        const Waveform waveform = clip->make();
        // An empty right channel means a mono sound, and the left one is then checked in its
        // place.
        for (const std::vector<float>& side :
             {waveform.left, waveform.right.empty() ? waveform.left : waveform.right}) {
            ASSERT_NEAR(static_cast<float>(side.size()), clip->length * Waveform::RATE, 1);
            // A NaN sample fails here as well, since it is not below any limit.
            EXPECT_TRUE(std::all_of(side.begin(), side.end(), [](float sample) { return std::abs(sample) < 0.96f; }));
            EXPECT_GT(LoudestMoment(side), 0.01f);
            if (loops.contains(clip->name))
                ExpectSeamless(side);
            else
                ExpectToDieAway(side);
        }
    }
    EXPECT_GT(names.size(), 200u);
}

TEST_F(Sounds, EveryNameThatTheGameAsksForExists) {
    AudioManager& service = AddSoundService(world.Create("Sound"));
    // Reads the log straight after each call, without running a frame. If a name logs nothing, the
    // entry before it is still the last one and the names differ; a list must therefore not repeat
    // a name twice in a row.
    const auto expectToPlay = [&](auto play, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            play(name);
            EXPECT_EQ(log.Last().name, name);
        }
    };
    expectToPlay([&](auto name) { service.PlayMusic(name); }, {Names::MUSIC});
    expectToPlay([&](auto name) { service.PlayNature(name); }, {Names::WIND_SPRING_LOOP, Names::SMALL_RIVER_01});
    expectToPlay([&](auto name) { service.PlaySfxUI(name); }, {Names::BASIC_SELECTION_01,
                                                               Names::BASIC_SELECTION_02,
                                                               Names::BASIC_SELECTION_03,
                                                               Names::INFECTED_ZONE_MENU_SECTION,
                                                               Names::EQUIPMENT_MENU_SECTION,
                                                               Names::TRADER_MENU_SECTION,
                                                               Names::COSMETICS_MENU_SECTION,
                                                               Names::GRAB_RESOURCE,
                                                               Names::GRAB_CONSUMABLE,
                                                               Names::GRAB_AMMO,
                                                               Names::GRAB_WEAPON,
                                                               Names::GRAB_ALL_ITEMS,
                                                               Names::REMOVE_ITEM,
                                                               Names::SEND_ITEM_BACK,
                                                               Names::OPEN_INVENTORY,
                                                               Names::HINT_COUNTDOWN,
                                                               Names::REWARD_01,
                                                               Names::CASH_REGISTER,
                                                               Names::COINS_01,
                                                               Names::EQUIP_CLOTH,
                                                               Names::LEVEL_UP,
                                                               Names::HINT_SUCCESFUL_GAME,
                                                               Names::HINT_FAILED_GAME,
                                                               Names::HINT_NEW_HORDE,
                                                               Names::ITEMS_UNLOCKED});
    const auto playEffect = [&](auto name) { service.PlaySFX(name); };
    expectToPlay(playEffect, {Names::BULLET_IMPACT_CONCRETE, Names::BULLET_IMPACT_METAL, Names::BULLET_IMPACT_WOOD,
                              Names::BULLET_IMPACT_WATER, Names::BULLET_IMPACT_TERRAIN, Names::BULLET_IMPACT_MEAT,
                              Names::SOLID_GROUND_IMPACT, Names::GRENADE_GROUND_IMPACT, Names::HOLSTER_WEAPON_IN,
                              Names::HOLSTER_WEAPON_OUT, Names::EMPTY_GUN, Names::FIRE_MODE, Names::GRENADE_PIN_01,
                              Names::JUMP, Names::JUMP_LAND, Names::RADIATION});
    expectToPlay(playEffect, {"Explosion_01", "Explosion_02", "Explosion_06", "Explosion_far_01", "Consume_bandages",
                              "Consume_painkillers", "Consume_adrenalineInjector", "Consume_lockPicks", "Dead male1",
                              "Dead male2", "Dead male3", "Zombie hit1", "Zombie hit2", "Zombie hit3"});
    // These are loaded by path rather than played by name, so it is enough that the clip exists.
    for (const char* path :
         {WorldSounds::WOOD_DOOR_OPEN, WorldSounds::WOOD_DOOR_CREAK, WorldSounds::WOOD_DOOR_CLOSE,
          WorldSounds::METAL_DOOR_OPEN, WorldSounds::METAL_DOOR_CREAK, WorldSounds::METAL_DOOR_CLOSE,
          WorldSounds::CUPBOARD_OPEN, WorldSounds::DRAWER_OPEN, WorldSounds::LOCKER_OPEN, WorldSounds::FRIDGE_OPEN,
          WorldSounds::WOOD_CRATE_OPEN, WorldSounds::SUPPLY_CASE_OPEN, WorldSounds::BAG_OPEN, WorldSounds::CAR_OPEN,
          WorldSounds::CAR_ALARM, WorldSounds::DISTANT_BOMB})
        EXPECT_TRUE(Load<SoundClip>(path)) << path;
}

TEST_F(Sounds, WhatIsNeverRepeatedHasEnoughClipsToGoOn) {
    const AudioManager& service = AddSoundService(world.Create("Sound"));
    for (const AudioManager::Clips& steps :
         {service.concreteFootstepClips, service.metalFootstepClips, service.woodFootstepClips,
          service.waterFootstepClips, service.grassFootstepClips}) {
        ASSERT_GE(steps.size(), 8u);
        // Enough clips would be no help if they sounded the same, so the first two of each surface
        // must differ in their samples.
        EXPECT_NE(steps[0]->make().left, steps[1]->make().left);
    }
    EXPECT_GE(service.shortNatureSounds.size(), 8u);
    EXPECT_GE(LoadPatrolVoices().size(), 12u);
    EXPECT_GE(LoadChaseVoices().size(), 12u);
    EXPECT_FALSE(LoadJetPasses().empty());
    EXPECT_FALSE(LoadTransportPasses().empty());
}

TEST_F(Sounds, EachWeaponClassHasItsClipsAndAFarShotIsDuller) {
    for (const WeaponSoundClass soundClass : EnumValues<WeaponSoundClass>()) {
        SCOPED_TRACE(EnumName(soundClass));
        const WeaponSounds sounds = LoadWeaponSounds(soundClass);
        ASSERT_TRUE(sounds.shotClose);
        // Relies on the order of the enum: from Knife onwards a class needs an impact sound and no
        // reload or far shot. A new firearm class must come before Knife, or its reload sounds go
        // unchecked.
        if (soundClass >= WeaponSoundClass::Knife) {
            EXPECT_TRUE(sounds.impact);
            continue;
        }
        ASSERT_TRUE(sounds.shotFar && sounds.clipDetach && sounds.clipInsert && sounds.boltPull);
        // The far shot must have less than half the brightness of the close one: against 0.4 it
        // has to stay under 0.2. Only the left channels are compared.
        EXPECT_LT(Brightness(sounds.shotFar->make().left), Brightness(sounds.shotClose->make().left) / 2);
    }
}

} // namespace
} // namespace kelmar::content

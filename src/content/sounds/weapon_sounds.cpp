/*
 * Derives the sounds of firearms and blades from two tables of physical traits, one row for each
 * weapon class. The same few functions perform for all rows, reading pitch, length and mechanism
 * from the row, so classes differ by their numbers more than by code. `AddWeaponSounds` registers
 * the results under names made by `ClipName`, and `LoadWeaponSounds` rebuilds those names to find
 * them again. Handling noises that belong to no class go into the effects folder instead.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"
#include "content/sounds/sounds.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"

namespace kelmar::content {
namespace {

using Class = WeaponSoundClass;

// How a gun is fed selects the layers of its unloading and loading, and a belt also rattles during
// the shot.
enum class Feed { Magazine, Cylinder, Belt, Shells };
// How a gun cycles selects the strokes of its action clip. Self-loaders also add a clack to the
// shot itself.
enum class Cycle { SelfLoading, Hammer, Bolt, Pump, Lever };

struct Firearm {
    Class soundClass;
    /// The push in the chest, and the note of the report, in hertz.
    float thump, bark;
    /// The supersonic snap, 0..1.
    float crack;
    /// Seconds of the blast itself, and of its roll over the land.
    float blast, tail;
    // In dB, for the close shot; the far shot is registered 6 dB lower.
    float loudness;
    /// The note of its working parts, in hertz.
    float steel;
    Feed feed;
    Cycle cycle;
};

// clang-format off
constexpr Firearm FIREARMS[] = {
    {Class::LightPistol,   170, 1500, 0.35f, 0.13f, 0.8f, -13.0f, 2300, Feed::Magazine, Cycle::SelfLoading},
    {Class::Pistol,        145, 1150, 0.55f, 0.17f, 1.0f, -11.0f, 1950, Feed::Magazine, Cycle::SelfLoading},
    {Class::HeavyPistol,   105,  720, 0.40f, 0.25f, 1.2f,  -9.5f, 1600, Feed::Magazine, Cycle::SelfLoading},
    {Class::Revolver,       95,  900, 0.85f, 0.30f, 1.6f,  -8.5f, 2100, Feed::Cylinder, Cycle::Hammer},
    {Class::SubmachineGun, 150,  950, 0.40f, 0.13f, 0.8f, -12.0f, 1750, Feed::Magazine, Cycle::SelfLoading},
    {Class::Carbine,       120, 1250, 1.00f, 0.19f, 1.2f, -10.0f, 1500, Feed::Magazine, Cycle::SelfLoading},
    {Class::AssaultRifle,   92,  640, 0.70f, 0.24f, 1.3f,  -9.0f, 1200, Feed::Magazine, Cycle::SelfLoading},
    {Class::MachineGun,     84,  820, 0.80f, 0.21f, 1.2f,  -9.5f, 1000, Feed::Belt,     Cycle::SelfLoading},
    {Class::MarksmanRifle,  80,  760, 1.00f, 0.34f, 1.9f,  -8.0f, 1300, Feed::Magazine, Cycle::SelfLoading},
    {Class::SniperRifle,    62,  560, 1.00f, 0.48f, 2.6f,  -7.0f, 1250, Feed::Magazine, Cycle::Bolt},
    {Class::PumpShotgun,    68,  380, 0.30f, 0.44f, 1.7f,  -7.5f, 1050, Feed::Shells,   Cycle::Pump},
    {Class::AutoShotgun,    76,  460, 0.35f, 0.34f, 1.4f,  -8.0f, 1150, Feed::Shells,   Cycle::SelfLoading},
    {Class::LeverShotgun,   64,  320, 0.25f, 0.50f, 1.9f,  -7.5f, 1350, Feed::Shells,   Cycle::Lever},
};
// clang-format on

struct Blade {
    Class soundClass;
    // The length and pitch of the swing. The pitch also sets the burst of the blow in `Strike`.
    float swingSeconds, swingHertz;
    /// How long the steel sings, and the weight behind the blow (0..1).
    float ring, weight;
};

constexpr Blade BLADES[] = {
    {Class::Knife, 0.26f, 1900, 0.12f, 0.4f},
    {Class::Sword, 0.38f, 1200, 0.45f, 0.6f},
    {Class::Axe, 0.48f, 520, 0.08f, 1},
};

constexpr float FIREARM_LOWEST_PITCH = 0.93f;
constexpr float BLADE_LOWEST_PITCH = 0.85f;

// Builds the report once from a snap, a blast of noise, a pitched burst and a thud, then reuses it
// for its own echoes. Times and filters scale with the row, so a larger gun is longer and darker
// without special cases.
void CloseShot(Take& t, const Firearm& gun) {
    Signal report;
    report.Add(t.Hiss(0.035f).HighPass(2600).Decay(0.0001f), gun.crack);
    // The filter closes as the blast dies, from 8 times the bark to 0.6 times: a pistol's 1150 Hz
    // goes from 9200 down to 690 Hz.
    report.Add(t.Hiss(gun.blast).LowPass(Contour{8, 3.5f, 1.8f, 1, 0.6f} * gun.bark).Decay(), 0.9f);
    report.Add(t.Burst(1.2f * gun.blast, {1.25f * gun.bark, 0.6f * gun.bark}, 1.8f), 0.8f);
    report.Add(t.Thud(1.2f * gun.blast, gun.thump), 0.9f);
    t.Lay(0, 1, report.Drive(4.5f));
    // The working parts return 45 ms after the shot, quietly enough to stay behind the blast. Guns
    // worked by hand have this in their action clip instead.
    if (gun.cycle == Cycle::SelfLoading) t.Lay(0.045f, 0.2f, t.Clack(gun.steel));
    if (gun.feed == Feed::Belt) t.Lay(0.06f, 0.1f, t.Rattle(0.1f, 3200, 4));

    t.Lay(0.01f, 0.24f, t.Rumble(gun.tail, Contour{4, 1.8f, 1, 0.6f, 0.4f} * gun.bark, 0.03f).HighPass(70));
    // This changes `report` itself, so the direct shot has to be laid before it. What follows are
    // two dull echoes, timed by the tail: 0.11 and 0.27 s for a pistol, about 0.29 and 0.7 s for a
    // sniper rifle.
    report.LowPass(1.3f * gun.bark);
    t.Lay(0.11f * gun.tail, 0.09f, report);
    t.Lay(0.27f * gun.tail, 0.035f, report);
}

/// The air has taken the highs, and the hills answer almost as loudly as the gun.
void FarShot(Take& t, const Firearm& gun) {
    Signal pop;
    pop.Add(t.Burst(0.7f * gun.blast, 0.55f * gun.bark, 1.2f)).Add(t.Thud(gun.blast, gun.thump), 0.6f);
    pop.Drive(2).LowPass(1.2f * gun.bark);
    t.Lay(0, 1, pop);
    // Filters `pop` in place once more, so the last echo below is as dull as this one. For an
    // assault rifle the cutoff drops from 768 to 448 Hz.
    t.Lay(0.23f, 0.3f, pop.LowPass(0.7f * gun.bark));
    t.Lay(0.52f, 0.1f, pop);
    t.Lay(0.02f, 0.33f,
          t.Rumble(t.Seconds(), Contour{0.8f, 0.6f, 0.4f, 0.3f} * gun.bark, 0.1f).LowPass(1500).HighPass(60));
}

void Unload(Take& t, const Firearm& gun) {
    t.Lay(0, 0.6f, t.Click(1.4f * gun.steel));
    // A cylinder swings out and drops its cases, so it skips the sliding magazine below. The other
    // feeds go on, and a belt adds its links at the end.
    if (gun.feed == Feed::Cylinder) {
        t.Lay(0.07f, 0.8f, t.Clack(gun.steel));
        t.Lay(0.16f, 0.5f, t.Rattle(0.2f, 3900, 6, 0.12f));
        return;
    }
    t.Lay(0.03f, 0.8f, t.Clack(0.8f * gun.steel));
    t.Lay(0.05f, 0.4f, t.Scrape(0.17f, {1.2f * gun.steel, 0.8f * gun.steel}));
    t.Lay(0.15f, 0.2f, t.Rustle(0.25f, 1500));
    if (gun.feed == Feed::Belt) t.Lay(0.12f, 0.5f, t.Rattle(0.26f, 2800, 12));
}

void Reload(Take& t, const Firearm& gun) {
    // The clip covers a single shell pushed in, which suits guns that are loaded shell by shell.
    if (gun.feed == Feed::Shells) {
        t.Lay(0, 0.35f, t.Scrape(0.08f, {900, 1400}));
        t.Lay(0.07f, 0.8f, t.Knock(0.09f, 520));
        t.Lay(0.1f, 0.7f, t.Clack(1.5f * gun.steel));
        return;
    }
    // Shells have already returned, so this rattle is for the cylinder and the belt.
    if (gun.feed != Feed::Magazine) t.Lay(0, 0.4f, t.Rattle(0.1f, 3000, 5));
    t.Lay(0, 0.35f, t.Scrape(0.1f, {0.8f * gun.steel, 1.2f * gun.steel}));
    t.Lay(0.09f, 1, t.Clack(0.75f * gun.steel));
    // The thud shares the clack's start and gives it body, at 0.12 of the steel's pitch: 234 Hz
    // for a pistol's 1950 Hz. The click 35 ms later is the catch.
    t.Lay(0.09f, 0.55f, t.Thud(0.1f, 0.12f * gun.steel));
    t.Lay(0.125f, 0.55f, t.Click(1.7f * gun.steel));
}

void WorkAction(Take& t, const Firearm& gun) {
    const float steel = gun.steel;
    // One movement of a sliding part: a scrape between two pitches, given as multiples of `steel`,
    // and a clack at the final pitch when nine tenths of the time have passed. With a steel of
    // 1950 Hz, the first self-loading stroke scrapes from 1755 to 2535 Hz and clacks after 81 ms.
    const auto stroke = [&](float at, float seconds, float from, float to) {
        t.Lay(at, 0.4f, t.Scrape(seconds, {from * steel, to * steel}));
        t.Lay(at + 0.9f * seconds, 1, t.Clack(to * steel));
    };
    switch (gun.cycle) {
        case Cycle::SelfLoading:
            stroke(0, 0.09f, 0.9f, 1.3f);
            // The way forward takes less than half the time of the way back, as a spring drives
            // it, and the thud below marks where it stops.
            stroke(0.2f, 0.04f, 1.3f, 0.8f);
            t.Lay(0.24f, 0.6f, t.Thud(0.1f, 0.12f * steel));
            break;
        case Cycle::Hammer:
            t.Lay(0, 0.5f, t.Click(1.3f * steel));
            t.Lay(0.06f, 0.6f, t.Click(1.5f * steel));
            t.Lay(0.13f, 1, t.Clack(steel));
            break;
        // Four movements: the handle up, the bolt back, forward, and the handle down. The last
        // starts at 0.53 s, which is why `AddWeaponSounds` gives this cycle 0.7 s instead of 0.5
        // s.
        case Cycle::Bolt:
            t.Lay(0, 0.6f, t.Clack(1.5f * steel));
            stroke(0.08f, 0.14f, 0.9f, 1.3f);
            stroke(0.32f, 0.12f, 1.3f, 0.9f);
            t.Lay(0.53f, 0.8f, t.Clack(1.2f * steel));
            break;
        case Cycle::Pump:
            stroke(0, 0.1f, 0.7f, 1.1f);
            stroke(0.19f, 0.08f, 1.1f, 0.8f);
            // The knocks of the fore-end fall on the clacks of the two strokes: 0.9 * 0.1 = 0.09 s
            // here, and about 0.26 s for the second.
            t.Lay(0.09f, 0.7f, t.Knock(0.1f, 330));
            t.Lay(0.26f, 0.9f, t.Knock(0.12f, 260));
            break;
        case Cycle::Lever:
            t.Lay(0, 0.6f, t.Click(1.6f * steel));
            stroke(0.03f, 0.12f, 1.4f, 1.0f);
            t.Lay(0.17f, 0.3f, t.Rattle(0.08f, 2600, 3));
            stroke(0.26f, 0.09f, 1.0f, 1.25f);
            break;
    }
}

void Swing(Take& t, const Blade& blade) {
    t.Lay(0, 1, t.Whoosh(blade.swingSeconds, blade.swingHertz));
    // A low rush of air grows with the weight: its level is 0.24 for a knife and 0.6 for an axe.
    t.Lay(0, 0.6f * blade.weight, t.Whoosh(blade.swingSeconds, 260));
    t.Lay(0, 0.15f, t.Rustle(0.15f, 1600));
    t.Lay(0.3f * blade.swingSeconds, 0.07f, t.Ring(blade.ring, 3400, {1, 1.51f, 2.3f}));
}

void Strike(Take& t, const Blade& blade) {
    Signal blow;
    // More weight lowers the thud as well as raising its level: 122 Hz at 0.4 for a knife, 80 Hz
    // at 1 for an axe.
    blow.Add(t.Thud(0.2f, 150 - 70 * blade.weight), blade.weight).Add(t.Squelch(0.36f));
    blow.Add(t.Burst(0.12f, {2.2f * blade.swingHertz, blade.swingHertz}, 1.5f), 0.7f);
    blow.Add(t.Grit(0.07f, 1300, 900), blade.weight, 0.01f);
    t.Lay(0, 1, blow.Drive(3));
    t.Lay(0, 0.12f, t.Ring(blade.ring, 2900, {1, 1.51f, 2.3f}));
}

// Registration and look-up both build names here, so they agree as long as both use the same
// action words. `Pistol` with "close" gives "Pistol close".
std::string ClipName(Class soundClass, std::string_view action) {
    return fmt::format("{} {}", EnumName(soundClass), action);
}

void AddHandlingSounds(Resources& resources) {
    // These clips are shared by all weapons and are found by their `SoundNames`, so they bypass
    // `ClipName`.
    const auto add = [&](SoundRecipe recipe) { AddSound(resources, SoundFolders::EFFECTS, std::move(recipe)); };
    add({SoundNames::HOLSTER_WEAPON_OUT, 0.5f, -25, [](Take& t) {
             t.Lay(0, 0.6f, t.Rustle(0.28f, 1500));
             t.Lay(0.05f, 0.4f, t.Scrape(0.2f, {900, 1900}));
             t.Lay(0.25f, 0.9f, t.Clack(1400));
             t.Lay(0.29f, 0.25f, t.Rattle(0.08f, 3000, 3));
         }});
    add({SoundNames::HOLSTER_WEAPON_IN, 0.5f, -26, [](Take& t) {
             t.Lay(0, 0.4f, t.Rattle(0.07f, 2500, 3));
             t.Lay(0.02f, 0.7f, t.Rustle(0.3f, 1200));
             t.Lay(0.06f, 0.35f, t.Scrape(0.2f, {1600, 800}));
             t.Lay(0.26f, 0.9f, t.Thud(0.13f, 140));
         }});
    add({SoundNames::EMPTY_GUN, 0.2f, -19, [](Take& t) {
             t.Lay(0, 0.35f, t.Click(3100));
             t.Lay(0.025f, 1, t.Clack(1900));
         }});
    add({SoundNames::FIRE_MODE, 0.16f, -27, [](Take& t) {
             t.Lay(0, 0.6f, t.Click(2500));
             t.Lay(0.005f, 0.15f, t.Scrape(0.04f, 2800));
             t.Lay(0.045f, 1, t.Click(1800));
         }});
    add({SoundNames::GRENADE_PIN_01, 0.7f, -22, [](Take& t) {
             t.Lay(0, 0.4f, t.Scrape(0.09f, {2400, 3600}));
             t.Lay(0.08f, 0.7f, t.Clang(0.35f, 3300));
             t.Lay(0.25f, 1, t.Clack(1700));
             t.Lay(0.26f, 0.4f, t.Clang(0.4f, 2100));
         }});
}

} // namespace

void AddWeaponSounds(Resources& resources) {
    const auto add = [&](const auto& weapon, std::string_view action, float seconds, float loudness, auto perform) {
        // The recipe's lambda copies the row and the function, so it holds no reference to the
        // parameters of `add` and stays valid after the call returns.
        AddSound(resources, SoundFolders::WEAPONS,
                 {ClipName(weapon.soundClass, action), seconds, loudness, [=](Take& t) { perform(t, weapon); }});
    };
    for (const Firearm& gun : FIREARMS) {
        add(gun, "close", gun.tail, gun.loudness, CloseShot);
        // The far clip runs 0.6 s longer than the tail, and `FarShot` fills that length with its
        // rumble.
        add(gun, "far", 0.6f + gun.tail, gun.loudness - 6, FarShot);
        add(gun, "unload", 0.55f, -24, Unload);
        add(gun, "load", 0.3f, -21, Reload);
        add(gun, "action", gun.cycle == Cycle::Bolt ? 0.7f : 0.5f, -20, WorkAction);
    }
    // Blades register just these two actions. A look-up of their other clips finds nothing, and
    // firearms have no "impact".
    for (const Blade& blade : BLADES) {
        add(blade, "close", blade.swingSeconds + 0.15f, -14, Swing);
        add(blade, "impact", 0.45f, -9, Strike);
    }
    AddHandlingSounds(resources);
}

WeaponSounds LoadWeaponSounds(WeaponSoundClass soundClass) {
    const auto load = [&](std::string_view action) {
        return Load<SoundClip>(fmt::format("{}/{}", SoundFolders::WEAPONS, ClipName(soundClass, action)));
    };
    // The order must match the fields of `WeaponSounds`, since the list is positional. All six are
    // asked for whatever the class, and the ones it lacks come back empty.
    WeaponSounds sounds{load("close"), load("far"), load("unload"), load("load"), load("action"), load("impact")};
    // An impact clip exists for blades alone, so its presence tells the two kinds apart without a
    // list of classes. Registering one for a firearm would give that gun the blades' wider range
    // of pitch.
    sounds.pitchSoundVariation = sounds.impact ? BLADE_LOWEST_PITCH : FIREARM_LOWEST_PITCH;
    return sounds;
}

} // namespace kelmar::content

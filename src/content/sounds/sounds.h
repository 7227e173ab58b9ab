#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/resources.h"

namespace kelmar {
class AudioManager;
}

namespace kelmar::content {

/// Registers every clip under "Sounds/". The look-ups below need it; none of them makes any samples.
void AddSounds(Resources& resources);

/// Makes `object` a scene's sound service, with its sources and tables.
AudioManager& AddSoundService(Object& object);

/// Weapons of one class sound alike.
enum class WeaponSoundClass {
    LightPistol,   ///< .380
    Pistol,        ///< 9 mm
    HeavyPistol,   ///< .45, and the large self-loaders
    Revolver,      ///< Loaded by the cylinder.
    SubmachineGun, ///< Pistol calibres, fired fast.
    Carbine,       ///< 5.56 mm
    AssaultRifle,  ///< 7.62 mm, automatic.
    MachineGun,    ///< Fed by a belt from a box.
    MarksmanRifle, ///< Full power, self-loading.
    SniperRifle,   ///< Worked by a bolt.
    PumpShotgun,   ///< Loaded shell by shell, as are the next two.
    AutoShotgun,
    LeverShotgun,
    Knife,
    Sword, ///< Long blades.
    Axe,   ///< Heavy heads.
};

/// The clips of a `Weapon` record. A melee weapon has only `shotClose`, its swing, and `impact`; a firearm all others.
struct WeaponSounds {
    Asset<SoundClip> shotClose, shotFar, clipDetach, clipInsert, boltPull, impact;
    /// The lowest pitch at which its shots still sound like the same weapon.
    float pitchSoundVariation = 1;
};

WeaponSounds LoadWeaponSounds(WeaponSoundClass soundClass);

/// Voices for an infected's record. The service refuses the last eleven that it played, so give each record them all.
std::vector<Asset<SoundClip>> LoadPatrolVoices();
std::vector<Asset<SoundClip>> LoadChaseVoices();

/// `planePassClips`. The jet is loudest 3 s into its clips, the transport 6 s.
std::vector<Asset<SoundClip>> LoadJetPasses();
std::vector<Asset<SoundClip>> LoadTransportPasses();

/// Clips for the fields of scene components, by path: `Load<SoundClip>(WorldSounds::CAR_ALARM)`.
struct WorldSounds {
    static constexpr char WOOD_DOOR_OPEN[] = "Sounds/World/Wood door open";
    static constexpr char WOOD_DOOR_CREAK[] = "Sounds/World/Wood door creak";
    static constexpr char WOOD_DOOR_CLOSE[] = "Sounds/World/Wood door close";
    static constexpr char METAL_DOOR_OPEN[] = "Sounds/World/Metal door open";
    static constexpr char METAL_DOOR_CREAK[] = "Sounds/World/Metal door creak";
    static constexpr char METAL_DOOR_CLOSE[] = "Sounds/World/Metal door close";

    // A container's `openedSound`.
    static constexpr char CUPBOARD_OPEN[] = "Sounds/World/Cupboard open";
    static constexpr char DRAWER_OPEN[] = "Sounds/World/Drawer open";
    static constexpr char LOCKER_OPEN[] = "Sounds/World/Locker open";
    static constexpr char FRIDGE_OPEN[] = "Sounds/World/Fridge open";
    static constexpr char WOOD_CRATE_OPEN[] = "Sounds/World/Wood crate open";
    static constexpr char SUPPLY_CASE_OPEN[] = "Sounds/World/Supply case open";
    static constexpr char BAG_OPEN[] = "Sounds/World/Bag open";
    static constexpr char CAR_OPEN[] = "Sounds/World/Car open";

    static constexpr char CAR_ALARM[] = "Sounds/World/Car alarm";
    /// The cloud's `boombClip`.
    static constexpr char DISTANT_BOMB[] = "Sounds/World/Distant bomb";
};

} // namespace kelmar::content

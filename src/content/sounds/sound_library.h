#pragma once

#include "content/kit/sound_take.h"

// The folders of the clips, and the function that fills each.
//
// A recipe's loudness allows for the volume at which the game plays it. As heard, shots and blasts lie at about -12 dB,
// the infected at -17, things handled and the interface at -22 to -28, footsteps at -27 and the wind's gusts at -33.

namespace kelmar::content {

struct SoundFolders {
    static constexpr char MUSIC[] = "Sounds/Music";
    static constexpr char INTERFACE[] = "Sounds/Interface";
    static constexpr char EFFECTS[] = "Sounds/Effects";
    static constexpr char NATURE[] = "Sounds/Nature";
    static constexpr char WILDLIFE[] = "Sounds/Wildlife";
    static constexpr char CONCRETE_STEPS[] = "Sounds/Footsteps/Concrete";
    static constexpr char METAL_STEPS[] = "Sounds/Footsteps/Metal";
    static constexpr char WOOD_STEPS[] = "Sounds/Footsteps/Wood";
    static constexpr char WATER_STEPS[] = "Sounds/Footsteps/Water";
    static constexpr char GRASS_STEPS[] = "Sounds/Footsteps/Grass";
    static constexpr char WEAPONS[] = "Sounds/Weapons";
    static constexpr char PATROL_VOICES[] = "Sounds/Infected/Patrol";
    static constexpr char CHASE_VOICES[] = "Sounds/Infected/Chase";
    static constexpr char JET[] = "Sounds/Aircraft/Jet";
    static constexpr char TRANSPORT[] = "Sounds/Aircraft/Transport";
};

void AddInterfaceSounds(Resources& resources);
void AddMusic(Resources& resources);
void AddImpactSounds(Resources& resources);
void AddSurvivorSounds(Resources& resources);
void AddFootsteps(Resources& resources);
void AddWeaponSounds(Resources& resources);
void AddInfectedSounds(Resources& resources);
void AddNatureSounds(Resources& resources);
void AddWorldSounds(Resources& resources);

/// Registers a mono clip at one of the paths of `WorldSounds`.
void AddWorldSound(Resources& resources, std::string_view path, float seconds, float loudness, void (*perform)(Take&));

} // namespace kelmar::content

/*
 * Registers the game's clips and hands them to the parts that play them. `AddSounds` calls the
 * functions that fill the folders; the rest looks clips up by folder, so it has to run after that.
 * `AddSoundService` builds the sources under a scene object, routes them to one of two mixer
 * groups and fills the audio manager's tables and lists.
 */
#include "content/sounds/sounds.h"

#include "common/audio/audio_manager.h"
#include "content/sounds/sound_library.h"
#include "platform/core/door.h"

namespace kelmar::content {
namespace {

std::vector<Sound> LoadTable(std::string_view folder) {
    std::vector<Sound> table;
    // Each entry carries the clip's own name beside the clip, so the name given at registration is
    // the key in the table. An empty folder gives an empty table.
    for (const Asset<SoundClip>& clip : LoadAll<SoundClip>(folder)) table.push_back({clip->name, clip});
    return table;
}

} // namespace

// A new group of clips needs a call here, or the look-ups by folder and path will not find it.
void AddSounds(Resources& resources) {
    AddInterfaceSounds(resources);
    AddMusic(resources);
    AddImpactSounds(resources);
    AddSurvivorSounds(resources);
    AddFootsteps(resources);
    AddWeaponSounds(resources);
    AddInfectedSounds(resources);
    AddNatureSounds(resources);
    AddWorldSounds(resources);
}

AudioManager& AddSoundService(Object& object) {
    const Asset<MixerGroup> effects = MakeAsset(MixerGroup{"Effects"});
    const Asset<MixerGroup> background = MakeAsset(MixerGroup{"Background"});
    const auto addSource = [&](const char* name, const Asset<MixerGroup>& group) -> SoundSource& {
        SoundSource& source = object.AddChild(name).Add<SoundSource>();
        source.mixerGroup = group;
        // The group decides about looping: music, nature and water sit in the background group and
        // loop, while the three effects sources do not.
        source.loop = group == background;
        return source;
    };

    AudioManager& service = object.Add<AudioManager>();
    service.musicSource = addSource("Music", background);
    service.natureSource = addSource("Nature", background);
    service.waterSource = addSource("Water", background);
    service.sfxSource = addSource("Effects", effects);
    service.playerSource = addSource("Player", effects);
    service.fixedPitchSource = addSource("Fixed pitch", effects);
    // This is a bare child object rather than a source, unlike the children above.
    service.enemySFXSourcePool = object.AddChild("Infected voices");
    service.sfxMixerGroup = effects;

    service.musicSounds = LoadTable(SoundFolders::MUSIC);
    service.sfxSounds = LoadTable(SoundFolders::EFFECTS);
    service.sfxSoundsUI = LoadTable(SoundFolders::INTERFACE);
    service.natureSounds = LoadTable(SoundFolders::NATURE);
    // Wildlife has a folder and table of its own, which keeps the single calls apart from the wind
    // and river loops in `natureSounds`.
    service.shortNatureSounds = LoadTable(SoundFolders::WILDLIFE);
    service.concreteFootstepClips = LoadAll<SoundClip>(SoundFolders::CONCRETE_STEPS);
    service.metalFootstepClips = LoadAll<SoundClip>(SoundFolders::METAL_STEPS);
    service.woodFootstepClips = LoadAll<SoundClip>(SoundFolders::WOOD_STEPS);
    service.waterFootstepClips = LoadAll<SoundClip>(SoundFolders::WATER_STEPS);
    service.grassFootstepClips = LoadAll<SoundClip>(SoundFolders::GRASS_STEPS);
    return service;
}

std::vector<Asset<SoundClip>> LoadPatrolVoices() {
    return LoadAll<SoundClip>(SoundFolders::PATROL_VOICES);
}

std::vector<Asset<SoundClip>> LoadChaseVoices() {
    return LoadAll<SoundClip>(SoundFolders::CHASE_VOICES);
}

std::vector<Asset<SoundClip>> LoadJetPasses() {
    return LoadAll<SoundClip>(SoundFolders::JET);
}

std::vector<Asset<SoundClip>> LoadTransportPasses() {
    return LoadAll<SoundClip>(SoundFolders::TRANSPORT);
}

} // namespace kelmar::content

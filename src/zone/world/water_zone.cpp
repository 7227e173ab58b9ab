/*
 * Fades the river's sound with the player's distance to the nearest segment. The first frame
 * registers the zone with the audio manager and derives the audible range, which UpdateWater
 * needs.
 */
#include "zone/world/water_zone.h"

#include "common/audio/audio_manager.h"
#include "survivor/avatar/my_player.h"

namespace kelmar {
namespace {

constexpr float AUDIBLE_SEGMENT_LENGTHS = 1.6f;
constexpr float RIVER_VOLUME = 0.25f;

} // namespace

void WaterZone::OnFirstFrame() {
    AudioManager::instance->waterZone = this;
    AudioManager::instance->SetWaterClip(AudioManager::SMALL_RIVER_01);
    // A longest gap of 50 gives a range of 80, so halfway between two such segments, at 25, the
    // river is still heard.
    audibleDistance = AUDIBLE_SEGMENT_LENGTHS * CalculateMaxSegmentDistance(riverSegments);
}

void WaterZone::UpdateWater() {
    if (riverSegments.empty() || !MyPlayer::trans) return;
    float distanceToRiver = INFINITE;
    for (const Ref<Object>& segment : riverSegments)
        distanceToRiver = std::min(distanceToRiver, DistanceToRiverSegment(segment->Position()));

    const bool isAudible = distanceToRiver <= audibleDistance;
    // Called only when the range is entered or left; the volume is set on each update.
    if (isAudible != isSoundPlaying) AudioManager::instance->PlayWaterAudio(isAudible);
    isSoundPlaying = isAudible;
    AdjustRiverSoundVolume(distanceToRiver);
}

float WaterZone::CalculateMaxSegmentDistance(const std::vector<Ref<Object>>& segments) {
    float longest = 0;
    for (size_t i = 1; i < segments.size(); ++i)
        longest = std::max(longest, Distance(segments[i - 1]->Position(), segments[i]->Position()));
    return longest;
}

float WaterZone::DistanceToRiverSegment(Vec3 segmentPosition) {
    return Distance(MyPlayer::trans->Position(), segmentPosition);
}

void WaterZone::AdjustRiverSoundVolume(float distanceToRiver) const {
    // Falls linearly from 0.25 at a segment to 0 at the edge: with a range of 80, a distance of 20
    // gives 0.1875.
    AudioManager::instance->SetWaterAudioVolume(RIVER_VOLUME * (1 - InverseLerp(0, audibleDistance, distanceToRiver)));
}

} // namespace kelmar

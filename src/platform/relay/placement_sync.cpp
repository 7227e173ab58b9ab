#include "platform/relay/placement_sync.h"

#include "platform/core/world.h"

namespace kelmar {
namespace {

/// The usual time between two records.
constexpr float INTERVAL = 0.1f;
/// How far in the past the copy is shown, so that the next record is there before it is needed.
constexpr float DELAY = 1.5f * INTERVAL;
/// Records go on for this long after a move, in case the last is lost, and then come only now and then.
constexpr float SETTLE_SECONDS = 0.35f;
constexpr float RESTING_INTERVAL = 1;
/// A gap longer than this was a rest, not a few lost records.
constexpr float LONGEST_GAP = 4.5f * INTERVAL;
/// The part of its lag that the copy's clock makes up in a second.
constexpr float CATCH_UP_RATE = 2;
constexpr size_t MAX_SAMPLES = 16;

} // namespace

void PlacementSync::OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) {
    if (stream.IsWriting())
        Write(stream);
    else
        Read(stream, info.sender);
}

void PlacementSync::Write(RelayStream& stream) {
    samples.clear();
    Sample now{static_cast<float>(GetWorld().Time().now), GetObject().LocalPosition(), GetObject().LocalRotation()};
    if (!sent || sent->position != now.position || sent->rotation != now.rotation) lastMoveTime = now.time;
    if (now.time - lastMoveTime > SETTLE_SECONDS && now.time - sent->time < RESTING_INTERVAL) return;
    stream.Serialize(now.time, now.position, now.rotation);
    sent = now;
}

void PlacementSync::Read(RelayStream& stream, int sender) {
    Sample next;
    if (!stream.Serialize(next.time, next.position, next.rotation)) return;

    const float gap = samples.empty() ? 0 : next.time - samples.back().time;
    const bool sameSource = std::exchange(source, sender) == sender;
    wantedTime = next.time - DELAY;
    if (!sameSource || gap <= 0 || gap > LONGEST_GAP || std::abs(wantedTime - shownTime) > LONGEST_GAP) {
        samples = {{next.time - INTERVAL, GetObject().LocalPosition(), GetObject().LocalRotation()}};
        shownTime = wantedTime;
    }
    if (Distance(samples.back().position, next.position) > teleportDistance) samples.clear();
    if (samples.size() == MAX_SAMPLES) samples.pop_front();
    samples.push_back(next);
}

void PlacementSync::OnFrame() {
    if (samples.empty()) return;
    const float delta = GetWorld().Time().delta;
    wantedTime += delta;
    shownTime += delta;
    shownTime = Lerp(shownTime, wantedTime, CATCH_UP_RATE * delta);
    // After a lost record the copy waits and then hurries, where it would otherwise jump.
    shownTime = std::min(shownTime, samples.back().time);

    while (samples.size() > 1 && samples[1].time <= shownTime) samples.pop_front();
    const Sample& from = samples.front();
    const Sample& to = samples.size() > 1 ? samples[1] : from;
    const float part = InverseLerp(from.time, to.time, shownTime);
    GetObject().SetLocalPosition(Lerp(from.position, to.position, part));
    GetObject().SetLocalRotation(Slerp(from.rotation, to.rotation, part));
}

} // namespace kelmar

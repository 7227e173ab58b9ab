#pragma once

#include <functional>

#include "bench/figures.h"
#include "support/party_member.h"

namespace kelmar::bench {

/// Runs a party of `players`, each in a process of its own, on the real relay and backend. Throws with the first
/// failure of any player.
void PlayParty(int players, const std::function<void(PartyMember&)>& script);

/// A player who keeps walking a square, a leg every second and a half, so that he stays about where he is. `phase`
/// starts him on another leg than the others.
class Wanderer {
public:
    Wanderer(TestPlayer& walker, int phase) : player(walker), frame(phase * LEG_FRAMES) {}
    ~Wanderer();
    Wanderer(const Wanderer&) = delete;
    Wanderer& operator=(const Wanderer&) = delete;

    /// Before each frame.
    void Steer();

private:
    static constexpr int LEG_FRAMES = 90;

    TestPlayer& player;
    int frame;
};

/// Bytes that reach this peer from the relay, per second of game time, over a stretch of frames.
class PeerTraffic {
public:
    /// From now.
    PeerTraffic();
    double KilobytesPerSecond() const;

private:
    uint64_t bytesBefore;
    double timeBefore;
};

/// Keeps `steer` going before each frame of this player's, and times the frame itself, not the waits for the others.
/// Returns the frames' times.
FrameTimes RunSteered(PartyMember& me, double seconds, const std::function<void()>& steer);

/// Sets every living infected chasing the nearest of the players' avatars, as the game does when it hears them.
void SetInfectedOnPlayers();

} // namespace kelmar::bench

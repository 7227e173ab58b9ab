#pragma once

#include "bench/figures.h"
#include "support/zone_game.h"

namespace kelmar::bench {

/// Infected in the largest horde round.
inline constexpr int FULL_HORDE = 300;
/// The horde round that spawns `FULL_HORDE`.
inline constexpr int FULL_HORDE_ROUND = 80;

/// The highest quality at the window's full size, as a player with a strong machine sets it.
void UseHighQuality();
/// From now on every frame is drawn and presented, not only the captured ones.
void DrawEveryFrame();

/// Milliseconds that one frame of `seconds` of game time took.
double TimeFrame(ZoneGame& game, double seconds = FrameRunner::FRAME);

/// What the renderer drew in the frames that were added, which a loaded machine does not change.
class DrawnWork {
public:
    /// After each drawn frame.
    void Add();
    /// Means per frame, as a note.
    void Report(std::string_view what) const;

private:
    double triangles = 0;
    double drawCalls = 0;
    int frames = 0;
};

/// Runs frames, with the player kept in good health, until the round's infected are all there. Returns the longest
/// frame from the first of them to the last: the frame in which they spawn.
double AwaitHorde(ZoneGame& game);
/// Puts the player on walkable ground near the middle of the horde, sets every living infected on him, and lets time
/// pass until the game has woken all within its active distance.
void SetHordeOnPlayer(ZoneGame& game);
/// The middle of the living infected.
Vec3 HordeMiddle();
/// Destroys living infected until `count` are left.
void ThinHordeTo(int count);

/// A player who keeps moving and firing: strafing and walking in turns, with the trigger held and the magazine kept
/// full. The aim is above the horde, so that the count stays as it is.
class MovingShooter {
public:
    explicit MovingShooter(ZoneGame& played);
    ~MovingShooter();
    MovingShooter(const MovingShooter&) = delete;
    MovingShooter& operator=(const MovingShooter&) = delete;

    /// Before each frame.
    void Steer();

private:
    ZoneGame& game;
    int fullMagazine = 0;
    int frame = 0;
};

} // namespace kelmar::bench

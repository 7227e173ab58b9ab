/*
 * Brings a benchmark's game into the state to be measured and keeps it there. `AwaitHorde` runs
 * frames until the horde has spawned; the other horde functions work on the infected that live at
 * the moment of the call. A `MovingShooter` holds a key and the trigger while it exists, and needs
 * `Steer` before each frame. `DrawnWork` sums what the renderer reports frame by frame.
 */
#include "bench/zone_play.h"

#include "common/settings/global_settings.h"
#include "platform/navigation/navigation.h"
#include "platform/render/renderer.h"
#include "shelter/settings/graphics.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/authority.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_state_manager.h"

namespace kelmar::bench {
namespace {

/// Generous: the round's delay is 50 s.
constexpr double MAX_WAIT_SECONDS = 90;
/// Frames of each leg of the shooter's walk.
constexpr int LEG_FRAMES = 90;
/// Pixels of mouse movement that tilt the view well above the horde's heads.
constexpr float LOOK_UP_PIXELS = 250;
// The mean of the horde's positions can lie off the walkable ground; the player's place may be
// this far from it.
constexpr float GROUND_SEARCH_METRES = 30;
/// The game wakes and lulls the infected by distance every 10 s, from where the player stood at the check before.
constexpr double WAKING_SECONDS = 21;

} // namespace

void UseHighQuality() {
    Graphics& graphics = *GlobalSettings::instance->Graphics;
    graphics.SetQuality(Graphics::HIGH_QUALITY);
    graphics.UpdateSettingsByQuality();
    Graphics::ApplyResolution(1);
}

void DrawEveryFrame() {
    Use<Renderer>().drawsFrames = true;
}

double TimeFrame(ZoneGame& game, double seconds) {
    return TimeMs([&] { game.RunFrames(1, seconds); });
}

void DrawnWork::Add() {
    const RenderStatistics& drawn = Use<Renderer>().Statistics();
    triangles += drawn.triangles;
    drawCalls += drawn.drawCalls;
    ++frames;
}

void DrawnWork::Report(std::string_view what) const {
    // With no frame added the divisor is 1, which gives zeros instead of a division by zero.
    const double count = std::max(frames, 1);
    Note(fmt::format("{}: {:.0f} triangles and {:.0f} draw calls a frame", what, triangles / count, drawCalls / count));
}

double AwaitHorde(ZoneGame& game) {
    double longest = 0;
    // The limit is in game time, so a slow machine gets as many frames as a fast one.
    const int maxFrames = static_cast<int>(MAX_WAIT_SECONDS / FrameRunner::FRAME);
    for (int frame = 0; frame < maxFrames; ++frame) {
        HealFully();
        // Looked up before the frame, so that the frame in which the first infected appear can be
        // told from later ones.
        const bool before = LivingInfected().empty();
        const double milliseconds = TimeFrame(game);
        const size_t living = LivingInfected().size();
        if (living > 0) longest = std::max(longest, milliseconds);
        if (before && living > 0) Note(fmt::format("{} infected came in a frame of {:.1f} ms", living, milliseconds));
        if (living >= static_cast<size_t>(FULL_HORDE)) return longest;
    }
    throw std::runtime_error("the horde did not come");
}

Vec3 HordeMiddle() {
    const std::vector<Ref<EnemyController>> living = LivingInfected();
    Vec3 sum{0};
    for (const Ref<EnemyController>& infected : living) sum += infected->GetObject().Position();
    // An empty horde gives the origin.
    return living.empty() ? sum : sum / static_cast<float>(living.size());
}

void SetHordeOnPlayer(ZoneGame& game) {
    // Without ground in reach the player stays where he is, and the horde is set on him there.
    if (const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(HordeMiddle(), GROUND_SEARCH_METRES))
        game.player.PlaceAt(*ground);
    const Ref<Object> avatar = FindLocalAvatar();
    for (const Ref<EnemyController>& infected : LivingInfected()) {
        infected->targetPlayer = avatar;
        infected->GetObject().Get<EnemyStateManager>()->ForceChaseState();
    }
    // Two checks have to pass: the first, within 10 s, notes the player's new place, and the
    // second, within 20 s, wakes the infected by it.
    for (int frame = 0; frame < static_cast<int>(WAKING_SECONDS / FrameRunner::FRAME); ++frame) {
        HealFully();
        game.RunFrames(1);
    }
}

void ThinHordeTo(int count) {
    std::vector<Ref<EnemyController>> living = LivingInfected();
    // The list is a copy, so destroying does not disturb the walk through it. A horde of `count`
    // or fewer is left as it is.
    for (size_t i = static_cast<size_t>(count); i < living.size(); ++i) living[i]->GetObject().Destroy();
}

MovingShooter::MovingShooter(ZoneGame& played) : game(played) {
    fullMagazine = game.player.GiveWeapon("m416").ammoCount;
    game.player.RaiseWeapon();
    TestPlayer::MoveMouse({0, LOOK_UP_PIXELS});
    game.player.Hold(MouseButton::Left);
}

MovingShooter::~MovingShooter() {
    // Which leg was under way does not matter when all four keys are let go.
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) game.player.Release(key);
    game.player.Release(MouseButton::Left);
}

void MovingShooter::Steer() {
    HealFully();
    // Refilled before each frame, so that the firing does not stop for a reload.
    game.player.HeldWeapon().ammoCount = fullMagazine;
    if (frame++ % LEG_FRAMES != 0) return;
    // Forward, left, back, right: a square, so that the player stays where the horde is.
    constexpr Key LEGS[] = {Key::W, Key::A, Key::S, Key::D};
    // `frame` is already incremented here: the first call has 1 / 90 = 0, which is W; the 91st has
    // 91 / 90 = 1, which is A; the 361st has 4 % 4 = 0, W again.
    const int leg = (frame / LEG_FRAMES) % 4;
    for (int i = 0; i < 4; ++i) {
        if (i == leg)
            game.player.Hold(LEGS[i]);
        else
            game.player.Release(LEGS[i]);
    }
}

} // namespace kelmar::bench

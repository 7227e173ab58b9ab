/*
 * Drives whole zone games for tests: it enters a scene, places infected, and plays the local
 * player through its keys and mouse or by writing straight to its state. Whatever takes time is
 * handed to the game's run functions as a condition, which may also do the work of a frame before
 * it answers whether to stop. A scene has to be entered first, because the helpers look up the
 * running world and the local avatar and use them at once. The helpers for containers share one
 * piece of state, the loot window's focus, which tells whether a container is open.
 */
#include "support/zone_game.h"

#include <gtest/gtest.h>

#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/windows/inventory_slot.h"
#include "shelter/windows/loot.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/items/inventory.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_health.h"
#include "zone/infected/enemy_respawn_manager.h"
#include "zone/loot/contents_string.h"
#include "zone/loot/dynamic_container.h"
#include "zone/loot/item_loot.h"
#include "zone/loot/lootable.h"

namespace kelmar {
namespace {

// Dealt in a single blow by both kill helpers, so it has to exceed the health of whatever they are
// used on.
constexpr float DEADLY = 1000;

} // namespace

// LoadSinglePlayer takes no arguments, so mode, scene and first round must be in the global
// settings before it is called. Throws if the scene or the player's control does not come in time,
// so that no test goes on outside a zone.
void ZoneGame::Enter(Scenes::Scene scene, int firstRound) {
    const bool horde = scene == Scenes::Scene::Scene_Horde_01 || scene == Scenes::Scene::Scene_Horde_02;
    GameMode& chosen = *GlobalSettings::instance->GameMode;
    chosen.mode = horde ? GameMode::Mode::Horde : GameMode::Mode::Expedition;
    chosen.Scenes.scene = scene;
    chosen.initialHordeLevel = firstRound;
    // Done for an expedition only, and while the player is still in the shelter, before the loader
    // replaces the scene.
    if (!horde) ShelterStash(player.Avatar().Get<PlayerStateManager>()).FillBuffer();
    Find<SceneLoader>()->LoadSinglePlayer();
    if (!RunUntilScene(EnumName(scene)) || !player.WaitUntilInControl()) throw std::runtime_error("no game started");
}

bool ZoneGame::SurviveUntil(const std::function<bool()>& done, double maxSeconds) {
    // Healing comes before the question, so a condition that reads the player's health finds it at
    // its maximum.
    const auto healedAndDone = [&] {
        HealFully();
        return done();
    };
    return RunUntil(healedAndDone, maxSeconds, LONG_FRAME);
}

ArenaGame::ArenaGame(GameMode::Mode mode, int firstRound, const TestGameOptions& chosen) : ZoneGame(chosen) {
    // The arena has to be installed among the world's scenes before Enter asks for one of them by
    // name.
    arena::Install(TheWorld().Scenes());
    Enter(mode == GameMode::Mode::Horde ? Scenes::Scene::Scene_Horde_01 : Scenes::Scene::Scene_Encounter_01,
          firstRound);
}

// The type selects the record with the infected's properties; the family is drawn at random and
// decides only which bodies to choose from. Two calls with the same type can therefore look
// different. Heading is in degrees about the vertical axis.
EnemyController& SpawnInfected(content::InfectedType type, Vec3 position, float heading) {
    const Ref<EnemyRespawnManager> spawner = Find<EnemyRespawnManager>();
    const auto family = static_cast<content::InfectedFamily>(Random::Range(0, ENUM_COUNT<content::InfectedFamily>));
    const std::vector<Asset<Template>> bodies = content::LoadInfectedTemplates(family);
    const Template& body = *TheWorld().Random().Pick(bodies);
    Object& infected = Instantiate(body, {.position = position, .rotation = Euler(0, heading, 0)});
    spawner->SetUpInfected(infected, content::LoadInfectedRecord(type), spawner->GetRandomMaterialIndex(body.name), 1);
    // Entered in the spawner's own list as well, so that code going through that list meets this
    // one too.
    spawner->enemyControllersList.push_back(infected.Get<EnemyController>());
    return *infected.Get<EnemyController>();
}

// Leaves out only those awaiting destruction. One whose health has just run out may still be
// listed here, although IsDead already reports it dead.
std::vector<Ref<EnemyController>> LivingInfected() {
    std::vector<Ref<EnemyController>> all = FindAll<EnemyController>();
    std::erase_if(all, [](const auto& infected) { return infected->IsAwaitingDestruction(); });
    return all;
}

void Kill(EnemyController& infected) {
    infected.TakeDamage(DEADLY, {}, false, true, false);
}

// The empty reference is tested first, as the other two conditions reach through it. An infected
// already removed from the world therefore counts as dead.
bool IsDead(const Ref<EnemyController>& infected) {
    return !infected || infected->IsAwaitingDestruction() || infected->EnemyHealth->currentHealth <= 0;
}

// Falls back to a point 1.2 above the object's position when no child collider carries the head
// tag.
Vec3 AimPoint(const EnemyController& infected) {
    constexpr float CHEST = 1.2f;
    for (const Ref<Collider>& part : infected.GetObject().GetAllInChildren<Collider>())
        if (part->GetObject().Tag() == Tags::ENEMY_HEAD_COLLIDER) return part->GetObject().Position();
    return infected.GetObject().Position() + UP * CHEST;
}

// The condition below is a small state machine that does one thing per call: release the trigger,
// reload, turn, shoot or search. It keeps what is pressed in triggerDown and reloadDown, so that a
// press and its release fall in different frames and the game sees both.
bool ShootDown(ZoneGame& game, const Ref<EnemyController>& infected, double maxSeconds) {
    constexpr float ON_TARGET_DEGREES = 1;
    constexpr float REACH = 150;
    constexpr float SEARCH_SECONDS = 1;
    TestPlayer& player = game.player;
    const WeaponAiming& aiming = *AvatarSetup::Mine()->WeaponAiming;
    bool triggerDown = false;
    bool reloadDown = false;
    float unseenSince = Time::Now();
    const auto fight = [&] {
        HealFully();
        if (IsDead(infected)) return true;
        // A shot from the last call is let go before anything else, which makes each one a
        // separate click even with an automatic weapon.
        if (triggerDown) {
            player.Release(MouseButton::Left);
            triggerDown = false;
            return false;
        }
        // Comes before aiming, because a click on an empty magazine would achieve nothing.
        if (player.HeldWeapon().ammoCount == 0) {
            // A press a frame apart, until the reload has begun.
            reloadDown = !reloadDown && !player.Hands().isReloading;
            if (reloadDown)
                player.Hold(Key::R);
            else
                player.Release(Key::R);
            return false;
        }
        const float off = player.TurnTowards(AimPoint(*infected));
        // With the weapon not yet raised, a click is spent on raising it, wherever the view
        // points.
        if (!aiming.isAiming) {
            player.Hold(MouseButton::Left);
            triggerDown = true;
            return false;
        }
        // TurnTowards returns how far the view is still off, in degrees. At 1 or more the turn
        // goes on in the next call.
        if (off >= ON_TARGET_DEGREES) return false;
        // Nothing may stand between the muzzle and the target, not even another of them.
        const auto hit = Use<Physics>().Raycast(player.LineOfSight(), REACH, Layers::shootableMask);
        // The first thing the ray meets must belong to this infected, whichever part of it that
        // is. A wall or another infected in front counts as unseen.
        if (hit && hit->object->IsWithin(infected->GetObject())) {
            player.Hold(MouseButton::Left);
            triggerDown = true;
            // The clock restarts with each shot, so the search begins only after more than a
            // second without a clear line.
            unseenSince = Time::Now();
        } else if (Time::Now() - unseenSince > SEARCH_SECONDS) {
            // Go and find it, a few steps at a time.
            (void)player.FindWayTo(infected->GetObject().Position(), 2, SEARCH_SECONDS);
            // Restarted after the walk too, which gives the view time to settle on the target
            // before walking again.
            unseenSince = Time::Now();
        }
        return false;
    };
    const bool killed = game.RunUntil(fight, maxSeconds);
    // The fight can end with either one still held, for instance when time runs out during a
    // reload. The extra frame lets the game notice the releases.
    player.Release(MouseButton::Left);
    player.Release(Key::R);
    game.RunFrames(1);
    return killed;
}

// Refers to the live value, so assigning to the result changes the player's health directly, with
// no damage or healing logic in between.
float& Health() {
    return FindLocalPlayer()->PlayerStats->currentHealth;
}

void HealFully() {
    Health() = FindLocalPlayer()->PlayerStats->maxHealth;
}

void KillLocalPlayer() {
    FindLocalPlayer()->TakeDamage(DEADLY, {}, false, false, false);
}

// Tries 24 bearings in steps of 15 degrees, beginning at firstBearing, and returns the first that
// fits. With firstBearing 90 the order is 90, 105, 120 and so on around the circle. The result is
// the point on the ground, not the eyes above it.
std::optional<Vec3> FindViewpoint(Vec3 target, float distance, float firstBearing) {
    constexpr float EYES = 1.4f;
    for (int turn = 0; turn < 360; turn += 15) {
        const Vec3 wanted = target + Euler(0, firstBearing + static_cast<float>(turn), 0) * FORWARD * distance;
        const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(wanted, 3);
        // The nearest walkable point may lie up to 3 away; a sideways shift above 0.3 would spoil
        // the distance asked for. Height is ignored, so slopes are accepted.
        if (!ground || Length(Horizontal(*ground - wanted)) > 0.3f) continue;
        const Vec3 eyes = *ground + UP * EYES;
        const LayerMask layers = Layers::shootableMask;
        // A sphere of radius 0.3 instead of a thin ray also rejects views that only just graze an
        // edge.
        if (!Use<Physics>().SphereCast({eyes, target - eyes}, 0.3f, Distance(eyes, target), layers, Among::Obstacles))
            return ground;
    }
    return std::nullopt;
}

bool PlaceBeside(TestPlayer& player, const Lootable& container) {
    const Ref<Collider> target = container.GetObject().Get<Collider>();
    const Vec3 middle = container.GetObject().Position();
    for (int bearing = 0; bearing < 360; bearing += 30) {
        const Vec3 away = Euler(0, static_cast<float>(bearing), 0) * FORWARD;
        // The closest point to a spot 10 out lies on the near face of the collider, and 0.9 is
        // added from there. Measured from the middle, a large container would leave the player
        // inside it.
        const Vec3 wanted = target->ClosestPoint(middle + away * 10.0f) + away * 0.9f;
        const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(wanted, 2);
        if (!ground || Length(Horizontal(*ground - wanted)) > 0.2f) continue;
        const Vec3 chest = *ground + UP;
        const auto hit =
            Use<Physics>().Raycast({chest, middle - chest}, 2, Layers::shootableMask | Layers::interactableMask);
        // The container's own collider has to be the first thing hit within 2, otherwise something
        // blocks the way to it from this side.
        if (!hit || hit->collider != target) continue;
        // Facing back along the bearing: a player placed at bearing 90 gets heading 270.
        player.PlaceAt(*ground, static_cast<float>(bearing + 180));
        return true;
    }
    return false;
}

void TakeEverything(PlayedGame& game, TestPlayer& player) {
    const Ref<Loot> window = Find<Loot>(Search::IncludeInactive);
    if (player.ui.CanPress("TakeAllButton")) player.ui.Press("TakeAllButton");
    // Stops when the window loses its focus, when resource pickups remain in it, or when the
    // button can't be pressed. Two frames after each press let the window update before it is read
    // again.
    while (window->itemLootFocus && window->itemLootFocus->resourcesPickups.empty() && player.ui.Press("TakeButton"))
        game.RunFrames(2);
    if (window->itemLootFocus) player.Press(Key::Tab);
    game.RunFrames(2);
}

// The window must be closed beforehand, as the wait asks only whether it has a focus and not on
// which container. It allows one second more than the container's own timer: with an openTimer of
// 3, up to 4 seconds. The key is released whether or not it opened.
bool OpenByHand(PlayedGame& game, TestPlayer& player, const Lootable& container) {
    const Ref<Loot> window = Find<Loot>(Search::IncludeInactive);
    player.AimAt(container.GetObject().Position());
    player.Hold(Key::E);
    const bool opened =
        game.RunUntil([&] { return static_cast<bool>(window->itemLootFocus); }, container.openTimer + 1);
    player.Release(Key::E);
    game.RunFrames(1);
    return opened;
}

void Open(Lootable& container) {
    container.GetObject().Add<ItemLoot>().Interact();
}

std::optional<FirstDropRun> ArmFromTheAirDrop(ZoneGame& game) {
    constexpr float BESIDE = 2.5f;
    constexpr float LANDED = 0.5f;
    constexpr double LONGEST_FALL = 40;
    // Between one press and the next, as a person reads what changed.
    constexpr double GLANCE = 0.3;
    TestPlayer& player = game.player;
    const double start = Time::Now();
    const Ref<DynamicContainer> drop = Find<DynamicContainer>();
    if (!drop) {
        ADD_FAILURE() << "no air drop";
        return std::nullopt;
    }
    const Vec3 landing = GameEventManager::instance->nextAirDropLandingPos;
    player.Hold(Key::Shift);
    const bool there = player.FindWayTo(landing, BESIDE, LONGEST_FALL);
    player.Release(Key::Shift);
    if (!there) {
        ADD_FAILURE() << fmt::format("no way to the air drop at ({:.1f}, {:.1f})", landing.x, landing.z);
        return std::nullopt;
    }
    // Taken on arrival, before the wait for the landing, so that wait shows up only in the armed
    // time.
    FirstDropRun run{.reached = Time::Now() - start};
    // Opening is tried only once the drop is within 0.5 of its landing height.
    if (!game.RunUntil([&] { return drop->GetObject().Position().y <= landing.y + LANDED; }, LONGEST_FALL) ||
        !OpenByHand(game, player, *drop)) {
        ADD_FAILURE() << "the air drop did not open";
        return std::nullopt;
    }
    const Ref<Loot> window = Find<Loot>(Search::IncludeInactive);
    const auto pressAndLook = [&](std::string_view what) {
        const bool pressed = player.ui.Press(what);
        game.RunFor(GLANCE);
        return pressed;
    };
    if (!pressAndLook("TakeAllButton")) return std::nullopt;
    // The card of a gun, not the knife's.
    Ref<InventorySlot> gun;
    for (const Ref<InventorySlot>& card : window->weaponItemsParent->GetAllInChildren<InventorySlot>()) {
        const Asset<Item> item = card->GetItem();
        // The cast is unchecked and relies on the cards under weaponItemsParent holding nothing
        // but weapons. The first card that qualifies is kept.
        if (!gun && item && std::static_pointer_cast<const Weapon>(item)->weaponType != Weapon::WeaponType::Knife)
            gun = card;
    }
    if (!gun) {
        ADD_FAILURE() << "no firearm in the air drop";
        return std::nullopt;
    }
    // The card has to be selected first, since TakeButton acts on the selection.
    if (!player.ui.Press(gun->GetObject()) || !pressAndLook("TakeButton")) return std::nullopt;
    if (player.ui.IsShown("LootWindow")) player.Press(Key::Tab);
    if (!game.RunUntil([&] { return IsArmedWithAFirearm(player); }, 5)) {
        ADD_FAILURE() << "no firearm in hand from the air drop";
        return std::nullopt;
    }
    run.armed = Time::Now() - start;
    return run;
}

// An empty magazine still counts as armed if the inventory holds rounds of this weapon's
// ammunition.
bool IsArmedWithAFirearm(const TestPlayer& player) {
    const Ref<WeaponShooting> held = player.Hands().activeWeapon;
    if (!held || held->IsKnife() || !player.Hands().HaveWeaponOnHands()) return false;
    return held->ammoCount > 0 || Inventory::instance->GetItemTotalAmount(held->AmmoId()) > 0;
}

std::map<std::string, int> Totals(std::string_view contents) {
    std::map<std::string, int> totals;
    // Stacks with the same id are added up: two stacks of 30 and 12 rounds give one entry of 42.
    for (const Inventory::ItemSlot& stack : ContentsString::Read(contents)) totals[stack.item->id] += stack.amount;
    return totals;
}

} // namespace kelmar

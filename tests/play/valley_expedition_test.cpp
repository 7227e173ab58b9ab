/*
 * Plays a whole expedition alone, from the stash screen to the return home, and checks the stash
 * that the backend keeps. SetUp takes the weapons out, enters the zone and records the backend's
 * stash in atArrival. PlayUntilTheEnd then plays the part both tests share and leaves the player's
 * belongings in carried. The tests differ in the ending: extraction must add carried to atArrival,
 * except for throwables, while death must leave atArrival as it was and put everything in a crate.
 * The timed events are awaited on one game clock, so the looting before them has to finish in
 * time.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "online/backend/backend_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/storage/device.h"
#include "shelter/stash/shelter_stash.h"
#include "support/backend_player.h"
#include "support/shelter_screens.h"
#include "support/zone_game.h"
#include "survivor/movement/player_state_manager.h"
#include "zone/game/exit_encounter.h"
#include "zone/game/game_manager.h"
#include "zone/game/layers.h"
#include "zone/hud/minimap.h"
#include "zone/infected/enemy_controller.h"
#include "zone/loot/car_container.h"
#include "zone/loot/dynamic_container.h"
#include "zone/loot/generic_container.h"
#include "zone/radiation/plane.h"
#include "zone/radiation/radiation_controller.h"
#include "zone/world/door.h"

namespace kelmar {
namespace {

using Counts = std::map<std::string, int>;

// The container numbers by which ContainerNumbered recognises the first air drop and, below, the
// crate of a dead player.
constexpr int FIRST_AIR_DROP = 1'000'001;
constexpr int DROP_CRATE = 100'000;
// Measured from the game's startTime, as Played does, and not from the moment the scene was
// entered.
constexpr double AIR_DROP_SECONDS = 360;
constexpr double CLOUD_SECONDS = 600;
/// What no stash has a counter for.
constexpr std::array THROWN{"m26", "landmine01"};

Counts Carried(const TestPlayer& player) {
    return Totals(ShelterStash(player.Avatar().Get<PlayerStateManager>()).GetCurrentLoot());
}

/// As the backend keeps it, by item id.
Counts StashOf(BackendPlayer& witness) {
    // The stash is a JSON document stored as a string inside the user data, so it needs a second
    // parse. A missing string throws here instead of passing for an empty stash, and a count that
    // is no integer becomes 0.
    const BackendPlayer::Outcome data = witness.Ask(&Backend::GetUserData);
    const std::string* stash = data.value["ShelterStash"].AsString();
    if (!stash) throw std::runtime_error("the backend has no stash");
    const Json parsed = Json::Parse(*stash).value();
    Counts counts;
    for (const auto& [id, count] : *parsed.AsObject()) counts[id] = count.AsInt().value_or(0);
    return counts;
}

// Gives an empty reference when no container has the number, so callers can wait for one to appear
// or check that it is not there yet.
Ref<Lootable> ContainerNumbered(int refNumber) {
    for (const Ref<Lootable>& container : FindAll<Lootable>())
        if (container->refNumber == refNumber) return container;
    return {};
}

bool UnderRoof(Vec3 ground) {
    constexpr float SKY = 40;
    // The ray starts above the ground point, so that it does not begin in the floor, and goes
    // straight up.
    return Use<Physics>().Raycast({ground + UP, UP}, SKY, Layers::shootableMask).has_value();
}

std::optional<Vec3> WalkableAt(Vec3 wanted) {
    const std::optional<Vec3> ground = Use<Navigation>().NearestPoint(wanted, 1);
    // The nearest point may lie beside the wanted one, for instance on the far side of a wall. A
    // point 0.5 to the side is refused, while a difference in height alone is accepted.
    if (!ground || Length(Horizontal(*ground - wanted)) > 0.3f) return std::nullopt;
    return ground;
}

bool IsHome(const Object& lot) {
    for (const char* name : {"Cottage", "Bungalow", "Townhouse", "Cabin"})
        if (lot.Name() == name) return true;
    return false;
}

/// A home with a door that leads from open ground to a room with a container in it that holds something.
struct House {
    Ref<Door> door;
    Ref<GenericContainer> chest;
    Vec3 sill{0};
    /// Ground a few steps before and behind the door.
    Vec3 outside{0}, inside{0};
};

// Takes the first door that qualifies, or nothing if none does. The sides of a door are told apart
// by the roof above them, not by the way the doorway faces.
std::optional<House> FindHouse() {
    constexpr float STEPS = 2.5f;
    for (const Ref<Door>& door : FindAll<Door>()) {
        // Climbs from the door to the nearest ancestor that is a home; doors of other buildings
        // run out of parents and are skipped.
        Ref<Object> lot = door->GetObject().Parent();
        while (lot && !IsHome(*lot)) lot = lot->Parent();
        if (!lot) continue;
        // The handle hangs on the leaf, which hangs in the doorway.
        const Object& doorway = *door->GetObject().Parent()->Parent();
        const Vec3 sill = doorway.Position();
        const Vec3 across = Normalized(Horizontal(doorway.Forward()));
        std::optional<Vec3> outside = WalkableAt(sill + across * STEPS);
        std::optional<Vec3> inside = WalkableAt(sill - across * STEPS);
        // Equal cover on both sides means a door between two rooms or one with open sky on either
        // side, and neither leads indoors.
        if (!outside || !inside || UnderRoof(*outside) == UnderRoof(*inside)) continue;
        // The doorway's forward may point into the house, in which case the two guesses are the
        // wrong way round.
        if (UnderRoof(*outside)) std::swap(outside, inside);
        for (const Ref<GenericContainer>& chest : FindAll<GenericContainer>())
            if (chest->GetObject().IsWithin(*lot) && !chest->itemsInContainer.empty())
                return House{door, chest, sill, *outside, *inside};
    }
    return std::nullopt;
}

/// From the shelter to the valley with a rifle, a pistol and their ammunition, by the stash screen.
class ValleyExpedition : public testing::Test {
protected:
    void SetUp() override {
        // A second client that signs in with the same device identifier, and so reads the player's
        // own account over a transport of its own.
        witness.emplace(TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID);
        ASSERT_EQ(witness->SignInAsGuest(Use<Device>().identifier).error, 0);
        SetStash(game, {{"ak47", 1}, {"mm762", 90}, {"glock17", 1}, {"mm9", 60}});
        OpenShelterTab(ui(), ShelterTab::Equipment);
        for (const char* id : {"ak47", "mm762", "glock17", "mm9"}) TakeFromStash(ui(), id);
        CloseShelterMenu(ui());
        // Noted before the scene changes, to be compared with what the player holds in the zone.
        const Counts taken = Carried(player());
        game.Enter(Scenes::Scene::Scene_Encounter_01);
        EXPECT_EQ(Carried(player()), taken) << "what was taken out arrives";
        // Gives the backend time to subtract what was taken before the witness reads the stash.
        game.RunFor(1, TestGame::LONG_FRAME);
        atArrival = StashOf(*witness);
        EXPECT_EQ(atArrival["ak47"], 0) << "the backend subtracts what arrives";
        // Throwables come from no stash.
        TestPlayer::GiveItem("m26", 2);
        TestPlayer::GiveItem("landmine01", 1);
    }

    UiPlayer& ui() { return game.player.ui; }
    TestPlayer& player() { return game.player; }
    double Played() const { return Time::Now() - GameManager::instance->startTime; }

    // Checks that what left the container is exactly what the player gained, so loot that does not
    // fit may stay behind.
    void LootByHand(const Ref<Lootable>& container) {
        const Counts before = Carried(player());
        const Counts inside = Totals(container->itemsInContainer);
        ASSERT_TRUE(OpenByHand(game, player(), *container));
        EXPECT_TRUE(ui().IsShown("LootWindow"));
        TakeEverything(game, player());
        game.RunFrames(2);
        // The container may be gone once it is emptied; it then counts as having nothing left.
        const Counts left = container ? Totals(container->itemsInContainer) : Counts{};
        Counts expected = before;
        for (const auto& [id, amount] : inside) {
            // With 30 rounds inside and 10 left, the player must have gained 20. An id that is no
            // longer listed was taken whole.
            const auto kept = left.find(id);
            expected[id] += amount - (kept == left.end() ? 0 : kept->second);
        }
        EXPECT_EQ(Carried(player()), expected);
        // Compares the number of different items, not amounts, so at least one kind must have been
        // taken completely.
        EXPECT_LT(left.size(), inside.size()) << "something was taken";
    }

    void ChasedThroughADoorIntoAHouse() {
        const std::optional<House> house = FindHouse();
        ASSERT_TRUE(house) << "no home has a door from the open to a room with loot";
        player().PlaceAt(house->outside, HeadingTo(house->outside, house->sill));
        // Points from the door into the open, so the infected appears behind the player, who faces
        // the door.
        const Vec3 away = Normalized(Horizontal(house->outside - house->sill));
        std::optional<Vec3> lair;
        // Tries distances from 9 to 15 in steps of 1 and keeps the first that can be walked on.
        for (float metres = 9; !lair && metres < 16; metres += 1) lair = WalkableAt(house->outside + away * metres);
        ASSERT_TRUE(lair);
        const Ref<EnemyController> chaser =
            SpawnInfected(content::InfectedType::Walker, *lair, HeadingTo(*lair, house->outside));
        ASSERT_TRUE(game.SurviveUntil([&] { return chaser->isChasing; }, 5)) << "it saw the player at the door";

        player().AimAt(house->door->GetObject().Position());
        player().Press(Key::E);
        // Waits for the leaf to come to rest, since the player walks through the doorway next.
        ASSERT_TRUE(game.RunUntil([&] { return house->door->IsOpen() && !house->door->IsInTransition(); }, 3));
        ASSERT_TRUE(player().WalkTo(house->inside, 0.4f, 5));
        // Measures progress along the line into the house: a position 0.5 or less past the sill
        // does not yet count as having followed.
        const Vec3 inward = Normalized(Horizontal(house->inside - house->sill));
        ASSERT_TRUE(
            game.SurviveUntil([&] { return Dot(chaser->GetObject().Position() - house->sill, inward) > 0.5f; }, 30))
            << "it followed through the door";
        ASSERT_TRUE(ShootDown(game, chaser));

        ASSERT_TRUE(PlaceBeside(player(), *house->chest));
        ASSERT_NO_FATAL_FAILURE(LootByHand(house->chest));
    }

    void LootACar() {
        for (const Ref<CarContainer>& car : FindAll<CarContainer>()) {
            // Empty cars and those with no room to stand beside them are passed over, and only the
            // first that serves is looted.
            if (car->itemsInContainer.empty() || !PlaceBeside(player(), *car)) continue;
            ASSERT_NO_FATAL_FAILURE(LootByHand(car));
            return;
        }
        FAIL() << "no car with loot can be stood beside";
    }

    void SeeTheAirDropAndTheCloud() {
        // Stops one second short of the time, at 359, to show that the drop has not come early.
        // The short wait that follows then catches the moment it appears, which may be off by 0.1
        // at most.
        ASSERT_TRUE(game.SurviveUntil([&] { return Played() >= AIR_DROP_SECONDS - 1; }, AIR_DROP_SECONDS));
        EXPECT_FALSE(ContainerNumbered(FIRST_AIR_DROP));
        ASSERT_TRUE(game.SurviveUntil([] { return static_cast<bool>(ContainerNumbered(FIRST_AIR_DROP)); }, 2));
        EXPECT_NEAR(Played(), AIR_DROP_SECONDS, 0.1);
        const Minimap& map = *GameManager::instance->minimap;
        ASSERT_TRUE(game.SurviveUntil([&] { return ui().Reads(Languages::Language->AirdropReleased); }, 12));
        EXPECT_TRUE(map.airDropIcon->GetObject().IsActiveSelf());
        EXPECT_TRUE(Find<Plane>());

        // The same approach for the cloud: absent at 599, present within 0.1 of 600.
        ASSERT_TRUE(game.SurviveUntil([&] { return Played() >= CLOUD_SECONDS - 1; }, CLOUD_SECONDS));
        EXPECT_FALSE(Find<RadiationController>());
        ASSERT_TRUE(game.SurviveUntil([] { return static_cast<bool>(Find<RadiationController>()); }, 2));
        EXPECT_NEAR(Played(), CLOUD_SECONDS, 0.1);
        EXPECT_TRUE(map.radiationZone->GetObject().IsActiveSelf());
        EXPECT_TRUE(Find<Plane>()) << "a jet brings the cloud";
    }

    void PlayUntilTheEnd() {
        ASSERT_NO_FATAL_FAILURE(ChasedThroughADoorIntoAHouse());
        ASSERT_NO_FATAL_FAILURE(LootACar());
        ASSERT_NO_FATAL_FAILURE(SeeTheAirDropAndTheCloud());
        carried = Carried(player());
        // Throwables must still be in hand at the end, or their absence from the stash afterwards
        // would prove nothing.
        for (const char* id : THROWN) EXPECT_GT(carried[id], 0) << id;
    }

    // Declared before the witness, whose transport comes from this game's backend. Members are
    // destroyed in reverse order, so the witness goes first.
    ZoneGame game;
    std::optional<BackendPlayer> witness;
    Counts atArrival;
    Counts carried;
};

TEST_F(ValleyExpedition, EndsByExtractionWithWhatWasCarriedInTheStash) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilTheEnd());
    const Ref<ExitEncounter> exit = Find<ExitEncounter>();
    // The exit's own position need not be walkable, so the player is put on the nearest point that
    // is.
    player().PlaceAt(Use<Navigation>().NearestPoint(exit->GetObject().Position(), 5).value());
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter", 15));
    game.RunFor(2, TestGame::LONG_FRAME);

    // Starts from what the backend held after the departure, so items left at home are counted
    // along with those brought back.
    Counts expected = atArrival;
    for (const auto& [id, amount] : carried)
        if (std::ranges::find(THROWN, id) == THROWN.end()) expected[id] += amount;
    const Counts stashed = StashOf(*witness);
    EXPECT_EQ(stashed, expected);
    for (const char* id : THROWN) EXPECT_FALSE(stashed.contains(id)) << id;
}

TEST_F(ValleyExpedition, EndsByDeathWithWhatWasCarriedInTheCrate) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilTheEnd());
    KillLocalPlayer();
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(ContainerNumbered(DROP_CRATE)); }, 3));
    // The crate must hold the throwables too, unlike the stash after an extraction.
    EXPECT_EQ(Totals(ContainerNumbered(DROP_CRATE)->itemsInContainer), carried);
    ASSERT_TRUE(game.RunUntil([&] { return ui().CanPress("ExitButton"); }, 10, TestGame::LONG_FRAME));
    ui().Press("ExitButton");
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    EXPECT_EQ(StashOf(*witness), atArrival) << "the dead bring nothing home";
}

} // namespace
} // namespace kelmar

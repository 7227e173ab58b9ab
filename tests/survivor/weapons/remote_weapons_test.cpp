/*
 * Runs four players through the same code at once and checks what the others see and hear of
 * player 0, or of a grenade and a mine. A player's index decides its part, and Meet and Barrier
 * keep the four in step, so an act has reached the others before they check it. The expectations
 * run on the players' own worlds, which is how a copy that differs from its owner is found. All
 * players must pass the same meeting points in the same order, so only the acts and checks between
 * them may depend on the index.
 */
#include <gtest/gtest.h>

#include "content/items/items.h"
#include "platform/relay/relay_client.h"
#include "support/arena.h"
#include "support/party_member.h"
#include "support/sound_log.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/throwables/grenade.h"
#include "survivor/throwables/landmine.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"

namespace kelmar {
namespace {

constexpr int PLAYERS = 4;

/// In the arena. Player 0 is the one who acts.
class Peer : public PartyMember {
public:
    explicit Peer(PartyPlayer& member) : PartyMember(member, Maps::Arena) { SetOffOnExpedition(); }

    // Player 0 acts, all meet, and the others examine their copy of its avatar. The second barrier
    // holds player 0 back until they are done, or its next act could change the copy under their
    // eyes.
    void Watch(const std::string& what, const Action& act, const std::function<void(ActiveWeapon& copy)>& check) {
        SCOPED_TRACE(what);
        if (Is(0)) act();
        Meet(what);
        if (!Is(0)) check(*AvatarOf(0)->ActiveWeapon);
        party.Barrier(what + ", seen");
    }
};

// An empty id stands for empty hands: no child and no active weapon. The id is kept as a view, so
// the text must outlive the returned function; string literals do.
std::function<void(ActiveWeapon&)> Holds(std::string_view id) {
    return [id](ActiveWeapon& copy) {
        ASSERT_EQ(copy.activeWeaponParent->ChildCount(), id.empty() ? 0 : 1);
        EXPECT_EQ(copy.active ? copy.GetActiveWeapon()->weapon->id : "", id);
    };
}

TEST(RemoteWeapons, ACopyHoldsWhatItsOwnerHoldsAndNothingThatIsMadeUp) {
    PlayTogether(PLAYERS, [](PartyPlayer& me) {
        Peer peer(me);
        const TestPlayer& owner = peer.player;
        const auto take = [&](const char* id) {
            // Three of these in one frame let only the last be the right answer for the copies.
            owner.Hands().PickAndEquip(std::static_pointer_cast<const Weapon>(content::LoadItem(id)), 2, false);
        };
        const auto claim = [](RelayValue weapon) {
            // Writes the property that announces the weapon without touching the hands, so the
            // others get a claim with nothing behind it.
            Use<RelayClient>().SetPlayerProperties({{ActiveWeapon::EQUIPED_WEAPON, std::move(weapon)}});
        };
        const auto mimeEverything = [&] {
            NetworkView& view = *AvatarSetup::Mine()->PV;
            // The calls go to the others alone. The owner does nothing itself, so the copies are
            // told of actions that their weapon may not be able to do.
            for (const char* const call : {"RPC_Shoot", "RPC_Reload", "RPC_ThrowObject"}) view.Call(call, To::Others);
            view.Call("RPC_MeleeAttack", To::Others, 1);
            // Leaves time for whatever a call may have set going, since isIdle looks for actions
            // that never end.
            peer.RunFor(2);
        };
        const auto isIdle = [](ActiveWeapon& copy) { EXPECT_FALSE(copy.isMeleeAttacking || copy.isThrowing); };

        peer.Watch("empty-handed calls", mimeEverything, isIdle);
        peer.Watch(
            "three in a frame", [&] { take("machete"), take("r870"), take("ak47"); }, Holds("ak47"));
        // Neither a path that names no weapon nor a number in place of a text may displace the
        // weapon already shown.
        peer.Watch(
            "made up", [&] { claim(std::string("../m26")), claim(7); }, Holds("ak47"));

        const int inLeftHand = owner.Hands().leftHand->ChildCount();
        peer.Watch(
            "a reload cut short",
            [&] {
                owner.GiveItem("mm762", 30);
                owner.Press(Key::R, 0.6);
                // The r870 took the first primary slot, so this key swaps to it while the ak47 is
                // still being reloaded. The magazine must leave the copy's left hand too.
                owner.Press(Key::Digit1);
            },
            [&](ActiveWeapon& copy) {
                Holds("r870")(copy);
                EXPECT_EQ(copy.leftHand->ChildCount(), inLeftHand);
            });
        peer.Watch(
            "the knife", [&] { owner.Press(Key::Digit4); }, Holds("machete"));
        peer.Watch("calls that suit no knife", mimeEverything, isIdle);
        peer.Watch(
            "holstered", [&] { owner.Press(Key::Digit4); }, Holds(""));

        if (!peer.Is(0)) {
            peer.player.GiveWeapon("mp5");
            peer.player.LookDownSights();
        }
        me.Barrier("aiming");
        // The aiming flag belongs to the class and not to one avatar, so setting up somebody
        // else's avatar could clear it for a player who is looking down the sights.
        peer.Watch(
            "a latecomer", [] { Use<RelayClient>().Instantiate(AvatarSetup::AVATAR_PATH, arena::START + UP, {}); },
            [](ActiveWeapon&) { EXPECT_TRUE(WeaponAiming::isFirstPersonAiming); });
    });
}

TEST(RemoteWeapons, AShotIsHeardLaterAndFainterFromFarOff) {
    PlayTogether(PLAYERS, [](PartyPlayer& me) {
        struct Case {
            float metres;
            float volume;
        };
        // The index picks the distance: player 0 fires at 0 m and the others listen from 65, 110
        // and 135 m.
        const Case here = std::array{Case{0, 0.6f}, Case{65, 0.3f}, Case{110, 0.15f}, Case{135, 0.4f}}[me.Index()];
        Peer peer(me);
        // The direction has length one, so the offset from the shooter is exactly the given number
        // of metres.
        peer.player.PlaceAt(Vec3{98, 0, 2} + Normalized(Vec3{-1, 0, 1}) * here.metres, 90);
        const Asset<Weapon> rifle = peer.player.GiveWeapon("ak47").weapon;
        peer.player.RaiseWeapon();
        peer.Meet("in place");

        const SoundLog sounds(TheWorld());
        // Taken from the player's own clock just after all have met, so it is close to the moment
        // of the shot for the listeners as well.
        const double firedAt = TheWorld().Time().now;
        if (peer.Is(0)) peer.player.Press(MouseButton::Left);
        peer.Meet("fired");
        // From 130 m on another recording is played, which is why the volume rises again from 0.15
        // at 110 m to 0.4 at 135 m.
        const std::string& expected = (here.metres < 130 ? rifle->shotClose : rifle->shotFar)->name;
        const auto heard = std::ranges::find(sounds.played, expected, &PlayedSound::name);
        ASSERT_NE(heard, sounds.played.end());
        EXPECT_NEAR(heard->volume, here.volume, 0.01f);
        // Sound travels at 343 m/s: 65 m take 0.19 s and 135 m take 0.39 s, each with 0.06 s
        // added.
        EXPECT_NEAR(heard->time - firedAt, here.metres / 343 + 0.06, 0.07);
    });
}

TEST(RemoteWeapons, AGrenadeSetsOffAnotherPlayersMineForEverybody) {
    PlayTogether(PLAYERS, [](PartyPlayer& me) {
        constexpr int THROWER = 1;
        constexpr int BYSTANDER = 2;
        Peer peer(me);
        peer.player.PlaceAt(arena::START + RIGHT * (peer.Is(0) ? 0.0f : -15.0f - 3 * static_cast<float>(me.Index())));
        if (peer.Is(0)) {
            peer.player.GiveItem("landmine01", 1);
            peer.player.Press(Key::G, 0.4);
            peer.RunFor(2);
            peer.player.PlaceAt(arena::START + RIGHT * 20.0f);
        }
        peer.Meet("laid");
        const Vec3 mine = Horizontal(Find<Landmine>()->GetObject().Position());

        // Beyond the grenade's range, and at the edge of the mine's.
        if (peer.Is(BYSTANDER)) peer.player.PlaceAt(mine + FORWARD * 8.0f);
        // The grenade lies 6 m on one side of the mine and the bystander stands 8 m on the other,
        // 14 m from the grenade. Health lost there comes from the mine, so it shows that the one
        // set off the other.
        if (peer.Is(THROWER))
            Use<RelayClient>()
                .Instantiate(ObjectLauncher::THROWABLE_PREFABS + std::string("m26"), mine + Vec3{0, 0.1f, -6}, {})
                ->Get<Grenade>()
                ->Init(0);
        peer.RunFor(3.5);
        peer.Meet("exploded");
        EXPECT_FALSE(Find<Grenade>());
        EXPECT_FALSE(Find<Landmine>());
        // Holds in both directions: the bystander must be hurt, and the other three must not be.
        EXPECT_EQ(Health() < 100, peer.Is(BYSTANDER));
    });
}

} // namespace
} // namespace kelmar

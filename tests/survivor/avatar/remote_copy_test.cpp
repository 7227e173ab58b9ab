/*
 * Checks what the peers of a relay party see of each other: an avatar's copy against its owner,
 * wounds and deaths, and where players arrive. PlayTogether gives the same function to every
 * member, and the tests branch on Is(ANN) or Is(BOB) to give each a part. Named barriers keep the
 * members in step, so all that stay in the party must reach the same barriers in the same order.
 * Expectations outside a branch hold on each peer, often with a different value for each.
 */
#include <gtest/gtest.h>

#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/relay/relay_client.h"
#include "support/arena.h"
#include "support/party_member.h"
#include "support/sound_log.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/avatar/player_respawn.h"
#include "survivor/avatar/player_sync.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/ragdoll/ragdoll.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr int PLAYERS = 4;
// These are places in the party, which tests compare through Is and pass to AvatarOf and NameOf.
constexpr int ANN = 0;
constexpr int BOB = 1;

/// On an expedition in the arena.
class Peer : public PartyMember {
public:
    explicit Peer(PartyPlayer& member) : PartyMember(member, Maps::Arena) { SetOffOnExpedition(); }

    /// Ann acts, the news arrives, and Bob looks at her copy.
    void Watch(const Action& act, const std::function<void(AvatarSetup& copy)>& check) {
        if (Is(ANN)) act();
        Meet(fmt::format("act {}", ++acts));
        if (Is(BOB)) check(*AvatarOf(ANN));
        party.Barrier(fmt::format("act {}, seen", acts));
    }

private:
    int acts = 0;
};

/// One of two friends who set off for a horde game in the arena. Ann leads.
class Partner : public PartyMember {
public:
    explicit Partner(PartyPlayer& member) : PartyMember(member, Maps::Arena) {
        Arrive();
        FormGroups(2);
        // Only the leader starts the game; the other member is brought along through the group.
        if (Is(ANN)) Start(GameMode::Mode::Horde);
    }
};

Vec3 HeadOf(const AvatarSetup& avatar) {
    return avatar.myCharacter->Get<RagdollSetup>()->head->Position();
}

TEST(RemoteCopy, WalksAimsShootsReloadsAndLiesDownWithItsOwner) {
    PlayTogether(PLAYERS, [](PartyPlayer& me) {
        Peer peer(me);
        const TestPlayer& ann = peer.player;
        const SoundLog sounds(TheWorld());
        // The parts that make an avatar the local player, its camera and MyPlayer, must be absent
        // from a copy.
        if (peer.Is(BOB)) {
            const AvatarSetup& copy = *Peer::AvatarOf(ANN);
            EXPECT_FALSE(copy.GetObject().Get<CameraController>());
            EXPECT_FALSE(copy.GetObject().Get<MyPlayer>());
            EXPECT_FALSE(copy.playerNameTagObj) << "a stranger";
        }

        // The key stays down past the end of this act, so Bob sees her copy while it is still
        // walking. The next act releases it.
        peer.Watch([&] { ann.Hold(Key::W); },
                   [](AvatarSetup& copy) {
                       EXPECT_GT(copy.GetObject().Position().z, arena::START.z + 0.5f);
                       EXPECT_GT(copy.PlayerAnimator->animator->GetFloat(PlayerAnimator::POS_Y), 0.6f);
                   });
        peer.Watch(
            [&] {
                ann.Release(Key::W);
                ann.GiveWeapon("ak47", 3);
                ann.GiveItem("mm762", 30);
                ann.RaiseWeapon();
                // Aiming 30 up over 50 forward from her feet is a slope of about 31 degrees, which
                // lies inside the 32 plus or minus 5 that Bob's copy of the rifle must show.
                ann.AimAt(ann.Feet() + Vec3{0, 30, 50});
                ann.Press(MouseButton::Left, 0.5);
            },
            [&](AvatarSetup& copy) {
                const WeaponShooting& rifle = *copy.ActiveWeapon->GetActiveWeapon();
                // The same 3 that was given with the rifle: the trigger is held for half a second,
                // and Bob has to hear each shot once.
                EXPECT_EQ(sounds.Count(rifle.weapon->shotClose->name), 3);
                EXPECT_EQ(copy.WeaponAiming->aimLayer->Weight(), 1);
                EXPECT_NEAR(Angle(rifle.GetObject().Forward(), FORWARD), 32, 5);
            });
        // Looked at straight after the key press, while the reload is still playing on the copy.
        peer.Watch(
            [&] { ann.Press(Key::R); },
            [](AvatarSetup& copy) { EXPECT_EQ(copy.ActiveWeapon->rigControllerAnim->CurrentState(), "reload_ak47"); });

        // It is hit where its owner sees itself.
        for (const int pose : {PlayerAnimator::POSE_CROUCH, PlayerAnimator::POSE_PRONE, PlayerAnimator::POSE_UP}) {
            // The pose is part of the key, so Bob waits for the height of this pose and can't pick
            // up an earlier one.
            const std::string key = fmt::format("head in pose {}", pose);
            peer.Watch(
                [&] {
                    ann.TakeStance(pose);
                    // The pose needs time to settle before the head is measured, or the shared
                    // height would belong to the transition.
                    peer.RunFor(1);
                    me.Share(key, Json(HeadOf(*AvatarSetup::Mine()).y));
                },
                [&](AvatarSetup& copy) { EXPECT_NEAR(HeadOf(copy).y, *me.Await(key).AsNumber(), 0.03) << key; });
        }

        peer.Watch(
            [&] {
                // 20 frames of 40 pixels make 800 pixels to the left, at a tenth of a degree each
                // the 80 degrees Bob expects. Spread over frames, the turn lasts long enough for
                // the turning step to show in PosX.
                for (int frame = 0; frame < 20; ++frame) {
                    ann.MoveMouse({-40, 0});
                    peer.RunFrames(1);
                }
                EXPECT_EQ(AvatarSetup::Mine()->PlayerSync->PosX, -0.5f) << "the step of a turn on the spot";
            },
            [](AvatarSetup& copy) { EXPECT_NEAR(HeadingTo({}, copy.GetObject().Forward()), -80, 2); });
    });
}

// Bob's wounds arrive through Ann's copy of him, but his own peer decides what they do. The test
// first sends some that must be ignored and one that counts, then a fatal shot, and last lets Ann
// die by her own blast.
TEST(RemoteCopy, PassesItsWoundsToItsOwnerWhoseDeathIsCreditedToTheShooter) {
    PlayTogether(PLAYERS, [](PartyPlayer& me) {
        Peer peer(me);
        const TestPlayer& player = peer.player;
        if (peer.Is(ANN)) {
            // Nobody but its owner can lay an avatar out, and no wound heals or is another player's doing.
            NetworkView& bob = *Peer::AvatarOf(BOB)->PV;
            bob.Call("RPC_UseRagdoll", To::Others, 1.0f, FORWARD, false);
            bob.Call("RPC_TakeDamage", To::Others, 500.0f, FORWARD, false, 2, false);
            bob.Call("RPC_TakeDamage", To::Others, -50.0f, FORWARD, false, 1, false);
            Peer::AvatarOf(BOB)->GetObject().Get<PlayerController>()->TakeDamage(10, FORWARD, false, false, false);
        }
        peer.RunFor(0.5);
        // Only the 10 from the last call counts: 100 - 10 leaves Bob 90. The ragdoll call, the 500
        // and the -50 change nothing, and nobody else is touched.
        EXPECT_EQ(player.Controller().PlayerStats->currentHealth, peer.Is(BOB) ? 90 : 100);
        me.Barrier("wounded");

        if (peer.Is(ANN)) {
            player.GiveWeapon("ak47");
            player.RaiseWeapon();
            // Aims a little above the head bone's origin, so that the bullet goes through the head
            // and not the neck.
            player.AimAt(HeadOf(*Peer::AvatarOf(BOB)) + UP * 0.08f);
            player.Press(MouseButton::Left);
            peer.RunFor(0.5);
        }
        me.Barrier("shot");
        EXPECT_EQ(MyPlayer::isDead, peer.Is(BOB));
        // The dead avatar no longer carries the player tag, which leaves 3 of the 4 on every peer,
        // with a ragdoll in its place.
        EXPECT_EQ(FindAllByTag(Tags::PLAYER).size(), PLAYERS - 1U);
        EXPECT_TRUE(FindByName(Tags::PLAYER_RAGDOLL));
        EXPECT_EQ(GameManager::newPlayerStatistics.playersKilled, peer.Is(ANN) ? 1 : 0);
        EXPECT_EQ(player.ui.Reads(Peer::NameOf(ANN)), peer.Is(BOB));
        // Without this barrier Ann could die while a slower peer is still counting the players
        // above.
        me.Barrier("watched");

        // Caught in her own blast, Ann is nobody's kill, not even her own.
        if (peer.Is(ANN)) player.Controller().TakeDamage(500, FORWARD, false, true, true);
        peer.RunFor(0.5);
        EXPECT_EQ(MyPlayer::isDead, peer.Is(ANN) || peer.Is(BOB));
        // Still 1 for Ann: her own death must not add to the kill for Bob.
        EXPECT_EQ(GameManager::newPlayerStatistics.playersKilled, peer.Is(ANN) ? 1 : 0);
        me.Barrier("done");
    });
}

TEST(RelayPlayer, AGroupMemberArrivesBesideItsLeader) {
    PlayTogether(2, [](PartyPlayer& me) {
        Partner partner(me);
        ASSERT_TRUE(partner.AwaitGame("Scene_Horde_01"));
        // Ann stands on the start itself and Bob one unit to the left of it.
        EXPECT_LT(Distance(partner.player.Feet(), arena::START - RIGHT * (partner.Is(BOB) ? 1.0f : 0.0f)), 0.05f);
        me.Barrier("done");
    });
}

TEST(RelayPlayer, AGroupMemberWhoseLeaderHasLeftTakesItsOwnPoint) {
    PlayTogether(2, [](PartyPlayer& me) {
        Partner partner(me);
        // Ann must not leave before the game has become a multiplayer one, otherwise Bob would
        // have no zone to be called to.
        ASSERT_TRUE(partner.RunUntil([] { return GlobalSettings::isMultiplayer; }, 60));
        if (partner.Is(ANN)) {
            // Her call to load the zone still goes out.
            Use<RelayClient>().Disconnect();
            return;
        }
        // Bob goes on alone from here. No barrier follows, as Ann has already returned and would
        // never reach it.
        ASSERT_TRUE(partner.AwaitGame("Scene_Horde_01"));
        EXPECT_TRUE(BackendManager::instance->inOtherGroup());
    });
}

TEST(PlayerRespawn, GivesEachPlaceInTheRoomItsOwnListAndLeavesTheRoomOnComingHome) {
    PlayTogether(PLAYERS, [](PartyPlayer& me) {
        Peer peer(me);
        const PlayerRespawn& respawn = *Find<PlayerRespawn>();
        // Places are 3 apart to the right of the start: index 0 at the start, 1 at 3, 2 at 6 and 3
        // at 9.
        EXPECT_LT(Distance(peer.player.Feet(), arena::START + RIGHT * (3.0f * static_cast<float>(me.Index()))), 0.05f);
        // An index beyond the lists falls back to the first point of the last list.
        EXPECT_EQ(respawn.GetRespawnPoint(99), respawn.teamRespawns.back().front());

        // Nobody goes home until all have checked their place.
        me.Barrier("placed");
        Find<SceneLoader>()->LoadShelter();
        ASSERT_TRUE(peer.RunUntilScene("Scene_Shelter"));
        EXPECT_FALSE(Use<RelayClient>().IsConnected());
        EXPECT_TRUE(peer.player.WaitUntilInControl());
    });
}

} // namespace
} // namespace kelmar

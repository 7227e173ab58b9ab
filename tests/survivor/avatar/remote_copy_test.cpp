#include <gtest/gtest.h>

#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/relay_lobby.h"
#include "online/lobby/relay_room.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/relay/relay_client.h"
#include "support/arena.h"
#include "support/party_game.h"
#include "support/sound_log.h"
#include "support/test_player.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/avatar/player_respawn.h"
#include "survivor/avatar/relay_player.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/ragdoll/ragdoll.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr int EXPEDITION_SCENE = 2;

/// One of two players in the arena, in a room that they have made without the lobby. Ann is the master.
class Peer : public PartyGame {
public:
    explicit Peer(PartyPlayer& me) : PartyGame(me), isAnn(me.Index() == 0) {
        player.EnterShelter(isAnn ? "Annie" : "Bobby");
        arena::Install(TheWorld().Scenes());
        if (RelayRoom::room) RelayRoom::room->DestroyComponent();
        if (RelayLobby::lobby) RelayLobby::lobby->DestroyComponent();
        RunFrames(1);

        relay.nickname = BackendManager::instance->PlayerData.nickname;
        relay.synchronizeScenes = true;
        RelayLobby::ConnectToMasterServer("eu");
        InTurn([&] {
            isAnn ? relay.CreateRoom("Arena", {}) : relay.JoinRoom("Arena");
            EXPECT_TRUE(RunUntil([&] { return relay.InRoom(); }, 5));
        });
        GlobalSettings::isShelter = false;
        GlobalSettings::isMultiplayer = true;
        relay.LoadScene(EXPEDITION_SCENE);
        EXPECT_TRUE(RunUntilScene("Scene_Encounter_01"));
        party.Barrier("loaded");
    }

    void StartPlaying() {
        Instantiate(RelayPlayer::TEMPLATE_PATH);
        EXPECT_TRUE(player.WaitUntilInControl());
        party.Barrier("playing");
    }

    /// Ann acts, the news arrives, and Bob looks at her copy.
    void Watch(const Action& act, const std::function<void(AvatarSetup& copy)>& check) {
        InTurn([&] {
            if (!isAnn) return check(*Other());
            act();
            RunFor(0.6);
        });
    }

    Ref<AvatarSetup> Other() const {
        const Ref<Object> avatar = FindAvatarOf(isAnn ? 2 : 1);
        return avatar ? avatar->Get<AvatarSetup>() : nullptr;
    }

    void JoinAnnsGroup() const {
        BackendManager::instance->currentGroupId = "group";
        BackendManager::instance->GroupNameById["group"] = "Annie-eu-1";
    }

    const bool isAnn;
    TestPlayer player{*this};
    RelayClient& relay = Use<RelayClient>();

private:
    void InTurn(const Action& step) {
        for (const bool annsTurn : {true, false}) {
            if (isAnn == annsTurn) step();
            party.Barrier(fmt::format("turn {}", ++turns));
        }
    }

    int turns = 0;
};

Vec3 HeadOf(const AvatarSetup& avatar) { return avatar.myCharacter->Get<RagdollSetup>()->head->Position(); }

TEST(RemoteCopy, WalksAimsShootsReloadsAndLiesDownWithItsOwner) {
    PlayTogether(2, [](PartyPlayer& me) {
        Peer peer(me);
        peer.StartPlaying();
        const TestPlayer& ann = peer.player;
        const SoundLog sounds(TheWorld());
        EXPECT_FALSE(peer.Other()->GetObject().Get<CameraController>());
        EXPECT_FALSE(peer.Other()->GetObject().Get<MyPlayer>());
        EXPECT_FALSE(peer.Other()->playerNameTagObj) << "a stranger";
        EXPECT_EQ(peer.Other()->cosmetics, AvatarSetup::Mine()->cosmetics);

        peer.Watch([&] { ann.Hold(Key::W); }, [](AvatarSetup& copy) {
            EXPECT_GT(copy.GetObject().Position().z, arena::START.z + 0.5f);
            EXPECT_GT(copy.PlayerAnimator->animator->GetFloat(PlayerAnimator::POS_Y), 0.6f);
        });
        peer.Watch(
            [&] {
                ann.Release(Key::W);
                ann.GiveWeapon("ak47", 3);
                ann.GiveItem("mm762", 30);
                ann.RaiseWeapon();
                ann.AimAt(ann.Feet() + Vec3{0, 30, 50});
                ann.Press(MouseButton::Left, 0.5);
            },
            [&](AvatarSetup& copy) {
                const WeaponShooting& rifle = *copy.ActiveWeapon->GetActiveWeapon();
                EXPECT_EQ(sounds.Count(rifle.weapon->shotClose->name), 3);
                EXPECT_EQ(copy.WeaponAiming->aimLayer->Weight(), 1);
                EXPECT_NEAR(Angle(rifle.GetObject().Forward(), FORWARD), 32, 5);
            });
        peer.Watch([&] { ann.Press(Key::R); }, [](AvatarSetup& copy) {
            EXPECT_EQ(copy.ActiveWeapon->rigControllerAnim->CurrentState(), "reload_ak47");
        });

        // It is hit where its owner sees itself.
        for (const int pose : {PlayerAnimator::POSE_CROUCH, PlayerAnimator::POSE_PRONE, PlayerAnimator::POSE_UP}) {
            const std::string key = fmt::format("head in pose {}", pose);
            peer.Watch(
                [&] {
                    ann.TakeStance(pose);
                    peer.RunFor(1);
                    me.Share(key, Json(HeadOf(*AvatarSetup::Mine()).y));
                },
                [&](AvatarSetup& copy) { EXPECT_NEAR(HeadOf(copy).y, *me.Await(key).AsNumber(), 0.03) << key; });
        }
    });
}

TEST(RemoteCopy, PassesItsWoundsToItsOwnerWhoseDeathIsCreditedToTheShooter) {
    PlayTogether(2, [](PartyPlayer& me) {
        Peer peer(me);
        peer.StartPlaying();
        const TestPlayer& player = peer.player;
        if (peer.isAnn) {
            // Nobody but its owner can lay an avatar out, and no wound heals or is another player's doing.
            NetworkView& bob = *peer.Other()->PV;
            bob.Call("RPC_UseRagdoll", To::Others, 1.0f, FORWARD, false);
            bob.Call("RPC_TakeDamage", To::Others, 500.0f, FORWARD, false, 2, false);
            bob.Call("RPC_TakeDamage", To::Others, -50.0f, FORWARD, false, 1, false);
            peer.Other()->GetObject().Get<PlayerController>()->TakeDamage(10, FORWARD, false, false, false);
        }
        peer.RunFor(0.5);
        EXPECT_EQ(player.Controller().PlayerStats->currentHealth, peer.isAnn ? 100 : 90);
        me.Barrier("wounded");

        if (peer.isAnn) {
            player.GiveWeapon("ak47");
            player.RaiseWeapon();
            player.AimAt(HeadOf(*peer.Other()) + UP * 0.08f);
            player.Press(MouseButton::Left);
            peer.RunFor(0.5);
        }
        me.Barrier("shot");
        EXPECT_EQ(MyPlayer::isDead, !peer.isAnn);
        EXPECT_EQ(FindAllByTag(Tags::PLAYER).size(), 1U);
        EXPECT_TRUE(FindByName(Tags::PLAYER_RAGDOLL));
        EXPECT_EQ(GameManager::newPlayerStatistics.playersKilled, peer.isAnn ? 1 : 0);
        EXPECT_EQ(player.ui.Reads("Annie"), !peer.isAnn);
        me.Barrier("done");
    });
}

TEST(RelayPlayer, AGroupMemberWaitsForItsLeaderAndArrivesBesideThem) {
    PlayTogether(2, [](PartyPlayer& me) {
        Peer peer(me);
        if (peer.isAnn)
            peer.RunFor(1);
        else
            peer.JoinAnnsGroup();
        peer.StartPlaying();
        EXPECT_LT(Distance(peer.player.Feet(), arena::START - RIGHT * (peer.isAnn ? 0.0f : 1.0f)), 0.05f);
        me.Barrier("done");
    });
}

TEST(RelayPlayer, AGroupMemberWhoseLeaderHasLeftTakesItsOwnPoint) {
    PlayTogether(2, [](PartyPlayer& me) {
        Peer peer(me);
        if (peer.isAnn) return peer.RunFor(1);
        peer.JoinAnnsGroup();
        Instantiate(RelayPlayer::TEMPLATE_PATH);
        peer.RunFor(0.5);
        EXPECT_FALSE(AvatarSetup::Mine());
        EXPECT_TRUE(peer.player.WaitUntilInControl());
    });
}

TEST(PlayerRespawn, GivesEachPlaceInTheRoomItsOwnListAndLeavesTheRoomOnComingHome) {
    PlayTogether(2, [](PartyPlayer& me) {
        Peer peer(me);
        peer.StartPlaying();
        const PlayerRespawn& respawn = *Find<PlayerRespawn>();
        EXPECT_LT(Distance(peer.player.Feet(), arena::START + RIGHT * (peer.isAnn ? 0.0f : 3.0f)), 0.05f);
        EXPECT_EQ(respawn.GetRespawnPoint(99), respawn.teamRespawns.back().front());

        Find<SceneLoader>()->LoadShelter();
        ASSERT_TRUE(peer.RunUntilScene("Scene_Shelter"));
        EXPECT_FALSE(peer.relay.IsConnected());
        EXPECT_TRUE(peer.player.WaitUntilInControl());
    });
}

} // namespace
} // namespace kelmar

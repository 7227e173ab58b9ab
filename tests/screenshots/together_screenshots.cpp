/*
 * Plays one horde game with three party members, who all run the same lambda and branch on their
 * index. Member 0 starts the game and takes the pictures, while the other two place themselves in
 * front of its avatar.
 */
#include <gtest/gtest.h>

#include "support/party_member.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"

namespace kelmar {
namespace {

TEST(TogetherPictures, FriendsSquadAndSpectator) {
    PlayTogether(3, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Real, member.Index() == 0);
        me.Arrive();
        me.FormGroups(3);
        if (me.Is(0)) {
            me.ui.Press("FriendsButton");
            me.SaveScreenshot("friends");
            me.ui.Press("CloseButton");
            me.Start(GameMode::Mode::Horde);
        }
        ASSERT_TRUE(me.AwaitGame("Scene_Horde_01"));
        me.player.GiveWeapon(std::array{"m416", "ak47", "r870"}[me.Index()]);
        if (!me.Is(0)) {
            const Object& leader = PartyMember::AvatarOf(0)->GetObject();
            // The offsets are in the leader's own frame: member 1 goes 2 to the left and 4.5
            // ahead, member 2 goes 2.6 to the right and 6 ahead. Their headings differ from the
            // leader's by 130 and -52 degrees.
            const Vec3 ahead = leader.WorldPlacement().Point(me.Is(1) ? Vec3{-2, 0, 4.5f} : Vec3{2.6f, 0, 6});
            me.player.PlaceAt(Use<Navigation>().NearestPoint(ahead, 4).value(),
                              EulerAngles(leader.Rotation()).y + 130 * (me.Is(1) ? 1.0f : -0.4f));
        }
        me.RunFor(3);
        me.Meet("in place");
        if (me.Is(0)) {
            me.SaveScreenshot("squad");
            KillLocalPlayer();
            me.RunFor(8);
            me.SaveScreenshot("spectator");
        }
        member.Barrier("over");
    });
}

} // namespace
} // namespace kelmar

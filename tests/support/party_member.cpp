#include "support/party_member.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friend_slot_ui.h"
#include "online/lobby/relay_room.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "support/arena.h"
#include "survivor/avatar/avatar_setup.h"

namespace kelmar {
namespace {

/// The friends panel polls every 20 s.
constexpr double POLL_PATIENCE = 45;
constexpr double THROTTLE_SECONDS = 5.1;

Ref<FriendSlotUI> RowOf(const std::string& nickname, FriendSlotUI::Type type) {
    for (const Ref<FriendSlotUI>& row : FindAll<FriendSlotUI>())
        if (row->type == type && row->inviteButton && row->friendNameText->ShownText() == nickname) return row;
    return {};
}

} // namespace

std::string PartyMember::NameOf(int index) {
    // One has a dash, which also parts a group's name, and one looks like markup.
    constexpr const char* NAMES[] = {"Big-Wolf", "Magpie", "<b>Ash</b>", "Nadia", "Ёжик", "Rook"};
    return NAMES[index];
}

Ref<AvatarSetup> PartyMember::AvatarOf(int index) {
    for (const Ref<AvatarSetup>& avatar : FindAll<AvatarSetup>())
        if (RelayRoom::GetPlayerNickname(avatar->PV->OwnerActor()) == NameOf(index)) return avatar;
    return {};
}

PartyMember::PartyMember(PartyPlayer& member, Maps maps, bool draws) : PartyGame(member, draws) {
    if (maps == Maps::Arena) arena::Install(TheWorld().Scenes());
}

void PartyMember::Arrive() {
    player.EnterShelter(NameOf(Index()));
    party.Barrier("in the shelter");
}

void PartyMember::FormGroups(int size) {
    const int leader = Index() / size * size;
    player.Press(Key::Escape);
    ui.Press("FriendsButton");
    if (Is(leader))
        Invite(leader, size);
    else
        AcceptFriendshipAndInvitation(leader);
    if (ui.IsShown("FriendsPanel")) ui.Press("CloseButton");
    EXPECT_TRUE(RunUntil([size] { return FriendsManager::GetSquadSize() == size; }, POLL_PATIENCE));
    party.Barrier("grouped");
}

void PartyMember::Invite(int first, int size) {
    for (int other = first + 1; other < first + size; ++other) {
        ui.Type("FriendNameField", NameOf(other));
        ui.Press("AddFriendButton");
        EXPECT_TRUE(
            RunUntil([&] { return ui.Reads(Languages::Language->FriendRequestSentTo + " " + NameOf(other)); }, 2));
        RunFor(THROTTLE_SECONDS);
    }
    for (int other = first + 1; other < first + size; ++other) {
        const auto row = [other] { return RowOf(NameOf(other), FriendSlotUI::Type::FriendList); };
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(row()); }, POLL_PATIENCE));
        ui.Press(row()->inviteButton->GetObject());
        RunFor(THROTTLE_SECONDS);
    }
}

void PartyMember::AcceptFriendshipAndInvitation(int leader) {
    const auto request = [leader] { return RowOf(NameOf(leader), FriendSlotUI::Type::FriendRequest); };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(request()); }, POLL_PATIENCE));
    ui.Press(request()->inviteButton->GetObject());
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("InvitationDialog"); }, 2 * POLL_PATIENCE));
    EXPECT_TRUE(ui.Reads(NameOf(leader)));
    ui.Press(Languages::Language->Confirm);
}

void PartyMember::Start(GameMode::Mode mode) {
    player.Press(Key::Escape);
    ui.Press("ShelterButton");
    RunFor(0.5);
    if (GlobalSettings::instance->GameMode->mode != mode)
        ui.Press(mode == GameMode::Mode::Horde ? "NextModeButton" : "PreviousModeButton");
    ui.Press("StartButton");
    // Empty-handed, the player is asked once more.
    if (ui.IsShown("ButtonDialog")) ui.Press(Languages::Language->Start);
}

void PartyMember::SearchInTurn(int leadersOfEvery) {
    // Two who search in the same moment each find no room, and each open one.
    constexpr double SECONDS_APART = 1.5;
    party.Barrier("searching");
    if (Index() % leadersOfEvery != 0) return;
    RunFor(SECONDS_APART * Index());
    Start(GameMode::Mode::Expedition);
}

bool PartyMember::AwaitGame(std::string_view scene) {
    return RunUntilScene(scene, 60) && player.WaitUntilInControl();
}

void PartyMember::Meet(const std::string& place) {
    party.Barrier(place);
    RunFor(1);
    party.Barrier(place + ", settled");
}

void PartyMember::ExpectAgreement(const std::string& subject, const Json& value) {
    for (const Json& other : party.Gather(subject, value))
        if (!other.IsNull()) {
            EXPECT_EQ(other.Text(), value.Text()) << subject;
        }
}

} // namespace kelmar

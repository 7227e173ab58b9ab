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

/// A poll's answers rebuild the rows one after the other, a frame or two apart, and a tap whose finger goes down on
/// one row and up on its successor presses nothing. So a row is pressed once it has stood for a few frames.
Ref<FriendSlotUI> SettledRow(PartyMember& me, const std::string& nickname, FriendSlotUI::Type type) {
    constexpr int QUIET_FRAMES = 5;
    Ref<FriendSlotUI> seen;
    int quiet = 0;
    const bool settled = me.RunUntil(
        [&] {
            const Ref<FriendSlotUI> now = RowOf(nickname, type);
            quiet = now && now == seen ? quiet + 1 : 0;
            seen = now;
            return quiet >= QUIET_FRAMES;
        },
        POLL_PATIENCE);
    EXPECT_TRUE(settled) << "no row of " << nickname;
    return settled ? seen : Ref<FriendSlotUI>();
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
    // A member counts only its friends in the group, so every two of a run become friends. The leader's request is
    // accepted last, so that no invitation comes while a request is still open.
    for (int other = Index() + 1; other < leader + size; ++other) AskFriendship(other);
    for (int other = Index() - 1; other >= leader; --other) AcceptFriendship(other);
    if (Is(leader))
        Invite(leader, size);
    else
        AcceptInvitation(leader);
    if (ui.IsShown("FriendsPanel")) ui.Press("CloseButton");
    EXPECT_TRUE(RunUntil([size] { return FriendsManager::GetSquadSize() == size; }, POLL_PATIENCE));
    party.Barrier("grouped");
}

void PartyMember::AskFriendship(int other) {
    ui.Type("FriendNameField", NameOf(other));
    ui.Press("AddFriendButton");
    EXPECT_TRUE(RunUntil([&] { return ui.Reads(Languages::Language->FriendRequestSentTo + " " + NameOf(other)); }, 2));
    RunFor(THROTTLE_SECONDS);
}

void PartyMember::AcceptFriendship(int other) {
    const Ref<FriendSlotUI> request = SettledRow(*this, NameOf(other), FriendSlotUI::Type::FriendRequest);
    if (request) ui.Press(request->inviteButton->GetObject());
}

void PartyMember::Invite(int first, int size) {
    for (int other = first + 1; other < first + size; ++other) {
        const Ref<FriendSlotUI> row = SettledRow(*this, NameOf(other), FriendSlotUI::Type::FriendList);
        if (!row) return;
        ui.Press(row->inviteButton->GetObject());
        RunFor(THROTTLE_SECONDS);
    }
}

void PartyMember::AcceptInvitation(int leader) {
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

void PartyMember::SetOffOnExpedition() {
    Arrive();
    SearchInTurn();
    ASSERT_TRUE(AwaitGame("Scene_Encounter_01"));
    Meet("on the expedition");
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

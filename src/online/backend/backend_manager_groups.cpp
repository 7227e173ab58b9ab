/*
 * Keeps the player's group in step with the backend. `currentGroupId` is set by creating a group
 * or accepting an invitation, and `ListGroups` then checks it against the memberships that the
 * backend reports, loads the members and compares the leader's relay version and region with the
 * player's own. Those two are read from the group's name, which `MyGroupName` builds and
 * `GetGroupData` takes apart, so both must agree on its form. `isMyGroup` decides whether leaving
 * means deleting the group or only removing oneself.
 */
#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/settings/global_settings.h"
#include "common/widgets/colors.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"
#include "platform/backend/backend.h"
#include "platform/core/build_settings.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "platform/text/rich_text.h"

namespace kelmar {
namespace {

// Has to stay a single character: names are joined with the whole text but split at its first
// character.
constexpr char NAME_SEPARATOR[] = "-";
constexpr float CREATION_THROTTLE_SECONDS = 2.5f;

const std::string& SelectedRegion() {
    return GlobalSettings::instance->Multiplayer->selectedRegion;
}

// `player` must come from the friend list or a like source, as its `displayName` is what gets
// shown in bold.
std::string About(const FriendRecord& player, const std::string& text) {
    return "<b>" + Literal(player.displayName) + "</b> " + text;
}

void ShowNoGroup() {
    if (FriendsManager::instance) FriendsManager::instance->OnGroupState(false);
}

void ShowGroupLeft() {
    if (FriendsManager::instance) FriendsManager::instance->OnExitGroup();
}

} // namespace

std::string BackendManager::MyGroupName() {
    return Join({instance->PlayerData.nickname, SelectedRegion(), Use<BuildSettings>().relayVersion}, NAME_SEPARATOR);
}

FriendsManager::GroupData BackendManager::GetGroupData(std::string_view groupDataStr) {
    // Pieces are taken from the back. "Ana-Lu-eu-12" gives version "12", then region "eu", and the
    // remaining "Ana" and "Lu" are joined again to "Ana-Lu". This works only while neither the
    // region nor the version holds a "-".
    std::vector<std::string> parts = Split(groupDataStr, NAME_SEPARATOR[0]);
    const auto takeLast = [&parts] {
        std::string last = std::move(parts.back());
        parts.pop_back();
        return last;
    };
    FriendsManager::GroupData data;
    // The version is taken only when two more pieces remain for the leader and the region.
    // "Wolf-eu" therefore gives version "0" and region "eu", and "Wolf" alone is just a leader.
    data.relayVersionNumber = parts.size() > 2 ? takeLast() : "0";
    if (parts.size() > 1) data.region = takeLast();
    data.leaderName = Join(parts, NAME_SEPARATOR);
    return data;
}

// Answers from the last listing, plus the groups created or joined since.
bool BackendManager::amIMemberOfGroup(std::string_view groupId) const {
    return std::ranges::find(groupIds, groupId) != groupIds.end();
}

std::string BackendManager::CurrentLeaderName() const {
    // An empty `currentGroupId` has no entry in the map, so being in no group needs no check of
    // its own.
    const auto group = GroupNameById.find(currentGroupId);
    return group == GroupNameById.end() ? "" : GetGroupData(group->second).leaderName;
}

void BackendManager::ListGroups(const std::string& entityId, bool deleteGroups) {
    // Both uses send the same request and differ only in what is done with the answer.
    const auto handler = deleteGroups ? &BackendManager::OnDeleteGroups : &BackendManager::OnListGroups;
    Use<Backend>().ListMemberships(EntityKeyMaker(entityId), WhileAlive(this, handler), OnErrorShared);
}

void BackendManager::OnListGroups(const std::vector<GroupRecord>& groups) {
    // The ids are rebuilt from nothing, so a group that the player is no longer in drops out.
    // Names are only added or replaced; an old one does no harm, because membership is judged by
    // `groupIds`.
    groupIds.clear();
    for (const GroupRecord& group : groups) {
        groupIds.push_back(group.groupId);
        GroupNameById[group.groupId] = group.name;
    }
    // Needs the new `groupIds`, so it comes after the loop. If the current group is no longer
    // listed, this call empties `currentGroupId`, and the next one finds no name for it and does
    // nothing.
    GetGroupMembers(currentGroupId);
    SetGroupDataConnection(currentGroupId);
}

void BackendManager::OnDeleteGroups(const std::vector<GroupRecord>& groups) {
    for (const GroupRecord& group : groups) {
        // The player's own group is known by its name here, not by `myGroupId`. Without a
        // `FriendsManager` there is no name to compare, and every group is left rather than
        // deleted.
        if (FriendsManager::instance && group.name == FriendsManager::instance->myLastGroupName)
            DeleteGroup(group.groupId);
        else
            OnKickMemberMyself(group.groupId, PlayerData.playerTitleId);
    }
    // The next poll would find the same, but until then a former member could not start a game.
    currentGroupId.clear();
}

void BackendManager::GetGroupMembers(const std::string& groupId) {
    if (amIMemberOfGroup(groupId)) {
        Use<Backend>().ListGroupMembers(EntityKeyMaker(groupId),
                                        WhileAlive(this, &BackendManager::OnGroupMembersReceived), OnErrorShared);
        return;
    }
    // Reached when the current group has ended or the player was removed from it, and also when
    // there was none.
    currentGroupId.clear();
    ShowNoGroup();
}

void BackendManager::OnGroupMembersReceived(const std::vector<GroupRole>& roles) {
    std::vector<FriendRecord> others;
    for (const GroupRole& role : roles) {
        for (const PlayerEntity& member : role.members) {
            // The leader is listed first, and is a friend of every member.
            if (others.empty() && FriendsManager::instance)
                FriendsManager::instance->currentLeaderTitleAccountId = member.key.id;
            if (const FriendRecord* known = GetFriend(member.BackendId())) others.push_back(*known);
            // The limit counts the player too. If it were 4, three others would fit; a fourth
            // makes `others` reach 4, and that member is removed if the group is the player's own.
            // The list isn't announced then.
            if (std::ssize(others) < FriendsManager::maxGroupMembers) continue;
            if (isMyGroup()) RemoveMember(currentGroupId, member.key);
            return;
        }
    }
    // A player alone in their own group still has one, while another's group without a known
    // member is shown as none. The event is raised with an empty list as well, so that listeners
    // can clear theirs.
    if (others.empty() && !isMyGroup()) ShowNoGroup();
    OnFriendGroupChanges.Raise(others);
}

void BackendManager::SetGroupDataConnection(const std::string& groupId) {
    // The name of a group just joined is not known before the next listing, so there is nothing to
    // compare yet.
    if (!GroupNameById.contains(groupId)) return;
    const FriendsManager::GroupData group = GetGroupData(GroupNameById.at(groupId));
    // The version is compared first, since changing the region can't help when it differs. For
    // "Wolf-eu-12", a player on version "12" in region "us" is reconnected to "eu"; one on version
    // "13" gets the warning and stays in their region.
    if (group.relayVersionNumber != Use<BuildSettings>().relayVersion) {
        ShowGroupLeft();
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->FriendsDifferentVersionWarning);
    } else if (group.region != SelectedRegion()) {
        RelayLobby::ReconnectToRegion(group.region);
    }
}

void BackendManager::CreateGroup(const std::string& groupName) {
    if (!allowRequest) return;
    Use<Backend>().CreateGroup(groupName, WhileAlive(this, &BackendManager::OnCreateGroup), OnErrorShared);
    // Closes `allowRequest` after the request is sent, so a second press within 2.5 seconds is
    // dropped.
    AllowRequestCoroutine(CREATION_THROTTLE_SECONDS);
}

void BackendManager::OnCreateGroup(const GroupRecord& group) {
    Log::Info("Group Created: {} - {}", group.name, group.groupId);
    // Enters the group in the local state at once, as the next listing would. `groupIds` needs the
    // id too, or `GetGroupMembers` would take the player for a former member.
    GroupNameById[group.groupId] = group.name;
    myGroupId = currentGroupId = group.groupId;
    groupIds.push_back(group.groupId);
    if (const Ref<FriendsManager> panel = FriendsManager::instance) {
        panel->SetMyLastGroupName(group.name);
        panel->OnGroupState(true);
        panel->OnJoinGroup();
    }
}

void BackendManager::DeleteGroup(const std::string& groupId) {
    // The id is copied for the later answer. The panel changes at once, but the name and
    // `currentGroupId` stay until the backend confirms.
    Use<Backend>().DeleteGroup(EntityKeyMaker(groupId), WhileAlive(this, [this, groupId] { OnDeleteGroup(groupId); }),
                               OnErrorShared);
    ShowNoGroup();
}

void BackendManager::OnDeleteGroup(const std::string& groupId) {
    Log::Info("Group Deleted: {}", groupId);
    GroupNameById.erase(groupId);
    // When the deletion came from `OnAcceptInvite`, `currentGroupId` already names the joined
    // group by now, so `isMyGroup` is false and the new group is kept.
    if (isMyGroup()) currentGroupId.clear();
}

void BackendManager::RemoveMember(const std::string& groupId, const EntityKey& member) {
    // Only logs and holds copies, so it needs no living manager. The member disappears from the
    // list with a later listing.
    const auto done = [groupId, id = member.id] { Log::Info("Entity kicked from Group: {} to {}", id, groupId); };
    Use<Backend>().RemoveGroupMembers(EntityKeyMaker(groupId), {member}, done, OnErrorShared);
}

void BackendManager::OnKickMemberMyself(const std::string& groupId, const std::string& entityId) {
    RemoveMember(groupId, EntityKeyMaker(entityId));
    // Shown without waiting for the backend's answer.
    ShowGroupLeft();
}

void BackendManager::KickMember(const std::string& displayName) {
    // Groups know their members by `playerTitleId`, so the display name has to be looked up first.
    GetExternalAccountInfoByDisplayName(displayName, [this](const AccountInfo& account) {
        RemoveMember(currentGroupId, EntityKeyMaker(account.playerTitleId));
    });
}

void BackendManager::InviteToGroup(const std::string& displayName) {
    GetExternalAccountInfoByDisplayName(displayName, [this](const AccountInfo& account) {
        Use<Backend>().InviteToGroup(EntityKeyMaker(currentGroupId), EntityKeyMaker(account.playerTitleId),
                                     WhileAlive(this, &BackendManager::OnInvite), OnErrorShared);
    });
}

void BackendManager::OnInvite(const GroupInvitation& invitation) const {
    // An invited player who is not a confirmed friend has no record to take the name from, and no
    // popup is shown.
    if (const FriendRecord* invited = GetFriend(invitation.invited.BackendId()))
        GlobalMessages::instance->DisplayMessageTopPopup(
            About(*invited, Languages::Language->HasBeenInvitedToTheGroup));
}

void BackendManager::CheckGroupInvitations(const std::string& entityId, bool deleteInvitations) {
    const auto listed = [this, deleteInvitations](const std::vector<GroupInvitation>& invitations) {
        if (deleteInvitations)
            OnRemoveInvitations(invitations);
        else
            OnListInvitations(invitations);
    };
    Use<Backend>().ListGroupInvitations(EntityKeyMaker(entityId), WhileAlive(this, listed), OnErrorShared);
}

void BackendManager::OnListInvitations(const std::vector<GroupInvitation>& invitations) {
    if (!invitations.empty()) DisplayInvitation(invitations.front());
}

void BackendManager::OnRemoveInvitations(const std::vector<GroupInvitation>& invitations) const {
    for (const GroupInvitation& invitation : invitations)
        RemoveGroupInvitation(invitation.groupId, PlayerData.playerTitleId);
}

void BackendManager::DisplayInvitation(const GroupInvitation& invitation) {
    const FriendRecord* inviter = GetFriend(invitation.invitedBy.BackendId());
    // An invitation from someone who is not a confirmed friend is neither shown nor declined.
    if (!inviter) return;
    const MultiLanguageStrings& language = *Languages::Language;
    // Each button copies the group's id, because the dialog outlasts this call and the
    // `invitation` it refers to. `WhileAlive` covers a press that comes after the manager's end.
    const auto accept = [this, id = invitation.groupId] { AcceptGroupInvitation(id, PlayerData.playerTitleId); };
    const auto decline = [this, id = invitation.groupId] { RemoveGroupInvitation(id, PlayerData.playerTitleId); };
    GlobalMessages::instance->DisplayCustomButtonGroupFriendInvitationDialog(
        About(*inviter, language.IsInvitingYouToTheGroup),
        {{language.Confirm, Colors::GetColor32(Colors::buttonGreen), WhileAlive(this, accept)},
         {language.Cancel, Colors::GetColor32(Colors::buttonDarkGrey), WhileAlive(this, decline)}},
        Colors::transparent, false);
}

void BackendManager::RemoveGroupInvitation(const std::string& groupId, const std::string& entityId) {
    Use<Backend>().RemoveGroupInvitation(EntityKeyMaker(groupId), EntityKeyMaker(entityId), {}, OnErrorShared);
    // Sounds when the request is sent, not when it is answered.
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_02);
}

void BackendManager::AcceptGroupInvitation(const std::string& groupId, const std::string& entityId) {
    const auto done = [this, groupId, entityId] { OnAcceptInvite(groupId, entityId); };
    Use<Backend>().AcceptGroupInvitation(EntityKeyMaker(groupId), EntityKeyMaker(entityId), WhileAlive(this, done),
                                         OnErrorShared);
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_02);
}

void BackendManager::OnAcceptInvite(const std::string& groupId, const std::string& entityId) {
    Log::Info("Entity Added to Group: {} to {}", entityId, groupId);
    // A player who has just left this very group still counts as in it until the next poll.
    if (isMyGroup())
        DeleteGroup(myGroupId);
    else if (inOtherGroup() && currentGroupId != groupId)
        OnKickMemberMyself(currentGroupId, PlayerData.playerTitleId);
    currentGroupId = groupId;
    // Lets `amIMemberOfGroup` know the group before the next listing, which also brings its name.
    groupIds.push_back(groupId);
    if (FriendsManager::instance) FriendsManager::instance->OnJoinGroup();
}

} // namespace kelmar

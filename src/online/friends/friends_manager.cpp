/*
 * Polls the backend for friends, groups and invitations, and rebuilds the panel's rows when the
 * backend manager raises its change events. The group's members are kept in the static
 * `friendsGroup`, which the friend list also reads to hide the invite button of those already in
 * it. Requests that a player makes by adding, inviting or removing check `allowRequest` first and
 * then start a throttle. `BackendManager::instance` must exist before `OnCreate` runs.
 */
#include "online/friends/friends_manager.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/settings/global_settings.h"
#include "common/widgets/colors.h"
#include "common/widgets/ui_helper.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friend_slot_ui.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "platform/relay/relay_client.h"
#include "platform/storage/stored_settings.h"
#include "shelter/expedition/encounter_panel.h"
#include "zone/hud/minimap.h"

namespace kelmar {
namespace {

// For the first minute the poll runs every 20 seconds, then every 8. Joining a group speeds it up
// at once, and leaving one slows it down again.
constexpr float SPEED_UP_AFTER_SECONDS = 60;
constexpr float THROTTLE_SECONDS = 5;
/// Time for a group that was only just asked for to exist.
constexpr float INVITATION_DELAY = 2;
constexpr size_t SHORTEST_NICKNAME = 4;
constexpr float DIALOG_TEXT_WIDTH = 280;

BackendManager& Server() {
    return *BackendManager::instance;
}

void ClearRows(const Object& list) {
    for (Object* row : list.Children()) row->Destroy();
}

FriendSlotUI& AddRow(const Template& prefab, Object& list, const FriendRecord& entry) {
    FriendSlotUI& row = *Instantiate(prefab, {.parent = list}).Get<FriendSlotUI>();
    row.Init(entry);
    return row;
}

// `cleanUp` is true once, when the panel is created, and false on each later poll.
void ListGroupsAndInvitations(bool cleanUp) {
    const std::string& self = Server().PlayerData.playerTitleId;
    Server().ListGroups(self, cleanUp);
    Server().CheckGroupInvitations(self, cleanUp);
}

} // namespace

// Gives at most `maxGroupMembers` ids, in list order, and leaves out the rest.
std::vector<std::string> FriendsManager::GetFriendGroup() {
    std::vector<std::string> ids;
    for (const FriendRecord& member : friendsGroup)
        if (std::ssize(ids) < maxGroupMembers) ids.push_back(member.backendId);
    return ids;
}

// Members are matched by their exact displayed name, not by an id.
bool FriendsManager::IsFriendInGroup(std::string_view nickname) {
    return std::ranges::any_of(friendsGroup,
                               [nickname](const FriendRecord& member) { return member.displayName == nickname; });
}

void FriendsManager::OnCreate() {
    instance = this;
    // Without a stored name, the player's own group name is used.
    myLastGroupName = Use<StoredSettings>().GetString(MY_LAST_GROUP_NAME, Server().MyGroupName());
    Server().OnFriendListChanges.Subscribe(this, &FriendsManager::DisplayFriendList);
    Server().OnFriendGroupChanges.Subscribe(this, &FriendsManager::DisplayFriendGroup);
    createGroupButton->onClick.Subscribe(this, &FriendsManager::OnCreateGroupButtonClicked);
    exitGroupButton->onClick.Subscribe(this, &FriendsManager::OnExitGroupButtonClicked);
    friendsButton->onClick.Subscribe(this, &FriendsManager::OnFriendsButtonClicked);
    addFriendButton->onClick.Subscribe(this, &FriendsManager::OnAddFriendButtonClicked);
    closeButton->onClick.Subscribe(this, &FriendsManager::OnCloseButtonClicked);

    // Comes before the first `DisplayFriendList`, since it empties `friendsGroup`. That list is
    // static and may still hold members from an earlier visit, whose invite buttons would
    // otherwise be hidden.
    OnGroupState(false);
    DisplayFriendList(Server().friends);
    ShowPanel(false);
    After(SPEED_UP_AFTER_SECONDS, [this] { updateInterval = MAX_SPEED_RATE; });
    // A group does not outlive a game.
    ListGroupsAndInvitations(true);
}

void FriendsManager::OnFrame() {
    if (Time::Now() - lastUpdateTime < updateInterval) return;
    lastUpdateTime = Time::Now();
    ListGroupsAndInvitations(false);
    Server().GetBackendFriends();
    // Looks for the leader only while this player is outside a room, in somebody else's group, and
    // the leader's id is known.
    if (!Use<RelayClient>().InRoom() && Server().inOtherGroup() && !currentLeaderTitleAccountId.empty())
        RelayLobby::FindFriend(currentLeaderTitleAccountId);
}

// The first matching tag decides, so a confirmed friend gets the friend row whatever other tags it
// has. A record with none of the three tags gives null and is left out of the list.
Asset<Template> FriendsManager::RowFor(const FriendRecord& entry) const {
    if (entry.HasTag(FriendRecord::CONFIRMED)) return friendPrefab;
    if (entry.HasTag(FriendRecord::REQUESTEE)) return sentRequestPrefab;
    return entry.HasTag(FriendRecord::REQUESTER) ? receivedRequestPrefab : nullptr;
}

void FriendsManager::DisplayFriendList(const Friends& friends) {
    ClearRows(*friendListTransform);
    for (const FriendRecord& entry : friends) {
        const Asset<Template> prefab = RowFor(entry);
        if (!prefab) continue;
        FriendSlotUI& row = AddRow(*prefab, *friendListTransform, entry);
        if (IsFriendInGroup(entry.displayName)) row.HideInviteButton();
    }
}

void FriendsManager::DisplayFriendGroup(const Friends& members) {
    // Must be stored before the friend list is rebuilt below, because `IsFriendInGroup` reads it
    // to choose which invite buttons to hide.
    friendsGroup = members;
    ClearRows(*friendGroupTransform);
    for (const FriendRecord& member : friendsGroup) AddRow(*friendGroupPrefab, *friendGroupTransform, member);
    DisplayFriendList(Server().friends);
}

// With true this only records the group and hides the create button. Showing the group's area is
// left to `OnJoinGroup`.
void FriendsManager::OnGroupState(bool state) {
    isGroupCreated = state;
    createGroupButton->GetObject().SetActive(!state);
    if (!state) OnExitGroup();
}

// Resets the local view only and sends nothing to the backend; `ExitGroup` does that.
void FriendsManager::OnExitGroup() {
    groupContainer->SetActive(false);
    friendsButton->GetObject().SetActive(true);
    exitGroupButton->GetObject().SetActive(false);
    currentLeaderTitleAccountId.clear();
    updateInterval = MIN_SPEED_RATE;
    friendsGroup.clear();
    ClearRows(*friendGroupTransform);
}

void FriendsManager::OnJoinGroup() {
    groupContainer->SetActive(true);
    exitGroupButton->GetObject().SetActive(true);
    // Only the leader invites.
    friendsButton->GetObject().SetActive(Server().isMyGroup());
    updateInterval = MAX_SPEED_RATE;
    RelayLobby::ConnectToMasterServer(GlobalSettings::instance->Multiplayer->selectedRegion);
}

void FriendsManager::SetMyLastGroupName(const std::string& name) {
    myLastGroupName = name;
    Use<StoredSettings>().SetString(MY_LAST_GROUP_NAME, name);
}

void FriendsManager::ShowPanel(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
}

// Creates no group by itself. It opens the panel, and the first invitation creates the group in
// `AdFriendGroup`.
void FriendsManager::OnCreateGroupButtonClicked() {
    if (!isGroupCreated) OnFriendsButtonClicked();
}

void FriendsManager::OnFriendsButtonClicked() {
    ShowPanel(true);
    Find<Minimap>()->ShowHide(false);
}

void FriendsManager::OnCloseButtonClicked() {
    ShowPanel(false);
    Find<Minimap>()->ShowHide(true);
}

void FriendsManager::AddFriend() {
    if (!BackendManager::allowRequest) return;
    const std::string name(Trimmed(addFriendText->GetText()));
    // Counts characters, not bytes, after the outer spaces are trimmed. "éé" takes 4 bytes but is
    // 2 characters long, so it is refused. A refusal starts no throttle, so the player can correct
    // the name at once.
    if (DecodeUtf8(name).size() < SHORTEST_NICKNAME) {
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Oops_somethin_wrong);
        return;
    }
    // The pop-up follows the backend's answer.
    Server().SendFriendRequestbyDisplayName(name);
    Server().AllowRequestCoroutine(THROTTLE_SECONDS);
}

// Only the confirm button carries `action`; cancelling runs nothing.
void FriendsManager::Confirm(std::string_view question, Action action) {
    const MultiLanguageStrings& language = *Languages::Language;
    GlobalMessages::instance->DisplayCustomButtonDialog(
        question,
        {{language.Confirm, Colors::GetColor32(Colors::buttonGreen), std::move(action)},
         {language.Cancel, Colors::GetColor32(Colors::buttonDarkGrey)}},
        Colors::neutralBackground, DIALOG_TEXT_WIDTH, false);
}

void FriendsManager::OnExitGroupButtonClicked() {
    // The click is ignored while matchmaking is loading. `WhileAlive` ties the action to this
    // component, which may be gone by the time the question is answered.
    if (!EncounterPanel::isLoading)
        Confirm(Languages::Language->ExitGroupWarning, WhileAlive(this, &FriendsManager::ExitGroup));
}

// A leader deletes the whole group, while a member only takes itself out. With no group nothing is
// sent to the backend, but the relay is disconnected in each case.
void FriendsManager::ExitGroup() {
    BackendManager& server = Server();
    if (server.isMyGroup())
        server.DeleteGroup(server.myGroupId);
    else if (!server.currentGroupId.empty())
        server.OnKickMemberMyself(server.currentGroupId, server.PlayerData.playerTitleId);
    RelayLobby::DisconectFromMasterServer();
}

void FriendsManager::AdFriendGroup(const FriendRecord& invited) {
    if (!BackendManager::allowRequest) return;
    // A group is created only if neither the local flag nor the backend manager knows of one, so
    // that inviting a second friend reuses the first group.
    if (!isGroupCreated && Server().currentGroupId.empty()) Server().CreateGroup(Server().MyGroupName());
    // `invited` is captured by value, because the row that owns the record may be destroyed during
    // the delay.
    After(INVITATION_DELAY, [this, invited] { Invite(invited); });
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_03);
    Server().AllowRequestCoroutine(THROTTLE_SECONDS);
}

// Runs after the delay, so membership and size are checked here and not at the click: a poll may
// have changed the group in between.
void FriendsManager::Invite(const FriendRecord& invited) {
    if (IsFriendInGroup(invited.displayName)) return;
    // The squad size includes this player, so two other members make 3 and the group is full.
    if (GetSquadSize() >= maxGroupMembers)
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->TheGroupIsFull);
    else
        Server().InviteToGroup(invited.displayName);
    DisplayFriendList(Server().friends);
}

void FriendsManager::RemoveFriendGroup(const FriendRecord& member) {
    // Somebody who has already left the group is not kicked, and no throttle starts for them.
    if (!BackendManager::allowRequest || !IsFriendInGroup(member.displayName)) return;
    Server().KickMember(member.displayName);
    DisplayFriendList(Server().friends);
    Server().AllowRequestCoroutine(THROTTLE_SECONDS);
}

} // namespace kelmar

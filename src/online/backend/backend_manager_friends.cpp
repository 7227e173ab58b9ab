/*
 * Sends the friend requests to the backend and holds its last answer in `friends`. Sending,
 * accepting and denying run a server-side function through `CallFriendFunction`, which then loads
 * the list again; a removal is a direct backend call that ends the same way. The list is not
 * edited in place here, so it changes only when `OnFriendsListSuccess` gets a new one.
 */
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "online/backend/backend_manager.h"
#include "platform/backend/backend.h"
#include "platform/core/door.h"
#include "platform/text/rich_text.h"

namespace kelmar {
namespace {

// `OnErrorShared` already tells the player of a lost connection, so the popup is kept for other
// errors; otherwise one failure would show two messages.
void OnFriendRequestFailed(const BackendError& error) {
    BackendManager::OnErrorShared(error);
    if (error.code != BackendError::CONNECTION_ERROR)
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Oops_somethin_wrong);
}

} // namespace

void BackendManager::GetBackendFriends() {
    Use<Backend>().GetFriendsList(WhileAlive(this, &BackendManager::OnFriendsListSuccess), OnErrorShared);
}

void BackendManager::OnFriendsListSuccess(const std::vector<FriendRecord>& list) {
    // Stored before the event, so that a listener calling `GetFriend` finds the new records.
    friends = list;
    OnFriendListChanges.Raise(friends);
}

const FriendRecord* BackendManager::GetFriend(std::string_view backendId) const {
    // A record with the right id but without the `CONFIRMED` tag is passed over, so it counts as
    // no friend.
    for (const FriendRecord& each : friends)
        if (each.backendId == backendId && each.HasTag(FriendRecord::CONFIRMED)) return &each;
    return nullptr;
}

void BackendManager::GetExternalAccountInfoByDisplayName(const std::string& displayName,
                                                         std::function<void(const AccountInfo&)> found,
                                                         std::function<void(const BackendError&)> failed) {
    // Only `found` is tied to the manager's life. `failed` goes in as it is, so it must not
    // capture `this`.
    Use<Backend>().GetAccountInfoByDisplayName(displayName, WhileAlive(this, std::move(found)), std::move(failed));
}

void BackendManager::SendFriendRequestbyDisplayName(const std::string& displayName) {
    GetExternalAccountInfoByDisplayName(
        displayName, [this](const AccountInfo& account) { SendFriendRequest(account); }, OnFriendRequestFailed);
}

void BackendManager::SendFriendRequest(const AccountInfo& account) {
    // The name is copied because the popup comes with a later answer, when `account` may be gone.
    const auto taken = [name = account.displayName] {
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->FriendRequestSentTo + " <b>" +
                                                         Literal(name) + "</b>");
    };
    CallFriendFunction("sendFriendRequest", account.backendId, taken, OnFriendRequestFailed);
}

void BackendManager::AcceptFriendRequest(const std::string& friendBackendId) {
    CallFriendFunction("acceptFriendRequest", friendBackendId, {}, OnErrorShared);
}

void BackendManager::DenyFriendRequest(const std::string& friendBackendId) {
    CallFriendFunction("denyFriendRequest", friendBackendId, {}, OnErrorShared);
}

void BackendManager::CallFriendFunction(std::string name, const std::string& friendBackendId, Action taken,
                                        std::function<void(const BackendError&)> failed) {
    // `taken` is empty for an accepted or denied request, which then shows nothing and only
    // reloads the list.
    const auto done = [this, taken = std::move(taken)](const Json& /*result*/) {
        if (taken) taken();
        GetBackendFriends();
    };
    Use<Backend>().CallFunction(std::move(name), Json::Object({{"FriendBackendId", friendBackendId}}), true,
                                WhileAlive(this, done), std::move(failed));
}

void BackendManager::RemoveFriend(const std::string& friendBackendId) {
    Use<Backend>().RemoveFriend(friendBackendId, WhileAlive(this, &BackendManager::GetBackendFriends), OnErrorShared);
}

} // namespace kelmar

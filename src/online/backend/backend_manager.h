#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/scenes/scenes.h"
#include "online/backend/player_data.h"
#include "online/friends/friends_manager.h"
#include "platform/backend/backend_error.h"
#include "platform/core/object.h"

namespace kelmar {

/// The game's one client of the backend's data, kept for the whole run; a later copy stays inert. It changes its mirror
/// only by what the backend answers. Every request returns at once, and none is retried.
class BackendManager final : public Component {
public:
    /// How a server-side function ended.
    enum class MessageCode {
        Success = 100,
        YouAreAlreadyLoggedInToday = 350,
        GetDailyRewardVirtualCurrencySuccess = 351,
        GetDailyRewardItemSuccess = 352,
        GetLiveDataSuccess = 400,
        UpdateStatsSuccess = 500,
        UploadNewLootSuccess = 1000,
        SubstractEquipedLootSuccess = 1010,
        BuyItemSuccess = 1020,
        BuyItemFailedNoMoney = 1021,
        SellItemSuccess = 1030,
        SellItemFailedNoItems = 1031,
        BuyCalalogItemSuccess = 1035,
        GrantRewardCoinsSuccess = 1040,
        GrantRewardFuelSuccess = 1042,
        ConsumeFuelSuccess = 1060,
        Cheating = 1100,
        AccountDeletedSuccess = 1098,
        AccountDeletedFailed = 1099
    };

    using OnPlayerDataChangesEvent = Event<>;
    using OnTradeActionEvent = Event<MessageCode>;
    using OnFriendListChangesEvent = Event<const std::vector<FriendRecord>&>;
    using OnFriendGroupChangesEvent = Event<const std::vector<FriendRecord>&>;

    static constexpr char SHELTER_STASH[] = "ShelterStash";

    static inline Ref<BackendManager> instance;
    /// Follows the balances, the statistics, the live data, the stash's load and a reward; not loot that was stored or
    /// taken.
    static inline OnPlayerDataChangesEvent OnPlayerDataChanges;
    /// One of the four `BuyItem` and `SellItem` codes. A cosmetic that was bought gives `BuyItemSuccess` too.
    static inline OnTradeActionEvent OnTradeAction;
    /// While false, friend, group and advert requests are dropped without a word.
    static inline bool allowRequest = true;

    void OnCreate() override;

    // The mirror.

    /// Takes the ids of a sign-in, and starts every load.
    void Init(const SignInResult& result);
    /// Logs out.
    void ClearLoginData();

    void GetAccountInfo();
    void GetPlayerData();
    /// With the prices and the unlock levels, which depend on the player's level.
    void GetLiveData();
    void GetPlayerInventory();
    void GetStoreCatalog();
    void GetPlayerStatistics();
    /// Tells the player of a lost connection, and only the log of anything else.
    static void OnErrorShared(const BackendError& error);

    static void UpdatePlayerData() { OnPlayerDataChanges.Raise(); }
    static void UpdateShelterStashUI();
    // A text that is not such a record changes nothing.
    void UpdateShelterStashLoot(std::string_view shelterStashLootStr);
    void UpdateLiveData(std::string_view liveDataText, std::string_view pricesText, std::string_view marketablesText);
    // `type` is a currency code.
    void AddCoins(int value, std::string_view type) { MoveBalance(value, type); }
    void SubstractCoins(int value, std::string_view type) { MoveBalance(-int64_t{value}, type); }
    void UpdatePlayerExperience(const PlayerStatistics& receivedStats);
    void AddToLocalInventory(const std::string& itemId);

    /// Null when there is none; good until the catalogue is loaded again.
    const CatalogItem* GetCatalogItem(std::string_view itemId) const;
    /// Coins before points; empty for what cannot be bought.
    std::string GetItemCurrencyType(std::string_view itemId) const;
    bool IsItemInInventory(std::string_view itemId) const;

    /// Clears `allowRequest` for that many seconds. Of overlapping windows, the first to end sets it again.
    static Routine AllowRequest(float time);
    void AllowRequestCoroutine(float time) { StartRoutine(AllowRequest(time)); }

    // The server-side functions.

    void CheckDailyReward();
    void RequestRewardCoins();
    void RequestRewardFuel();
    // These two send nothing when there is no difference.
    void UploadNewLoot(const std::optional<BackendData::Loot>& loot);
    void SubstractEquipedLoot(const std::optional<BackendData::Loot>& loot);
    // `quantity` counts trader units.
    void BuyItem(const std::string& itemId, int quantity);
    void SellItem(const std::string& itemId, int quantity);
    void BuyCatalogItem(const std::string& itemId);
    /// Has the backend check that the local avatar's outfit is owned.
    void CheckItemsControl();
    static std::string GetUsedItemsJson();
    /// Adds one game's counts to the stored totals.
    void SetPlayerStatistics(const PlayerStatistics& newPlayerStatistics);
    /// Logs out and loads the sign-in scene once the backend has deleted it; says so when it has not.
    void DeleteAccount();
    /// Applies a function's result by its code. One without a valid code is ignored.
    void OnExecuteCloudFunctionSuccess(const Json& result);

    // Friends. Each change reloads the list.

    void GetBackendFriends();
    /// A confirmed friend, or null; good until the list is loaded again.
    const FriendRecord* GetFriend(std::string_view backendId) const;
    /// Tells the player whether the backend took the request.
    void SendFriendRequestbyDisplayName(const std::string& displayName);
    void AcceptFriendRequest(const std::string& friendBackendId);
    void DenyFriendRequest(const std::string& friendBackendId);
    void RemoveFriend(const std::string& friendBackendId);

    // Groups. An `entityId` is a player's `playerTitleId`.

    /// "Wolf-eu-12": the leader, the region and the relay version.
    static std::string MyGroupName();
    /// Reads such a name from its end, so the leader's may hold a "-".
    static FriendsManager::GroupData GetGroupData(std::string_view groupDataStr);
    static EntityKey EntityKeyMaker(const std::string& entityId) { return {entityId}; }

    bool isMyGroup() const { return !currentGroupId.empty() && currentGroupId == myGroupId; }
    bool inOtherGroup() const { return !currentGroupId.empty() && currentGroupId != myGroupId; }
    bool amIMemberOfGroup(std::string_view groupId) const;
    /// Empty while there is no group, or its name is not known yet.
    std::string CurrentLeaderName() const;

    /// Brings the group state up to date, or with `deleteGroups` deletes or leaves every group.
    void ListGroups(const std::string& entityId, bool deleteGroups);
    /// Shows the oldest invitation, or with `deleteInvitations` declines them all.
    void CheckGroupInvitations(const std::string& entityId, bool deleteInvitations);
    /// Dropped while requests are throttled.
    void CreateGroup(const std::string& groupName);
    void DeleteGroup(const std::string& groupId);
    void InviteToGroup(const std::string& displayName);
    void KickMember(const std::string& displayName);
    /// Leaves the group.
    void OnKickMemberMyself(const std::string& groupId, const std::string& entityId);
    void AcceptGroupInvitation(const std::string& groupId, const std::string& entityId);
    static void RemoveGroupInvitation(const std::string& groupId, const std::string& entityId);

    kelmar::PlayerData PlayerData;

    /// Empty until it first arrives, which the sign-in waits for.
    std::optional<BackendData::LiveData> liveData;
    BackendData::Prices prices;
    BackendData::Loot marketables;
    // By item id; the resources have no unlock level.
    std::map<std::string, BackendData::Price, std::less<>> dicPrices;
    std::map<std::string, int, std::less<>> dicMarketables;
    /// By reward number.
    std::map<int, BackendData::Reward> dicRewards;
    std::map<Scenes::Scene, int> dicRequiredSceneFuel;
    std::vector<CatalogItem> storeCatalog;

    std::vector<FriendRecord> friends;
    OnFriendListChangesEvent OnFriendListChanges;
    /// With the current group's other members.
    OnFriendGroupChangesEvent OnFriendGroupChanges;

    std::map<std::string, std::string> GroupNameById;
    std::vector<std::string> groupIds;
    /// The last group that this player created, also after its end.
    std::string myGroupId;
    /// Empty while the player is in none.
    std::string currentGroupId;

private:
    void MoveBalance(int64_t change, std::string_view currency);
    void SetDictionaries();
    void SetDictionaryRewards();
    void SetDictionaryRequiredSceneFuel();
    void SetDictionaryPrices();
    void SetDictionaryMarketables();

    void CallFunction(std::string name, Json parameter = {});
    void OnAccountDeleted();

    void OnFriendsListSuccess(const std::vector<FriendRecord>& list);
    void GetExternalAccountInfoByDisplayName(const std::string& displayName,
                                             std::function<void(const AccountInfo&)> found,
                                             std::function<void(const BackendError&)> failed = OnErrorShared);
    void SendFriendRequest(const AccountInfo& account);
    void CallFriendFunction(std::string name, const std::string& friendBackendId, Action taken,
                            std::function<void(const BackendError&)> failed);

    void OnListGroups(const std::vector<GroupRecord>& groups);
    void OnDeleteGroups(const std::vector<GroupRecord>& groups);
    void GetGroupMembers(const std::string& groupId);
    void OnGroupMembersReceived(const std::vector<GroupRole>& roles);
    void SetGroupDataConnection(const std::string& groupId);
    void OnCreateGroup(const GroupRecord& group);
    void OnDeleteGroup(const std::string& groupId);
    static void RemoveMember(const std::string& groupId, const EntityKey& member);
    void OnInvite(const GroupInvitation& invitation) const;
    void OnListInvitations(const std::vector<GroupInvitation>& invitations);
    void OnRemoveInvitations(const std::vector<GroupInvitation>& invitations) const;
    void DisplayInvitation(const GroupInvitation& invitation);
    void OnAcceptInvite(const std::string& groupId, const std::string& entityId);
};

} // namespace kelmar

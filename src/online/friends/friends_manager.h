#pragma once

#include <string>
#include <vector>

#include "platform/backend/backend_records.h"
#include "platform/core/template.h"
#include "platform/ui/widgets.h"

namespace kelmar {

/// The shelter's friends panel, which is its own object's canvas group, and the player's group as seen from it.
/// It polls the backend for both, and follows the group's leader into rooms.
class FriendsManager final : public Component {
public:
    using Friends = std::vector<FriendRecord>;

    /// The parts of a group's name.
    struct GroupData {
        std::string leaderName, region, relayVersionNumber;
    };

    static constexpr int maxGroupMembers = 3;
    static constexpr char MY_LAST_GROUP_NAME[] = "MyLastGroupName";

    /// Only in the shelter.
    static inline Ref<FriendsManager> instance;
    /// The group's other members. The list outlives the shelter, since the zones ask for the squad.
    static inline Friends friendsGroup;

    static int GetSquadSize() { return static_cast<int>(friendsGroup.size()) + 1; }
    /// Their backend ids.
    static std::vector<std::string> GetFriendGroup();
    static bool IsFriendInGroup(std::string_view nickname);

    void OnCreate() override;
    void OnFrame() override;

    void SetFriendButtonsContainerState(bool state) { friendsContainer->SetActive(state); }
    void DisplayFriendList(const Friends& friends);
    void DisplayFriendGroup(const Friends& members);

    void OnGroupState(bool state);
    void OnJoinGroup();
    void OnExitGroup();
    void SetMyLastGroupName(const std::string& name);

    // Both are dropped while requests are throttled.

    /// Creates the group first when there is none.
    void AdFriendGroup(const FriendRecord& invited);
    void RemoveFriendGroup(const FriendRecord& member);

    /// Asks before it runs `action`.
    static void Confirm(std::string_view question, Action action);

    Ref<ui::Button> createGroupButton, exitGroupButton, friendsButton, addFriendButton, closeButton;
    /// The group's area, and what holds it and the buttons that open the panel.
    Ref<Object> groupContainer, friendsContainer;
    Ref<Object> friendGroupTransform, friendListTransform;
    Asset<Template> friendGroupPrefab, friendPrefab, sentRequestPrefab, receivedRequestPrefab;
    Ref<ui::InputField> addFriendText;

    std::string myLastGroupName;
    /// The relay user id of the leader of the group that this player is in.
    std::string currentLeaderTitleAccountId;

private:
    /// Seconds between two polls.
    static constexpr float MAX_SPEED_RATE = 8;
    static constexpr float MIN_SPEED_RATE = 20;

    void ShowPanel(bool state);
    void OnCreateGroupButtonClicked();
    void OnFriendsButtonClicked();
    void OnCloseButtonClicked();
    void OnAddFriendButtonClicked() { AddFriend(); }
    void OnExitGroupButtonClicked();
    void AddFriend();
    void ExitGroup();
    void Invite(const FriendRecord& invited);
    Asset<Template> RowFor(const FriendRecord& entry) const;

    bool isGroupCreated = false;
    float updateInterval = MIN_SPEED_RATE;
    float lastUpdateTime = 0;
};

} // namespace kelmar

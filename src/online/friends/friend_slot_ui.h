#pragma once

#include "platform/backend/backend_records.h"
#include "platform/ui/widgets.h"

namespace kelmar {

/// One row of the friends panel or of the group.
class FriendSlotUI final : public Component {
public:
    enum class Type { FriendGroup, FriendList, FriendRequest };

    void Init(const FriendRecord& entry);
    void HideInviteButton();

    Type type = Type::FriendList;
    Ref<ui::Text> friendNameText;
    /// Invites or accepts; a row that can do neither has none.
    Ref<ui::Button> inviteButton;
    /// Removes or declines.
    Ref<ui::Button> removeButton;

private:
    void OnAcceptFriendListButtonClicked();
    void OnDenyFriendListButtonClicked();
    void OnInviteFriendListButtonClicked();
    void OnRemoveFriendListButtonClicked();
    void OnRemoveFriendGroupButtonClicked();

    FriendRecord shown;
};

} // namespace kelmar

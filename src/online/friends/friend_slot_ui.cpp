/*
 * Fills one row from a friend record and turns its button clicks into requests. `Init` copies the
 * record and binds handlers by `type`, so `type` must be set before it is called. Answers to
 * friend requests go straight to the backend manager, while group changes go through
 * `FriendsManager`, which throttles them. Removing a friend is asked about first.
 */
#include "online/friends/friend_slot_ui.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friends_manager.h"
#include "platform/text/rich_text.h"
#include "shelter/expedition/encounter_panel.h"

namespace kelmar {
namespace {

void PlayClick() {
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_02);
}

} // namespace

void FriendSlotUI::Init(const FriendRecord& entry) {
    // A row may lack a button, so a null one is skipped instead of subscribed to.
    const auto bind = [this](const Ref<ui::Button>& button, void (FriendSlotUI::*action)()) {
        if (button) button->onClick.Subscribe(this, action);
    };
    shown = entry;
    friendNameText->SetText(Literal(shown.displayName));
    switch (type) {
        case Type::FriendRequest:
            bind(inviteButton, &FriendSlotUI::OnAcceptFriendListButtonClicked);
            bind(removeButton, &FriendSlotUI::OnDenyFriendListButtonClicked);
            break;
        case Type::FriendList:
            bind(inviteButton, &FriendSlotUI::OnInviteFriendListButtonClicked);
            bind(removeButton, &FriendSlotUI::OnRemoveFriendListButtonClicked);
            break;
        case Type::FriendGroup:
            bind(removeButton, &FriendSlotUI::OnRemoveFriendGroupButtonClicked);
            // Only the group's own leader may remove members. This is decided when the row is
            // built, so a change shows once the rows are built again.
            removeButton->GetObject().SetActive(BackendManager::instance->isMyGroup());
            break;
    }
}

void FriendSlotUI::HideInviteButton() {
    if (inviteButton) inviteButton->GetObject().SetActive(false);
}

void FriendSlotUI::OnAcceptFriendListButtonClicked() {
    BackendManager::instance->AcceptFriendRequest(shown.backendId);
    PlayClick();
}

void FriendSlotUI::OnDenyFriendListButtonClicked() {
    BackendManager::instance->DenyFriendRequest(shown.backendId);
    PlayClick();
}

// Plays no click here, because `AdFriendGroup` plays its own sound, and only when it accepts the
// request.
void FriendSlotUI::OnInviteFriendListButtonClicked() {
    FriendsManager::instance->AdFriendGroup(shown);
}

// The action captures a copy of the id, not `this`, so it still works after the row is destroyed.
void FriendSlotUI::OnRemoveFriendListButtonClicked() {
    // The next poll may replace this row while the question is open.
    FriendsManager::Confirm(Languages::Language->RemoveFriendListWarning + " <b>" + Literal(shown.displayName) + "</b>",
                            [id = shown.backendId] { BackendManager::instance->RemoveFriend(id); });
}

void FriendSlotUI::OnRemoveFriendGroupButtonClicked() {
    // The group must not shrink while matchmaking is loading, so a warning takes the place of the
    // removal.
    if (EncounterPanel::isLoading)
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->RemoveFriendGroupWhileMatchmakingWarning);
    else
        FriendsManager::instance->RemoveFriendGroup(shown);
    PlayClick();
}

} // namespace kelmar

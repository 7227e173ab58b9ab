#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"

// What the backend answers with. A player has two ids: friends know the `backendId`, and groups and the relay know
// the `playerTitleId`.

namespace kelmar {

/// What a sign-in should bring along.
struct SignInExtras {
    bool withProfile = false;
    KELMAR_FIELDS(withProfile)
};

struct PlayerProfile {
    /// Empty until the player has chosen one.
    std::string displayName;
    KELMAR_FIELDS(displayName)
};

struct SignInResult {
    std::string backendId;
    std::string playerTitleId;
    std::string sessionTicket;
    /// Only when asked for.
    std::optional<PlayerProfile> profile;
    KELMAR_FIELDS(backendId, playerTitleId, sessionTicket, profile)
};

struct AccountInfo {
    std::string backendId;
    std::string playerTitleId;
    std::string displayName;
    /// The one to sign in with. Both addresses are empty for a guest, and for any account but one's own.
    std::string email;
    std::string contactEmail;
    KELMAR_FIELDS(backendId, playerTitleId, displayName, email, contactEmail)
};

/// Texts by key.
using UserData = std::map<std::string, std::string>;

struct OwnedItem {
    std::string itemId;
    KELMAR_FIELDS(itemId)
};

struct Possessions {
    /// By currency code.
    std::map<std::string, int> balances;
    std::vector<OwnedItem> items;
    KELMAR_FIELDS(balances, items)
};

struct CatalogItem {
    std::string itemId;
    /// By currency code; never negative, and empty for an item that cannot be bought.
    std::map<std::string, int> VirtualCurrencyPrices;
    KELMAR_FIELDS(itemId, VirtualCurrencyPrices)
};

/// Values by the statistic's name.
using StatisticValues = std::map<std::string, int>;

struct FriendRecord {
    static constexpr const char* CONFIRMED = "confirmed";
    /// This player asked the friend, who has not answered.
    static constexpr const char* REQUESTEE = "requestee";
    /// The friend asked this player.
    static constexpr const char* REQUESTER = "requester";

    std::string backendId;
    std::string displayName;
    std::vector<std::string> tags;
    KELMAR_FIELDS(backendId, displayName, tags)

    bool HasTag(std::string_view tag) const;
};

/// Names a group, or a player by the `playerTitleId`. The backend goes by the id alone.
struct EntityKey {
    static constexpr const char* TITLE_PLAYER = "title_player_account";
    static constexpr const char* MASTER_PLAYER = "master_player_account";

    std::string id;
    std::string type = TITLE_PLAYER;
    KELMAR_FIELDS(id, type)
};

/// A player as member lists and invitations give one.
struct PlayerEntity {
    EntityKey key;
    /// By entity type.
    std::map<std::string, EntityKey> lineage;
    KELMAR_FIELDS(key, lineage)

    /// The id under `MASTER_PLAYER` in the lineage, which friend records carry; empty when there is none.
    std::string BackendId() const;
};

struct GroupRecord {
    std::string groupId;
    std::string name;
    KELMAR_FIELDS(groupId, name)
};

struct GroupRole {
    std::string name;
    std::vector<PlayerEntity> members;
    KELMAR_FIELDS(name, members)
};

struct GroupInvitation {
    std::string groupId;
    PlayerEntity invitedBy;
    PlayerEntity invited;
    KELMAR_FIELDS(groupId, invitedBy, invited)
};

} // namespace kelmar

/*
 * Pairs every operation's argument fields with its `NAME` and its `Result` type, so the two sides
 * cannot disagree about one without a change here. A request travels as an `Envelope`, which
 * carries the name and the arguments, and comes back as a `Reply`. Groups and players are named by
 * `EntityKey`, friends by `backendId`. Operations without fields take no arguments.
 */
#pragma once

#include "platform/backend/backend_error.h"
#include "platform/backend/backend_records.h"

/// What the client and the backend say to each other, as JSON: for each operation of `Backend` its name, its
/// arguments and the type of its result. The game does not include this.
namespace kelmar::requests {

inline constexpr size_t MAX_REQUEST_BYTES = 16 * 1024;

// One form for all operations: `arguments` stays raw JSON because only `operation` tells which
// struct below it is to be read as.
struct Envelope {
    std::string titleId;
    // The `sessionTicket` from a `SignInResult`. A missing, unknown or expired one is refused with
    // `NOT_SIGNED_IN`.
    std::string ticket;
    std::string operation;
    Json arguments;
    KELMAR_FIELDS(titleId, ticket, operation, arguments)
};

/// Holds one of the two, or neither when the server itself has failed: that counts as no answer.
struct Reply {
    // Its shape depends on the operation, which the reply does not name. The reader has to match
    // replies to requests by their order, which `BackendTransport` keeps.
    Json result;
    // Only `code` and `message` are in the error's field list, so `report` does not travel with
    // it.
    std::optional<BackendError> error;
    KELMAR_FIELDS(result, error)
};

struct SignInWithDevice {
    static constexpr std::string_view NAME = "SignInWithDevice";
    using Result = SignInResult;
    std::string deviceId;
    std::string model;
    std::string operatingSystem;
    bool createAccount = false;
    // `SignInResult::profile` is filled only when `withProfile` is set in here, and by default it
    // is not.
    SignInExtras extras;
    KELMAR_FIELDS(deviceId, model, operatingSystem, createAccount, extras)
};

// Has no `createAccount`, unlike the other two sign-ins: an account gets its address through
// `AddEmailAndPassword`.
struct SignInWithEmail {
    static constexpr std::string_view NAME = "SignInWithEmail";
    using Result = SignInResult;
    std::string email;
    std::string password;
    SignInExtras extras;
    KELMAR_FIELDS(email, password, extras)
};

struct SignInWithCustomId {
    static constexpr std::string_view NAME = "SignInWithCustomId";
    using Result = SignInResult;
    std::string customId;
    bool createAccount = false;
    SignInExtras extras;
    KELMAR_FIELDS(customId, createAccount, extras)
};

struct SendRecoveryEmail {
    static constexpr std::string_view NAME = "SendRecoveryEmail";
    using Result = void;
    std::string email;
    KELMAR_FIELDS(email)
};

struct AddEmailAndPassword {
    static constexpr std::string_view NAME = "AddEmailAndPassword";
    using Result = void;
    std::string username;
    std::string email;
    std::string password;
    KELMAR_FIELDS(username, email, password)
};

// Concerns `AccountInfo::contactEmail`, not the `email` that one signs in with.
struct SetContactEmail {
    static constexpr std::string_view NAME = "SetContactEmail";
    using Result = void;
    std::string email;
    KELMAR_FIELDS(email)
};

struct SetDisplayName {
    static constexpr std::string_view NAME = "SetDisplayName";
    using Result = std::string;
    std::string displayName;
    KELMAR_FIELDS(displayName)
};

struct LinkCustomId {
    static constexpr std::string_view NAME = "LinkCustomId";
    using Result = void;
    std::string customId;
    bool force = false;
    KELMAR_FIELDS(customId, force)
};

struct UnlinkCustomId {
    static constexpr std::string_view NAME = "UnlinkCustomId";
    using Result = void;
    std::string customId;
    KELMAR_FIELDS(customId)
};

struct UnlinkDevice {
    static constexpr std::string_view NAME = "UnlinkDevice";
    using Result = void;
    std::string deviceId;
    KELMAR_FIELDS(deviceId)
};

struct GetAccountInfo {
    static constexpr std::string_view NAME = "GetAccountInfo";
    using Result = AccountInfo;
    // Left out for one's own account. When it names another player, both addresses in the result
    // are empty.
    std::optional<std::string> displayName;
    KELMAR_FIELDS(displayName)
};

// With no arguments, only the envelope's ticket can tell whose texts are meant. The same goes for
// the inventory, the statistics, the friends list and the relay token.
struct GetUserData {
    static constexpr std::string_view NAME = "GetUserData";
    using Result = UserData;
};

struct GetInventory {
    static constexpr std::string_view NAME = "GetInventory";
    using Result = Possessions;
};

struct GetCatalog {
    static constexpr std::string_view NAME = "GetCatalog";
    using Result = std::vector<CatalogItem>;
};

struct GetStatistics {
    static constexpr std::string_view NAME = "GetStatistics";
    using Result = StatisticValues;
};

// The only operation whose result stays raw JSON, since the called function decides its shape. An
// unknown `name` is refused with `NOT_FOUND`.
struct CallFunction {
    static constexpr std::string_view NAME = "CallFunction";
    using Result = Json;
    std::string name;
    Json parameter;
    bool generateEvent = false;
    KELMAR_FIELDS(name, parameter, generateEvent)
};

struct GetFriendsList {
    static constexpr std::string_view NAME = "GetFriendsList";
    using Result = std::vector<FriendRecord>;
};

struct RemoveFriend {
    static constexpr std::string_view NAME = "RemoveFriend";
    using Result = void;
    // Not the `playerTitleId` that the entity keys below carry.
    std::string backendId;
    KELMAR_FIELDS(backendId)
};

struct CreateGroup {
    static constexpr std::string_view NAME = "CreateGroup";
    using Result = GroupRecord;
    std::string name;
    KELMAR_FIELDS(name)
};

struct DeleteGroup {
    static constexpr std::string_view NAME = "DeleteGroup";
    using Result = void;
    // A key's `type` defaults to a player's, but the backend goes by `id` alone, so setting the
    // `groupId` there is enough.
    EntityKey group;
    KELMAR_FIELDS(group)
};

struct ListMemberships {
    static constexpr std::string_view NAME = "ListMemberships";
    using Result = std::vector<GroupRecord>;
    EntityKey player;
    KELMAR_FIELDS(player)
};

struct ListGroupMembers {
    static constexpr std::string_view NAME = "ListGroupMembers";
    using Result = std::vector<GroupRole>;
    EntityKey group;
    KELMAR_FIELDS(group)
};

// `invited` needs a `playerTitleId`, which a `FriendRecord` lacks. `GetAccountInfo` with the
// friend's display name gives both ids.
struct InviteToGroup {
    static constexpr std::string_view NAME = "InviteToGroup";
    using Result = GroupInvitation;
    EntityKey group;
    EntityKey invited;
    KELMAR_FIELDS(group, invited)
};

struct ListGroupInvitations {
    static constexpr std::string_view NAME = "ListGroupInvitations";
    using Result = std::vector<GroupInvitation>;
    EntityKey player;
    KELMAR_FIELDS(player)
};

struct AcceptGroupInvitation {
    static constexpr std::string_view NAME = "AcceptGroupInvitation";
    using Result = void;
    EntityKey group;
    EntityKey player;
    KELMAR_FIELDS(group, player)
};

struct RemoveGroupInvitation {
    static constexpr std::string_view NAME = "RemoveGroupInvitation";
    using Result = void;
    EntityKey group;
    EntityKey invited;
    KELMAR_FIELDS(group, invited)
};

// A refused request changes nothing, so a refusal never leaves just some of `members` removed.
struct RemoveGroupMembers {
    static constexpr std::string_view NAME = "RemoveGroupMembers";
    using Result = void;
    EntityKey group;
    std::vector<EntityKey> members;
    KELMAR_FIELDS(group, members)
};

// `RelayTokens::Redeem` uses a token up, so each connection to the relay needs a new one.
struct GetRelayToken {
    static constexpr std::string_view NAME = "GetRelayToken";
    using Result = std::string;
};

} // namespace kelmar::requests

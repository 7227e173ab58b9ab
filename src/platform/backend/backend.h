#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/backend/backend_error.h"
#include "platform/backend/backend_records.h"
#include "platform/backend/backend_transport.h"
#include "platform/core/event.h"

namespace kelmar {

class World;
struct Device;

/// The game's client of the backend. Every operation returns at once. Exactly one of its two callbacks runs later, in
/// `Phase::Callbacks`, in the order of the calls; either may be empty. Wrap a callback that touches a component in
/// `WhileAlive`:
///
///     Use<Backend>().GetCatalog(WhileAlive(this, &Shop::OnCatalog), WhileAlive(this, &Shop::OnError));
///
/// A request speaks for whoever is signed in at the time of the call.
class Backend : public Referable {
public:
    template <class Result>
    using Success = std::function<void(const Result&)>;
    using Failure = std::function<void(const BackendError&)>;

    /// `titleId` goes with every request; a backend refuses any but its own.
    Backend(World& world, std::unique_ptr<BackendTransport> transport, std::string titleId);
    ~Backend();

    // Signing in. Success makes that account the one signed in; failure leaves the one before.
    // Without an answer these fail with `SERVICE_UNAVAILABLE`, all other operations with `CONNECTION_ERROR`.

    void SignInWithDevice(const Device& device, bool createAccount, SignInExtras extras, Success<SignInResult> done,
                          Failure failed);
    void SignInWithEmail(std::string email, std::string password, SignInExtras extras, Success<SignInResult> done,
                         Failure failed);
    void SignInWithCustomId(std::string customId, bool createAccount, SignInExtras extras, Success<SignInResult> done,
                            Failure failed);
    bool IsSignedIn() const { return !ticket.empty(); }
    /// Signs out. Requests under way are still carried out, but none of their callbacks runs.
    void ForgetCredentials();
    /// Needs no sign-in, and does not tell whether an account has that address.
    void SendRecoveryEmail(std::string email, Action done, Failure failed);

    // The account.

    /// Completes a guest account. `EMAIL_IN_USE` also when this account has an address already.
    void AddEmailAndPassword(std::string username, std::string email, std::string password, Action done,
                             Failure failed);
    void SetContactEmail(std::string email, Action done, Failure failed);
    /// 4 to 25 characters. Answers with the name as stored, without blanks at its ends.
    void SetDisplayName(std::string displayName, Success<std::string> done, Failure failed);
    /// `force` takes the id from another account that has it.
    void LinkCustomId(std::string customId, bool force, Action done = {}, Failure failed = {});
    /// These two unlink from the account that is signed in only; `NOT_FOUND` when it has no such link.
    void UnlinkCustomId(std::string customId, Action done = {}, Failure failed = {});
    void UnlinkDevice(std::string deviceId, Action done = {}, Failure failed = {});

    // The player's data.

    void GetAccountInfo(Success<AccountInfo> done, Failure failed);
    /// Whatever the case of the letters; `ACCOUNT_NOT_FOUND` when nobody has that name.
    void GetAccountInfoByDisplayName(std::string displayName, Success<AccountInfo> done, Failure failed);
    void GetUserData(Success<UserData> done, Failure failed);
    void GetInventory(Success<Possessions> done, Failure failed);
    void GetCatalog(Success<std::vector<CatalogItem>> done, Failure failed);
    void GetStatistics(Success<StatisticValues> done, Failure failed);
    /// Runs a server-side function; `parameter` is null for none. `generateEvent` notes the call in the server's log.
    /// A friend request that the backend does not take fails; a refused trade succeeds, with its message code.
    void CallFunction(std::string name, Json parameter, bool generateEvent, Success<Json> done, Failure failed);

    // Friends and groups. `player` is the player signed in, unless the comment says otherwise.

    void GetFriendsList(Success<std::vector<FriendRecord>> done, Failure failed);
    /// By the friend's backend id. Ends the friendship, or an open request, for both.
    void RemoveFriend(std::string friendId, Action done, Failure failed);
    /// The player leads it. A group that the player led before is deleted.
    void CreateGroup(std::string name, Success<GroupRecord> done, Failure failed);
    /// For the leader.
    void DeleteGroup(EntityKey group, Action done, Failure failed);
    void ListMemberships(EntityKey player, Success<std::vector<GroupRecord>> done, Failure failed);
    /// For members. The leader's role comes first, then the others in the order in which they joined.
    void ListGroupMembers(EntityKey group, Success<std::vector<GroupRole>> done, Failure failed);
    /// For the leader, and `invited` is a confirmed friend.
    void InviteToGroup(EntityKey group, EntityKey invited, Success<GroupInvitation> done, Failure failed);
    /// The oldest first.
    void ListGroupInvitations(EntityKey player, Success<std::vector<GroupInvitation>> done, Failure failed);
    void AcceptGroupInvitation(EntityKey group, EntityKey player, Action done, Failure failed);
    /// For the one invited, or the leader.
    void RemoveGroupInvitation(EntityKey group, EntityKey invited, Action done, Failure failed);
    /// The leader removes anyone, a member only itself. A group ends when its leader leaves.
    void RemoveGroupMembers(EntityKey group, std::vector<EntityKey> members, Action done, Failure failed);

    /// For the relay layer: a token that admits this player to the relay once, within a minute. See `RelayTokens`.
    void GetRelayToken(Success<std::string> done, Failure failed);

private:
    struct Pending {
        std::string_view operation;
        int codeWithoutAnswer = 0;
        /// Whose request it is; empty for one that needs no sign-in.
        std::string backendId;
        /// False when the result is not of the operation's type.
        std::function<bool(const Json&)> succeed;
        Failure failed;
        bool dropped = false;
    };

    template <class Request, class Done>
    void Send(const Request& request, Done done, Failure failed);
    template <class Request>
    void SignIn(const Request& request, Success<SignInResult> done, Failure failed);
    void DeliverAnswers();
    static void Deliver(const Pending& request, const BackendTransport::Answer& answer);

    std::unique_ptr<BackendTransport> transport;
    std::string titleId;
    std::string ticket;
    std::string backendId;
    std::deque<Pending> pending;
};

} // namespace kelmar

/*
 * Turns each operation into a request record, sends it as JSON and queues its callbacks until the
 * answer comes. Answers carry no id here: the front of `pending` belongs to the next answer
 * received, so entries must stay in the order of sending and leave only when their answer is
 * taken. `Send` fills the queue and `DeliverAnswers` empties it in the callback phase, where
 * `Deliver` picks the callback to run. Signing in changes the ticket and account that later
 * requests carry, and marks what was asked for another account as dropped.
 */
#include "platform/backend/backend.h"

#include <fmt/format.h>

#include "platform/backend/backend_requests.h"
#include "platform/core/world.h"
#include "platform/storage/device.h"

namespace kelmar {
namespace {

// Goes by the result type, so a new request that yields a `SignInResult` is treated as a sign-in
// without being listed here.
template <class Request>
constexpr bool IS_SIGN_IN = std::is_same_v<typename Request::Result, SignInResult>;

template <class Request>
constexpr bool NEEDS_TICKET = !IS_SIGN_IN<Request> && !std::is_same_v<Request, requests::SendRecoveryEmail>;

} // namespace

Backend::Backend(World& world, std::unique_ptr<BackendTransport> transport, std::string titleId)
    : transport(std::move(transport)), titleId(std::move(titleId)) {
    world.At(Phase::Callbacks).Subscribe(this, &Backend::DeliverAnswers);
}

Backend::~Backend() = default;

// The request's type settles everything that differs between operations: its name, its result, its
// error code without an answer and whether it carries the ticket. `done` is wrapped in a function
// that takes plain JSON, so that requests with different results fit in one queue.
template <class Request, class Done>
void Backend::Send(const Request& request, Done done, Failure failed) {
    using Result = typename Request::Result;
    auto succeed = [done = std::move(done)]([[maybe_unused]] const Json& json) {
        if constexpr (std::is_void_v<Result>) {
            if (done) done();
            return true;
        } else {
            // The result is converted even when `done` is empty, so one of the wrong type still
            // leads to `failed`.
            const std::optional<Result> result = TryFromJson<Result>(json);
            if (result && done) done(*result);
            return result.has_value();
        }
    };
    // The credentials are read now, not when the answer comes, so a later sign-in does not change
    // whose request this is. An empty `backendId` exempts the entry from being dropped when the
    // account changes.
    pending.push_back({
        .operation = Request::NAME,
        .codeWithoutAnswer = IS_SIGN_IN<Request> ? BackendError::SERVICE_UNAVAILABLE : BackendError::CONNECTION_ERROR,
        .backendId = NEEDS_TICKET<Request> ? backendId : "",
        .succeed = std::move(succeed),
        .failed = std::move(failed),
    });

    requests::Envelope envelope{titleId, NEEDS_TICKET<Request> ? ticket : "", std::string(Request::NAME)};
    // A request type that is not a `Record` leaves the envelope's arguments as they are by
    // default.
    if constexpr (Record<Request>) envelope.arguments = ToJson(request);
    transport->Send(ToJson(envelope).Text());
}

// The credentials change only inside the success callback, so a failed sign-in leaves the earlier
// account in place.
template <class Request>
void Backend::SignIn(const Request& request, Success<SignInResult> done, Failure failed) {
    const auto adopt = [this, done = std::move(done)](const SignInResult& result) {
        // The ticket and id are set before `done` runs, so requests made in it already speak for
        // the new account.
        ticket = result.sessionTicket;
        backendId = result.backendId;
        // What was asked for the account before must not be taken for this one's.
        for (Pending& each : pending)
            if (!each.backendId.empty() && each.backendId != backendId) each.dropped = true;
        if (done) done(result);
    };
    Send(request, Success<SignInResult>(adopt), std::move(failed));
}

void Backend::ForgetCredentials() {
    ticket.clear();
    backendId.clear();
    // Entries are marked, not erased, because their answers still have to be matched by position.
    // Sign-ins are marked too, so one under way cannot bring credentials back afterwards.
    for (Pending& each : pending) each.dropped = true;
}

void Backend::DeliverAnswers() {
    // Requests made by these callbacks wait for the next frame.
    for (size_t due = pending.size(); due > 0; --due) {
        // Without an answer for the front entry the loop ends, and later entries wait behind it,
        // which keeps callbacks in the order of the calls.
        const std::optional<BackendTransport::Answer> answer = transport->Receive();
        if (!answer) return;
        // Taken off the queue before its callback runs, so a callback that signs out or sends more
        // finds only the requests still waiting.
        const Pending request = std::move(pending.front());
        pending.pop_front();
        // A dropped request still uses up its answer. The mark is read only here, so a callback
        // earlier in the same frame can still silence this one.
        if (!request.dropped) RunGuarded("a backend callback", [&] { Deliver(request, *answer); });
    }
}

// Begins with the error for a missing answer and replaces it as more is known. An answer that
// arrived but cannot be used keeps that code and changes only the message.
void Backend::Deliver(const Pending& request, const BackendTransport::Answer& answer) {
    BackendError error{request.codeWithoutAnswer, answer.bytes};
    if (answer.arrived) {
        const std::optional<requests::Reply> reply = ParseRecord<requests::Reply>(answer.bytes);
        // An error in the reply wins over any result beside it. `succeed` comes last in the next
        // condition because it runs `done` itself; a null result never gets that far, even for
        // operations that return nothing.
        if (reply && reply->error)
            error = *reply->error;
        else if (reply && !reply->result.IsNull() && request.succeed(reply->result))
            return;
        else
            error.message = "The server gave no usable answer.";
    }
    // Built once the error is settled, so the report carries the server's own code and message if
    // it gave them.
    error.report = fmt::format("{} failed with code {}: {}", request.operation, error.code, error.message);
    if (request.failed) request.failed(error);
}

void Backend::SignInWithDevice(const Device& device, bool createAccount, SignInExtras extras,
                               Success<SignInResult> done, Failure failed) {
    SignIn(requests::SignInWithDevice{device.identifier, device.model, device.operatingSystem, createAccount, extras},
           std::move(done), std::move(failed));
}

void Backend::SignInWithEmail(std::string email, std::string password, SignInExtras extras, Success<SignInResult> done,
                              Failure failed) {
    SignIn(requests::SignInWithEmail{std::move(email), std::move(password), extras}, std::move(done),
           std::move(failed));
}

void Backend::SignInWithCustomId(std::string customId, bool createAccount, SignInExtras extras,
                                 Success<SignInResult> done, Failure failed) {
    SignIn(requests::SignInWithCustomId{std::move(customId), createAccount, extras}, std::move(done),
           std::move(failed));
}

// Goes out without a ticket or an account id, so a change of account leaves its callbacks alone,
// while `ForgetCredentials` still drops them.
void Backend::SendRecoveryEmail(std::string email, Action done, Failure failed) {
    Send(requests::SendRecoveryEmail{std::move(email)}, std::move(done), std::move(failed));
}

void Backend::AddEmailAndPassword(std::string username, std::string email, std::string password, Action done,
                                  Failure failed) {
    Send(requests::AddEmailAndPassword{std::move(username), std::move(email), std::move(password)}, std::move(done),
         std::move(failed));
}

void Backend::SetContactEmail(std::string email, Action done, Failure failed) {
    Send(requests::SetContactEmail{std::move(email)}, std::move(done), std::move(failed));
}

// The name is sent as given, whatever its length; a refusal comes back through `failed`.
void Backend::SetDisplayName(std::string displayName, Success<std::string> done, Failure failed) {
    Send(requests::SetDisplayName{std::move(displayName)}, std::move(done), std::move(failed));
}

void Backend::LinkCustomId(std::string customId, bool force, Action done, Failure failed) {
    Send(requests::LinkCustomId{std::move(customId), force}, std::move(done), std::move(failed));
}

void Backend::UnlinkCustomId(std::string customId, Action done, Failure failed) {
    Send(requests::UnlinkCustomId{std::move(customId)}, std::move(done), std::move(failed));
}

void Backend::UnlinkDevice(std::string deviceId, Action done, Failure failed) {
    Send(requests::UnlinkDevice{std::move(deviceId)}, std::move(done), std::move(failed));
}

void Backend::GetAccountInfo(Success<AccountInfo> done, Failure failed) {
    Send(requests::GetAccountInfo{}, std::move(done), std::move(failed));
}

// Uses the same request type as `GetAccountInfo`, with the name filled in.
void Backend::GetAccountInfoByDisplayName(std::string displayName, Success<AccountInfo> done, Failure failed) {
    Send(requests::GetAccountInfo{std::move(displayName)}, std::move(done), std::move(failed));
}

void Backend::GetUserData(Success<UserData> done, Failure failed) {
    Send(requests::GetUserData{}, std::move(done), std::move(failed));
}

void Backend::GetInventory(Success<Possessions> done, Failure failed) {
    Send(requests::GetInventory{}, std::move(done), std::move(failed));
}

void Backend::GetCatalog(Success<std::vector<CatalogItem>> done, Failure failed) {
    Send(requests::GetCatalog{}, std::move(done), std::move(failed));
}

void Backend::GetStatistics(Success<StatisticValues> done, Failure failed) {
    Send(requests::GetStatistics{}, std::move(done), std::move(failed));
}

// A reply whose result is null counts as a failure, so `done` is not called for it.
void Backend::CallFunction(std::string name, Json parameter, bool generateEvent, Success<Json> done, Failure failed) {
    Send(requests::CallFunction{std::move(name), std::move(parameter), generateEvent}, std::move(done),
         std::move(failed));
}

void Backend::GetFriendsList(Success<std::vector<FriendRecord>> done, Failure failed) {
    Send(requests::GetFriendsList{}, std::move(done), std::move(failed));
}

void Backend::RemoveFriend(std::string friendId, Action done, Failure failed) {
    Send(requests::RemoveFriend{std::move(friendId)}, std::move(done), std::move(failed));
}

void Backend::CreateGroup(std::string name, Success<GroupRecord> done, Failure failed) {
    Send(requests::CreateGroup{std::move(name)}, std::move(done), std::move(failed));
}

// Leadership is not checked before sending; a refusal by the server arrives as an error.
void Backend::DeleteGroup(EntityKey group, Action done, Failure failed) {
    Send(requests::DeleteGroup{std::move(group)}, std::move(done), std::move(failed));
}

void Backend::ListMemberships(EntityKey player, Success<std::vector<GroupRecord>> done, Failure failed) {
    Send(requests::ListMemberships{std::move(player)}, std::move(done), std::move(failed));
}

void Backend::ListGroupMembers(EntityKey group, Success<std::vector<GroupRole>> done, Failure failed) {
    Send(requests::ListGroupMembers{std::move(group)}, std::move(done), std::move(failed));
}

void Backend::InviteToGroup(EntityKey group, EntityKey invited, Success<GroupInvitation> done, Failure failed) {
    Send(requests::InviteToGroup{std::move(group), std::move(invited)}, std::move(done), std::move(failed));
}

void Backend::ListGroupInvitations(EntityKey player, Success<std::vector<GroupInvitation>> done, Failure failed) {
    Send(requests::ListGroupInvitations{std::move(player)}, std::move(done), std::move(failed));
}

void Backend::AcceptGroupInvitation(EntityKey group, EntityKey player, Action done, Failure failed) {
    Send(requests::AcceptGroupInvitation{std::move(group), std::move(player)}, std::move(done), std::move(failed));
}

void Backend::RemoveGroupInvitation(EntityKey group, EntityKey invited, Action done, Failure failed) {
    Send(requests::RemoveGroupInvitation{std::move(group), std::move(invited)}, std::move(done), std::move(failed));
}

// All members go in one request, so a single callback answers for the whole list.
void Backend::RemoveGroupMembers(EntityKey group, std::vector<EntityKey> members, Action done, Failure failed) {
    Send(requests::RemoveGroupMembers{std::move(group), std::move(members)}, std::move(done), std::move(failed));
}

// Bound to the account like other requests with a ticket: if another account signs in first, the
// token is not handed over.
void Backend::GetRelayToken(Success<std::string> done, Failure failed) {
    Send(requests::GetRelayToken{}, std::move(done), std::move(failed));
}

} // namespace kelmar

/*
 * Takes a request as JSON text and answers with a reply as JSON text. Handle passes the text to
 * Dispatch, which checks its size, form and title and then looks up the operation by name. The
 * entry found there reads the arguments, runs the handler and turns its result into JSON. Sign-ins
 * and the two e-mail operations go straight to the gatekeeper; the others are rules, run inside a
 * store transaction once the gatekeeper has admitted the ticket. Failures travel up as exceptions,
 * and Handle makes replies of them.
 */
#include "services/backend/backend_service.h"

#include <set>

#include <fmt/format.h>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "services/backend/rules/accounts.h"
#include "services/backend/rules/friends.h"
#include "services/backend/rules/functions.h"
#include "services/backend/rules/gatekeeper.h"
#include "services/backend/rules/groups.h"
#include "services/backend/rules/player_data.h"
#include "services/backend/rules/relay_token_vault.h"
#include "services/backend/store/outbox.h"
#include "services/backend/store/store.h"

namespace kelmar::services {
namespace {

// A request type that is not a Record has no arguments to read and comes out empty.
template <class Request>
Request ReadRequest([[maybe_unused]] const requests::Envelope& envelope) {
    if constexpr (Record<Request>)
        return ReadArguments<Request>(envelope.arguments);
    else
        return {};
}

/// An operation without a result answers with an empty object.
template <class Request, class Run>
Json ResultOf(const Run& run) {
    if constexpr (std::is_void_v<typename Request::Result>) {
        run();
        return Json::Object();
    } else {
        return ToJson<typename Request::Result>(run());
    }
}

/// The operation, and the function that it calls: never an argument, which may hold a secret.
std::string DescribedRequest(const requests::Envelope& envelope) {
    const Json& function = envelope.arguments["name"];
    if (envelope.operation == requests::CallFunction::NAME && function.AsString())
        return fmt::format("{} {}", envelope.operation, *function.AsString());
    return envelope.operation;
}

std::string ErrorText(int code, std::string message) {
    return ToJson(requests::Reply{.error = BackendError{code, std::move(message)}}).Text();
}

} // namespace

/// Owns the state, and brings each request to its rule.
class BackendService::Dispatcher {
public:
    // The gatekeeper is built last, from the store, tables and outbox, so the members must stay
    // declared in this order. Operations are registered here, and Dispatch refuses a name that is
    // not among them.
    Dispatcher(const Options& options, BackendTables backendTables, const Clock& clock)
        : titleId(options.titleId),
          tables(std::move(backendTables)),
          clock(clock),
          store(options.dataFolder / "backend.db", !options.throwaway),
          outbox(options.dataFolder / "outbox"),
          relayTokens(clock),
          gatekeeper(store, tables, outbox, clock, PasswordHasher(!options.throwaway)) {
        AddSignIn<requests::SignInWithDevice>();
        AddSignIn<requests::SignInWithCustomId>();
        AddSignIn<requests::SignInWithEmail>();
        // This and the next operation run without Admit: one hands on the sender's address, the
        // other a ticket that has not been checked here.
        Add<requests::SendRecoveryEmail>([this](const auto& request, const Sender& sender) {
            gatekeeper.SendRecoveryEmail(request, sender.address);
        });
        Add<requests::AddEmailAndPassword>([this](const auto& request, const Sender& sender) {
            gatekeeper.AddEmailAndPassword(request, sender.ticket);
        });

        // The operation's name comes from the request type in the rule's signature. Read or Write
        // chooses the kind of transaction.
        AddRule(&Store::Read, GetAccountInfo);
        AddRule(&Store::Read, GetUserData);
        AddRule(&Store::Read, GetInventory);
        AddRule(&Store::Read, GetCatalog);
        AddRule(&Store::Read, GetStatistics);
        AddRule(&Store::Read, GetFriendsList);
        AddRule(&Store::Read, ListMemberships);
        AddRule(&Store::Read, ListGroupMembers);
        AddRule(&Store::Read, ListGroupInvitations);
        AddRule(&Store::Read, GetRelayToken);

        AddRule(&Store::Write, SetDisplayName);
        AddRule(&Store::Write, SetContactEmail);
        AddRule(&Store::Write, LinkCustomId);
        AddRule(&Store::Write, UnlinkCustomId);
        AddRule(&Store::Write, UnlinkDevice);
        AddRule(&Store::Write, CallFunction);
        AddRule(&Store::Write, RemoveFriend);
        AddRule(&Store::Write, CreateGroup);
        AddRule(&Store::Write, DeleteGroup);
        AddRule(&Store::Write, InviteToGroup);
        AddRule(&Store::Write, AcceptGroupInvitation);
        AddRule(&Store::Write, RemoveGroupInvitation);
        AddRule(&Store::Write, RemoveGroupMembers);
    }

    Json Dispatch(std::string_view request, const std::string& address) const {
        // The size is tested before parsing, so an oversized text costs no more than this
        // comparison.
        if (request.size() > requests::MAX_REQUEST_BYTES)
            throw Refusal(BackendError::INVALID_PARAMETERS, "The request is too large.");
        const std::optional<requests::Envelope> envelope = ParseRecord<requests::Envelope>(request);
        if (!envelope) throw Refusal(BackendError::INVALID_PARAMETERS, "The request cannot be read.");
        if (envelope->titleId != titleId)
            throw Refusal(BackendError::INVALID_PARAMETERS, "This server has another title identifier.");
        const auto operation = operations.find(envelope->operation);
        if (operation == operations.end()) throw Refusal(BackendError::NOT_FOUND, "There is no such operation.");
        try {
            return operation->second(*envelope, address);
        } catch (const NotWritten& failure) {
            Log::Error("{} was not saved: {}", DescribedRequest(*envelope), failure.what());
            // A sign-in that cannot be written finds the service unavailable, which is what it gets with no answer.
            if (signIns.contains(operation->first)) throw;
            throw Refusal(BackendError::NOT_SAVED, "The server could not save this, so nothing was changed.");
        }
    }

    Gatekeeper& GetGatekeeper() { return gatekeeper; }
    RelayTokens& Tokens() { return relayTokens; }

private:
    // Both members refer to data of the request being served, so a handler must not keep them.
    struct Sender {
        const std::string& address;
        /// Not checked yet.
        std::string_view ticket;
    };

    template <class Request, class Handler>
    void Add(Handler handler) {
        // The map holds views as keys, so NAME must be a constant that lives as long as the
        // dispatcher.
        operations[Request::NAME] = [handler](const requests::Envelope& envelope, const std::string& address) {
            const Sender sender{address, envelope.ticket};
            return ResultOf<Request>([&] { return handler(ReadRequest<Request>(envelope), sender); });
        };
    }

    template <class Request>
    void AddSignIn() {
        signIns.insert(Request::NAME);
        Add<Request>([this](const Request& request, const Sender& sender) {
            return gatekeeper.SignIn(request, sender.address);
        });
    }

    /// For a signed-in player, in one transaction.
    template <class Request, class Result>
    void AddRule(void (Store::*transact)(const Store::Work&), Result (*rule)(const Call&, const Request&)) {
        operations[Request::NAME] = [this, transact, rule](const requests::Envelope& envelope, const std::string&) {
            Json result;
            std::vector<std::string> news;
            (store.*transact)([&](Database& database) {
                // Should the store run this work again after a failed attempt, lines from the
                // earlier run must not be kept.
                news.clear();
                // Admitted inside the transaction, so the rule works on the same state of the
                // store that the ticket was checked against. It comes before the arguments are
                // read, so a refused ticket stops the request first.
                const Account player = gatekeeper.Admit(database, envelope.ticket);
                const Call call{database, tables, outbox, relayTokens, player, clock.UtcSeconds(), &news};
                result = ResultOf<Request>([&] { return rule(call, ReadRequest<Request>(envelope)); });
            });
            // Reached only if the transaction did not throw, so news of failed work is not logged.
            for (const std::string& line : news) Log::Info("{}", line);
            return result;
        };
    }

    const std::string titleId;
    const BackendTables tables;
    // Held by reference, so the caller's clock has to outlive the service.
    const Clock& clock;
    Store store;
    Outbox outbox;
    RelayTokenVault relayTokens;
    Gatekeeper gatekeeper;
    std::map<std::string_view, std::function<Json(const requests::Envelope&, const std::string& address)>> operations;
    std::set<std::string_view> signIns;
};

BackendService::BackendService(const Options& options, BackendTables tables, const Clock& clock) {
    // Comes before the dispatcher, whose constructor sets up the store and the outbox in this
    // folder.
    RequireWritableFolder(options.dataFolder);
    dispatcher = std::make_unique<Dispatcher>(options, std::move(tables), clock);
}

BackendService::~BackendService() = default;

// Turns failures into replies. A Refusal tells the sender its code and text; details of other
// errors are kept to the log, and the sender gets a Reply with neither result nor error. The
// general std::exception has to be caught last, or it would take the narrower ones.
std::string BackendService::Handle(std::string_view request, const std::string& address) {
    try {
        return ToJson(requests::Reply{dispatcher->Dispatch(request, address)}).Text();
    } catch (const Refusal& refusal) {
        return ErrorText(refusal.code, refusal.what());
    } catch (const NotWritten&) {
        // Logged where the request is known.
    } catch (const DatabaseError& error) {
        Log::Warning("The backend's database failed: {}", error.what());
    } catch (const std::exception& error) {
        Log::Error("A backend request failed: {}", error.what());
    }
    return ToJson(requests::Reply{}).Text();
}

// Goes to the gatekeeper directly, without Handle, so a runtime error reaches the caller as a
// FatalError. The message is passed as an argument to {}, because braces in it would otherwise be
// read as format marks.
void BackendService::ResetPassword(std::string_view code, std::string_view password) {
    try {
        dispatcher->GetGatekeeper().ResetPassword(code, password);
    } catch (const std::runtime_error& error) {
        throw FatalError("{}", error.what());
    }
}

RelayTokens& BackendService::Tokens() {
    return dispatcher->Tokens();
}

} // namespace kelmar::services

#pragma once

#include "platform/backend/backend.h"

namespace kelmar {

/// A player who talks to the backend without a game, and waits for each answer by running the world's frames.
class BackendPlayer {
public:
    struct Outcome {
        /// 0 for success.
        int error = 0;
        std::string message;
        /// The result's fields by name.
        Json value;
    };

    BackendPlayer(World& world, std::unique_ptr<BackendTransport> transport, std::string titleId);

    /// `Ask(&Backend::SetDisplayName, "Wolf")`: the operation's arguments without its callbacks.
    template <class Operation, class... Arguments>
    Outcome Ask(Operation operation, Arguments... arguments) {
        const auto outcome = std::make_shared<std::optional<Outcome>>();
        (backend.*operation)(
            arguments...,
            [outcome](const auto&... result) {
                *outcome = Outcome{0, "", ToJson(result)...};
            },
            [outcome](const BackendError& error) {
                *outcome = Outcome{error.code, error.message};
            });
        return Await(*outcome);
    }

    /// Makes the account when the device has none, and fills in the ids.
    Outcome SignInAsGuest(const std::string& deviceId);
    Outcome SignInWithEmail(const std::string& email, const std::string& password);
    Outcome Function(const std::string& name, const Json& parameter = {});
    /// "uploadNewLoot" with these counts by stash id.
    Outcome StoreLoot(const Json& counts);

    /// As the backend has them now; -1 when it does not say.
    int Stashed(std::string_view id);
    int Balance(std::string_view currency);

    Backend backend;
    std::string backendId;
    EntityKey key;

private:
    Outcome Await(const std::optional<Outcome>& outcome);
    Outcome Remember(Outcome signIn);

    World& world;
};

} // namespace kelmar

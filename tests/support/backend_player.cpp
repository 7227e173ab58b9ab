/*
 * Turns the callback style of the backend into calls that block. Each helper goes through `Ask`,
 * whose callbacks fill an optional, while `Await` runs the world's frames until it is filled. Both
 * sign-ins also pass through `Remember`, which keeps the ids.
 */
#include "support/backend_player.h"

#include <chrono>
#include <thread>

#include "platform/core/world.h"
#include "platform/storage/device.h"

namespace kelmar {

BackendPlayer::BackendPlayer(World& world, std::unique_ptr<BackendTransport> transport, std::string titleId)
    : backend(world, std::move(transport), std::move(titleId)), world(world) {}

BackendPlayer::Outcome BackendPlayer::Await(const std::optional<Outcome>& outcome) {
    constexpr double PATIENCE_SECONDS = 30;
    const SystemClock clock;
    const double end = clock.Now() + PATIENCE_SECONDS;
    // The outcome is a reference because a callback fills it during these frames. One frame runs
    // before the first look, and the 30 seconds count on the system clock.
    for (world.RunFrame(); !outcome; world.RunFrame()) {
        if (clock.Now() > end) throw std::runtime_error("the backend's answer never came");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return *outcome;
}

BackendPlayer::Outcome BackendPlayer::Remember(Outcome signIn) {
    // A failed sign-in carries no value to parse, and the ids stay as they were.
    if (signIn.error) return signIn;
    const auto result = FromJson<SignInResult>(signIn.value);
    backendId = result.backendId;
    key.id = result.playerTitleId;
    return signIn;
}

BackendPlayer::Outcome BackendPlayer::SignInAsGuest(const std::string& deviceId) {
    return Remember(Ask(&Backend::SignInWithDevice, Device{deviceId}, true, SignInExtras{.withProfile = true}));
}

BackendPlayer::Outcome BackendPlayer::SignInWithEmail(const std::string& email, const std::string& password) {
    return Remember(Ask(&Backend::SignInWithEmail, email, password, SignInExtras{.withProfile = true}));
}

BackendPlayer::Outcome BackendPlayer::Function(const std::string& name, const Json& parameter) {
    return Ask(&Backend::CallFunction, name, parameter, false);
}

BackendPlayer::Outcome BackendPlayer::StoreLoot(const Json& counts) {
    return Function("uploadNewLoot", Json::Object({{"loot", counts.Text()}}));
}

int BackendPlayer::Stashed(std::string_view id) {
    const Outcome data = Ask(&Backend::GetUserData);
    // The stash is JSON text inside a field, so it is parsed a second time; a missing field and an
    // unknown id both give -1.
    const std::string* stash = data.value["ShelterStash"].AsString();
    return stash ? Json::Parse(*stash).value()[id].AsInt().value_or(-1) : -1;
}

int BackendPlayer::Balance(std::string_view currency) {
    return Ask(&Backend::GetInventory).value["balances"][currency].AsInt().value_or(-1);
}

} // namespace kelmar
